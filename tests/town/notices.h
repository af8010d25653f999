// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A trade's message box as an English player reads it, to compare in the tests.

#include <optional>
#include <ostream>
#include <string>

#include "town/trade.h"

namespace ef {

struct Said {
  std::string text;
  std::string title;
  bool operator==(const Said&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Said& s) {
    return out << '"' << s.text << "\" titled \"" << s.title << '"';
  }
};

inline std::optional<Said> said(const std::optional<Notice>& n) {
  if (!n) return std::nullopt;
  return Said{english(n->text), english(n->title)};
}

}  // namespace ef
