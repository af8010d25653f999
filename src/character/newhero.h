// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A new hero: the five rolled values and what keeping them writes.

#include <string>
#include <string_view>

#include "character/heroname.h"
#include "core/gamestate.h"
#include "core/random.h"

namespace ef {

struct HeroRoll {
  int16 hp = 0;
  int16 ep = 0;
  int16 attack = 0;
  int16 defense = 0;
  int16 gold = 0;
};

// Rolls the five values in their order: hit points and energy 3..21, attack and
// defense 2..12, gold 5..15.
HeroRoll rollhero(RandomSource& rng);

// Starts a new game with the kept roll: statistics, the starting backpack, nothing
// worn, the skill levels, experience and level. Every other field of the state keeps
// its value from the game before.
void startnewhero(GameState& s, const std::string& name, const HeroRoll& roll);

}  // namespace ef
