// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/run.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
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
  // The last game wakes the progress loop at once: a run ends when its games do.
  std::mutex finishing;
  std::condition_variable finished;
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
      if (done.fetch_add(1) + 1 == total) {
        const std::lock_guard<std::mutex> lock(finishing);
        finished.notify_all();
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
  if (progress) {
    std::unique_lock<std::mutex> lock(finishing);
    while (!finished.wait_for(lock, std::chrono::milliseconds(200), [&] { return done.load() >= total; }))
      progress(done.load(), total);
    progress(total, total);  // the count the run ended on
  }
  for (std::thread& t : pool) t.join();

  std::vector<Summary> summaries;
  for (std::size_t j = 0; j < jobs.size(); ++j)
    summaries.push_back(summarise(jobs[j].strategy->name(), jobs[j].difficulty, results[j]));
  return summaries;
}

}  // namespace ef::sim
