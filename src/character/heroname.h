// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hero's name as the game keeps it, whether typed at the prompt or read from a
// saved game.

#include <cstddef>
#include <string>
#include <string_view>

namespace ef {

// The most the name prompt takes, in UTF-16 units (a character beyond the basic
// plane counts two). A saved game holding a longer name is cut to it.
inline constexpr std::size_t kLongestName = 32767;

// The name as the hero keeps it from what the prompt or a file gave: a run of
// control characters (a pasted line break, a tab, a NUL) between other characters
// becomes one blank, and at either end it goes. Nothing else of the name changes.
std::string heronamefrom(std::string_view typed);

// UTF-8 text cut to at most `units` UTF-16 units, never inside a character.
std::string cuttounits(std::string text, std::size_t units);

// UTF-8 text cut to at most `characters` characters, never inside one.
std::string cuttocharacters(std::string text, std::size_t characters);

}  // namespace ef
