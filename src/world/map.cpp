// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/map.h"

#include <string_view>

namespace ef {

bool infields(const GameState& s) { return s.location == Location::Fields; }
bool incaves(const GameState& s) { return s.location == Location::Caves; }

const std::string& currentmap(const GameState& s) {
  if (infields(s)) return s.fieldmap;
  if (incaves(s) && s.cavelevel >= 0 && s.cavelevel < kCaveMapSlots) {
    return s.cavemaps[static_cast<std::size_t>(s.cavelevel)];
  }
  // A level outside the table is no map either; it reads as the empty one.
  static const std::string none;
  if (incaves(s)) return none;
  throw BadLocation(s.location);
}

int16 tileat(const GameState& s, int16 dx, int16 dy) {
  const long column = long{s.heropos[0]} + dx;
  const long row = long{s.heropos[1]} + dy;
  if (column < 0 || row < 0) return kWall;
  const std::string& map = currentmap(s);

  // The row starts after its row-th "/".
  std::size_t start = 0;
  for (long r = 0; r < row; ++r) {
    const std::size_t end = map.find('/', start);
    if (end == std::string::npos) return kWall;
    start = end + 1;
  }
  if (start + 1 >= map.size()) return kWall;

  // Offset 0 is the border; column c is at offset c + 1. A "/" before it means the
  // row is too short.
  const std::size_t at = start + static_cast<std::size_t>(column) + 1;
  const std::size_t scanned = (at < map.size() ? at : map.size()) - start;
  if (std::string_view(map).substr(start, scanned).find('/') != std::string_view::npos) return kWall;
  if (at >= map.size()) return kOpen;
  switch (map[at]) {
    case '1':
    case '/':
      return kWall;
    case '2':
      return kWayUp;
    case '3':
      return kWayDown;
    case '4':
      return kHazard;
    case '5':
      return kQuest;
    default:
      return kOpen;
  }
}

void placehero(GameState& s, char marker) {
  const std::string& map = currentmap(s);
  int row = 0;
  int offset = 0;
  for (const char c : map) {
    if (c == marker) {
      s.heropos[0] = static_cast<int16>(offset - 1);
      s.heropos[1] = static_cast<int16>(row);
      return;
    }
    if (c == '/') {
      ++row;
      offset = 0;
    } else {
      ++offset;
    }
  }
}

}  // namespace ef
