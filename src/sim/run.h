// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Many games of every chosen difficulty and strategy, spread over threads. Each game
// has its own seed, random source and state, so the figures of a run depend on its
// seed alone, never on the number of threads.

#include <cstdint>
#include <functional>
#include <vector>

#include "sim/result.h"

namespace ef::sim {

class Strategy;

struct RunPlan {
  std::vector<const Strategy*> strategies;
  std::vector<int> difficulties;  // 1 easy, 2 normal, 3 hard
  long games = 1000;              // for each difficulty and strategy
  std::uint64_t seed = 1;
  long maxsteps = 1000000;
};

// The summaries, difficulty by difficulty and, within one, strategy by strategy.
// `progress`, when given, is called now and then from the calling thread with the
// games done so far and the total.
std::vector<Summary> runall(const RunPlan& plan, int threads,
                            const std::function<void(long done, long total)>& progress = {});

}  // namespace ef::sim
