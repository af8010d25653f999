// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The end of a game, lost or won: a new game, a saved game or the end of the program.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "ui/PictureBox.h"
#include "ui/Screen.h"

namespace ef {

class frmDeath : public Screen {
  Q_OBJECT

 public:
  explicit frmDeath(Game& game);

  void showdeath();
  void showwin();

  QMenuBar* menubar;
  QMenu* mnusound;
  QMenu* nmuFile;
  QAction* mnuNew;
  QAction* mnuOpen;
  QAction* mnuExit;
  QMenu* mnuHelp;
  QMenu* mnuLanguage;
  QAction* mnuStory;
  QAction* mnuControls;  // what each button of a game controller does
  QAction* mnuAbout;
  QLabel* Label1;
  PictureBox* Picture1;  // the skull, on death only

 private:
  void showend(const QString& caption, const QString& text, bool skull);
};

}  // namespace ef
