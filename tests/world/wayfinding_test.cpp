// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/wayfinding.h"

#include <gtest/gtest.h>

#include "core/catalog.h"
#include "world/map.h"

namespace ef {
namespace {

GameState at(Location location, int level, int column, int row) {
  GameState s;
  initgame(s);
  s.location = location;
  s.cavelevel = static_cast<int16>(level);
  s.heropos = {static_cast<int16>(column), static_cast<int16>(row)};
  return s;
}

std::vector<std::string> said(const std::vector<Bearing>& bearings) {
  std::vector<std::string> out;
  out.reserve(bearings.size());
  for (const Bearing& b : bearings) out.push_back(english(bearingwords(b)));
  return out;
}

TEST(Wayfinding, TheWayIsToldInStepsNorthOrSouthFirst) {
  const struct {
    Bearing bearing;
    const char* words;
  } cases[] = {
      {{Landmark::TownGate, 0, 0}, "Town gate, here."},
      {{Landmark::WayUp, 0, -2}, "Way up, 2 north."},
      {{Landmark::StairsDown, 0, 1}, "Stairs down, 1 south."},
      {{Landmark::Lair, 3, 0}, "Dragon's lair, 3 east."},
      {{Landmark::MinesEntrance, -4, 0}, "Mines entrance, 4 west."},
      {{Landmark::MinesEntrance, -3, 1}, "Mines entrance, 1 south, 3 west."},
      {{Landmark::StairsDown, 13, 6}, "Stairs down, 6 south, 13 east."},
      {{Landmark::TownGate, 2, -5}, "Town gate, 5 north, 2 east."},
      {{Landmark::WayUp, -1, -1}, "Way up, 1 north, 1 west."},
  };
  for (const auto& c : cases) EXPECT_EQ(english(bearingwords(c.bearing)), c.words);
}

TEST(Wayfinding, TheFieldsTellBothDoorsFromAnywhereAndNeverTheKey) {
  Wayfinding way;
  // Far from both, on the Key's place itself.
  const GameState onkey = at(Location::Fields, 0, 4, 1);
  EXPECT_EQ(english(mapname(onkey)), "Fields.");
  EXPECT_EQ(said(way.known(onkey)),
            (std::vector<std::string>{"Town gate, 3 south.", "Mines entrance, 4 south, 3 west."}));
  // The wire is no landmark either.
  EXPECT_EQ(said(way.known(at(Location::Fields, 0, 7, 7))),
            (std::vector<std::string>{"Town gate, 3 north, 3 west.", "Mines entrance, 2 north, 6 west."}));
}

TEST(Wayfinding, TheMinesTellTheStairsAndTheLairOnlyOnceSeen) {
  Wayfinding way;
  GameState s = at(Location::Caves, 1, 4, 2);  // come down on the way up
  EXPECT_EQ(english(mapname(s)), "Caves, level 1.");
  EXPECT_TRUE(way.look(s).empty());
  EXPECT_TRUE(way.arrived());
  // The treasure box is never told; the stairs not before they have been in view.
  EXPECT_EQ(said(way.known(s)), std::vector<std::string>{"Way up, here."});

  s.heropos = {1, 4};
  EXPECT_FALSE(way.look(s).empty());
  EXPECT_FALSE(way.arrived());
  s.heropos = {10, 4};  // far from both, on the treasure box
  EXPECT_EQ(said(way.known(s)),
            (std::vector<std::string>{"Way up, 2 north, 6 west.", "Stairs down, 1 south, 10 west."}));

  // Another level knows only its own way up, and its lair once seen.
  s = at(Location::Caves, 4, 3, 3);
  EXPECT_EQ(said(way.look(s)),
            (std::vector<std::string>{"Way up, 1 north, 1 east.", "Dragon's lair, 1 south, 2 west."}));
  EXPECT_TRUE(way.arrived());
  s.heropos = {18, 2};
  EXPECT_EQ(said(way.known(s)),
            (std::vector<std::string>{"Way up, 14 west.", "Dragon's lair, 2 south, 17 west."}));

  // What level 1 showed is still known on coming back; a new game knows nothing.
  s = at(Location::Caves, 1, 16, 2);
  EXPECT_EQ(way.known(s).size(), 2U);
  way.forget();
  EXPECT_EQ(way.known(s).size(), 1U);
}

TEST(Wayfinding, ALandmarkIsToldAsItComesIntoViewAndNotWhileItStays) {
  Wayfinding way;
  GameState s = at(Location::Fields, 0, 4, 4);  // out of the town gate
  EXPECT_TRUE(way.look(s).empty());             // the step names the gate he stands on
  s.heropos = {4, 6};
  EXPECT_TRUE(way.look(s).empty());  // the gate was in view already
  s.heropos = {4, 7};
  EXPECT_TRUE(way.look(s).empty());  // out of view now
  s.heropos = {3, 7};
  EXPECT_EQ(said(way.look(s)), std::vector<std::string>{"Mines entrance, 2 north, 2 west."});
  s.heropos = {3, 6};
  EXPECT_EQ(said(way.look(s)), std::vector<std::string>{"Town gate, 2 north, 1 east."});
  s.heropos = {2, 6};
  EXPECT_TRUE(way.look(s).empty());
}

}  // namespace
}  // namespace ef
