// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/map.h"

#include <gtest/gtest.h>

#include "core/catalog.h"

namespace ef {
namespace {

// Gives a fresh game set to the location asked for. It is returned by value, so a test can replace
// the map text or move the hero without touching another test.
GameState world(Location location = Location::Fields) {
  GameState s;
  initgame(s);
  s.location = location;
  return s;
}

TEST(Tileat, FromTheTownGateAndAlongTheEdges) {
  GameState s = world();
  placehero(s, '2');
  ASSERT_EQ(s.heropos, (std::array<int16, 2>{4, 4}));
  const struct {
    int column, row, dx, dy, code;
    const char* what;
  } cases[] = {
      {4, 4, 0, 0, 2, "the town gate"},
      {4, 4, -3, 1, 3, "the mines entrance"},
      {4, 4, 0, -3, 5, "the Key"},
      {4, 4, 3, 3, 4, "the barbed wire"},
      {4, 4, 0, -1, 0, "open ground"},
      {4, 4, -1, 0, 1, "a wall"},
      {0, 10, 2, 0, 0, "open ground on the short row"},
      {0, 10, 9, 0, 1, "the short row's own end"},
      {0, 10, 10, 0, 1, "past the short row's end"},
      {0, 4, 10, 0, 1, "the end of a full row"},
      {0, 4, 11, 0, 1, "past the end of a full row"},
      {1, 12, 0, 1, 1, "the row below the last"},
      {1, 1, 0, 40, 1, "far below the map"},
      {0, 0, -1, 0, 1, "a negative column"},
      {0, 0, 0, -1, 1, "a negative row"},
  };
  for (const auto& c : cases) {
    // The tile read is the position plus the offset: (4,4) with (0,-3) is the tile at (4,1).
    s.heropos = {static_cast<int16>(c.column), static_cast<int16>(c.row)};
    EXPECT_EQ(tileat(s, static_cast<int16>(c.dx), static_cast<int16>(c.dy)), c.code) << c.what;
  }
}

TEST(Tileat, ReadsRowsByTheirEndsAndUnknownCharactersAsOpen) {
  GameState s = world();
  // A row too short for the column must not read into the next row.
  s.fieldmap = "10/2x00/";
  s.heropos = {0, 0};
  // A row's first character is a border without a column number, so column 0 is the second one: in
  // "10" column 0 is the '0', and column 1 is already past the end and reads as wall.
  EXPECT_EQ(tileat(s, 0, 0), 0);
  EXPECT_EQ(tileat(s, 1, 0), 1);
  EXPECT_EQ(tileat(s, 2, 0), 1);
  EXPECT_EQ(tileat(s, 0, 1), 0);  // "x"
  EXPECT_EQ(tileat(s, 1, 1), 0);
  EXPECT_EQ(tileat(s, 0, 2), 1);  // the text ends with the last row's "/"
  s.fieldmap = "105";             // no "/" at the end: past the text is open
  EXPECT_EQ(tileat(s, 1, 0), 5);
  // This would be the fourth character of three. Without a "/" the row has no known end, so the
  // answer is open ground and not wall.
  EXPECT_EQ(tileat(s, 2, 0), 0);
  EXPECT_EQ(tileat(s, 0, 1), 1);
}

TEST(Tileat, MinesLevelsAndTheEmptyMaps) {
  GameState s = world(Location::Caves);
  s.cavelevel = 1;
  placehero(s, '3');
  ASSERT_EQ(s.heropos, (std::array<int16, 2>{0, 5}));
  EXPECT_EQ(tileat(s, 0, 0), 3);
  EXPECT_EQ(tileat(s, -1, 0), 1);  // a negative column, not the border
  EXPECT_EQ(tileat(s, 1, 0), 0);
  // Levels outside 1 to 4 have no map text; they read as wall instead of being refused.
  for (const int16 level : std::array<int16, 4>{0, 5, -1, 9}) {
    s.cavelevel = level;
    EXPECT_EQ(tileat(s, 0, 0), 1) << "level " << level;
  }
}

TEST(Placehero, FirstMarkerInReadingOrderOrNowhere) {
  GameState s = world(Location::Caves);
  const struct {
    int level;
    char marker;
    int column, row;
  } cases[] = {{1, '2', 4, 2}, {1, '3', 0, 5}, {2, '2', 1, 1}, {2, '3', 14, 7},
               {3, '2', 1, 4}, {3, '3', 0, 6}, {4, '2', 4, 2}};
  for (const auto& c : cases) {
    s.cavelevel = static_cast<int16>(c.level);
    // In the mines '2' is a level's way up and '3' its way down.
    placehero(s, c.marker);
    EXPECT_EQ(s.heropos, (std::array<int16, 2>{static_cast<int16>(c.column), static_cast<int16>(c.row)}))
        << "level " << c.level << " marker " << c.marker;
  }
  s.cavelevel = 4;
  // A missing marker leaves the hero where he was, so he is first put on a tile that is neither of
  // the level's earlier answers.
  s.heropos = {7, 3};
  placehero(s, '3');  // level 4 has no stairs down
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{7, 3}));

  s = world();
  s.fieldmap = "11/1x2/";
  placehero(s, '2');
  // In "1x2" the '2' has index 2, and the border takes one off: column 1 of row 1.
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{1, 1}));
  placehero(s, 'X');  // exact: "x" is not "X"
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{1, 1}));
}

TEST(Location, EveryPlaceGoesByTheGamesOwnWord) {
  const std::pair<Location, std::string_view> cases[] = {{Location::None, ""},
                                                         {Location::Entrance, "Entrance"},
                                                         {Location::Fields, "fields"},
                                                         {Location::Caves, "caves"},
                                                         {Location::Death, "frmDeath"}};
  for (const auto& [place, word] : cases) EXPECT_EQ(locationname(place), word);
  EXPECT_STREQ(BadLocation(Location::Death).what(), "Bad location of frmDeath found.");
}

TEST(Placehero, BadLocationIsRefusedAfterTheNegativeTest) {
  GameState s = world(Location::Entrance);
  s.heropos = {5, 5};
  // 5 - 6 = -1 is negative, which answers wall before the location is looked at. The offset of -2
  // further down gives (3,3), which needs a map, and the Entrance has none.
  EXPECT_EQ(tileat(s, -6, 0), 1);
  EXPECT_EQ(tileat(s, 0, -6), 1);
  try {
    tileat(s, -2, -2);
    ADD_FAILURE() << "no refusal";
  } catch (const BadLocation& bad) {
    EXPECT_STREQ(bad.what(), "Bad location of Entrance found.");
  }
  s.location = Location::Death;  // no map either
  EXPECT_THROW(placehero(s, '2'), BadLocation);
  // The refusal comes before the position is written.
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{5, 5}));
}

}  // namespace
}  // namespace ef
