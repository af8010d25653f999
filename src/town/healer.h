// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The healer's services beside the shop: a full heal at the price the status refresh
// set, and a donation of 5 gold that may bring one of six small blessings.

#include "core/gamestate.h"
#include "core/random.h"
#include "town/trade.h"

namespace ef {

inline constexpr int16 kDonation = 5;

// Heals to the maximum for healprice (as of the last status refresh). Too little gold:
// "Help those in need". At full health nothing happens, not even the redraws.
Outcome heal(GameState& s);

enum class Blessing { MaxHp, MaxEp, Attack, Defense, Experience, Skill };
inline constexpr int kBlessings = 6;

struct Donation : Outcome {
  std::optional<Blessing> blessing;
  int16 amount = 0;  // what the blessing added (1 for a skill point)
};

// Takes 5 gold and draws, in this order: whether a blessing comes (1 to 33 of 0..99),
// which one, and its amount (none for a skill point). Counters saturate.
Donation donate(GameState& s, RandomSource& rng);

// Applies blessing `which` with its amount already drawn, and gives its message.
Notice bless(GameState& s, Blessing which, int16 amount);

}  // namespace ef
