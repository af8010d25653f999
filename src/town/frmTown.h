// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The town: the hub of the game, with the fullest menu.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/gamestate.h"
#include "ui/Screen.h"

namespace ef {

class frmTown : public Screen {
  Q_OBJECT

 public:
  explicit frmTown(Game& game);

  QPushButton* CmdBlack;
  QPushButton* CmdGuild;
  QPushButton* Cmdhealer;
  QPushButton* CmdLeave;
  QMenuBar* menubar;
  QMenu* mnuFile;
  QAction* mnuNew;
  QAction* mnuOpen;
  QAction* mnuSave;
  QAction* mnuExit;
  QMenu* mnudiff;
  QAction* mnueasyset;
  QAction* mnunormset;
  QAction* mnuhardset;
  QMenu* mnusound;
  QMenu* mnuhelp1;
  QMenu* mnuLanguage;
  QAction* mnuhelp;
  QAction* mnuStory;
  QAction* mnuControls;  // what each button of a game controller does
  QAction* mnuAbout;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void enter(QWidget& shop);  // the town gives way to a shop
  // Leave Town: the hero on the town gate, the map window in place of the town.
  void leave();
  void exitgame();
  void setdifficulty(Difficulty level);
};

}  // namespace ef
