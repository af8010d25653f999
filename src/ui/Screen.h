// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The base of every window of the game. A screen is created once, on first use, by
// the game's screen registry, which then runs its load handler; afterwards it is only
// shown and hidden, and its controls keep what they hold while hidden.
//
// A screen that is shown takes the keyboard (unless it stands beside the one the
// player acts in), so that a screen reader announces it with its caption; hidden
// while it has the keyboard, it hands it back to the window that had it before.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "ui/Navigator.h"
#include "ui/Window.h"

class QLabel;
class QMenuBar;
class QPushButton;

namespace ef {

class Game;

// Where a window opens the first time it is shown: centred, at the top centred
// across (the status panel), or each time it is shown beside the window the player
// acts in (the backpack beside the town, a shop, the map or a fight).
enum class Placement { Centred, TopCentre, BesidePlayWindow };

class Screen : public QWidget {
 public:
  // `role`: whether the window is a play screen, which goes when the game ends.
  Screen(Game& game, Role role, const char* name, const QString& caption, WindowOptions options,
         Placement placement = Placement::Centred);
  ~Screen() override;

  // What the window reads out when asked for all it shows (the status panel's Ctrl+H).
  virtual QString readout() const { return {}; }

  // Run once by the registry, right after the screen is created.
  virtual void load() {}
  // Shown, the window is first placed where it opens (before the window manager
  // frames it, so that its frame goes there).
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Labels whose texts are said each time the screen is shown, in this order.
  void sayOnShow(const QList<QLabel*>& labels);
  void closeEvent(QCloseEvent* event) override;
  // A window whose size is set by its contents and cannot be dragged larger.
  void fixSize();
  // As in a dialog: Enter presses the focused button, else the default one; Esc
  // presses the cancel button. A default given for a panel is the one Enter presses
  // while the focus is anywhere inside that panel, never the window's or another
  // panel's; it is drawn as the default while it is the one.
  void setDefaultButton(QPushButton* button, QWidget* panel = nullptr);
  // `twice`: the first Esc only moves the keyboard to the button (a screen reader
  // says so) and a second presses it, for a button that a stray press must not reach.
  void setCancelButton(QPushButton* button, bool twice = false);
  void keyPressEvent(QKeyEvent* event) override;

  Game& game;

 private:
  struct PanelDefault {
    QPointer<QWidget> panel;
    QPointer<QPushButton> button;
  };
  // The button Enter presses with the focus on `focus`, when no button has it.
  QPushButton* defaultFor(const QWidget* focus) const;
  void markDefault(const QWidget* focus);

  WindowOptions options_;
  Placement placement_;
  bool placed_ = false;
  QPointer<QPushButton> default_;
  std::vector<PanelDefault> panelDefaults_;
  QPointer<QPushButton> cancel_;
  bool cancelTwice_ = false;
  QPointer<QWidget> opener_;
  QList<QPointer<QLabel>> spokenOnShow_;
};

// A menu of `bar` opened by its letter (Alt+A) and closed with Esc gives the keyboard
// back to the control that had it, as if it had never been opened: the window's own
// keys (the map's arrows) work again at once. A menu opened from the bar (Alt alone,
// then an arrow) goes back to the bar, which keeps the keyboard until a second Esc.
// Run once the bar has all its menus.
void escapefromletter(QMenuBar& bar);

// A menu bar that was left with the keyboard (a menu closed with Esc, or one whose
// item opened a dialog) lets go of it and forgets the Alt it saw pressed.
void letgoofmenubar(QWidget& window);

}  // namespace ef
