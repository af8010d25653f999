// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's content as the town's notice boards, the monster lore and the surveyors'
// maps have it, typed here on their own so that a slip in the game's tables shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalog.h"

namespace ef {
namespace {

// Compares the state that initgame builds with tables written out by hand: items, monsters, the
// field map and the four mine maps. The order of the rows matters, because each row is checked
// against the catalogue entry of the same index. Items are read through the catalogue's lookups,
// while monsters and maps are read straight from the state. The maps are first cut into lines, so
// that a failure shows the rows and not one long text. Entries after the content must still be
// free.
class Content : public ::testing::Test {
 protected:
  Content() { initgame(s); }
  GameState s;
};

TEST_F(Content, EveryItemInCatalogueOrder) {
  const struct {
    const char* name;
    const char* type;
    int power, cost;
    const char* desc;
    int special;
  } items[] = {
      {"Rusty Knife", "weapon", 1, 5, "A rather useless knife", 0},
      {"Dagger", "weapon", 2, 15, "A small but useful dagger", 0},
      {"Short Sword", "weapon", 3, 35,
       "Longer than a dagger, but shorter than a longsword, a short sword is mainly used for stabbing", 0},
      {"Bastard Sword", "weapon", 4, 50,
       "Halfway between a one-handed sword and a two-handed sword, it can either be wielded with one or two "
       "hands",
       0},
      {"Long Sword", "weapon", 5, 100, "", 0},
      {"Claymore", "weapon", 7, 250, "", 0},
      {"Flamebegche", "weapon", 6, 500, "", 0},
      {"Slasher Sword", "weapon", 9, 650,
       "Able to pass through almost all armor, the blade narrows to a pinpoint edge", 0},
      {"Flame Sword", "weapon", 12, 1100, "Flames run along the edge of the blade", 0},
      {"Leather Coif", "hat", 1, 5, "Just somthing to keep monsters from whacking you on the head", 0},
      {"Chainmail Coif", "hat", 2, 15, "Slightly more protective, but still. . .", 0},
      {"Helmet", "hat", 3, 50, "There are still some dents in this helmet from the previous owner", 0},
      {"Reinforced Helmet", "hat", 5, 160, "A helmet sporting some reinforcing bars", 0},
      {"Leather Sleeves", "arms", 1, 12, "", 0},
      {"Chainmail Sleeves", "arms", 2, 35, "", 0},
      {"Leather Breastplate", "armor", 2, 25, "", 0},
      {"Chain Breastplate", "armor", 4, 75, "", 0},
      {"Dragon Breastplate", "armor", 10, 200, "The scales glitter with power", 0},
      {"Leather Leggings", "legs", 1, 45, "", 0},
      {"Chainmail Leggings", "legs", 2, 60, "", 0},
      {"Small Shield", "shield", 2, 20, "", 0},
      {"Large Shield", "shield", 4, 45, "It leaves your legs exposed, but is great otherwise.", 0},
      {"Tower Shield", "shield", 6, 80, "A huge shield, large enough to completely hide behind", 0},
      {"Key", "object", 0, 0, "A small, rusty key that was lying in a field", -1},
      {"Light healing potion", "heal", 10, 12, "The healing liquid sloshes around in the container", 0},
      {"Healing potion", "heal", 25, 20, "Healing radiates out from the container", 0},
      {"Super healing potion", "heal", 80, 35,
       "Able to cure most anything, this should be saved for the most dire circumstances", 0},
      {"Poison bomb", "bomb", 30, 20, "A foul-looking potion enclosed in highly breakable glass", 0},
      {"Smoke bomb", "bomb", 10, 10, "Smoke billows inside the container", 0},
      {"Restoring potion", "restore", 15, 10, "A glowing liquid sits inside the glass", 0},
  };
  // Keeps the table and the literal 30 in the loops below in step: a row added here without
  // changing them stops the build instead of going unchecked.
  static_assert(std::size(items) == 30);
  for (int i = 0; i < 30; ++i) {
    const auto& e = items[i];
    SCOPED_TRACE(testing::Message() << "item " << i << " " << e.name);
    // The left side is a std::string, so this compares the characters and not the addresses of two
    // literals.
    EXPECT_EQ(itemname(s, i), e.name);
    EXPECT_EQ(itemtype(s, i), e.type);
    EXPECT_EQ(itempower(s, i), e.power);
    EXPECT_EQ(itemcost(s, i), e.cost);
    EXPECT_EQ(itemdesc(s, i), e.desc);
    EXPECT_EQ(itemspecial(s, i), e.special);
  }
  // An extra item at the end of the catalogue would pass the loop above; it shows only here, as a
  // name where a free entry should be.
  for (int i = 30; i < kItemCapacity; ++i) EXPECT_EQ(itemname(s, i), "") << "entry " << i << " is free";
}

TEST_F(Content, EveryItemHasItsFormInsideASentence) {
  for (int i = 0; i < kItemCapacity; ++i) {
    const std::string name = itemname(s, i);
    // Free entries have no name and so no form to look for. Going over the whole capacity means
    // that an item added later is checked without a change to this test.
    if (!name.empty()) {
      EXPECT_TRUE(hasobjectform(name)) << name;
    }
  }
  // A monster's name is no item, so it must have no form. This shows that hasobjectform can say
  // no; otherwise the loop above would prove nothing.
  EXPECT_FALSE(hasobjectform("Ant"));
}

TEST_F(Content, EveryMonsterInCatalogueOrder) {
  const struct {
    const char* name;
    // The rating is not a free choice: it is hp times attack times defense, so the Ant has 15 * 5
    // * 1 = 75 and the Snake 30 * 7 * 3 = 630. Whoever changes one of the three must work out the
    // rating again.
    int hp, attack, defense, fieldpic, cavepic, rating;
  } monsters[] = {
      {"Ant", 15, 5, 1, 0, 0, 75},          {"Spider", 10, 4, 2, 0, 0, 80},
      {"Rat", 20, 4, 4, 0, 0, 320},         {"Snake", 30, 7, 3, 0, 1, 630},
      {"Boar", 35, 8, 4, 0, 0, 1120},       {"Slime", 90, 4, 3, 0, 0, 1080},
      {"Cave Bear", 60, 10, 3, 0, 0, 1800}, {"Skeleton", 20, 9, 7, 0, 2, 1260},
      {"Warrior", 40, 10, 4, 0, 0, 1600},
  };
  static_assert(std::size(monsters) == 9);
  for (int i = 0; i < 9; ++i) {
    const auto& e = monsters[i];
    // Read directly, so the index has to stay inside the array; the item lookups above accept any
    // index, this does not.
    const MonsterRecord& m = s.monsters[static_cast<std::size_t>(i)];
    SCOPED_TRACE(testing::Message() << "monster " << i << " " << e.name);
    EXPECT_EQ(m.name, e.name);
    EXPECT_EQ(m.hp, e.hp);
    EXPECT_EQ(m.attack, e.attack);
    EXPECT_EQ(m.defense, e.defense);
    EXPECT_EQ(m.fieldpic, e.fieldpic);
    EXPECT_EQ(m.cavepic, e.cavepic);
    EXPECT_EQ(m.rating, e.rating);
  }
  for (int i = 9; i < kMonsterCapacity; ++i) EXPECT_EQ(s.monsters[static_cast<std::size_t>(i)].name, "") << i;
}

// A map text cut into its lines, each still ended by its "/".
std::vector<std::string> lines(const std::string& map) {
  // Collects the rows in the order of the text. An empty map gives no rows at all.
  std::vector<std::string> out;
  std::size_t from = 0;
  // The end found in the condition is still known in the step, which moves on to the character
  // after the "/". For "11/10/" the first "/" is at 2, so "11/" is taken and the search goes on
  // from 3; the next is at 5, which gives "10/", and from 6 nothing is found.
  for (std::size_t end; (end = map.find('/', from)) != std::string::npos; from = end + 1) {
    out.push_back(map.substr(from, end + 1 - from));
  }
  // Without this a map that lost its last "/" would lose its last row unseen: "11/10" gives "11/"
  // and "10". After a final "/" from equals the size, and no empty row is added.
  if (from < map.size()) out.push_back(map.substr(from));  // a tail without its "/"
  return out;
}

TEST_F(Content, EveryMapLineByLine) {
  // Row lengths are compared as well as cells. The eleventh row has ten cells where the others
  // have eleven, and padding it here would make the test fail.
  const std::vector<std::string> fields = {
      "11111111111/", "11111511111/", "11111011111/", "11111001111/", "11111200011/",
      "11310000011/", "11000000011/", "11000000411/", "10000011111/", "10000111111/",
      "1000111111/",  "10011111111/", "11111111111/",
  };
  const std::vector<std::string> mines[4] = {
      {
          "111111111111111111/",
          "111100000100110001/",
          "100002000100000011/",
          "101111100000111111/",
          "100010000000400001/",
          "130010000100000001/",
          "111111111111111111/",
      },
      {
          "1111111111111111111111111111111111111/",
          "1020010000010000010000100001000010001/",
          "1000010000010000010000100001000010001/",
          "1000010000010000010000100001000010001/",
          "1101111110111101111101111011110111011/",
          "1000000000000000000000000000000000001/",
          "1000000000000000000000000000000000001/",
          "1000001000001003000100000001000001001/",
          "1000000000000000000000000000000000001/",
          "1000000000000000000000000000000000001/",
          "1111111111111111111111111111111111111/",
      },
      {
          "1111111111/",
          "1000111011/",
          "1100010001/",
          "1110000011/",
          "1120000111/",
          "1110001101/",
          "1300100001/",
          "1001100111/",
          "1111111111/",
      },
      {
          "111111111111111111111/",
          "100000000000000000001/",
          "100002000000000000001/",
          "111111111000111111111/",
          "115111000000000000001/",
          "110000000000000000001/",
          "111111111111111111111/",
      },
  };
  EXPECT_EQ(lines(s.fieldmap), fields);
  // The state numbers the mine levels from 1 and the table here from 0, hence the level - 1.
  for (std::size_t level = 1; level <= 4; ++level)
    EXPECT_EQ(lines(s.cavemaps[level]), mines[level - 1]) << "mines level " << level;
  // The places on both sides of the four levels hold no map, so a level of 0 or 5 finds an empty
  // text.
  EXPECT_EQ(s.cavemaps[0], "");
  EXPECT_EQ(s.cavemaps[5], "");
}

}  // namespace
}  // namespace ef
