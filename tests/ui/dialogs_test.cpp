// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/GameFixture.h"
#include "ui/Language.h"
#include "ui/QtDialogs.h"

namespace ef::test {
namespace {

// Answers the next modal window from inside its own event loop, as a player would:
// `act` reads it and closes it. Whatever `act` leaves open is cancelled, so a test
// that fails never waits for a player.
class AnswerModal {
 public:
  // Polling starts here, so the object must exist before the blocking dialog call. That call's own
  // event loop then runs the 5 ms timer on the same thread.
  explicit AnswerModal(std::function<void(QWidget&)> act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }
  // Set before act_ runs, so it tells that a modal window came up, not that act_ got through its
  // checks.
  bool answered = false;

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // One object answers one window: without the stop, a later tick could run act_ again on the
    // same window or on the next one.
    timer_.stop();
    answered = true;
    // act_ may close the window and so destroy it. The guard then turns null, the cast below gives
    // null, and no dead dialog is touched.
    QPointer<QWidget> guard(modal);
    act_(*modal);
    if (auto* dialog = qobject_cast<QDialog*>(guard.data()); dialog && dialog->isVisible()) dialog->reject();
  }
  std::function<void(QWidget&)> act_;
  QTimer timer_;
};

// Each row opens a real box, reads it while it is up, presses one button and compares afterwards.
// An empty title must come out as "Emberfall", and Escape on a Yes/No box must count as No.
TEST(QtDialogs, MessageBoxesShowTheirTitleAndExactlyTheirButtons) {
  const struct {
    const char* title;
    Buttons buttons;
    const char* shownTitle;
    QMessageBox::StandardButtons offered;
    QMessageBox::StandardButton press;  // NoButton: Escape
    Answer answer;
  } cases[] = {
      {"", Buttons::Ok, "Emberfall", QMessageBox::Ok, QMessageBox::Ok, Answer::Ok},
      {"DUH!", Buttons::Ok, "DUH!", QMessageBox::Ok, QMessageBox::Ok, Answer::Ok},
      {"", Buttons::YesNo, "Emberfall", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, Answer::Yes},
      {"Are you sure?", Buttons::YesNo, "Are you sure?", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
       Answer::Yes},
      {"Are you sure?", Buttons::YesNo, "Are you sure?", QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
       Answer::No},
      {"Are you sure?", Buttons::YesNo, "Are you sure?", QMessageBox::Yes | QMessageBox::No,
       QMessageBox::NoButton, Answer::No},
  };
  QtDialogs qt;
  Dialogs& dialogs = qt;  // as the screens see it
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.title << "\" pressing " << c.press);
    QString title, text;
    QMessageBox::StandardButtons offered;
    qsizetype count = 0;
    AnswerModal player([&](QWidget& w) {
      auto* box = qobject_cast<QMessageBox*>(&w);
      // A failed ASSERT in here leaves only the lambda. poll() then rejects the dialog, so
      // message() still returns and the test goes on to its checks.
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      offered = box->standardButtons();
      // Counts every button in the box, as standardButtons() would not report one added with a
      // text of its own.
      count = box->buttons().size();
      if (c.press == QMessageBox::NoButton) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->button(c.press)->click();
      }
    });
    const Answer answer =
        dialogs.message(QStringLiteral("Roll the dice first!"), QString::fromLatin1(c.title), c.buttons);
    ASSERT_TRUE(player.answered);
    EXPECT_EQ(title, c.shownTitle);
    EXPECT_EQ(text, "Roll the dice first!");
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(count, c.buttons == Buttons::Ok ? 1 : 2);
    EXPECT_EQ(answer, c.answer);
  }
}

