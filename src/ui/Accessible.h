// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the game gives a screen reader, through Qt's accessibility interfaces.
//
// Heard with Orca 43 against Qt 6.4 (Debian 12), with a window manager running:
// - Spoken: a window's activation (its caption, then the focused control with its
//   name, role and description); the focus moving to a control or a list row (a
//   row's Qt::AccessibleTextRole stands in for its text); a progress bar's value
//   change, as a bare "N percent" at most every ten seconds; and a notification
//   object being shown, which is what Speech below uses. Inside a status bar Orca
//   says the notification without the word "notification". A list whose choice
//   changes, even without the focus: Orca moves there and reads the list out.
// - Silent: name and description changes, also of the focused control (Qt 6.4
//   sends the object where Orca expects the new text); text inserted into a
//   read-only text box or a label; QAccessible::Alert; an alert object shown; a
//   label's new text; a window's new caption; the focus moving inside a plain
//   QFrame, whose role Orca takes for a window of its own.
// - Orca stops speaking when the keyboard moves to another window, so what an
//   action says waits until the window it opens (or returns to) has the keyboard.

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;
class QListWidget;

namespace ef {

// Gives the game's own widgets their roles for screen readers: pictures are images,
// bars are progress bars, a grid is a table, announcements are notifications. Safe
// to call more than once; every screen calls it.
void installAccessibleInterfaces();
// For a widget whose role is known only once its own constructor runs (or changes
// later): the interface Qt made for it before is dropped, and the next one is made
// knowing it.
void renewAccessibleInterface(QWidget* widget);

// The texts an action makes the player hear, in order. A text is said once the
// handler that said it has finished, in the window the player acts in: the one that
// has the keyboard, or the one that has just been asked to take it (when it comes up),
// never over a message box.
class Speech : public QObject {
 public:
  Speech();
  ~Speech() override;

  void say(const QString& text);
  // Worked out when it is said, so it tells the state of that moment; an empty text
  // says nothing.
  void say(std::function<QString()> text);
  // Runs `then` once what is waiting now has been said (at once when nothing is):
  // the keyboard moving on is heard after what the action did.
  void after(std::function<void()> then);
  // `window` has been asked to take the keyboard: what is said waits for it.
  void expect(QWidget* window);
  // The window that was last asked to take the keyboard, while it is up.
  QWidget* expected() const;
  bool expecting(const QWidget* window) const { return window && expected_ == window; }
  // Nothing is waiting to be said.
  bool idle() const { return pending_.empty() && after_.empty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void schedule(int ms);
  void flush();

  std::vector<std::function<QString()>> pending_;
  std::vector<std::function<void()>> after_;
  qint64 pendingSince_ = 0;
  QPointer<QWidget> expected_;
  qint64 expectedSince_ = 0;
  QTimer timer_;
};

// The place in a window where Speech says things: a status bar of notices that
// takes no room and shows nothing. Every screen has one.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window);
  void announce(const QStringList& texts);
  // Hides what was said, so that showing the window again does not say it again.
  void quiet();
  static Announcer* of(const QWidget* window);

 private:
  std::vector<class Announcement*> notices_;
  std::size_t next_ = 0;
};

// One announcement; its text is its accessible name.
class Announcement : public QWidget {
 public:
  explicit Announcement(QWidget* parent);
  QString text() const { return text_; }
  void setText(const QString& text) { text_ = text; }

 private:
  QString text_;
};

// Gives a plain widget a role of its own (a status bar around bars that speak only
// when asked).
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Shows `cells`, row by row, as a table of `columns` columns, in place of the
// container's own children.
void setAccessibleGrid(QWidget* container, const QList<QWidget*>& cells, int columns);

// Alt+`letter` in `window` does what a mnemonic does: the target is focused and, if
// `press` and it is a button, pressed (as for a button's own underlined letter; a
// label's letter only focuses its buddy). For a caption that must not carry an
// underline ("Heal($5)") or a label whose text is compared elsewhere.
void addMnemonic(QWidget* window, QChar letter, QWidget* target, bool press = true);
// An option button's letter chooses it at once, as it takes the focus, so that a
// screen reader reads it chosen (Qt's own letter chooses it a moment later, unheard).
void chooseOnMnemonic(QAbstractButton* option);
// The letter Alt presses for a caption, or a null QChar.
QChar mnemonicOf(const QString& caption);

// A list of things the player chooses (wares, the backpack's slots). Nothing chooses a
// row but the player: a window coming up with the list focused chooses none, and the
// row the keyboard is on is told, then that it is not chosen. Tabbing in or the
// list's letter chooses the row the keyboard was last on (the first on a first
// visit) and tells it. Space chooses the row and says so; an arrow or Home at an end
// tells the row again.
void chooseOnEntry(QListWidget* list, Speech& speech);
// After a refill: the keyboard stays on `row` (or the last), chosen or not as the
// refill left it, and is told there if the list has the keyboard.
void keepRow(QListWidget* list, int row);
// Tells a screen reader that the keyboard is on `row`, as an arrow key tells it.
void tellRow(QListWidget* list, int row);
// What a button that acts on a chosen row says when none is.
QString nothingChosen();
// Tabbing into the list starts at its newest line, to step back from there.
void startAtNewest(QListWidget* list);

}  // namespace ef
