// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A step on the fields or in the mines, and the mines' door buttons: each changes
// the state and returns what the player must be shown, in the order it happened.
// The map window applies that list; a headless run reads it.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/eventlist.h"
#include "core/gamestate.h"
#include "core/random.h"
#include "core/wording.h"

namespace ef {

// The map window's controls that a step hides, shows or re-captions.
enum class Control : std::uint8_t { cmdExitC, CmdCaves, PictureCaveDoor, CmdTown, Window };

// The game's words a step shows: captions, and the messages with their titles.
enum class Words : std::uint8_t {
  None,
  EnterMines,
  DownStairs,
  ExitMines,
  ClimbUp,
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
};

struct Event {
  enum class Kind : std::uint8_t {
    Hide,          // control
    Show,          // control
    Caption,       // control, words
    Message,       // words, number
    Ask,           // words; the answer goes to answerlair, and what follows it here comes after
    ListRefresh,   // the backpack changed
    Battle,        // a random battle starts
    DragonBattle,  // the dragon's battle starts; its dice are rolled
    Refresh,       // the status refresh
    Redraw,        // showlocation
  };
  Kind kind;
  Control control = Control::Window;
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
// A caption: the map window's ("Fields"), or a door button's with its Alt key
// ("Enter &Mines").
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

// The mines' door buttons: Enter Mines or Down Stairs; Exit Mines or Climb Up.
// Arriving on a level is a step.
Steps cavesbutton(GameState& s, RandomSource& rng);
Steps exitcbutton(GameState& s, RandomSource& rng);

// The answer to the lair question: anything but No enters and rolls the dragon.
Steps answerlair(GameState& s, RandomSource& rng, bool enter);
// The dragon is no monster of the catalogue: its own dice, whatever the level.
void dragondice(GameState& s, RandomSource& rng);

// Out of the town through its gate onto the fields.
void leavetown(GameState& s);

}  // namespace ef
