// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/map.h"

#include <algorithm>
#include <string_view>

namespace ef {

bool infields(const GameState& s) { return s.location == Location::Fields; }
bool incaves(const GameState& s) { return s.location == Location::Caves; }

namespace {

const MapText& currentmaptext(const GameState& s) {
  if (infields(s)) return s.fieldmap;
  if (incaves(s) && s.cavelevel >= 0 && s.cavelevel < kCaveMapSlots) {
    return s.cavemaps[static_cast<std::size_t>(s.cavelevel)];
  }
  // A level outside the table is no map either; it reads as the empty one.
  static const MapText none;
  if (incaves(s)) return none;
  throw BadLocation(s.location);
}

}  // namespace

const std::string& currentmap(const GameState& s) { return currentmaptext(s).text(); }

int16 tileat(const GameState& s, int16 dx, int16 dy) {
  const long column = long{s.heropos[0]} + dx;
  const long row = long{s.heropos[1]} + dy;
  if (column < 0 || row < 0) return kWall;

  const MapText& map = currentmaptext(s);
  const auto r = static_cast<std::size_t>(row);
  if (r >= map.rows()) return kWall;
  const std::size_t start = map.rowstart(r);
  if (start + 1 >= map.size()) return kWall;

  // Offset 0 is the border; column c is at offset c + 1. A "/" before it means the
  // row is too short.
  const std::size_t at = start + static_cast<std::size_t>(column) + 1;
  if (map.rowend(r) < std::min(at, map.size())) return kWall;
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
