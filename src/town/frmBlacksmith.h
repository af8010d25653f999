// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The blacksmith: weapons and armour for sale, and anything priced bought back at half.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/PictureBox.h"
#include "ui/Screen.h"

namespace ef {

class frmBlacksmith : public Screen {
  Q_OBJECT

 public:
  explicit frmBlacksmith(Game& game);
  void load() override;

  // The two modes; the backpack's redraw enters Sell mode again while it is on.
  void enterbuymode();
  void entersellmode();
  bool selling() const;

  QRadioButton* OptBuy;
  QRadioButton* OptSell;
  QListWidget* itemlistbox;
  QLabel* Label1;  // "Cost:"
  QLabel* lblCost;
  QLabel* Label2;  // "Power:"
  QLabel* lblpower;
  QPushButton* CmdPay;
  QPushButton* CmdInfo;
  QPushButton* CmdLeaveShop;
  PictureBox* Picture1;  // the two-handed sword

 private:
  // Pay's mode, which its caption shows: "Pay" buys, "Sell" sells.
  bool buying() const;
  QString selectedtext() const;
  void fill(const std::vector<std::string>& names);
  // Each row read with its figures: "Dagger, cost 15, power 2".
  void describerows();
  void rowselected();
  void pay();
  void info();
  void leave();

  bool sellmode_ = false;  // the mode the last of enterbuymode and entersellmode set
};

}  // namespace ef
