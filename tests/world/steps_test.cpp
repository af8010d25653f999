// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/steps.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/catalog.h"
#include "testing/ScriptedRandom.h"
#include "world/map.h"

namespace ef {
namespace {

using K = Event::Kind;
using F = Feature;

// A hero on the fields; the random source throws on any draw not scripted.
class Step : public ::testing::Test {
 protected:
  // The numbers in the tests rest on these values: 20 and 10 cap what regeneration can give back,
  // and defense 5 makes the barbed wire cost 4 hit points.
  Step() {
    initgame(s);
    s.location = Location::Fields;
    s.maxhp = s.hp = 20;
    s.maxep = s.ep = 10;
    s.defense = 5;
    s.nextlevel = 100;
  }
  // The cell given is where the step starts, not where it ends. Only heropos is set anew: hit
  // points, backpack and regencounter carry over from one call to the next within a test.
  Steps from(int column, int row, Direction d) {
    s.heropos = {static_cast<int16>(column), static_cast<int16>(row)};
    return walk(s, rng, d);
  }
  static std::vector<Event> events(const Steps& steps) { return {steps.begin(), steps.end()}; }
  // These four lead the events of a completed step, so whatever the tile adds begins at index 4,
  // which is why the tests read out[4].
  static std::vector<Event> hidden() {
    return {{K::Hide, F::WayUp}, {K::Hide, F::WayDown}, {K::Hide, F::MinesDoor}, {K::Hide, F::TownGate}};
  }
  // Wraps what a tile adds in the events common to a step the hero survives. The comparison is
  // exact, so an extra, missing or reordered event fails the test.
  static std::vector<Event> with(std::vector<Event> middle) {
    std::vector<Event> all = hidden();
    all.insert(all.end(), middle.begin(), middle.end());
    all.push_back({K::Refresh});
    all.push_back({K::Redraw});
    return all;
  }

  GameState s;
  ScriptedRandom rng;
};

TEST_F(Step, BlockedMoveDoesNothingAtAll) {
  // One short of the fifth step: if a blocked move were counted, regeneration would set this back
  // to 0.
  s.regencounter = 4;
  const Steps out = from(4, 4, Direction::West);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 4}));
  EXPECT_EQ(s.regencounter, 4);
  EXPECT_EQ(rng.drawn(), 0u);
}

TEST_F(Step, DoorsOfTheFields) {
  // The gate's own events repeat two of the hides already sent by hidden(), so both copies are
  // expected.
  EXPECT_EQ(events(from(4, 3, Direction::South)),
            with({{K::Show, F::TownGate}, {K::Hide, F::WayDown}, {K::Hide, F::MinesDoor}}));
  EXPECT_EQ(events(from(1, 6, Direction::North)), with({{K::Show, F::WayDown}, {K::Show, F::MinesDoor}}));
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{1, 5}));
  EXPECT_EQ(rng.drawn(), 0u);  // doors never start a battle
}

TEST_F(Step, EachDirectionMovesOneCell) {
  const struct {
    Direction d;
    int fromcolumn, column, row;
  } cases[] = {{Direction::North, 4, 4, 2},
               {Direction::East, 4, 5, 3},
               {Direction::South, 4, 4, 4},
               {Direction::West, 5, 4, 3}};
  for (const auto& c : cases) {
    s.heropos = {static_cast<int16>(c.fromcolumn), 3};
    // Open ground takes one draw per step; 0.5 is above the ranges for battle and gold, so nothing
    // happens.
    rng.push(0.5f);
    walk(s, rng, c.d);
    EXPECT_EQ(s.heropos, (std::array<int16, 2>{static_cast<int16>(c.column), static_cast<int16>(c.row)}));
  }
}

TEST_F(Step, RegenerationEveryFifthStepAndBeforeTheTile) {
  // Level 0 gains 3 hp and 2 ep, level 5 gains 4 and 3, level 14 gains 7 and 4. The level 3 row
  // starts one below both maximums and must stop at 20 and 10.
  const struct {
    int level, hp, ep, hpafter, epafter;
  } cases[] = {{0, 10, 5, 13, 7}, {5, 10, 5, 14, 8}, {3, 19, 9, 20, 10}, {14, 1, 1, 8, 5}};
  for (const auto& c : cases) {
    s.level = static_cast<int16>(c.level);
    s.hp = static_cast<int16>(c.hp);
    s.ep = static_cast<int16>(c.ep);
    s.regencounter = 0;
    for (int i = 0; i < 4; ++i) {
      rng.push(0.5f);
      // Goes back and forth between rows 3 and 2, both open ground, so that only the step count
      // matters.
      from(4, i % 2 ? 2 : 3, i % 2 ? Direction::South : Direction::North);
    }
    EXPECT_EQ(s.hp, c.hp) << "level " << c.level;
    EXPECT_EQ(s.regencounter, 4);
    rng.push(0.5f);
    from(4, 2, Direction::South);
    EXPECT_EQ(s.hp, c.hpafter) << "level " << c.level;
    EXPECT_EQ(s.ep, c.epafter) << "level " << c.level;
    EXPECT_EQ(s.regencounter, 0);
  }

  // Three hit points would not survive the wire's 4, but the fifth step heals first.
  s.level = 0;
  // Level 0 heals 3, then the wire takes 4: 3 + 3 - 4 = 2. With the order turned round the hero
  // would die at -1.
  s.hp = 3;
  s.regencounter = 4;
  const Steps out = from(7, 6, Direction::South);
  EXPECT_EQ(s.hp, 2);
  EXPECT_FALSE(out.died);
}

