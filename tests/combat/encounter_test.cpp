// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/encounter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/catalog.h"
#include "support/draws.h"
#include "testing/ScriptedRandom.h"

namespace ef {
namespace {

// Checks how a monster is chosen, scaled and placed, with scripted draws in place of chance.
// pickmonster takes one draw and sets monsterindex; scalemonster reads that slot and spends three
// draws on hit points, attack and defense; newencounter does both and reports the ground. The
// mines level in cavelevel limits who can be met, so tests set it before picking. Small hand-made
// catalogues test the limits, and the states built here use the game's own.
GameState content(int16 cavelevel) {
  GameState s;
  initgame(s);
  s.cavelevel = cavelevel;
  return s;
}

TEST(Pickmonster, EligibleByMinesLevelAndEquallyLikely) {
  // One monster at each level's limit, out of the order of the levels.
  GameState catalogue;
  // A rating is hit points times attack times defense. With both stats at 1, the first number is
  // the rating itself.
  addmonster(catalogue, "Deep", 3000, 1, 1, 0, 0);
  addmonster(catalogue, "Field", 150, 1, 1, 0, 0);
  addmonster(catalogue, "Second", 650, 1, 1, 0, 0);
  addmonster(catalogue, "First", 500, 1, 1, 0, 0);
  addmonster(catalogue, "Fourth", 1900, 1, 1, 0, 0);
  addmonster(catalogue, "Third", 800, 1, 1, 0, 0);
  const std::set<std::string> fields = {"Field"};
  std::set<std::string> level1 = fields;
  level1.insert("First");
  std::set<std::string> level2 = level1;
  level2.insert("Second");
  std::set<std::string> level3 = level2;
  level3.insert("Third");
  std::set<std::string> level4 = level3;
  level4.insert("Fourth");
  std::set<std::string> all = level4;
  all.insert("Deep");
  const struct {
    int16 cavelevel;
    std::set<std::string> met;
  } cases[] = {{0, fields}, {1, level1}, {2, level2}, {3, level3},
               {4, level4}, {5, all},    {7, all},    {-1, all}};
  for (const auto& c : cases) {
    GameState s = catalogue;
    s.cavelevel = c.cavelevel;
    s.location = Location::Caves;  // the limit follows the level, not the place
    // Evenly spread draws must meet every eligible monster equally often.
    constexpr int kDraws = 9000;
    std::map<std::string, int> met;
    for (int i = 0; i < kDraws; ++i) {
      // The half keeps each draw clear of the borders between monsters. 9000 divides evenly by
      // every group size from 1 to 6, so exact counts can be expected: with six eligible, each is
      // met 1500 times.
      ScriptedRandom rng{(static_cast<float>(i) + 0.5f) / kDraws};
      pickmonster(s, rng);
      ++met[s.monsters[static_cast<std::size_t>(s.monsterindex)].name];
    }
    // The counts above cover only monsters that turned up, so comparing the names is what catches
    // one that was never met.
    std::set<std::string> names;
    for (const auto& [name, times] : met) {
      names.insert(name);
      EXPECT_EQ(times, kDraws / static_cast<int>(c.met.size())) << name << " at level " << c.cavelevel;
    }
    EXPECT_EQ(names, c.met) << "level " << c.cavelevel;
  }
}

TEST(Pickmonster, ARatingAtTheLimitIsMetAndOneAboveIsNot) {
  const struct {
    int16 cavelevel, limit;
  } cases[] = {{0, 150}, {1, 500}, {2, 650}, {3, 800}, {4, 1900}, {5, 3000}};
  for (const auto& c : cases) {
    GameState s;
    s.cavelevel = c.cavelevel;
    addmonster(s, "Weak", 1, 1, 1, 0, 0);
    addmonster(s, "At", c.limit, 1, 1, 0, 0);
    addmonster(s, "Above", static_cast<int16>(c.limit + 1), 1, 1, 0, 0);
    // A draw this high takes the last eligible entry. With two eligible, 0.99 * 2 = 1.98 gives
    // slot 1; if Above were let in, 0.99 * 3 = 2.97 would give slot 2, and if At were shut out,
    // only slot 0 would remain.
    ScriptedRandom rng{0.99f};
    pickmonster(s, rng);
    EXPECT_EQ(s.monsterindex, 1) << "level " << c.cavelevel;
  }
}

TEST(Pickmonster, NothingEligibleGivesSlotZeroWithoutADraw) {
  GameState empty;
  // A leftover index must be overwritten, not kept. The empty script also makes sure that no draw
  // is asked for.
  empty.monsterindex = 5;
  ScriptedRandom none;
  pickmonster(empty, none);
  EXPECT_EQ(empty.monsterindex, 0);
  EXPECT_EQ(none.drawn(), 0u);

  GameState strong;
  addmonster(strong, "Titan", 100, 10, 10, 0, 0);  // rating 10000, above every limit
  strong.monsterindex = 3;
  pickmonster(strong, none);
  EXPECT_EQ(strong.monsterindex, 0);
}

TEST(Pickmonster, TheWalkCountsARatingOfZero) {
  // A named entry of rating 0 is not counted as eligible, but the walk steps on it.
  GameState s;
  addmonster(s, "Gnat", 5, 5, 2, 0, 0);
  addmonster(s, "Ghost", 0, 3, 3, 0, 0);
  addmonster(s, "Mole", 6, 5, 2, 0, 0);
  // Two are counted, Gnat and Mole. 0.4 * 2 = 0.8 stops at the first step, Gnat. 0.6 * 2 = 1.2
  // goes one step further, and that step lands on Ghost in slot 1, not on Mole.
  ScriptedRandom first{0.4f}, second{0.6f};
  pickmonster(s, first);
  EXPECT_EQ(s.monsterindex, 0);
  pickmonster(s, second);
  EXPECT_EQ(s.monsterindex, 1);
}

TEST(Scalemonster, RangesByLevelAndTiesToEven) {
  GameState s = content(0);
  s.monsterindex = test::monsterslot(s, "Ant");  // 15, 5, 1
  // At level 0 the lowest draws give 15 * 0.875 hit points, and attack and defense times 0.75.
  // Results are rounded, so 3.75 becomes 4 and not 3.
  ScriptedRandom low{0.0f, 0.0f, 0.0f};
  scalemonster(s, low);
  EXPECT_EQ(s.monsterhp, 13);      // 13.125
  EXPECT_EQ(s.monsterattack, 4);   // 3.75
  EXPECT_EQ(s.monsterdefense, 1);  // 0.75
  // The largest float below 1, and so the highest draw possible if 1 itself is excluded.
  const float top = 1.0f - 1.0f / 16777216.0f;
  ScriptedRandom high{top, top, top};
  scalemonster(s, high);
  EXPECT_EQ(s.monsterhp, 17);
  EXPECT_EQ(s.monsterattack, 6);
  EXPECT_EQ(s.monsterdefense, 1);  // just below 1.25
  EXPECT_EQ(s.monstermaxhp, 17);

  s.cavelevel = 1;
  s.monsterindex = test::monsterslot(s, "Rat");  // 20, 4, 4: the factors are exactly 1
  // All three land on a half, which shows the rounding: 22.5 goes down to 22 and 4.5 to 4, but 5.5
  // goes up to 6, each time to the even neighbour.
  ScriptedRandom ties{0.5f, 0.25f, 0.75f};       // 22.5, 4.5, 5.5, in this order
  scalemonster(s, ties);
  EXPECT_EQ(s.monsterhp, 22);
  EXPECT_EQ(s.monsterattack, 4);
  EXPECT_EQ(s.monsterdefense, 6);
  EXPECT_EQ(s.monstermaxhp, 22);
}

TEST(Newencounter, TheGroundFollowsTheLocation) {
  GameState s = content(2);
  const struct {
    Location location;
    const char* monster;
    std::optional<Ground> ground;
  } cases[] = {{Location::Caves, "Snake", Ground::Mines},
               {Location::Fields, "Snake", Ground::Fields},
               {Location::Caves, "Ant", Ground::Mines},
               {Location::Entrance, "Snake", std::nullopt}};
  for (const auto& c : cases) {
    s.location = c.location;
    // The first draw is worked out for the wanted monster, and the three zeros feed the scaling.
    // Snake is met in three places with different results, so the ground cannot depend on the
    // monster.
    ScriptedRandom rng{test::drawfor(s, c.monster), 0.0f, 0.0f, 0.0f};
    const Encounter e = newencounter(s, rng);
    EXPECT_EQ(e.ground, c.ground) << locationname(c.location) << ' ' << e.monster->name;
    EXPECT_EQ(rng.left(), 0u);
  }
}

}  // namespace
}  // namespace ef
