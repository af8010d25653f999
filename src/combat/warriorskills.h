// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the hero does from the Use screen: the six warrior skills, and the potions
// and bombs of the backpack. Skills act at once and the monster answers at the next
// exchange; items never cost the hero's action.

#include <string>
#include <string_view>

#include "combat/battle.h"
#include "combat/skills.h"

namespace ef {

// Whether an item of this type can be used in a fight ("heal", "restore", "bomb").
bool usableinbattle(std::string_view type);

struct UseOutcome {
  BattleOutcome battle;     // lines, boxes and the fight's end, as for an exchange
  std::string item;         // the bomb thrown, for its line
  bool acted = false;       // something was done: the status is refreshed
  bool hideuse = false;     // the Use screen closes
  bool removeline = false;  // the chosen item's line leaves the list
};

// The chosen skill acts. Pound, Berserk and Bandage at level 0 act as if nothing
// were chosen (their practice would divide by the level).
UseOutcome useskill(GameState& s, RandomSource& rng, Skill skill);

// Uses the backpack item of that name: drinks a potion or throws a bomb at the
// monster called `monster`.
UseOutcome usebattleitem(GameState& s, std::string_view item, std::string_view monster);

}  // namespace ef
