// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/status.h"

#include <gtest/gtest.h>

#include "core/catalog.h"
#include "testing/ScriptedRandom.h"
#include "testing/samplehero.h"

namespace ef {
namespace {

// Tests what is worked out from the hero's state: equipment bonuses, the panel's texts and bars,
// the price of healing and the gain of a level. Each test takes a fresh hero from here, changes
// the fields it needs and calls one function. The catalogue must be filled first, because the
// bonuses come from the power of the named items. Draws are scripted, so a level's gains are known
// beforehand, and statusrefresh is checked as the one call that joins these steps.
GameState hero() {
  GameState s;
  initgame(s);
  test::samplehero(s);
  return s;
}

TEST(Status, BonusesFollowWhatIsWorn) {
  GameState s = hero();
  computebonuses(s);
  EXPECT_EQ(s.armorbonus, 0);
  EXPECT_EQ(s.weaponbonus, 0);
  s.shield = "Tower Shield";
  s.hat = "helmet";
  s.weapon = "Claymore";
  s.berserkbonus = 2;
  computebonuses(s);
  // Tower Shield 6 and Helmet 3; the hat's name is found although its case differs.
  EXPECT_EQ(s.armorbonus, 9);
  EXPECT_EQ(s.weaponbonus, 7);
  const auto t = statuspaneltext(s);
  // The berserk bonus counts on both sides: 5 + 9 + 2 for the defense and 6 + 7 + 2 for the
  // attack.
  EXPECT_EQ(t.defense, "16");
  EXPECT_EQ(t.attack, "15");
}

// The refresh remembers where it found each piece in the catalogue; whatever changes
// what is worn, and however, the bonuses are those of what is worn now.
TEST(Status, BonusesFollowEveryChangeOfWhatIsWorn) {
  GameState s = hero();
  struct Change {
    std::string GameState::*slot;
    const char* name;
    int armor;
    int weapon;
  } const changes[] = {
      {&GameState::weapon, "Claymore", 0, 7},
      {&GameState::weapon, "Dagger", 0, 2},
      {&GameState::weapon, "DAGGER", 0, 2},
      {&GameState::weapon, "Daggers", 0, 0},
      {&GameState::hat, "Helmet", 3, 0},
      {&GameState::shield, "Small Shield", 5, 0},
      {&GameState::hat, "Reinforced Helmet", 7, 0},
      {&GameState::hat, "", 2, 0},
      {&GameState::weapon, "Flame Sword", 2, 12},
  };
  // The changes pile up on one hero, so the order of the rows matters. The Helmet gives 3, the
  // Small Shield makes it 5, the Reinforced Helmet in place of the Helmet 7, and taking the hat
  // off leaves the shield's 2. "Daggers" is in no entry and gives 0.
  for (const Change& c : changes) {
    s.*c.slot = c.name;
    computebonuses(s);
    EXPECT_EQ(s.armorbonus, c.armor) << c.name;
    EXPECT_EQ(s.weaponbonus, c.weapon) << c.name;
  }
  // The same pieces under another catalogue, where other entries hold them.
  GameState other;
  // The two pieces now sit at 0 and 1 instead of 8 and 20, and with other powers, so a remembered
  // place or power used without checking would give wrong bonuses.
  additem(other, "Flame Sword", "weapon", 3, 10, "", kFalse);
  additem(other, "Small Shield", "shield", 1, 10, "", kFalse);
  s.items = other.items;
  computebonuses(s);
  EXPECT_EQ(s.armorbonus, 1);
  EXPECT_EQ(s.weaponbonus, 3);
}

TEST(Status, PanelTexts) {
  GameState s = hero();
  s.hp = 12;
  s.ep = -3;
  s.experience = 40;
  s.nextlevel = 60;
  s.gold = 7;
  s.level = 2;
  const auto t = statuspaneltext(s);
  EXPECT_EQ(english(t.caption), "Brom's Status");
  EXPECT_EQ(t.hp, "12/20");
  EXPECT_EQ(t.ep, "-3/10");
  EXPECT_EQ(t.experience, "40/60");
  EXPECT_EQ(t.gold, "7");
  EXPECT_EQ(t.level, "2");
  // 12 of 20 on a full width of 1500; the negative ep below gives an empty bar.
  EXPECT_DOUBLE_EQ(t.hpwidth, 900);
  EXPECT_DOUBLE_EQ(t.epwidth, 0);
}

TEST(Status, BarWidths) {
  EXPECT_DOUBLE_EQ(barwidth(20, 20), 1500);
  EXPECT_DOUBLE_EQ(barwidth(30, 20), 2250);  // not clamped
  EXPECT_DOUBLE_EQ(barwidth(-5, 20), 0);
  EXPECT_DOUBLE_EQ(barwidth(5, 0), 0);  // a damaged maximum: an empty bar
  EXPECT_DOUBLE_EQ(barwidth(5, -4), 0);
}

TEST(Status, HealPrices) {
  const struct {
    // The prices fit 1 plus 0.3 for each missing point, rounded with halves to the even number: 5
    // missing make 2.5 and cost 2, while 15 make 5.5 and cost 6.
    int missing, price;
  } cases[] = {{0, 1}, {5, 2}, {15, 6}, {25, 8}, {35, 12}, {45, 14}, {20, 7}};
  for (const auto& c : cases)
    EXPECT_EQ(healprice(100, static_cast<int16>(100 - c.missing)), c.price) << c.missing;
  EXPECT_EQ(english(healcaption(4)), "Heal($4)");
  // Only the missing points count: 20 of 20 cost as much as 20 of 100 above.
  EXPECT_EQ(healprice(20, 0), 7);
}

TEST(Statusrefresh, BonusesALevelTheDeathCheckAndThePriceInOneCall) {
  const struct {
    int hp, nextlevel;
    bool levelled, died;
    int level, healprice;
    Location location;
  } cases[] = {
      {12, 50, false, false, 0, 3, Location::Fields},  // 8 missing: 3.4
      {20, -50, true, false, 1, 1, Location::Fields},
      {0, -50, false, true, 0, 7, Location::Death},  // the dead gain no level and draw nothing
  };
  for (const auto& c : cases) {
    GameState s = hero();
    s.location = Location::Fields;
    s.weapon = "Dagger";
    s.hp = static_cast<int16>(c.hp);
    s.nextlevel = static_cast<int16>(c.nextlevel);
    ScriptedRandom rng;
    if (c.levelled) {
      for (int i = 0; i < 4; ++i) rng.push(0.0f);  // faces 0: the level alone
    }
    const StatusRefresh r = statusrefresh(s, rng);
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << ", nextlevel " << c.nextlevel);
    EXPECT_EQ(r.levelled, c.levelled);
    EXPECT_EQ(r.died, c.died);
    EXPECT_EQ(s.level, c.level);
    // Nothing here called computebonuses, so the Dagger's 2 shows that the refresh did, even for
    // the dead hero.
    EXPECT_EQ(s.weaponbonus, 2);
    EXPECT_EQ(r.healprice, c.healprice);
    EXPECT_EQ(s.healprice, c.healprice);
    EXPECT_EQ(s.location, c.location);
    // No scripted draw may be left over, or the level took fewer than its four.
    EXPECT_EQ(rng.left(), 0u);
  }
}

TEST(Levelup, OnlyBelowZeroAndOneLevelAtATime) {
  GameState s = hero();
  s.nextlevel = 0;
  // Holds no draws, so a refused level must not ask for one.
  ScriptedRandom none;
  EXPECT_FALSE(levelup(s, none));
  EXPECT_EQ(s.level, 0);

  s.nextlevel = -50;
  ScriptedRandom rng{0.9f, 0.9f, 0.5f, 0.0f};  // faces 0 (3 rounds to 0), 0, 2 (1.5), 0
  EXPECT_TRUE(levelup(s, rng));
  EXPECT_EQ(s.level, 1);
  // The new distance is 100 plus the square of the new level and replaces the old value: the 50
  // points beyond the mark are not carried over. That is why the second call at the end finds
  // nothing to do.
  EXPECT_EQ(s.nextlevel, 101);
  EXPECT_EQ(s.maxhp, 20);
  EXPECT_EQ(s.maxep, 10);
  EXPECT_EQ(s.attack, 8);
  EXPECT_EQ(s.defense, 5);
  EXPECT_EQ(s.hp, 20);
  EXPECT_EQ(s.skillpoints, 0);
  EXPECT_FALSE(levelup(s, none));
}

TEST(Levelup, SkillPointsEveryThirdLevel) {
  const struct {
    int from;
    float draw;
    int points, nextlevel;
  } cases[] = {
      {2, 0.1f, 1, 109}, {2, 0.6f, 2, 109}, {3, 0.0f, 0, 116}, {5, 0.99f, 2, 136}, {9, 0.2f, 0, 200}};
  for (const auto& c : cases) {
    GameState s = hero();
    s.level = static_cast<int16>(c.from);
    s.nextlevel = -1;
    ScriptedRandom rng;
    // The draw for skill points comes before the four for the hero's values, and only when the new
    // level is a multiple of three, as from 2 to 3 or 5 to 6. A draw of 0.99 gives 2 points, where
    // rolldice with size 2 and modifier 1 would wrap to 1.
    if (c.points) rng.push(c.draw);
    for (int i = 0; i < 4; ++i) rng.push(0.0f);
    ASSERT_TRUE(levelup(s, rng));
    EXPECT_EQ(s.skillpoints, c.points) << "from level " << c.from;
    EXPECT_EQ(s.nextlevel, c.nextlevel) << "from level " << c.from;
    EXPECT_EQ(rng.left(), 0u);
  }
}

}  // namespace
}  // namespace ef