// Both runs type "Brom" first, so the cancelled one shows that text already entered is dropped and
// an empty string comes back.
TEST(QtDialogs, APromptGivesWhatIsTypedAndNothingWhenCancelled) {
  QtDialogs qt;
  Dialogs& dialogs = qt;  // as the screens see it
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "answered");
    QString title, label;
    AnswerModal player([&](QWidget& w) {
      auto* box = qobject_cast<QInputDialog*>(&w);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      label = box->labelText();
      box->setTextValue(QStringLiteral("Brom"));
      if (cancel) {
        box->reject();
      } else {
        box->accept();
      }
    });
    const QString name = dialogs.prompt(QStringLiteral("Warrior Name: "), QStringLiteral("Choose your name"));
    ASSERT_TRUE(player.answered);
    EXPECT_EQ(title, "Choose your name");
    EXPECT_EQ(label, "Warrior Name: ");
    EXPECT_EQ(name, cancel ? "" : "Brom");
  }

  QString title;
  // The lambda only reads the title and leaves the prompt open, so the reject() in poll() closes
  // it and the result is empty.
  AnswerModal player([&](QWidget& w) { title = w.windowTitle(); });
  EXPECT_EQ(dialogs.prompt(QStringLiteral("Name?"), QString()), "");
  EXPECT_EQ(title, "Emberfall");
}

TEST(QtDialogs, TheButtonsSpeakTheGamesLanguage) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
    GTEST_SKIP() << "no German catalogue of Qt's (qt6-translations-l10n)";
  const Language german({QStringLiteral("de")});
  QtDialogs qt;
  Dialogs& dialogs = qt;  // as the screens see it
  QStringList buttons;
  // Sorted, so the comparison does not hang on the order in which the buttons are found. No button
  // is pressed here either; poll() cancels both dialogs.
  const auto readButtons = [&](QWidget& w) {
    buttons.clear();
    for (const auto* button : w.findChildren<QAbstractButton*>()) buttons << button->text();
    buttons.sort();
  };
  AnswerModal question(readButtons);
  dialogs.message(QStringLiteral("Are you sure?"), QString(), Buttons::YesNo);
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
  // The first AnswerModal is still in scope but stopped its timer after the question, so it does
  // not compete for this window.
  AnswerModal prompt(readButtons);
  dialogs.prompt(QStringLiteral("Warrior Name: "), QStringLiteral("Choose your name"));
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
}

// A filter is a row of label|pattern pairs. "Saved games|*.efs|All files (*.*)|*.*" gives two
// entries joined by ";;": a pattern already in the label is not doubled, "*.*" becomes "*", and
// ";" between patterns becomes a space.
TEST(QtDialogs, TypeFiltersBecomeQtFilters) {
  const struct {
    const char* game;
    const char* qt;
  } cases[] = {
      {"Saved games (*.efs)|*.efs", "Saved games (*.efs)"},
      {"Saved games|*.efs", "Saved games (*.efs)"},
      {"Saved games|*.efs|All files (*.*)|*.*", "Saved games (*.efs);;All files (*)"},
      {"All files|*.*", "All files (*)"},
      {"Text|*.txt;*.efs", "Text (*.txt *.efs)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QtDialogs::qtFilter(QString::fromLatin1(c.game)), c.qt) << c.game;
}

TEST(ScriptedDialogs, RecordsCallsAndAnswersCautiouslyWhenNotScripted) {
  ScriptedDialogs scripted;
  Dialogs& d = scripted;  // as the screens see it
  EXPECT_EQ(d.message("Hello"), Answer::Ok);
  EXPECT_EQ(scripted.calls.back().title, "Emberfall");
  EXPECT_FALSE(d.askYesNo("Sure?", "Are you sure?"));
  EXPECT_EQ(d.prompt("Name", "Title"), "");
  EXPECT_FALSE(d.openFile("Saved games|*.efs"));
  EXPECT_EQ(scripted.unanswered, 3);

  scripted.answer(Answer::Yes);
  scripted.answerPrompt("Brom");
  // Opening and saving draw on the same file answers in order: the cancel goes to saveFile() and
  // the path to the openFile() after it.
  scripted.cancelFile();
  scripted.answerFile("/tmp/a.efs");
  EXPECT_TRUE(d.askYesNo("Sure?", "Are you sure?"));
  EXPECT_EQ(d.prompt("Name", "Title"), "Brom");
  EXPECT_FALSE(d.saveFile("x"));
  EXPECT_EQ(d.openFile("x"), std::optional<QString>("/tmp/a.efs"));
  EXPECT_EQ(scripted.unanswered, 3);
  // Four calls without a script and four with one: both kinds are recorded, while the unanswered
  // count stays at 3 through the second four.
  EXPECT_EQ(scripted.calls.size(), 8u);
}

}  // namespace
}  // namespace ef::test
