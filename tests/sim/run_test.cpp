// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A run's figures depend on its seed alone.

#include "sim/run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "sim/play.h"
#include "sim/report.h"
#include "sim/strategy.h"
#include "town/trade.h"

namespace ef::sim {
namespace {

RunPlan smallplan(std::uint64_t seed) {
  RunPlan plan;
  plan.strategies = allstrategies();
  plan.difficulties = {1, 3};
  plan.games = 12;
  plan.seed = seed;
  return plan;
}

std::string figures(const RunPlan& plan, int threads) {
  RunInfo info;  // no time and no thread count: only what the games came to
  info.seed = plan.seed;
  info.gamesper = plan.games;
  std::ostringstream json;
  printjson(json, info, runall(plan, threads));
  return json.str();
}

TEST(SimRun, TheSeedAloneGivesTheFigures) {
  const std::string one = figures(smallplan(11), 1);
  EXPECT_EQ(one, figures(smallplan(11), 4));
  EXPECT_NE(one, figures(smallplan(12), 4));
  // Games were played to an end, not just counted.
  EXPECT_NE(one.find("\"won\": "), std::string::npos);
  EXPECT_EQ(one.find("\"unfinished\": 12"), std::string::npos);
}

TEST(SimRun, AGameNotEndedWithinTheStepLimitIsUnfinished) {
  RunPlan plan = smallplan(5);
  plan.maxsteps = 1;
  for (const Summary& s : runall(plan, 2)) {
    EXPECT_EQ(s.games, 12);
    EXPECT_EQ(s.unfinished, 12) << s.strategy << ", " << difficultyname(s.difficulty);
    EXPECT_EQ(s.won + s.died, 0);
  }
  const GameResult r = playgame(*findstrategy("cautious"), 2, 5, 1, nullptr);
  EXPECT_EQ(r.ending, Ending::Unfinished);
  EXPECT_EQ(r.steps, 1);
}

// The backpack screen lists only what the backpack holds.
TEST(SimPlay, NothingIsWornThatTheBackpackDoesNotHold) {
  Rng rng;
  SimulatedGame game(rng, 2);
  const std::string best = blacksmithwares(game.state).back();
  Action wear;
  wear.kind = Action::Kind::Wear;
  wear.item = best;
  game.apply(wear);
  for (const std::string* part : {&game.state.weapon, &game.state.hat, &game.state.arms, &game.state.legs,
                                  &game.state.armor, &game.state.shield})
    EXPECT_EQ(*part, "") << best;
  wear.item = "Rusty Knife";
  game.apply(wear);
  EXPECT_EQ(game.state.weapon, "Rusty Knife");
}

}  // namespace
}  // namespace ef::sim
