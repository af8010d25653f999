// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Buying and selling at the blacksmith and the healer: what each shop offers, its
// prices, and one trade at a time. A trade returns the message box to show and
// whether the status and backpack redraws follow.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gamestate.h"
#include "core/wording.h"
#include "town/texts.h"

namespace ef {

// A message box with an OK button; an empty title shows the application title.
struct Notice {
  Wording text;
  Wording title;
};

// One of the town's messages, as a notice.
Notice notice(const texts::Message& m);

struct Outcome {
  std::optional<Notice> notice;  // shown first, if any
  bool done = false;             // the gold, the backpack or the hero changed
  bool refresh = true;           // false: the handler ends at once, without the redraws
};

// The blacksmith's wares in catalogue order: weapons and armour not kept for the quest.
std::vector<std::string> blacksmithwares(const GameState& s);
// The healer's wares in catalogue order: potions and bombs.
std::vector<std::string> healerwares(const GameState& s);
// Whether the healer's shop deals in items of this type (potions and bombs).
bool healertype(std::string_view type);

// What the blacksmith would buy back, in slot order: every backpack entry with a price.
std::vector<std::string> sellable(const GameState& s);

// What the blacksmith pays for an item: half its cost, rounded toward zero.
int16 saleprice(const GameState& s, std::string_view name);

// Buys one `name` at its catalogue cost into the lowest free backpack slot (either
// shop; quest objects are never sold). Too little gold: "No Credit!". A full
// backpack: a message, and no redraws.
Outcome buyitem(GameState& s, std::string_view name);

// Sells the lowest backpack entry called exactly `name` for its sale price. A sale
// that would carry the gold past what a purse holds is refused; the item stays.
Outcome sellitem(GameState& s, std::string_view name);

}  // namespace ef
