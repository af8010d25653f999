#pragma once
// Dice and the backpack search.

#include <string_view>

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

// Lowercase of an item name (names compare without regard to case).
std::string lowercase(std::string_view text);

// The lowest backpack slot holding `name` (any case), or -1; with the empty name the
// lowest free slot. The result is also kept in `founditem`.
int16 findinbackpack(GameState& s, std::string_view name);

}  // namespace ef
