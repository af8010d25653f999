// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/itemnames.h"

#include <algorithm>

namespace ef {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

// The same length is known already.
bool samenamefolded(std::string_view a, std::string_view b) {
  // std::equal reads b for as long as a lasts, so a longer a would run past the end of b; samename
  // compares the sizes before it calls this.
  return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

int16 findinbackpack(GameState& s, std::string_view name) {
  for (std::size_t i = 0; i < s.backpack.size(); ++i) {
    if (samename(s.backpack[i], name)) {
      s.founditem = static_cast<int16>(i);
      return s.founditem;
    }
  }
  // A miss overwrites the slot of an earlier search, so founditem must be tested for -1 before it
  // indexes the backpack.
  s.founditem = -1;
  return -1;
}

}  // namespace ef
