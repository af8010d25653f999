// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/trade.h"

#include <array>
#include <limits>

#include "core/catalog.h"
#include "core/itemnames.h"

namespace ef {

namespace {

// Filters the catalogue into shop lists and carries out single trades on the game state. wares
// serves both shops, matching item types against one of these tables, while buyitem and sellitem
// look an item up by name and check everything before changing gold or backpack. A refused trade
// therefore leaves the state as it was, and the Outcome says what to show and whether to redraw.
constexpr std::array<std::string_view, 6> kSmithTypes = {"weapon", "armor", "arms", "legs", "hat", "shield"};
// Read by both healerwares and healertype, so a type added here reaches the list and the test
// together.
constexpr std::array<std::string_view, 3> kHealerTypes = {"heal", "bomb", "restore"};

template <std::size_t N>
std::vector<std::string> wares(const GameState& s, const std::array<std::string_view, N>& types,
                               bool questtoo) {
  std::vector<std::string> names;
  for (int i = 0; i < kItemCapacity; ++i) {
    const std::string type = itemtype(s, i);
    bool wanted = false;
    for (std::string_view t : types) wanted = wanted || type == t;
    // With questtoo true, as healerwares passes it, the special flag is not looked at.
    if (wanted && (questtoo || itemspecial(s, i) == kFalse)) names.push_back(itemname(s, i));
  }
  return names;
}

}  // namespace

Notice notice(const texts::Message& m) { return {texts::say(m.text), texts::say(m.title)}; }

std::vector<std::string> blacksmithwares(const GameState& s) { return wares(s, kSmithTypes, false); }

std::vector<std::string> healerwares(const GameState& s) { return wares(s, kHealerTypes, true); }

bool healertype(std::string_view type) {
  for (std::string_view t : kHealerTypes) {
    if (type == t) return true;
  }
  return false;
}

std::vector<std::string> sellable(const GameState& s) {
  std::vector<std::string> names;
  for (const std::string& slot : s.backpack) {
    // Entries are not merged: two slots holding the same item give two names.
    if (!slot.empty() && itemcost(s, itemindex(s, slot)) != 0) names.push_back(slot);
  }
  return names;
}

int16 saleprice(const GameState& s, std::string_view name) {
  // Integer division drops the half: a cost of 7 pays 3, and a cost of 1 pays 0.
  return static_cast<int16>(itemcost(s, itemindex(s, name)) / 2);
}

Outcome buyitem(GameState& s, std::string_view name) {
  const int16 index = itemindex(s, name);
  // Nothing by that name, or the quest object: neither shop sells it.
  if (index < 0 || itemspecial(s, index) != kFalse) return {};
  const int16 price = itemcost(s, index);
  // Price comes before room, so a poor hero with a full backpack hears about the gold. A price
  // equal to the purse is accepted.
  if (price > s.gold) {
    return {notice(texts::kTooPoor)};
  }
  const int16 slot = findinbackpack(s, "");
  if (slot < 0) return {notice(texts::kBackpackFull), false, false};
  // Stores the catalogue's own spelling, not the caller's, because sellitem later compares slots
  // exactly.
  s.backpack[static_cast<std::size_t>(slot)] = itemname(s, index);
  s.gold = sub16(s.gold, price);
  return {std::nullopt, true};
}

Outcome sellitem(GameState& s, std::string_view name) {
  // Uses the full cost, not the halved one, so an item costing 1 can still be sold, for 0.
  if (itemcost(s, itemindex(s, name)) == 0) return {};  // the Key, or nothing known: not bought back
  for (std::string& slot : s.backpack) {
    if (slot != name) continue;
    const int16 price = saleprice(s, name);
    // Added in a wider type so the sum cannot wrap: 32700 gold plus 100 makes 32800, above 32767,
    // and is refused before the slot is touched.
    if (static_cast<long long>(s.gold) + price > std::numeric_limits<int16>::max()) {
      return {notice(texts::kPurseFull)};
    }
    s.gold = add16(s.gold, price);
    slot.clear();
    // Leaves at the first match, so a duplicate in a later slot stays.
    return {std::nullopt, true};
  }
  return {};
}

}  // namespace ef
