// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What one simulated game came to, and the figures gathered over many.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ef::sim {

enum class Ending { Won, Died, Unfinished };

// The shops that take gold.
enum class Shop { Blacksmith, Healer };
inline constexpr int kShops = 2;

struct GameResult {
  Ending ending = Ending::Unfinished;
  long steps = 0;            // steps on the maps, level changes included
  long battles = 0;          // fights started, the dragon's included
  std::string deathplace;    // "fields", "mines 1" .. "mines 4"
  std::string deathmonster;  // the monster of the fatal fight
  int herolevel = 0;         // the hero's level at the end
  int deepest = 0;           // the deepest mines level reached, 0 for none
  std::array<long, kShops> goldspent{};
  long flights = 0;
  long failedflights = 0;
};

// Median and quartiles of a sample; all 0 for an empty one.
struct Quartiles {
  double q1 = 0;
  double median = 0;
  double q3 = 0;
};
Quartiles quartiles(std::vector<double> sample);

// The figures of one difficulty and strategy over many games.
struct Summary {
  std::string strategy;
  int difficulty = 0;
  long games = 0;
  long won = 0;
  long died = 0;
  long unfinished = 0;
  Quartiles stepstowin;
  Quartiles battlestowin;
  std::map<std::string, long> deathsbyplace;
  std::map<std::string, long> deathsbymonster;
  std::map<int, long> herolevels;  // hero level at the end -> games
  std::map<int, long> deepest;     // deepest mines level -> games
  std::array<double, kShops> goldspentpergame{};
  long flights = 0;
  long failedflights = 0;

  double winrate() const { return games ? static_cast<double>(won) / static_cast<double>(games) : 0; }
  double failedflightshare() const {
    return flights ? static_cast<double>(failedflights) / static_cast<double>(flights) : 0;
  }
};

Summary summarise(const std::string& strategy, int difficulty, const std::vector<GameResult>& games);

const char* difficultyname(int difficulty);

}  // namespace ef::sim
