// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/view.h"

#include "world/map.h"

namespace ef {

namespace {

bool open(int16 code) { return code != kWall && code != kWayDown && code != kQuest; }

// The piece by its open sides, as a mask of west 1, north 2, east 4, south 8.
constexpr std::array<std::int8_t, 16> kPieces = {
    1,   // none
    1,   // west
    1,   // north
    9,   // west, north
    1,   // east
    1,   // west, east
    11,  // north, east
    10,  // west, north, east
    1,   // south
    14,  // west, south
    1,   // north, south
    12,  // west, north, south
    16,  // east, south
    15,  // west, east, south
    13,  // north, east, south
    8,   // all four
};

}  // namespace

std::int8_t wallpiece(bool west, bool north, bool east, bool south) {
  return kPieces[(west ? 1u : 0u) | (north ? 2u : 0u) | (east ? 4u : 0u) | (south ? 8u : 0u)];
}

std::int8_t wallpicture(const GameState& s, int16 dx, int16 dy) {
  return wallpiece(
      open(tileat(s, static_cast<int16>(dx - 1), dy)), open(tileat(s, dx, static_cast<int16>(dy - 1))),
      open(tileat(s, static_cast<int16>(dx + 1), dy)), open(tileat(s, dx, static_cast<int16>(dy + 1))));
}

MapView mapview(const GameState& s) {
  MapView v;
  v.fields = infields(s);
  int n = 0;
  for (int16 dy = -2; dy <= 2; ++dy) {
    for (int16 dx = -2; dx <= 2; ++dx, ++n) {
      v.cells[static_cast<std::size_t>(n)] = tileat(s, dx, dy) == kWall ? wallpicture(s, dx, dy) : kNoPicture;
    }
  }
  const bool caves = incaves(s);
  for (int16 dx = -2; dx <= 2; ++dx) {
    for (int16 dy = -2; dy <= 2; ++dy) {
      std::int8_t& cell = v.cells[static_cast<std::size_t>((dy + 2) * 5 + (dx + 2))];
      switch (tileat(s, dx, dy)) {
        case kWayUp:
          if (v.fields) cell = kPixTown;
          if (caves) cell = kPixWayUp;
          break;
        case kWayDown:
          if (v.fields) cell = kPixMinesEntrance;
          if (caves) cell = kPixStairsDown;
          break;
        case kQuest:
          if (caves) cell = kPixLair;
          break;
        default:
          break;
      }
    }
  }
  return v;
}

}  // namespace ef
