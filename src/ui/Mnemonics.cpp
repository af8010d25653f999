// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Mnemonics.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QShortcutEvent>

namespace ef {

// Gives widgets Alt letters in two ways: addMnemonic() makes a window shortcut for a target, while
// chooseOnMnemonic() filters the events of a button that has its own letter. mnemonicOf() only
// reads the letter out of a caption.
void addMnemonic(QWidget* window, QChar letter, QWidget* target, bool press) {
  auto* key = new QShortcut(QKeySequence(QStringLiteral("Alt+") + letter.toUpper()), window);
  key->setObjectName(target->objectName());  // what it reaches, for the tests of the keys
  QObject::connect(key, &QShortcut::activated, target, [target, press] {
    // The shortcut belongs to the window, so it can fire while its target is hidden or disabled.
    if (!target->isVisible() || !target->isEnabled()) return;
    target->setFocus(Qt::ShortcutFocusReason);
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (press && button) button->click();
  });
}

QChar mnemonicOf(const QString& caption) {
  // Stops one short of the end, so a trailing '&' gives no letter. "Save && E&xit" skips the pair
  // and gives 'X'.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;  // "&&" is an ampersand
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return {};
}

namespace {

class ChooseOnMnemonic : public QObject {
 public:
  explicit ChooseOnMnemonic(QAbstractButton* option) : QObject(option), option_(option) {
    option->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The filter runs before the button's own handling and lets the event through. An ambiguous
    // letter chooses nothing here.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous() &&
        option_->isCheckable() && option_->isEnabled()) {
      option_->setChecked(true);  // the press that follows finds it chosen and keeps it so
    }
    return false;
  }

 private:
  QAbstractButton* option_;
};

}  // namespace

void chooseOnMnemonic(QAbstractButton* option) { new ChooseOnMnemonic(option); }

}  // namespace ef
