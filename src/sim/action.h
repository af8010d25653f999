// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a simulated player chooses to do next, as the screens offer it.

#include <string>

#include "combat/skills.h"
#include "play/engine.h"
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

}  // namespace ef::sim
