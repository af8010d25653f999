// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The healer's church: a full heal, a donation that may bring a blessing, and a shop
// for potions and bombs.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/int16.h"
#include "ui/PictureBox.h"
#include "ui/Screen.h"

namespace ef {

class frmhealer : public Screen {
  Q_OBJECT

 public:
  explicit frmhealer(Game& game);
  void load() override;

  // The price of a full heal, on the Heal button; the status refresh tells it.
  void showprice(int16 price);

  QPushButton* CmdHeal;
  QPushButton* CmdDonate;
  QListWidget* Items;
  QLabel* Label5;  // "Price:"
  QLabel* showcost;
  QLabel* Label6;  // "Power:"
  QLabel* lblpower;
  QPushButton* buyitem;
  QPushButton* CmdLeaveChurch;
  PictureBox* Picture1;  // the wooden cross

 private:
  void rowselected();
  void buy();
  void heal();
  void donate();
  void leave();
};

}  // namespace ef
