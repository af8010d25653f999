// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Character creation: roll the hero's five values, keep a roll, name the hero.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Screen.h"

namespace ef {

class frmCreation : public Screen {
  Q_OBJECT

 public:
  explicit frmCreation(Game& game);
  void load() override;

  // Clears the last roll and shows the screen: the start of a new character.
  void form_load();

  QLabel* Label3;
  QLineEdit* hptxt;
  QLabel* Label4;
  QLineEdit* eptxt;
  QLabel* Label5;
  QLineEdit* attacktxt;
  QLabel* Label6;
  QLineEdit* defensetxt;
  QLabel* Label1;
  QLineEdit* goldtxt;
  QPushButton* Diceroll;
  QPushButton* savestat;

 private:
  void roll();
  void keep();
};

}  // namespace ef
