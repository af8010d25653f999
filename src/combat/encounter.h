// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Meeting a monster: which one suits the mines level, and how strong it is there.

#include <optional>
#include <string_view>

#include "core/gamestate.h"
#include "core/random.h"
#include "core/translatable.h"

namespace ef {

// The dragon is no monster of the catalogue: it is fought under this name, which
// the battle rounds know it by, and shown with the battle picture kept for it. The
// screens show the name as they show a monster's of the catalogue (content.cpp).
inline constexpr std::string_view kDragon = QT_TRANSLATE_NOOP("ef::monster", "Dragon");
inline constexpr int16 kDragonPicture = 3;

// The highest danger rating a monster may have to be met on this mines level (0 is
// the fields).
int16 ratinglimit(int16 cavelevel);

// Sets monsterindex to one of the monsters the level allows, all equally likely;
// 0 when none is allowed. Draws once, and only when some monster is allowed.
void pickmonster(GameState& s, RandomSource& rng);

// The chosen monster's hit points, attack and defense for the mines level, with a
// random spread: three draws, in that order. Its full hit points are kept too.
void scalemonster(GameState& s, RandomSource& rng);

// A new random encounter: picks and scales the monster. The battle picture to show
// (an index of the battle pictures) is the monster's mines picture in the mines and
// its field picture in the fields; elsewhere the picture stays as it is.
struct Encounter {
  const MonsterRecord* monster;
  std::optional<int16> picture;
};
Encounter newencounter(GameState& s, RandomSource& rng);

}  // namespace ef
