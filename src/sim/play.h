// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One game played headless through the engine, action by action, as a player at the
// screens plays it: the same operations, so the same draws give the same game as in
// the windows.

#include <cstdint>
#include <ostream>
#include <string>

#include "core/random.h"
#include "play/engine.h"
#include "sim/action.h"
#include "sim/result.h"

namespace ef::sim {

// The engine's operation for the action.
const play::Outcome& perform(play::Engine& engine, const Action& a);

// One simulated game: the engine, started as the entrance and the creation screen
// start a game (one roll kept, the hero in the town; difficulty 1 easy, 2 normal, 3
// hard), and the figures its actions add up to.
class SimulatedGame {
 public:
  SimulatedGame(RandomSource& rng, int difficulty, const std::string& name = "Hero");

  // Performs the action and counts what it came to.
  const play::Outcome& apply(const Action& a);

  play::Engine engine;
  GameState& state = engine.state;
  GameResult result;
};

// The seed of game `index` of one difficulty and strategy in a run.
std::uint64_t gameseed(std::uint64_t runseed, int difficulty, int strategy, long index);

class Strategy;
// Plays one game to its end, or until `maxsteps` steps; with a trace, every action
// and the hero's state after it.
GameResult playgame(const Strategy& strategy, int difficulty, std::uint64_t seed, long maxsteps,
                    std::ostream* trace);

}  // namespace ef::sim
