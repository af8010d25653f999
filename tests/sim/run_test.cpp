// A run's figures depend on its seed alone.

#include <gtest/gtest.h>

#include <sstream>

#include "sim/play.h"
#include "sim/report.h"
#include "sim/run.h"
#include "sim/strategy.h"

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

}  // namespace
}  // namespace ef::sim
