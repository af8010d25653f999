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

#include "combat/skills.h"
#include "core/random.h"
#include "play/engine.h"
#include "sim/result.h"
#include "world/steps.h"

namespace ef::sim {

using play::Place;

// One thing a player does at the screens.
struct Action {
  enum class Kind {
    Buy,        // an item from the blacksmith or the healer (by its type)
    Sell,       // a backpack item to the blacksmith
    Wear,       // wield, wear or drink a backpack item from the backpack screen
    Heal,       // the healer's full heal
    Donate,     // 5 gold to the healer
    Train,      // one skill point at the guild
    LeaveTown,  // out onto the fields
    EnterTown,  // the town gate's button
    Move,       // one step
    Caves,      // "Enter Mines" or "Down Stairs"
    ExitCaves,  // "Exit Mines" or "Climb Up"
    EnterLair,  // the answer to the lair's question: yes
    AvoidLair,  // ... no
    Attack,
    Run,      // flight, or leaving a won fight
    Skill,    // a warrior skill from the Use screen
    UseItem,  // a potion or bomb from the Use screen
  };
  Kind kind = Kind::Attack;
  std::string item;
  Direction direction = Direction::North;
  ef::Skill skill = ef::Skill::None;  // used from the Use screen, or trained at the guild
};

std::string describe(const Action& a);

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
