// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A step on the fields or in the mines, and going through the mines' doors: each
// changes the state and returns what happened, in order: the ways on that open,
// close or lead somewhere new, the messages, a fight. The map window shows that list
// with its own buttons and pictures; a headless run reads it.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/eventlist.h"
#include "core/gamestate.h"
#include "core/random.h"
#include "core/wording.h"

namespace ef {

// What a step opens, closes or names anew: the ways on from the hero's square, the
// mines' great door in sight, and the place itself.
enum class Feature : std::uint8_t {
  WayUp,      // out of the mines from their first level, else up the stairs
  WayDown,    // into the mines from the fields, else down the stairs
  MinesDoor,  // the mines' door, seen from their entrance in the fields
  TownGate,   // into the town
  Place,      // the map the hero is on
};

// What a step tells: the place's name, where a way leads, and the messages with their
// titles.
enum class Words : std::uint8_t {
  None,
  Caves,
  Fields,
  WireHurts,  // followed by the damage
  WireHarmless,
  KeyNoRoom,
  KeyFound,
  Gold,  // with the pieces found
  DoorLocked,
  Treasure,
  LairQuestion,  // Yes or No
  // Where a way on leads; the map window names its door.
  EnterMines,
  DownStairs,
  ExitMines,
  ClimbUp,
};

struct Event {
  enum class Kind : std::uint8_t {
    Hide,          // feature: it is not here (any more)
    Show,          // feature: it is here
    Caption,       // feature, words: the place's new name, or where a way now leads
    Message,       // words, number
    Ask,           // words; the answer goes to answerlair, and what follows it here comes after
    ListRefresh,   // the backpack changed
    Battle,        // a random battle starts
    DragonBattle,  // the dragon's battle starts; its dice are rolled
    Refresh,       // the status refresh
    Redraw,        // showlocation
  };
  Kind kind;
  Feature feature = Feature::Place;
  Words words = Words::None;
  int16 number = 0;
  bool operator==(const Event&) const = default;
};

// The events of one call, in order.
struct Steps : EventList<Event, 32> {
  bool died = false;  // the step left the hero at 0 hit points or below
};

// A message box as the player reads it; an empty title is the application title.
struct MessageBox {
  Wording text;
  Wording title;
  bool yesno = false;
};
MessageBox messagebox(const Event& e);
// The name of a place ("Fields", "Caves"); none for the other words.
Wording caption(Words w);

enum class Direction : std::uint8_t { North, East, South, West };

// One step in a direction: nothing at all into a wall, else the move and the step.
Steps walk(GameState& s, RandomSource& rng, Direction d);

// The step procedure of the fields, which hands over to cavestep in the mines.
void fieldstep(GameState& s, RandomSource& rng, Steps& out);
void cavestep(GameState& s, RandomSource& rng, Steps& out);

// Every fifth step, counted across the fields and the mines.
void regenerate(GameState& s);
// Damage of the barbed wire by the defense the status panel shows.
int16 wiredamage(int16 showndefense);

// Through the mines' doors: in or down the stairs; out or up the stairs.
// Arriving on a level is a step.
Steps godown(GameState& s, RandomSource& rng);
Steps goup(GameState& s, RandomSource& rng);

// The answer to the lair question: anything but No enters and rolls the dragon.
Steps answerlair(GameState& s, RandomSource& rng, bool enter);
// The dragon is no monster of the catalogue: its own dice, whatever the level.
void dragondice(GameState& s, RandomSource& rng);

// Out of the town through its gate onto the fields.
void leavetown(GameState& s);

}  // namespace ef
