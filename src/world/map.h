// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The maps as grids: which map is the current one, the tile code at an offset from
// the hero, and putting the hero on a marker.

#include <stdexcept>
#include <string>

#include "core/gamestate.h"
#include "core/wording.h"

namespace ef {

// Tile codes of the map texts.
inline constexpr int16 kOpen = 0;
inline constexpr int16 kWall = 1;
inline constexpr int16 kWayUp = 2;    // the town gate in the fields
inline constexpr int16 kWayDown = 3;  // the mines entrance in the fields
inline constexpr int16 kHazard = 4;   // barbed wire, or the treasure box in the mines
inline constexpr int16 kQuest = 5;    // the Key's place, or the dragon's lair in the mines

// What the player is shown of a location that has no map before the program ends
// (its words are the steps', in steps.cpp).
Wording badlocation(Location location);

// A location that has no map: the game cannot go on. The text is the message, in
// English.
class BadLocation : public std::runtime_error {
 public:
  explicit BadLocation(Location where) : std::runtime_error(english(badlocation(where))), location(where) {}
  Location location;
};

bool infields(const GameState& s);  // location is the fields
bool incaves(const GameState& s);   // location is the mines

// The fields, or the mines level the hero is on; throws BadLocation elsewhere.
const std::string& currentmap(const GameState& s);

// The code of the cell dx columns east and dy rows south of the hero. Anything off
// the map reads as wall; a negative column or row does so before the map is looked
// at, whatever the location.
int16 tileat(const GameState& s, int16 dx, int16 dy);

// Moves the hero onto the first cell, in reading order, that holds `marker`; a
// marker the map does not hold leaves him where he is.
void placehero(GameState& s, char marker);

}  // namespace ef
