// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figures of a run, for a terminal, for scripts and as a picture.

#include <ostream>
#include <vector>

#include "sim/result.h"

namespace ef::sim {

struct RunInfo {
  unsigned long long seed = 0;
  long gamesper = 0;  // games for each difficulty and strategy
  double seconds = 0;
  int threads = 0;
};

void printtable(std::ostream& out, const RunInfo& run, const std::vector<Summary>& summaries);
void printjson(std::ostream& out, const RunInfo& run, const std::vector<Summary>& summaries);
// Win rate and steps to victory by difficulty, one colour per strategy, and the
// deaths by monster.
void printsvg(std::ostream& out, const RunInfo& run, const std::vector<Summary>& summaries);

}  // namespace ef::sim
