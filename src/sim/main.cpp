// emberfall-sim: plays many games with the game's own rules, headless, and reports
// how the game plays. See --help.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "sim/play.h"
#include "sim/report.h"
#include "sim/run.h"
#include "sim/strategy.h"

namespace ef::sim {
namespace {

const char* const kUsage =
    "usage: emberfall-sim [options]\n"
    "  --games N         games for each difficulty and strategy (default 1000)\n"
    "  --strategy NAME   a strategy to play, repeatable (default: every one)\n"
    "  --difficulty D    easy, normal or hard, repeatable (default: all three)\n"
    "  --seed S          the seed of the run; the same seed gives the same figures (default 1)\n"
    "  --threads N       games in parallel (default: every core)\n"
    "  --max-steps N     a game not ended after N steps is unfinished (default 1000000)\n"
    "  --json            the figures as JSON instead of a table\n"
    "  --plot FILE.svg   also draw the figures as a picture\n"
    "  --trace N         replay game N of the first difficulty and strategy step by step\n"
    "  --list            list the strategies\n";

struct Options {
  long games = 1000;
  std::vector<std::string> strategies;
  std::vector<int> difficulties;
  unsigned long long seed = 1;
  int threads = 0;
  long maxsteps = 1000000;
  bool json = false;
  std::string plot;
  long trace = -1;
};

int difficultyfrom(const std::string& name) {
  if (name == "easy" || name == "1") return 1;
  if (name == "normal" || name == "2") return 2;
  if (name == "hard" || name == "3") return 3;
  return 0;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if (arg == "--games" && more) {
      o.games = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--strategy" && more) {
      o.strategies.emplace_back(argv[++i]);
    } else if (arg == "--difficulty" && more) {
      const int d = difficultyfrom(argv[++i]);
      if (!d) return false;
      o.difficulties.push_back(d);
    } else if (arg == "--seed" && more) {
      o.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--threads" && more) {
      o.threads = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
    } else if (arg == "--max-steps" && more) {
      o.maxsteps = std::strtol(argv[++i], nullptr, 10);
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--plot" && more) {
      o.plot = argv[++i];
    } else if (arg == "--trace" && more) {
      o.trace = std::strtol(argv[++i], nullptr, 10);
    } else {
      return false;
    }
  }
  if (o.difficulties.empty()) o.difficulties = {1, 2, 3};
  if (o.strategies.empty()) {
    for (const Strategy* s : allstrategies()) o.strategies.push_back(s->name());
  }
  if (o.threads <= 0) o.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return o.games > 0 && o.maxsteps > 0;
}

int run(const Options& o) {
  std::vector<const Strategy*> strategies;
  for (const std::string& name : o.strategies) {
    const Strategy* s = findstrategy(name);
    if (!s) {
      std::cerr << "emberfall-sim: no strategy called \"" << name << "\" (try --list)\n";
      return 2;
    }
    strategies.push_back(s);
  }

  if (o.trace >= 0) {
    const int d = o.difficulties.front();
    const GameResult r =
        playgame(*strategies.front(), d, gameseed(o.seed, d, 0, o.trace), o.maxsteps, &std::cout);
    std::cout << "result: "
              << (r.ending == Ending::Won    ? "won"
                  : r.ending == Ending::Died ? "died"
                                             : "unfinished")
              << " after " << r.steps << " steps and " << r.battles << " battles\n";
    return 0;
  }

  RunPlan plan;
  plan.strategies = strategies;
  plan.difficulties = o.difficulties;
  plan.games = o.games;
  plan.seed = o.seed;
  plan.maxsteps = o.maxsteps;
  const auto start = std::chrono::steady_clock::now();
  const bool tty = isatty(STDERR_FILENO) != 0;
  bool progressed = false;
  const std::vector<Summary> summaries = runall(plan, o.threads, [&](long done, long total) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (elapsed <= 1.0) return;
    std::fprintf(stderr, "%s%ld of %ld games, %.0f games/s%s", tty ? "\r" : "", done, total,
                 static_cast<double>(done) / elapsed, tty ? "" : "\n");
    progressed = true;
  });
  if (progressed && tty) std::fprintf(stderr, "\n");

  RunInfo info;
  info.seed = o.seed;
  info.gamesper = o.games;
  info.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  info.threads = o.threads;
  if (o.json) {
    printjson(std::cout, info, summaries);
  } else {
    printtable(std::cout, info, summaries);
  }
  if (!o.plot.empty()) {
    std::ofstream svg(o.plot);
    printsvg(svg, info, summaries);
    if (!svg) {
      std::cerr << "emberfall-sim: cannot write " << o.plot << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace ef::sim

int main(int argc, char** argv) {
  ef::sim::Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << ef::sim::kUsage;
      return 0;
    }
    if (arg == "--list") {
      for (const ef::sim::Strategy* s : ef::sim::allstrategies())
        std::cout << s->name() << "  " << s->about() << "\n";
      return 0;
    }
  }
  if (!ef::sim::parse(argc, argv, o)) {
    std::cerr << ef::sim::kUsage;
    return 2;
  }
  return ef::sim::run(o);
}
