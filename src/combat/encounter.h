// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Meeting a monster: which one suits the mines level, and how strong it is there.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/gamestate.h"
#include "core/random.h"
#include "core/translatable.h"

namespace ef {

// The dragon is no monster of the catalogue: it is fought under this name, which
// the battle rounds know it by, in its lair. The screens show the name as they show
// a monster's of the catalogue (content.cpp).
inline constexpr std::string_view kDragon = QT_TRANSLATE_NOOP("ef::monster", "Dragon");

// Where a fight is met: the battle screen shows a monster as its record pictures it
// in the fields or in the mines, and the dragon in its lair.
enum class Ground : std::uint8_t { Fields, Mines, Lair };

// The highest danger rating a monster may have to be met on this mines level (0 is
// the fields).
int16 ratinglimit(int16 cavelevel);

// Sets monsterindex to one of the monsters the level allows, all equally likely;
// 0 when none is allowed. Draws once, and only when some monster is allowed.
void pickmonster(GameState& s, RandomSource& rng);

// The chosen monster's hit points, attack and defense for the mines level, with a
// random spread: three draws, in that order. Its full hit points are kept too.
void scalemonster(GameState& s, RandomSource& rng);

// A new random encounter: picks and scales the monster, met in the mines or in the
// fields; elsewhere on no ground, and the battle screen keeps the picture it had.
struct Encounter {
  const MonsterRecord* monster;
  std::optional<Ground> ground;
};
Encounter newencounter(GameState& s, RandomSource& rng);

}  // namespace ef
