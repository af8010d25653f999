#include <gtest/gtest.h>

#include "core/catalog.h"

namespace ef {
namespace {

class Catalog : public ::testing::Test {
 protected:
  Catalog() { initgame(s); }
  GameState s;
};

TEST_F(Catalog, HoldsTheContentInOrderAndLeavesTheRestFree) {
  int items = 0, monsters = 0;
  for (const auto& i : s.items) items += !i.name.empty();
  for (const auto& m : s.monsters) monsters += !m.name.empty();
  EXPECT_EQ(items, 30);
  EXPECT_EQ(monsters, 9);
  for (int i = 30; i < kItemCapacity; ++i) EXPECT_TRUE(s.items[i].name.empty()) << i;
  for (int i = 9; i < kMonsterCapacity; ++i) EXPECT_TRUE(s.monsters[i].name.empty()) << i;

  EXPECT_EQ(itemname(s, 5), "Claymore");
  EXPECT_EQ(itemname(s, 6), "Flamebegche");
  EXPECT_EQ(s.monsters[6].name, "Cave Bear");
  EXPECT_EQ(s.monsters[6].rating, 1800);
  EXPECT_EQ(s.monsters[3].cavepic, 1);
  EXPECT_EQ(s.monsters[7].cavepic, 2);
  const int ratings[] = {75, 80, 320, 630, 1120, 1080, 1800, 1260, 1600};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(s.monsters[i].rating, ratings[i]) << s.monsters[i].name;
}

TEST_F(Catalog, LookupsByNameAndIndex) {
  EXPECT_EQ(itemindex(s, "KEY"), 23);
  EXPECT_EQ(itemindex(s, ""), -1);
  EXPECT_EQ(itemindex(s, "Dragon"), -1);
  EXPECT_EQ(itempower(s, itemindex(s, "Tower Shield")), 6);
  EXPECT_EQ(itemspecial(s, 23), -1);
  EXPECT_EQ(itemtype(s, itemindex(s, "restoring potion")), "restore");
  EXPECT_EQ(itemdesc(s, 4), "");
  EXPECT_EQ(itemdesc(s, 10), "Slightly more protective, but still. . .");
  EXPECT_EQ(itemcost(s, 8), 1100);

  for (int outside : {-1, 30, 50, 51, 1000}) {
    EXPECT_EQ(itemname(s, outside), "") << outside;
    EXPECT_EQ(itemtype(s, outside), "") << outside;
    EXPECT_EQ(itemdesc(s, outside), "") << outside;
    EXPECT_EQ(itempower(s, outside), 0) << outside;
    EXPECT_EQ(itemcost(s, outside), 0) << outside;
    EXPECT_EQ(itemspecial(s, outside), 0) << outside;
  }
}

TEST_F(Catalog, FullCataloguesDropNewEntriesSilently) {
  for (int i = 0; i < 30; ++i) additem(s, "Pebble", "object", 0, 1, "", 0);
  EXPECT_EQ(itemname(s, 50), "Pebble");
  additem(s, "Boulder", "object", 0, 1, "", 0);
  EXPECT_EQ(itemindex(s, "Boulder"), -1);

  for (int i = 0; i < 11; ++i) addmonster(s, "Bat", 1, 1, 1, 0, 0);
  addmonster(s, "Wyvern", 1, 1, 1, 0, 0);
  EXPECT_EQ(s.monsters[19].name, "Bat");
  for (const auto& m : s.monsters) EXPECT_NE(m.name, "Wyvern");
}

TEST_F(Catalog, MonsterRatingSaturates) {
  GameState fresh;
  addmonster(fresh, "Titan", 1000, 1000, 1000, 0, 0);
  EXPECT_EQ(fresh.monsters[0].rating, 32767);
}

TEST_F(Catalog, MapTexts) {
  EXPECT_EQ(s.fieldmap.size(), 155u);
  EXPECT_EQ(s.cavemaps[1].size(), 7u * 19);
  EXPECT_EQ(s.cavemaps[2].size(), 418u);
  EXPECT_EQ(s.cavemaps[3].size(), 9u * 11);
  EXPECT_EQ(s.cavemaps[4].size(), 7u * 22);
  EXPECT_TRUE(s.cavemaps[0].empty());
  EXPECT_TRUE(s.cavemaps[5].empty());
  EXPECT_EQ(s.fieldmap.substr(0, 24), "11111111111/11111511111/");
  EXPECT_EQ(s.fieldmap.substr(120, 11), "1000111111/");
}

}  // namespace
}  // namespace ef
