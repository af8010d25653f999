// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The first window of the program: the title, the dragon, and the way into a game.

#include <QLabel>
#include <QPushButton>

#include "ui/PictureBox.h"
#include "ui/Screen.h"

namespace ef {

class frmEntrance : public Screen {
  Q_OBJECT

 public:
  explicit frmEntrance(Game& game);
  // Start-up: the location and the game's content.
  void load() override;

  QLabel* Label1;        // the title
  QLabel* Label2;        // the version
  PictureBox* Picture1;  // the dragon's head
  QPushButton* CmdNew;
  QPushButton* CmdLoad;
  QPushButton* exitprog;

 private:
  void newgame();
};

}  // namespace ef
