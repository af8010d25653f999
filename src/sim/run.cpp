// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/run.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "sim/play.h"
#include "sim/strategy.h"

namespace ef::sim {

std::vector<Summary> runall(const RunPlan& plan, int threads,
                            const std::function<void(long done, long total)>& progress) {
  struct Job {
    const Strategy* strategy;
    int strategyindex;
    int difficulty;
  };
  std::vector<Job> jobs;
  for (int d : plan.difficulties) {
    for (std::size_t i = 0; i < plan.strategies.size(); ++i)
      jobs.push_back({plan.strategies[i], static_cast<int>(i), d});
  }
  const long games = plan.games;
  const long total = games * static_cast<long>(jobs.size());
  std::vector<std::vector<GameResult>> results(jobs.size(),
                                               std::vector<GameResult>(static_cast<std::size_t>(games)));
  std::atomic<long> next{0};
  std::atomic<long> done{0};
  // The workers share only the counter of the next game, and each writes its result
  // into a place of its own.
  auto worker = [&] {
    for (long k; (k = next.fetch_add(1)) < total;) {
      const auto j = static_cast<std::size_t>(k / games);
      const Job& job = jobs[j];
      const long game = k % games;
      results[j][static_cast<std::size_t>(game)] =
          playgame(*job.strategy, job.difficulty,
                   gameseed(plan.seed, job.difficulty, job.strategyindex, game), plan.maxsteps, nullptr);
      done.fetch_add(1);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
  while (progress && done.load() < total) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    progress(done.load(), total);
  }
  for (std::thread& t : pool) t.join();

  std::vector<Summary> summaries;
  for (std::size_t j = 0; j < jobs.size(); ++j)
    summaries.push_back(summarise(jobs[j].strategy->name(), jobs[j].difficulty, results[j]));
  return summaries;
}

}  // namespace ef::sim
