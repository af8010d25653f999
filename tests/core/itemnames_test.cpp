// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/itemnames.h"

#include <gtest/gtest.h>

namespace ef {
namespace {

// Tests how item names are compared and how the backpack is searched by name. Both ignore the case
// of ASCII letters only. A search returns the slot and also leaves it in founditem, with -1 in
// both places when nothing matches.
TEST(ItemNames, FoldOnlyTheLettersAToZ) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Rusty Knife", "rUSTY kNIFE", true},
      {"AZ", "az", true},   // both ends of the alphabet
      {"@[", "`{", false},  // the neighbours of A and Z, and of a and z
      {"Key", "Keys", false},
      {"Keys", "Key", false},
      {"", "", true},
      {"Key", "", false},
      {"\xc3\x84", "\xc3\xa4", false},  // letters beyond ASCII are left alone
  };
  for (const auto& c : cases) {
    EXPECT_EQ(samename(c.a, c.b), c.same) << '"' << c.a << "\" vs \"" << c.b << '"';
    // Two names are the same exactly when their lowercase forms are equal; the two functions must
    // not drift apart.
    EXPECT_EQ(lowercase(c.a) == lowercase(c.b), c.same) << '"' << c.a << "\" vs \"" << c.b << '"';
  }
  EXPECT_EQ(lowercase("Light HEALING potion [2]"), "light healing potion [2]");
}

TEST(Findinbackpack, SearchesIgnoringCaseAndRemembersTheSlot) {
  GameState s;
  s.backpack[0] = "Rusty Knife";
  s.backpack[1] = "Dagger";
  s.backpack[4] = "Key";
  s.backpack[9] = "Key";
  EXPECT_EQ(findinbackpack(s, "rusty knife"), 0);
  EXPECT_EQ(findinbackpack(s, "Key"), 4);
  EXPECT_EQ(s.founditem, 4);
  // The empty name finds the first free slot; 0 and 1 are taken.
  EXPECT_EQ(findinbackpack(s, ""), 2);
  EXPECT_EQ(findinbackpack(s, "Claymore"), -1);
  EXPECT_EQ(s.founditem, -1);

  for (auto& slot : s.backpack) slot = "Dagger";
  // A leftover from an earlier search, so that the -1 below proves the failed search overwrote it.
  s.founditem = 7;
  EXPECT_EQ(findinbackpack(s, ""), -1);
  EXPECT_EQ(s.founditem, -1);
}

TEST(Findinbackpack, ReachesTheLastSlot) {
  GameState s;
  for (auto& slot : s.backpack) slot = "Smoke bomb";
  s.backpack[19] = "Key";
  EXPECT_EQ(findinbackpack(s, "KEY"), 19);
  EXPECT_EQ(s.founditem, 19);

  // The only free slot is now the last one.
  s.backpack[19] = "";
  EXPECT_EQ(findinbackpack(s, ""), 19);
  EXPECT_EQ(s.founditem, 19);
}

}  // namespace
}  // namespace ef
