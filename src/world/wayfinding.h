// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finding the way by ear: where the landmarks of the current map lie from the hero,
// in steps a player can walk ("Mines entrance, 1 south, 3 west."), which ones have
// just come into the 5 x 5 view, and the name of the map arrived on. Only the doors
// and the lair are landmarks; the Key's place, the wire and the treasure box look
// like open ground and are never told.

#include <array>
#include <cstdint>
#include <vector>

#include "core/gamestate.h"
#include "core/wording.h"

namespace ef {

enum class Landmark : std::uint8_t { TownGate, MinesEntrance, WayUp, StairsDown, Lair };

// A landmark dx columns east and dy rows south of the hero.
struct Bearing {
  Landmark mark;
  int16 dx = 0;
  int16 dy = 0;
  bool operator==(const Bearing&) const = default;
};

// What the hero has learnt of the mines: on each level, the landmarks that have been
// in his view. The fields' two doors are known from the start, as is each level's way
// up, which he comes down by.
class Wayfinding {
 public:
  // The landmarks of the current map the hero knows, with their bearings.
  std::vector<Bearing> known(const GameState& s) const;
  // Looks around after a step: the landmarks that are in the view now and were not
  // at the last look on the same map, except the one he stands on (the step names
  // it). Arriving on another map starts afresh.
  std::vector<Bearing> look(const GameState& s);
  // Whether the last look was on another map than the one before it.
  bool arrived() const { return arrived_; }
  // A new game or a loaded one: nothing of the mines is known.
  void forget();

 private:
  std::array<std::uint8_t, 6> seen_{};  // per mines level, a bit per landmark
  std::uint8_t inview_ = 0;             // the landmarks in the view at the last look
  int map_ = -1;                        // the map of the last look: 0 the fields, else the level
  bool arrived_ = false;
};

// Every landmark the map holds, with its bearing from the hero, in reading order of
// the map; throws BadLocation where there is no map.
std::vector<Bearing> landmarks(const GameState& s);

// "Fields." or "Caves, level 2."
Wording mapname(const GameState& s);
// "Town gate, here." or "Mines entrance, 1 south, 3 west."
Wording bearingwords(const Bearing& b);

}  // namespace ef
