// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// emberfall-sim: plays many games with the game's own rules, headless, and reports
// how the game plays. See --help.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "sim/options.h"
#include "sim/play.h"
#include "sim/report.h"
#include "sim/run.h"
#include "sim/strategy.h"

namespace ef::sim {
namespace {

// Runs the simulator once its options are settled, and returns the exit status. Strategy names are
// resolved first, and an unknown one ends with 2 before any game is played. A trace request then
// replays a single game to standard output and stops there. Otherwise the whole plan is played,
// with progress on standard error, and the summaries go out as a table or JSON and, on request, as
// a picture too.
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

  // The default of -1 means no trace, since 0 is a valid game number. The strategy index passed to
  // gameseed is 0 because the first strategy is the one replayed.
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
    // Silent for the first second, so a short run prints no progress and the rate is never divided
    // by a tiny time.
    if (elapsed <= 1.0) return;
    std::fprintf(stderr, "%s%ld of %ld games, %.0f games/s%s", tty ? "\r" : "", done, total,
                 static_cast<double>(done) / elapsed, tty ? "" : "\n");
    progressed = true;
  });
  // On a terminal each report overwrites the last with a carriage return, so the line still has to
  // be ended.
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
    // A file that could not be opened also leaves the stream failed, so one test after drawing
    // covers that too. The table or JSON has already been printed by then.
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
  // Tests whether a status is present, not its value: the 0 after --help ends the program as well.
  if (const auto status = ef::sim::parseoptions(argc, argv, o, std::cout, std::cerr)) return *status;
  // hardware_concurrency() may return 0 when the count is unknown; that becomes one thread.
  if (o.threads == 0) o.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return ef::sim::run(o);
}