TEST_F(Step, BarbedWireByShownDefense) {
  // The rows fit 5 less a fifth of the shown defense, rounded to nearest and never below 0: 12 / 5
  // = 2.4 gives 5 - 2 = 3, 13 / 5 = 2.6 gives 5 - 3 = 2. Negative defense adds damage.
  const struct {
    int defense, armor, berserk, damage;
  } cases[] = {{0, 0, 0, 5},  {2, 0, 0, 5},  {3, 0, 0, 4},  {7, 0, 0, 4},  {5, 3, 2, 3},
               {12, 0, 0, 3}, {13, 0, 0, 2}, {17, 0, 0, 2}, {18, 0, 0, 1}, {20, 0, 2, 1},
               {23, 0, 0, 0}, {40, 9, 0, 0}, {-10, 0, 0, 7}};
  for (const auto& c : cases) {
    // Starting at the maximum also keeps regeneration out of the result: regencounter runs on
    // through the rows, but a fifth step has nothing to heal.
    s.hp = 20;
    s.defense = static_cast<int16>(c.defense);
    s.armorbonus = static_cast<int16>(c.armor);
    s.berserkbonus = static_cast<int16>(c.berserk);
    const Steps out = from(7, 6, Direction::South);
    const int shown = c.defense + c.armor + c.berserk;
    EXPECT_EQ(s.hp, 20 - c.damage) << "shown defense " << shown;
    // Four hides, the message, Refresh and Redraw. It must hold before out[4] is read.
    ASSERT_EQ(out.size(), 7u);
    const MessageBox box = messagebox(out[4]);
    EXPECT_EQ(english(box.title), "Ouch!");
    EXPECT_FALSE(box.yesno);
    if (c.damage) {
      EXPECT_EQ(english(box.text),
                "You trip on barbed wire, the scratches incur " + std::to_string(c.damage) + " damage");
    } else {
      EXPECT_EQ(english(box.text), "You trip on barbed wire, but your armor protects you from any damage!");
    }
  }
  EXPECT_EQ(rng.drawn(), 0u);
}

TEST_F(Step, DeathOnTheWireEndsWithoutARedraw) {
  // The wire's 4 leaves -1: hit points are not held at 0.
  s.hp = 3;
  const Steps out = from(7, 6, Direction::South);
  EXPECT_EQ(s.hp, -1);
  EXPECT_TRUE(out.died);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[out.size() - 1], Event{K::Refresh});
}

TEST_F(Step, TheKey) {
  // With slot 0 taken, the key must go into the next free one.
  s.backpack[0] = "Rusty Knife";
  Steps out = from(4, 2, Direction::North);
  EXPECT_EQ(s.backpack[1], "Key");
  EXPECT_EQ(events(out), with({{K::Message, F::Place, Words::KeyFound}, {K::ListRefresh}}));
  EXPECT_EQ(english(messagebox(out[4]).text), "You find a key and store it in your backpack");
  EXPECT_EQ(english(messagebox(out[4]).title), "Found at Last");

  s.backpack[1] = "kEY";  // carried in another letter case: nothing happens, nothing is drawn
  EXPECT_EQ(events(from(4, 2, Direction::North)), with({}));

  // This overwrites the key too, so the step looks for room again.
  for (auto& slot : s.backpack) slot = "Rusty Knife";
  const auto full = s.backpack;
  // Being turned away leaves no mark: the second visit gives the same message, and no ListRefresh
  // since the backpack is unchanged.
  for (int visit = 0; visit < 2; ++visit) {
    out = from(4, 2, Direction::North);
    EXPECT_EQ(events(out), with({{K::Message, F::Place, Words::KeyNoRoom}}));
    EXPECT_EQ(english(messagebox(out[4]).text),
              "You find something,but you have no room in you backpack. Come back later.");
    EXPECT_EQ(english(messagebox(out[4]).title), "");
    EXPECT_EQ(s.backpack, full);
  }
  EXPECT_EQ(rng.drawn(), 0u);
}

TEST_F(Step, RandomEventsOnOpenGround) {
  // A single draw decides both the event and the amount: below 0.1 a battle, from there to below
  // 0.15 gold, above that nothing. The gold is the draw times 100, cut to a whole number, so
  // 0.1499 gives 14.
  const struct {
    float draw;
    std::vector<Event> middle;
    int gold;
  } cases[] = {
      {0.0f, {{K::Battle}}, 0},
      {0.0999f, {{K::Battle}}, 0},
      {0.1f, {{K::Message, F::Place, Words::Gold, 10}}, 10},
      {0.1499f, {{K::Message, F::Place, Words::Gold, 14}}, 14},
      {0.15f, {}, 0},
      {0.9999f, {}, 0},
  };
  for (const auto& c : cases) {
    s.gold = 0;
    rng.push(c.draw);
    const Steps out = from(4, 3, Direction::North);
    EXPECT_EQ(events(out), with(c.middle)) << c.draw;
    EXPECT_EQ(s.gold, c.gold) << c.draw;
  }
  // 0.125 times 100 is 12.5, which is cut to 12.
  rng.push(0.125f);
  const Steps out = from(4, 3, Direction::North);
  EXPECT_EQ(english(messagebox(out[4]).text), "You found 12 pieces of gold!");
  EXPECT_EQ(english(messagebox(out[4]).title), "");
}

}  // namespace
}  // namespace ef
