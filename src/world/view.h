// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the hero sees: the 5 x 5 cells around him, he in the middle one, each as what
// it shows: open ground, a wall piece, a door or the lair. The map window draws each
// with its picture.

#include <array>
#include <cstdint>

#include "core/gamestate.h"

namespace ef {

inline constexpr int kViewCells = 25;

// What a cell shows. A wall piece is rounded at the corners named: top left (TL), top
// right (TR), bottom left (BL), bottom right (BR), or all four.
enum class Sight : std::uint8_t {
  Ground,  // open ground or floor; the wire, the Key's place and the treasure box look alike
  Wall,
  WallRoundAll,
  WallRoundTL,
  WallRoundTLTR,
  WallRoundTR,
  WallRoundTLBL,
  WallRoundTRBR,
  WallRoundBL,
  WallRoundBLBR,
  WallRoundBR,
  Town,
  MinesEntrance,
  WayUp,
  StairsDown,
  Lair,
};

struct MapView {
  // Cell k shows the map at (dx, dy) = (k mod 5 - 2, k div 5 - 2) from the hero.
  std::array<Sight, kViewCells> cells{};
  bool fields = true;  // the green of the fields under the cells; else the dark of the mines
};

// The wall piece for a wall cell with these sides open to ground.
Sight wallpiece(bool west, bool north, bool east, bool south);

// The wall piece for the wall cell at (dx, dy): rounded at each corner where both
// sides face open ground. Doors and the lair count as rock.
Sight wallpieceat(const GameState& s, int16 dx, int16 dy);

// The whole view: walls and clearing first, then the doors and the lair over them.
MapView mapview(const GameState& s);

}  // namespace ef
