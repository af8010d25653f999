// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Use screen of a fight: a warrior skill on the left, a potion or bomb from the
// backpack on the right. It stays beside the battle screen without blocking it.

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "combat/warriorskills.h"
#include "ui/Screen.h"

namespace ef {

class FrmUse : public Screen {
  Q_OBJECT

 public:
  explicit FrmUse(Game& game);

  // Refills the item list from the backpack, then enables the skills the hero has a
  // level in. The chosen skill stays chosen.
  void form_load();

  // The skill whose option is chosen, enabled or not.
  Skill chosenskill() const;

  QLabel* LblSkill;  // "Warrior Skill"
  QRadioButton* optpound;
  QRadioButton* Optstun;
  QRadioButton* Optberserk;
  QRadioButton* Opt2hit;
  QRadioButton* optsmite;
  QRadioButton* optbandaid;
  QButtonGroup* skills;
  QPushButton* Cmdok;
  QPushButton* Cmdcancel;
  QLabel* LblInv;  // "Inventory"
  QListWidget* List1;
  QPushButton* useitem;

 private:
  // The six options, in the order of the skills' table.
  std::array<QRadioButton*, kSkills> options() const;
  void useskill();
  void activate();
};

}  // namespace ef
