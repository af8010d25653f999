// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games of the cautious strategy, as emberfall-sim plays them: the pool of
// workers over every difficulty, on one thread and on every core. items_per_second
// is whole games a second.

#include <benchmark/benchmark.h>

#include <thread>

#include "sim/run.h"
#include "sim/strategy.h"

namespace {

void Games(benchmark::State& state) {
  ef::sim::RunPlan plan;
  plan.strategies = {ef::sim::findstrategy("cautious")};
  plan.difficulties = {1, 2, 3};
  plan.games = 60;  // for each difficulty
  const int threads = static_cast<int>(state.range(0));
  long won = 0;
  for (auto _ : state) {
    ++plan.seed;  // new games every iteration
    for (const ef::sim::Summary& s : ef::sim::runall(plan, threads)) won += s.won;
  }
  const auto games = static_cast<double>(state.iterations()) * 3 * static_cast<double>(plan.games);
  state.SetItemsProcessed(static_cast<std::int64_t>(games));
  state.counters["won"] = benchmark::Counter(static_cast<double>(won) / games);
}
BENCHMARK(Games)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
