// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The 51 values a saved game holds, in the order of its lines 2 to 52, for tests
// that compare two states by what a file would keep of them.

#include <tuple>

#include "core/gamestate.h"

namespace ef::test {

inline auto savedfields(const GameState& s) {
  return std::tie(s.maxhp, s.maxep, s.hp, s.ep, s.attack, s.defense, s.experience, s.nextlevel, s.level,
                  s.gold, s.skillpoints, s.skillpractice, s.skilllevels, s.heroname, s.treasuretaken, s.hat,
                  s.arms, s.legs, s.armor, s.shield, s.weapon, s.backpack);
}

}  // namespace ef::test
