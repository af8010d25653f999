// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// emberfall-sim's command line.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ef::sim {

struct Options {
  long games = 1000;                    // for each difficulty and strategy
  std::vector<std::string> strategies;  // empty: every one
  std::vector<int> difficulties;        // 1 easy, 2 normal, 3 hard; empty: all three
  unsigned long long seed = 1;
  int threads = 0;  // 0: every core
  long maxsteps = 1000000;
  bool json = false;
  std::string plot;  // the picture's file, if any
  long trace = -1;   // the game to replay step by step, if any
};

// Reads the command line into `o`. When the program is to end at once, the exit
// status: 0 after --help or --list (written to `out`), 2 for a bad option or value
// (one line on `err` that names it).
std::optional<int> parseoptions(int argc, const char* const* argv, Options& o, std::ostream& out,
                                std::ostream& err);

}  // namespace ef::sim
