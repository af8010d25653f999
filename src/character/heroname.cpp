// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/heroname.h"

#include <utility>

namespace ef {

namespace {

// A byte that starts a character rather than going on with one.
bool starts(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }

// UTF-8 text cut before the first character that would bring the count past `most`,
// where `weight` says what each character counts from its first byte.
template <class Weight>
std::string cut(std::string text, std::size_t most, Weight weight) {
  std::size_t counted = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!starts(text[i])) continue;
    counted += weight(static_cast<unsigned char>(text[i]));
    if (counted > most) {
      text.resize(i);
      break;
    }
  }
  return text;
}

}  // namespace

std::string heronamefrom(std::string_view typed) {
  std::string name;
  name.reserve(typed.size());
  bool gap = false;
  for (const char ch : typed) {
    // Below the blank every character is one byte in UTF-8, never part of another.
    if (static_cast<unsigned char>(ch) < 0x20) {
      gap = !name.empty();
      continue;
    }
    if (gap) name += ' ';
    gap = false;
    name += ch;
  }
  return name;
}

std::string cuttounits(std::string text, std::size_t units) {
  // Four bytes in UTF-8 are a character beyond the basic plane: two units in UTF-16.
  return cut(std::move(text), units,
             [](unsigned char first) -> std::size_t { return first >= 0xF0 ? 2 : 1; });
}

std::string cuttocharacters(std::string text, std::size_t characters) {
  return cut(std::move(text), characters, [](unsigned char) -> std::size_t { return 1; });
}

}  // namespace ef
