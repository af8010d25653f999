// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

namespace ef {

namespace {

QWidget* activeParent() { return QApplication::activeWindow(); }

QString titleOr(const QString& title) { return title.isEmpty() ? apptitle() : title; }

}  // namespace

Answer QtDialogs::message(const QString& text, const QString& title, Buttons buttons) {
  QMessageBox box(activeParent());
  box.setWindowTitle(titleOr(title));
  box.setText(text);
  if (buttons == Buttons::YesNo) {
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return Answer::Ok;
}

QString QtDialogs::prompt(const QString& text, const QString& title, const QString& initial) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(activeParent(), titleOr(title), text, QLineEdit::Normal, initial, &ok);
  return ok ? answer : QString();
}

QString QtDialogs::qtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QString patterns = parts[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
    if (!description.contains(QLatin1Char('(')))
      description += QStringLiteral(" (") + patterns + QLatin1Char(')');
    // "*.*" means every file where these filters come from; to Qt it means only names
    // with a full stop, which would hide a game saved under a name typed without one.
    description.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
    out << description;
  }
  return out.join(QStringLiteral(";;"));
}

std::optional<QString> QtDialogs::openFile(const QString& filter) {
  const QString name = QFileDialog::getOpenFileName(activeParent(), QString(), QString(), qtFilter(filter));
  if (name.isEmpty()) return std::nullopt;
  return name;
}

std::optional<QString> QtDialogs::saveFile(const QString& filter) {
  // An existing file is replaced without a question, as the game has always done.
  const QString name = QFileDialog::getSaveFileName(activeParent(), QString(), QString(), qtFilter(filter),
                                                    nullptr, QFileDialog::DontConfirmOverwrite);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

void QtDialogs::quit(int status) {
  // Leaves every event loop, modal ones included; main() returns the status.
  QApplication::exit(status);
}

}  // namespace ef
