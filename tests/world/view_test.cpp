// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/view.h"

#include <gtest/gtest.h>

#include "core/catalog.h"
#include "world/map.h"

namespace ef {
namespace {

// Short names for the sights, to draw the views below.
constexpr Sight _ = Sight::Ground;
constexpr Sight W = Sight::Wall;
constexpr Sight BL = Sight::WallRoundBL;
constexpr Sight BR = Sight::WallRoundBR;

GameState at(Location location, int level, int column, int row) {
  GameState s;
  initgame(s);
  s.location = location;
  s.cavelevel = static_cast<int16>(level);
  s.heropos = {static_cast<int16>(column), static_cast<int16>(row)};
  return s;
}

TEST(MapView, TheTownGate) {
  const MapView v = mapview(at(Location::Fields, 0, 4, 4));
  const std::array<Sight, kViewCells> expected = {
      W,  W,  _,           BL, W,   //
      W,  W,  _,           _,  BL,  //
      W,  BR, Sight::Town, _,  _,   //
      BR, _,  _,           _,  _,   //
      _,  _,  _,           _,  _,
  };
  EXPECT_EQ(v.cells, expected);
  EXPECT_TRUE(v.fields);
}

TEST(MapView, DoorsAndTheLairCountAsRock) {
  const MapView entrance = mapview(at(Location::Fields, 0, 1, 5));
  EXPECT_EQ(entrance.cells[12], Sight::MinesEntrance);
  EXPECT_EQ(entrance.cells[13], BR);  // the wall east of the entrance

  const MapView lair = mapview(at(Location::Caves, 4, 1, 4));
  EXPECT_EQ(lair.cells[12], Sight::Lair);
  EXPECT_FALSE(lair.fields);
  const MapView key = mapview(at(Location::Fields, 0, 4, 1));
  EXPECT_EQ(key.cells[12], _);  // in the fields the Key's place looks like open ground

  const MapView down = mapview(at(Location::Caves, 1, 0, 5));
  EXPECT_EQ(down.cells[12], Sight::StairsDown);
  EXPECT_EQ(down.cells[11], W);  // beyond the edge: plain wall
  const MapView up = mapview(at(Location::Caves, 1, 4, 2));
  EXPECT_EQ(up.cells[12], Sight::WayUp);
}

TEST(WallPiece, EachSetOfOpenSides) {
  // A wall in the middle of a 3 x 3 block whose four sides are opened one by one.
  const struct {
    const char* map;
    Sight piece;
  } cases[] = {
      {"1111/1111/1111/", W},
      {"1101/1111/1111/", W},
      {"1111/1011/1111/", W},
      {"1101/1011/1111/", Sight::WallRoundTL},
      {"1101/1110/1111/", Sight::WallRoundTR},
      {"1111/1011/1101/", BL},
      {"1111/1110/1101/", BR},
      {"1101/1010/1111/", Sight::WallRoundTLTR},
      {"1101/1011/1101/", Sight::WallRoundTLBL},
      {"1101/1110/1101/", Sight::WallRoundTRBR},
      {"1111/1010/1101/", Sight::WallRoundBLBR},
      {"1101/1010/1101/", Sight::WallRoundAll},
      {"1101/1111/1101/", W},
      {"1111/1010/1111/", W},
      {"1131/1510/1101/", BR},
      {"1121/1410/1111/", Sight::WallRoundTLTR},
  };
  for (const auto& c : cases) {
    GameState s = at(Location::Fields, 0, 1, 1);
    s.fieldmap = c.map;
    EXPECT_EQ(wallpieceat(s, 0, 0), c.piece) << c.map;
  }
}

}  // namespace
}  // namespace ef
