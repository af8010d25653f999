// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/result.h"

#include <algorithm>
#include <cmath>

namespace ef::sim {

namespace {

// Linear interpolation between the two nearest ranks.
double at(const std::vector<double>& sorted, double p) {
  // Needs a sorted sample with at least one value, since size() - 1 would wrap around at 0. For
  // 10, 20, 30, 40 and p = 0.25 the rank is 0.75, and the result 17.5.
  const double rank = p * static_cast<double>(sorted.size() - 1);
  const auto lo = static_cast<std::size_t>(std::floor(rank));
  // Keeps the upper rank inside the sample: a single value is its own neighbour and comes back
  // unchanged.
  const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (rank - static_cast<double>(lo));
}

}  // namespace

Quartiles quartiles(std::vector<double> sample) {
  if (sample.empty()) return {};
  std::sort(sample.begin(), sample.end());
  return {at(sample, 0.25), at(sample, 0.5), at(sample, 0.75)};
}

Summary summarise(const std::string& strategy, int difficulty, const std::vector<GameResult>& games) {
  Summary s;
  s.strategy = strategy;
  s.difficulty = difficulty;
  s.games = static_cast<long>(games.size());
  std::vector<double> steps;
  std::vector<double> battles;
  std::array<long, kShops> spent{};
  for (const GameResult& g : games) {
    switch (g.ending) {
      // Only won games enter the two samples, so the quartiles describe victories alone.
      case Ending::Won:
        ++s.won;
        steps.push_back(static_cast<double>(g.steps));
        battles.push_back(static_cast<double>(g.battles));
        break;
      case Ending::Died:
        ++s.died;
        ++s.deathsbyplace[g.deathplace];
        // A death without a monster gets a key of its own, so the counts by monster still add up
        // to the deaths.
        ++s.deathsbymonster[g.deathmonster.empty() ? std::string("(no fight)") : g.deathmonster];
        break;
      case Ending::Unfinished:
        ++s.unfinished;
        break;
    }
    // From here on every game counts, whatever its ending.
    ++s.herolevels[g.herolevel];
    ++s.deepest[g.deepest];
    for (int i = 0; i < kShops; ++i)
      spent[static_cast<std::size_t>(i)] += g.goldspent[static_cast<std::size_t>(i)];
    s.flights += g.flights;
    s.failedflights += g.failedflights;
  }
  s.stepstowin = quartiles(std::move(steps));
  s.battlestowin = quartiles(std::move(battles));
  for (std::size_t i = 0; i < kShops; ++i) {
    // An average over all games, not just the won ones.
    s.goldspentpergame[i] = s.games ? static_cast<double>(spent[i]) / static_cast<double>(s.games) : 0;
  }
  return s;
}

// Any number other than 1 and 3 reads as normal.
const char* difficultyname(int difficulty) {
  switch (difficulty) {
    case 1:
      return "easy";
    case 3:
      return "hard";
    default:
      return "normal";
  }
}

}  // namespace ef::sim
