// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The saved-game file: the hero written one value a line, and read back from the
// current format or the older one, which is converted on the way in. Bytes in,
// bytes out; opening and writing the file is the screens' business.

#include <string>
#include <string_view>

#include "core/gamestate.h"

namespace ef {

enum class SaveFormat { Unrecognised, Current, Older };

inline constexpr std::string_view kSaveTag = "EF2.0";
inline constexpr std::string_view kOlderSaveTag = "EF1.90";

// The 52 lines of the current format, each ended by CR LF; strings as UTF-8, with a
// blank for each line break they hold.
std::string writesave(const GameState& s);

// Reads a saved game into s. A value that is missing or not in the form its field
// has (a quoted string, a whole number that fits, a finite float, a flag) leaves the
// field as it was and reading goes on with the next line. When the first line names
// neither format, or names one but not one value after it reads, the file is no
// saved game: the result is Unrecognised and s is untouched. The first line must be
// the tag alone, in its quotation marks. The hero's name is kept as a typed one is
// (heronamefrom) and cut to kLongestName; an item name is cut to kLongestItemName.
SaveFormat readsave(std::string_view bytes, GameState& s);

}  // namespace ef
