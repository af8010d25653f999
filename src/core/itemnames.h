// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Item names are the keys of the backpack, the equipment slots and the catalogue,
// and they compare without regard to letter case.

#include <string>
#include <string_view>

#include "core/gamestate.h"
#include "core/translatable.h"

namespace ef {

// The quest object found in the fields; it opens the mines.
inline constexpr std::string_view kKey = QT_TRANSLATE_NOOP("ef::item", "Key");

// Lowercase of an item name (ASCII letters only; other bytes stay as they are).
std::string lowercase(std::string_view text);

// Two names of the same length, compared ignoring case.
bool samenamefolded(std::string_view a, std::string_view b);

// Whether two names are the same item, ignoring case. Allocates nothing, so the step
// and the battle may call it freely. Names are nearly always spelt as the catalogue
// spells them: the bytes are compared first, inline.
inline bool samename(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a == b || samenamefolded(a, b));
}

// The lowest backpack slot holding `name` (any case), or -1; with the empty name the
// lowest free slot. The result is also kept in `founditem`.
int16 findinbackpack(GameState& s, std::string_view name);

}  // namespace ef
