// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/view.h"

#include "world/map.h"

namespace ef {

namespace {

bool open(int16 code) { return code != kWall && code != kWayDown && code != kQuest; }

// The piece by its open sides, as a mask of west 1, north 2, east 4, south 8.
constexpr std::array<Sight, 16> kPieces = {
    Sight::Wall,           // none
    Sight::Wall,           // west
    Sight::Wall,           // north
    Sight::WallRoundTL,    // west, north
    Sight::Wall,           // east
    Sight::Wall,           // west, east
    Sight::WallRoundTR,    // north, east
    Sight::WallRoundTLTR,  // west, north, east
    Sight::Wall,           // south
    Sight::WallRoundBL,    // west, south
    Sight::Wall,           // north, south
    Sight::WallRoundTLBL,  // west, north, south
    Sight::WallRoundBR,    // east, south
    Sight::WallRoundBLBR,  // west, east, south
    Sight::WallRoundTRBR,  // north, east, south
    Sight::WallRoundAll,   // all four
};

}  // namespace

Sight wallpiece(bool west, bool north, bool east, bool south) {
  return kPieces[(west ? 1u : 0u) | (north ? 2u : 0u) | (east ? 4u : 0u) | (south ? 8u : 0u)];
}

Sight wallpieceat(const GameState& s, int16 dx, int16 dy) {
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
      v.cells[static_cast<std::size_t>(n)] =
          tileat(s, dx, dy) == kWall ? wallpieceat(s, dx, dy) : Sight::Ground;
    }
  }
  const bool caves = incaves(s);
  for (int16 dx = -2; dx <= 2; ++dx) {
    for (int16 dy = -2; dy <= 2; ++dy) {
      Sight& cell = v.cells[static_cast<std::size_t>((dy + 2) * 5 + (dx + 2))];
      switch (tileat(s, dx, dy)) {
        case kWayUp:
          if (v.fields) cell = Sight::Town;
          if (caves) cell = Sight::WayUp;
          break;
        case kWayDown:
          if (v.fields) cell = Sight::MinesEntrance;
          if (caves) cell = Sight::StairsDown;
          break;
        case kQuest:
          if (caves) cell = Sight::Lair;
          break;
        default:
          break;
      }
    }
  }
  return v;
}

}  // namespace ef
