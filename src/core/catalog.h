// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The item and monster catalogues: first-free-entry insertion and lookups by name or
// index. A lookup outside the catalogue gives the empty string or 0.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/gamestate.h"

namespace ef {

// The longest item name the catalogue holds, in characters ("Super healing potion").
// A saved game's longer item names, which name no item, are cut to it.
inline constexpr std::size_t kLongestItemName = 20;

void additem(GameState& s, std::string_view name, std::string_view type, int16 power, int16 cost,
             std::string_view desc, int16 special);
void addmonster(GameState& s, std::string_view name, int16 hp, int16 attack, int16 defense, int16 fieldpic,
                int16 cavepic);

int16 itemindex(const GameState& s, std::string_view name);
std::string itemname(const GameState& s, int index);
std::string itemtype(const GameState& s, int index);
std::string itemdesc(const GameState& s, int index);
int16 itempower(const GameState& s, int index);
int16 itemcost(const GameState& s, int index);
int16 itemspecial(const GameState& s, int index);

// Whether the item's name has its form for inside a sentence marked for the
// translators (ui/Names.h shows it).
bool hasobjectform(std::string_view item);

// Builds the five maps and both catalogues; run once, at start-up.
void initgame(GameState& s);

}  // namespace ef
