// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// emberfall-sim's command line: every option keeps its meaning, and a bad one is
// named in one line.

#include "sim/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/play.h"
#include "sim/run.h"
#include "sim/strategy.h"

namespace ef::sim {
namespace {

struct Parsed {
  std::optional<int> status;
  Options options;
  std::string out;
  std::string err;
};

Parsed parse(std::vector<const char*> args) {
  args.insert(args.begin(), "emberfall-sim");
  Parsed p;
  std::ostringstream out;
  std::ostringstream err;
  p.status = parseoptions(static_cast<int>(args.size()), args.data(), p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(SimOptions, EveryOptionKeepsItsMeaning) {
  const Parsed p = parse({"--games",
                          "7",
                          "--strategy",
                          "reckless",
                          "--strategy",
                          "cautious",
                          "--difficulty",
                          "hard",
                          "--difficulty",
                          "1",
                          "--seed",
                          "18446744073709551615",
                          "--threads",
                          "3",
                          "--max-steps",
                          "50",
                          "--json",
                          "--plot",
                          "run.svg",
                          "--trace",
                          "4"});
  ASSERT_EQ(p.status, std::nullopt) << p.err;
  const Options& o = p.options;
  EXPECT_EQ(o.games, 7);
  EXPECT_EQ(o.strategies, (std::vector<std::string>{"reckless", "cautious"}));
  EXPECT_EQ(o.difficulties, (std::vector<int>{3, 1}));
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.threads, 3);
  EXPECT_EQ(o.maxsteps, 50);
  EXPECT_TRUE(o.json);
  EXPECT_EQ(o.plot, "run.svg");
  EXPECT_EQ(o.trace, 4);
  EXPECT_EQ(p.out + p.err, "");
}

TEST(SimOptions, NothingGivenPlaysEverythingOnEveryCore) {
  const Parsed p = parse({});
  ASSERT_EQ(p.status, std::nullopt) << p.err;
  EXPECT_EQ(p.options.games, 1000);
  EXPECT_EQ(p.options.strategies, (std::vector<std::string>{"cautious", "reckless"}));
  EXPECT_EQ(p.options.difficulties, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p.options.seed, 1u);
  EXPECT_EQ(p.options.threads, 0);
  EXPECT_EQ(p.options.maxsteps, 1000000);
  EXPECT_FALSE(p.options.json);
  EXPECT_EQ(p.options.trace, -1);
}

// One below each is refused (ABadOptionIsOneLineThatNamesIt).
TEST(SimOptions, EachTakesItsLowestValueAndSuchARunPlays) {
  const Parsed p =
      parse({"--games", "1", "--seed", "0", "--threads", "0", "--max-steps", "1", "--trace", "0"});
  ASSERT_EQ(p.status, std::nullopt) << p.err;
  const Options& o = p.options;
  EXPECT_EQ(o.games, 1);
  EXPECT_EQ(o.seed, 0u);
  EXPECT_EQ(o.threads, 0);
  EXPECT_EQ(o.maxsteps, 1);
  EXPECT_EQ(o.trace, 0);

  RunPlan plan;
  for (const std::string& name : o.strategies) plan.strategies.push_back(findstrategy(name));
  plan.difficulties = o.difficulties;
  plan.games = o.games;
  plan.seed = o.seed;
  plan.maxsteps = o.maxsteps;
  const std::vector<Summary> summaries = runall(plan, 1);
  EXPECT_EQ(summaries.size(), 6u);
  for (const Summary& s : summaries) {
    EXPECT_EQ(s.games, 1);
    EXPECT_EQ(s.unfinished, 1) << s.strategy << ", " << s.difficulty;
  }
  std::ostringstream trace;
  const GameResult r = playgame(*plan.strategies.front(), 1, gameseed(0, 1, 0, 0), 1, &trace);
  EXPECT_EQ(r.steps, 1);
  EXPECT_EQ(r.ending, Ending::Unfinished);
  EXPECT_NE(trace.str(), "");
}

TEST(SimOptions, ABadOptionIsOneLineThatNamesIt) {
  const struct {
    std::vector<const char*> args;
    const char* named;
  } cases[] = {
      {{"--games", "abc"}, "--games"},
      {{"--games", "-5"}, "--games"},
      {{"--games", "0"}, "--games"},
      {{"--games", "12x"}, "--games"},
      {{"--games", "99999999999999999999"}, "--games"},
      {{"--difficulty", "extreme"}, "--difficulty"},
      {{"--difficulty", "4"}, "--difficulty"},
      {{"--strategy", "timid"}, "--strategy"},
      {{"--seed", "-1"}, "--seed"},
      {{"--threads", "-1"}, "--threads"},
      {{"--max-steps", "0"}, "--max-steps"},
      {{"--trace", "x"}, "--trace"},
      {{"--trace", "-1"}, "--trace"},
      {{"--json", "--games"}, "--games"},
      {{"--colour"}, "--colour"},
  };
  for (const auto& c : cases) {
    const Parsed p = parse(c.args);
    const std::string line = p.err.substr(0, p.err.find('\n'));
    EXPECT_EQ(p.status, 2) << line;
    EXPECT_EQ(p.err, line + "\n") << "one line only";
    EXPECT_EQ(line.rfind("emberfall-sim: ", 0), 0u) << line;
    EXPECT_NE(line.find(c.named), std::string::npos) << line;
    EXPECT_EQ(p.out, "") << "no usage";
  }
}

TEST(SimOptions, HelpAndListEndAtOnce) {
  const Parsed help = parse({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--games N", "--strategy NAME", "--difficulty D", "--seed S", "--threads N",
                             "--max-steps N", "--json", "--plot FILE.svg", "--trace N", "--list"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  EXPECT_EQ(help.err, "");

  const Parsed list = parse({"--list"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out.rfind("cautious  best affordable gear", 0), 0u) << list.out;
  EXPECT_NE(list.out.find("\nreckless  "), std::string::npos) << list.out;
}

}  // namespace
}  // namespace ef::sim
