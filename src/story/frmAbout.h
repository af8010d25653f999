// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The about box: the game's title, version and credits.

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/PictureBox.h"
#include "ui/Screen.h"

namespace ef {

class frmAbout : public Screen {
  Q_OBJECT

 public:
  explicit frmAbout(Game& game);

  PictureBox* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QFrame* Line1;
  QPushButton* cmdOK;
};

}  // namespace ef
