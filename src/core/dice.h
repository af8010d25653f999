// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dice: every roll of the game goes through rolldice.

#include "core/gamestate.h"
#include "core/random.h"

namespace ef {

// The sum of `count` dice, each showing 0..size-1 plus `modifier`. A size below 1
// counts as 1 and is written back to the caller's variable. The count is read once
// after that, the modifier for every die, so one variable passed as all three (Smite)
// rolls with the corrected size.
int16 rolldice(RandomSource& rng, int16& size, const int16& count, const int16& modifier);

// The same for a die size that is not a game variable: rolldice(rng, 7, 3, 1).
inline int16 rolldice(RandomSource& rng, int16&& size, const int16& count, const int16& modifier) {
  return rolldice(rng, size, count, modifier);
}

}  // namespace ef
