// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Scripted draws that make the dice show what a test wants.

#include "core/gamestate.h"
#include "testing/samplehero.h"

namespace ef::test {

// The draw that makes one die of `sides` sides show `shown`, its faces starting at
// `first` (a strike's dice start at 1).
inline float face(int shown, int sides, int first = 1) {
  return static_cast<float>(shown - first) / static_cast<float>(sides);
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
