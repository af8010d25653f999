// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/catalog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ef {
namespace {

// Checks how items are looked up by name and by index, and what additem and addmonster do as the
// catalogues fill up. The fixture fills its state through initgame, and googletest builds a new
// fixture for each test, so a test may add entries without disturbing the next. A name goes
// through itemindex first, and the index it gives is what the other lookups take.
class Catalog : public ::testing::Test {
 protected:
  Catalog() { initgame(s); }
  GameState s;
};

// The first entry the content leaves empty, or the capacity when it fills them all.
int firstfree(const GameState& s) {
  int i = 0;
  while (i < kItemCapacity && !s.items[static_cast<std::size_t>(i)].name.empty()) ++i;
  return i;
}

TEST_F(Catalog, LookupsByNameAndIndex) {
  const int key = itemindex(s, "KEY");
  ASSERT_GE(key, 0);
  EXPECT_EQ(itemname(s, key), "Key");
  EXPECT_EQ(itemspecial(s, key), -1);
  EXPECT_EQ(itemindex(s, ""), -1);
  EXPECT_EQ(itemindex(s, "Dragon"), -1);
  EXPECT_EQ(itempower(s, itemindex(s, "Tower Shield")), 6);
  EXPECT_EQ(itemtype(s, itemindex(s, "restoring potion")), "restore");
  EXPECT_EQ(itemdesc(s, itemindex(s, "Long Sword")), "");
  EXPECT_EQ(itemdesc(s, itemindex(s, "Chainmail Coif")), "Slightly more protective, but still. . .");
  EXPECT_EQ(itemcost(s, itemindex(s, "Flame Sword")), 1100);

  // One index below the range, the first unused entry, one past the end and one far beyond it. All
  // must read as blank; itemspecial gives 0 here, which keeps them apart from the Key's -1.
  for (int outside : {-1, firstfree(s), kItemCapacity, 1000}) {
    EXPECT_EQ(itemname(s, outside), "") << outside;
    EXPECT_EQ(itemtype(s, outside), "") << outside;
    EXPECT_EQ(itemdesc(s, outside), "") << outside;
    EXPECT_EQ(itempower(s, outside), 0) << outside;
    EXPECT_EQ(itemcost(s, outside), 0) << outside;
    EXPECT_EQ(itemspecial(s, outside), 0) << outside;
  }
}

TEST_F(Catalog, NoItemNameIsLongerThanALoadKeeps) {
  std::size_t longest = 0;
  for (int i = 0; i < 1000; ++i) longest = std::max(longest, itemname(s, i).size());  // ASCII names
  EXPECT_EQ(longest, kLongestItemName);
}

TEST_F(Catalog, FullCataloguesDropNewEntriesSilently) {
  // The content's entries, then pebbles up to the last free one.
  for (int i = firstfree(s); i < kItemCapacity - 1; ++i) additem(s, "Pebble", "object", 0, 1, "", 0);
  // The loop stops one short of the capacity, so this entry takes the last place: 30 content
  // entries and 20 pebbles fill 0 to 49.
  additem(s, "Lodestone", "object", 0, 1, "", 0);
  EXPECT_EQ(itemname(s, 50), "Lodestone");
  EXPECT_EQ(itemindex(s, "lodestone"), 50);  // the search reaches the last entry
  additem(s, "Boulder", "object", 0, 1, "", 0);
  EXPECT_EQ(itemindex(s, "Boulder"), -1);

  const auto unnamed = std::count_if(s.monsters.begin(), s.monsters.end(),
                                     [](const MonsterRecord& m) { return m.name.empty(); });
  for (long i = 0; i < unnamed; ++i) addmonster(s, "Bat", 1, 1, 1, 0, 0);
  addmonster(s, "Wyvern", 1, 1, 1, 0, 0);
  EXPECT_EQ(s.monsters[19].name, "Bat");
  for (const auto& m : s.monsters) EXPECT_NE(m.name, "Wyvern");
}

TEST_F(Catalog, MonsterRatingSaturates) {
  GameState fresh;
  // The rating is hp times attack times defense, here 1000000000, far above what 16 bits hold.
  addmonster(fresh, "Titan", 1000, 1000, 1000, 0, 0);
  EXPECT_EQ(fresh.monsters[0].rating, 32767);
}

}  // namespace
}  // namespace ef
