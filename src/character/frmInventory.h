// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The backpack and what the hero wears; it follows every change of the backpack the
// game tells (change::Backpack), with one redraw of both.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "character/backpack.h"
#include "ui/Screen.h"

namespace ef {

class frmInventory : public Screen {
  Q_OBJECT

 public:
  explicit frmInventory(Game& game);
  void load() override;

  // Tells the game that the backpack may have changed: the backpack list and the
  // equipment are redrawn from the game state, and every window that follows it too.
  void listrefresh();
  // The action button's caption for what the chosen item is for ("&Wield").
  static QString actioncaption(ItemAction action);

  QLabel* Lblbackpack;
  QListWidget* List1;
  QLabel* LblYou;
  std::array<QPushButton*, kBodyParts> bodypart{};
  QLabel* LblHead;
  QLabel* Lblbody;
  QLabel* Lblarms;
  QLabel* Lbllegs;
  QLabel* Lblleft;
  QLabel* Lblright;
  QPushButton* CmdWW;
  QPushButton* CmdInfo;
  QPushButton* CmdDrop;
  QPushButton* Cmdclose;

 private:
  void redraw();
  // The key of the chosen row's item; empty for none or an empty slot.
  std::string selecteditem() const;
  // What the hero wears and his hit points and energy, to tell what an action changed.
  struct Worn {
    int16 hp;
    int16 ep;
    std::array<QString, kBodyParts> parts;
  };
  Worn worn() const;
  void saychanges(const Worn& before);
  QString selectedtext() const;
  void rowselected();
  void wieldwearuse();
  void takeoff(int index);
  void drop();
  void info();
  void closebackpack();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace ef
