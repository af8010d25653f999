// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Scripted draws that make the dice show what a test wants.

#include <gtest/gtest.h>

#include <string_view>

#include "combat/encounter.h"
#include "core/gamestate.h"
#include "testing/ScriptedRandom.h"
#include "testing/samplehero.h"

namespace ef::test {

// The draw that makes one die of `sides` sides show `shown`, its faces starting at
// `first` (a strike's dice start at 1).
inline float face(int shown, int sides, int first = 1) {
  return static_cast<float>(shown - first) / static_cast<float>(sides);
}

// The draw that makes the encounter pick the monster `name` at the level of `s`,
// whatever else the catalogue holds: found by letting the encounter pick.
inline float drawfor(GameState s, std::string_view name) {
  constexpr int kTries = 64;  // more than the catalogue's slots, so every monster is met
  for (int i = 0; i < kTries; ++i) {
    const float draw = (static_cast<float>(i) + 0.5f) / kTries;
    ScriptedRandom rng{draw};
    pickmonster(s, rng);
    if (s.monsters[static_cast<std::size_t>(s.monsterindex)].name == name) return draw;
  }
  ADD_FAILURE() << "no draw meets " << name << " at level " << s.cavelevel;
  return 0;
}

// Where the catalogue holds the monster `name`, wherever new content puts it.
inline int16 monsterslot(const GameState& s, std::string_view name) {
  for (std::size_t i = 0; i < s.monsters.size(); ++i) {
    if (s.monsters[i].name == name) return static_cast<int16>(i);
  }
  ADD_FAILURE() << "the catalogue holds no " << name;
  return 0;
}

// A monster's record on the fields: a Rat of 10 hit points, attack 4, defense 3,
// against a hero of 20 hit points, attack 6, defense 5.
inline GameState fighting() {
  GameState s;
  samplehero(s);
  s.monstermaxhp = s.monsterhp = 10;
  s.monsterattack = 4;
  s.monsterdefense = 3;
  return s;
}

}  // namespace ef::test
