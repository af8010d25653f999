// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One game played headless with the game's own rules, action by action, as a player
// at the screens would play it: the same rule calls in the same order, so the same
// draws give the same game as in the windows.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "combat/warriorskills.h"
#include "core/gamestate.h"
#include "core/random.h"
#include "sim/result.h"
#include "town/guild.h"
#include "world/steps.h"

namespace ef::sim {

// What the screens offer at the moment.
enum class Place { Town, Map, Battle, Lair, Won, Died };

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

class HeadlessGame {
 public:
  // A new game as the entrance and the creation screen start it: the content built,
  // one roll kept, the hero in the town. Difficulty 1 easy, 2 normal, 3 hard.
  HeadlessGame(RandomSource& rng, int difficulty, const std::string& name = "Hero");

  void apply(const Action& a);

  GameState state;
  Place place = Place::Town;
  std::string monster;    // the name of the monster fought, as the battle screen shows it
  bool fightwon = false;  // the battle screen reads "Leave"
  GameResult result;

 private:
  void applysteps(const Steps& steps);
  void refresh();
  void beginfight(std::string_view name);
  void afterfight();
  void checkdeath(const std::string& cause);
  RandomSource& rng_;
  std::string lastplace_;
  bool died_ = false;  // the last status refresh found the hero dead
};

// The seed of game `index` of one difficulty and strategy in a run.
std::uint64_t gameseed(std::uint64_t runseed, int difficulty, int strategy, long index);

class Strategy;
// Plays one game to its end, or until `maxsteps` steps; with a trace, every action
// and the hero's state after it.
GameResult playgame(const Strategy& strategy, int difficulty, std::uint64_t seed, long maxsteps,
                    std::ostream* trace);

}  // namespace ef::sim
