// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the hero does with the backpack: wear, wield, drink, take off, drop.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/gamestate.h"
#include "core/wording.h"

namespace ef {

inline constexpr int kBodyParts = 6;

// The equipment slots by body part: 0 head, 1 body, 2 arms, 3 legs, 4 left hand
// (shield), 5 right hand (weapon). nullptr outside 0..5.
std::string* bodypart(GameState& s, int index);
// The slot an item of this type is worn in, or nullptr for the types not worn.
std::string* slotfortype(GameState& s, std::string_view type);
const std::string* slotfortype(const GameState& s, std::string_view type);

// What the hero does with an item of a type: wield a weapon, use a potion, wear the
// rest; nothing for a blank row, an unknown name, the quest object and bombs.
enum class ItemAction : std::uint8_t { Wield, Wear, Use };
std::optional<ItemAction> actionfor(std::string_view type);

// What drinking a potion came to.
enum class Drink : std::uint8_t { Drunk, FullHealth, FullEnergy, NoPotion };

// Drinks the potion called `name` from the lowest backpack slot holding it, in the
// backpack or in a fight: a healing potion gives its power in hit points, a
// restoring potion in energy points, never past the maximum. At the maximum already
// the potion is refused and kept, and the counter is set to the maximum. A name that
// is no potion, or that no slot holds, changes nothing.
Drink drink(GameState& s, std::string_view name);
// The message of a refused potion; empty for the others.
Wording drinkmessage(Drink outcome);

// Wields, wears or drinks the backpack item called `name`. Returns the message to
// show, if any (drinking at full health or energy, an unknown type).
std::optional<Wording> useitem(GameState& s, const std::string& name);

// Throws away what backpack slot `slot` holds, the quest object included; a slot
// outside 0..19 changes nothing.
void dropitem(GameState& s, int slot);

// Takes off what body part `index` wears, into the lowest free backpack slot.
// With a full backpack nothing moves. Returns whether it moved.
bool takeoff(GameState& s, int index);

}  // namespace ef
