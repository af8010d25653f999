// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures the simulator reports, on small runs counted by hand: the gold each
// shop took, the fights and flights, and what a run's summary and its JSON make of
// the games.

#include <gtest/gtest.h>

#include <sstream>

#include "core/status.h"
#include "sim/play.h"
#include "sim/report.h"
#include "sim/result.h"

namespace ef::sim {
namespace {

// Every draw the same, as the test sets it: 0.05 meets a monster on open ground and
// fails a flight, 0.5 meets nothing and flees.
class Steady : public RandomSource {
 public:
  float draw() override { return value; }
  // Does nothing, so the game cannot replace the fixed draw by a seed from the clock.
  void seedFromClock() override {}
  // Tests change this between actions to choose the outcome of the next one.
  float value = 0.5f;
};

Action act(Action::Kind kind, std::string item = {}) {
  Action a;
  a.kind = kind;
  a.item = std::move(item);
  return a;
}

Action step(Direction d) {
  Action a = act(Action::Kind::Move);
  a.direction = d;
  return a;
}

// The order of the members matters: `game` is built with `rng`, and `s` refers into `game`, so
// each must come after the one it uses. GoogleTest makes a new fixture for each test, so the
// counts start afresh.
class Figures : public ::testing::Test {
 protected:
  Steady rng;
  SimulatedGame game{rng, 2};
  GameState& s = game.state;
  std::array<long, kShops> spent() const { return game.result.goldspent; }
};

// Index 0 is the blacksmith and index 1 the healer, in the order the JSON prints them. The figures
// are running totals, so each check includes the purchases before it.
TEST_F(Figures, GoldSpentGoesToTheShopThatTookIt) {
  s.gold = 200;
  game.apply(act(Action::Kind::Buy, "Dagger"));
  EXPECT_EQ(spent(), (std::array<long, kShops>{15, 0}));
  game.apply(act(Action::Kind::Buy, "Healing potion"));
  EXPECT_EQ(spent(), (std::array<long, kShops>{15, 20}));
  game.apply(act(Action::Kind::Buy, "Flame Sword"));  // too poor
  game.apply(act(Action::Kind::Sell, "Dagger"));      // gold comes in, none goes out
  EXPECT_EQ(spent(), (std::array<long, kShops>{15, 20}));
  // 172 gold: the refused sword took nothing, and the 7 from the sale reach the purse without
  // lowering the gold spent.
  EXPECT_EQ(s.gold, 200 - 15 - 20 + 7);

  s.hp = static_cast<int16>(s.maxhp - 10);
  // The test lowers hp directly, so it sets the matching price itself. It comes to 4, which takes
  // the healer from 20 to 24.
  s.healprice = healprice(s.maxhp, s.hp);  // 10 * 0.3 + 1
  game.apply(act(Action::Kind::Heal));
  EXPECT_EQ(spent(), (std::array<long, kShops>{15, 24}));
  game.apply(act(Action::Kind::Heal));  // at full health: free
  // The donation and the smoke bomb add 15 between them, all of it to the healer's total.
  game.apply(act(Action::Kind::Donate));
  game.apply(act(Action::Kind::Buy, "Smoke bomb"));
  EXPECT_EQ(spent(), (std::array<long, kShops>{15, 39}));
  EXPECT_EQ(s.gold, 200 - 15 - 39 + 7);
}

// A flight is an attempt to run from a monster that is still alive, whether or not it succeeds.
// The same Run action after a victory merely leaves the field and must not add to either count.
TEST_F(Figures, FlightsFromAWonFightAreNotCounted) {
  game.apply(act(Action::Kind::LeaveTown));
  // Enough health to outlast the turn in which the flight fails, as the second attempt needs a
  // living hero.
  s.maxhp = s.hp = 500;
  s.heropos = {4, 3};  // open ground, with open ground to the north
  rng.value = 0.05f;
  game.apply(step(Direction::North));
  ASSERT_EQ(game.engine.place(), Place::Battle);
  game.apply(act(Action::Kind::Run));  // a one: the monster holds him
  EXPECT_EQ(game.engine.place(), Place::Battle);
  rng.value = 0.5f;
  game.apply(act(Action::Kind::Run));  // a four: away
  EXPECT_EQ(game.engine.place(), Place::Map);
  // Both attempts count as flights, and the first also as a failed one.
  EXPECT_EQ(game.result.flights, 2);
  EXPECT_EQ(game.result.failedflights, 1);

  rng.value = 0.05f;
  game.apply(step(Direction::South));
  ASSERT_EQ(game.engine.place(), Place::Battle);
  // One hit point left and a huge attack let a single blow at a draw of 0.5 win the fight.
  s.monsterhp = 1;
  s.attack = 300;
  rng.value = 0.5f;
  game.apply(act(Action::Kind::Attack));
  ASSERT_TRUE(game.engine.fightwon());
  // With this draw a real flight would fail, so reaching the map shows that no flight was tried.
  rng.value = 0.05f;
  game.apply(act(Action::Kind::Run));  // "Leave"
  EXPECT_EQ(game.engine.place(), Place::Map);
  EXPECT_EQ(game.result.flights, 2);
  EXPECT_EQ(game.result.failedflights, 1);
  EXPECT_EQ(game.result.battles, 2);
}

// The battle counts from entering the lair, not from standing before it. The draw stays at 0.5, so
// no chance meeting on the steps can add a battle of its own.
TEST_F(Figures, TheDragonsFightIsABattle) {
  s.location = Location::Caves;
  s.cavelevel = 4;
  s.heropos = {1, 5};  // below the lair
  game.engine.setplace(Place::Map);
  game.apply(step(Direction::North));
  ASSERT_EQ(game.engine.place(), Place::Lair);
  game.apply(act(Action::Kind::AvoidLair));
  EXPECT_EQ(game.result.battles, 0);
  // One step away and back brings up the lair's question again after it was declined.
  game.apply(step(Direction::South));
  game.apply(step(Direction::North));
  game.apply(act(Action::Kind::EnterLair));
  EXPECT_EQ(game.engine.place(), Place::Battle);
  EXPECT_EQ(game.engine.monster(), "Dragon");
  EXPECT_EQ(game.result.battles, 1);
}

// The sample need not be sorted. A quartile lies at (n - 1) times its share and is interpolated
// between neighbours: in 1, 2, 3, 4 the first lies at 0.75, a value of 1.75. An empty sample gives
// zeros.
TEST(SimFigures, Quartiles) {
  const struct {
    std::vector<double> sample;
    double q1, median, q3;
  } cases[] = {
      {{}, 0, 0, 0},
      {{7}, 7, 7, 7},
      {{4, 1, 3, 2}, 1.75, 2.5, 3.25},
      {{100, 1, 2, 3, 4}, 2, 3, 4},
  };
  for (const auto& c : cases) {
    const Quartiles q = quartiles(c.sample);
    // The sizes 0, 1, 4 and 5 differ, so the size in a message tells which case failed.
    EXPECT_DOUBLE_EQ(q.q1, c.q1) << c.sample.size();
    EXPECT_DOUBLE_EQ(q.median, c.median) << c.sample.size();
    EXPECT_DOUBLE_EQ(q.q3, c.q3) << c.sample.size();
  }
}

GameResult game(Ending ending, long steps, long battles, int level, int deepest,
                std::array<long, kShops> gold, long flights, long failed, std::string place = {},
                std::string monster = {}) {
  GameResult g;
  g.ending = ending;
  g.steps = steps;
  g.battles = battles;
  g.herolevel = level;
  g.deepest = deepest;
  g.goldspent = gold;
  g.flights = flights;
  g.failedflights = failed;
  g.deathplace = std::move(place);
  g.deathmonster = std::move(monster);
  return g;
}

// Six games counted by hand: three won, one lost to a rat, one on the wire, one
// never ended.
const std::vector<GameResult> kSix = {
    game(Ending::Won, 100, 10, 12, 4, {300, 40}, 4, 1),
    game(Ending::Won, 300, 30, 13, 4, {500, 0}, 2, 2),
    game(Ending::Won, 200, 20, 12, 4, {100, 25}, 0, 0),
    game(Ending::Died, 999, 99, 4, 2, {20, 5}, 3, 3, "mines 2", "Rat"),
    game(Ending::Died, 50, 0, 1, 0, {0, 0}, 0, 0, "fields"),
    game(Ending::Unfinished, 5000, 400, 6, 1, {12, 3}, 1, 0),
};

// The lost game of 999 steps and the unfinished one of 5000 would pull the quartiles far up if
// they were counted. Gold and flights, in contrast, are taken over the six games.
TEST(SimFigures, ASummaryCountsVictoriesFromTheWonGamesAlone) {
  const Summary s = summarise("cautious", 2, kSix);
  EXPECT_EQ(s.games, 6);
  EXPECT_EQ(s.won, 3);
  EXPECT_EQ(s.died, 2);
  EXPECT_EQ(s.unfinished, 1);
  EXPECT_DOUBLE_EQ(s.stepstowin.median, 200);
  EXPECT_DOUBLE_EQ(s.battlestowin.q1, 15);
  EXPECT_DOUBLE_EQ(s.battlestowin.median, 20);
  EXPECT_DOUBLE_EQ(s.battlestowin.q3, 25);
  // A death without a monster's name is listed under "(no fight)", so the deaths by monster still
  // add up to the games lost.
  EXPECT_EQ(s.deathsbymonster, (std::map<std::string, long>{{"(no fight)", 1}, {"Rat", 1}}));
  // 300 + 500 + 100 + 20 + 0 + 12 is 932, divided by six games and not by the three won.
  EXPECT_DOUBLE_EQ(s.goldspentpergame[0], 932.0 / 6);
  EXPECT_DOUBLE_EQ(s.goldspentpergame[1], 73.0 / 6);
  EXPECT_EQ(s.flights, 10);
  EXPECT_EQ(s.failedflights, 6);
  EXPECT_DOUBLE_EQ(s.failedflightshare(), 0.6);
}

// The text is compared as a whole, so spacing and order count too. Hero levels run in numeric
// order, 6 before 12, which sorting them as text would reverse.
TEST(SimFigures, TheJsonKeepsItsKeysOrderAndDecimals) {
  RunInfo info;
  info.seed = 42;
  info.gamesper = 6;
  info.seconds = 1.5;
  info.threads = 4;
  std::ostringstream out;
  // The second summary has no games: its rates and averages must print as zeros, not as the result
  // of a division by zero, and its maps as empty braces.
  printjson(out, info, {summarise("cautious", 2, kSix), summarise("reckless", 3, {})});
  EXPECT_EQ(out.str(),
            R"json({
  "seed": 42,
  "games_each": 6,
  "seconds": 1.500,
  "threads": 4,
  "results": [
    {"strategy": "cautious", "difficulty": "normal", "games": 6, "won": 3, "died": 2, "unfinished": 1, "win_rate": 0.5000,
     "steps_to_victory": {"q1": 150.0, "median": 200.0, "q3": 250.0}, "battles_to_victory": {"q1": 15.0, "median": 20.0, "q3": 25.0},
     "deaths_by_place": {"fields": 1, "mines 2": 1}, "deaths_by_monster": {"(no fight)": 1, "Rat": 1},
     "hero_level": {"1": 1, "4": 1, "6": 1, "12": 2, "13": 1}, "deepest_mines_level": {"0": 1, "1": 1, "2": 1, "4": 3},
     "gold_per_game": {"blacksmith": 155.33, "healer": 12.17}, "flights": 10, "failed_flights": 6},
    {"strategy": "reckless", "difficulty": "hard", "games": 0, "won": 0, "died": 0, "unfinished": 0, "win_rate": 0.0000,
     "steps_to_victory": {"q1": 0.0, "median": 0.0, "q3": 0.0}, "battles_to_victory": {"q1": 0.0, "median": 0.0, "q3": 0.0},
     "deaths_by_place": {}, "deaths_by_monster": {},
     "hero_level": {}, "deepest_mines_level": {},
     "gold_per_game": {"blacksmith": 0.00, "healer": 0.00}, "flights": 0, "failed_flights": 0}
  ]
}
)json");
}

}  // namespace
}  // namespace ef::sim
