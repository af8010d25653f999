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
//   object being shown, which is what Speech (ui/Speech.h) uses. Inside a status bar Orca
//   says the notification without the word "notification". A list whose choice
//   changes, even without the focus: Orca moves there and reads the list out.
// - Silent: name and description changes, also of the focused control (Qt 6.4
//   sends the object where Orca expects the new text); text inserted into a
//   read-only text box or a label; QAccessible::Alert; an alert object shown; a
//   label's new text; a window's new caption; the focus moving inside a plain
//   QFrame, whose role Orca takes for a window of its own.
// - Orca stops speaking when the keyboard moves to another window (ui/Speech.h).

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <vector>

namespace ef {

// What a screen reader needs of the game's own widgets, which take these as a second
// base: a picture (ui/PictureBox.h), pressed like a button when it has an action, and
// a bar (ui/Shapes.h), read as a progress bar once it is full at some width.
class AccessiblePicture {
 public:
  virtual bool clickable() const = 0;
  virtual void press() = 0;

 protected:
  ~AccessiblePicture() = default;
};

class AccessibleBar {
 public:
  virtual double barFull() const = 0;
  virtual double barValue() const = 0;

 protected:
  ~AccessibleBar() = default;
};

// Gives the game's own widgets their roles for screen readers: pictures are images,
// bars are progress bars, a grid is a table, announcements are notifications. Safe
// to call more than once; every screen calls it.
void installAccessibleInterfaces();
// For a widget whose role is known only once its own constructor runs (or changes
// later): the interface Qt made for it before is dropped, and the next one is made
// knowing it.
void renewAccessibleInterface(QWidget* widget);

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

}  // namespace ef
