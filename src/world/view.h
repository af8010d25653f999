// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the map window shows: the 5 x 5 cells around the hero as pictures of the
// tile table (storagepix indices), the hero in the middle cell.

#include <array>
#include <cstdint>

#include "core/gamestate.h"

namespace ef {

inline constexpr int kViewCells = 25;
inline constexpr std::int8_t kNoPicture = -1;

// Indices of the tile table.
inline constexpr std::int8_t kPixWall = 1;
inline constexpr std::int8_t kPixTown = 3;
inline constexpr std::int8_t kPixMinesEntrance = 4;
inline constexpr std::int8_t kPixWayUp = 5;
inline constexpr std::int8_t kPixStairsDown = 6;
inline constexpr std::int8_t kPixLair = 7;

struct MapView {
  // Cell k shows the map at (dx, dy) = (k mod 5 - 2, k div 5 - 2) from the hero.
  std::array<std::int8_t, kViewCells> cells{};
  bool fields = true;  // the green of the fields under the cells; else the dark of the mines
};

// The wall piece for a wall cell with these sides open to ground.
std::int8_t wallpiece(bool west, bool north, bool east, bool south);

// The wall piece for the wall cell at (dx, dy): rounded at each corner where both
// sides face open ground. Doors and the lair count as rock.
std::int8_t wallpicture(const GameState& s, int16 dx, int16 dy);

// The whole view: walls and clearing first, then the doors and the lair over them.
MapView mapview(const GameState& s);

}  // namespace ef
