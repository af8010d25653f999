// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which sound tells what happened: the one place that chooses. A screen asks here as
// it shows each part of a rule's outcome and plays the answer through game.sounds,
// so that the sounds come once per event and in the order the player sees them.

#include <optional>
#include <string_view>

#include "combat/battle.h"
#include "combat/skills.h"
#include "combat/warriorskills.h"
#include "core/eventlist.h"
#include "core/gamestate.h"
#include "ui/Sounds.h"
#include "world/steps.h"

namespace ef {

struct Cue {
  Sound sound;
  Pan pan = kMiddle;
  bool operator==(const Cue&) const = default;
};
// At most one landmark on each side of the hero.
using Cues = EventList<Cue, 4>;

// A step: into a wall (nothing moved) the bump, else the step on the ground the hero
// now stands on.
Sound stepsound(const GameState& after, bool moved);
// What a step's event shows: a find, the wire, a fight starting.
std::optional<Sound> stepcue(const Event& e);
// The landmarks next to the hero, north, east, south and west, each from its side.
Cues landmarkchimes(const GameState& s);
// A door button of the mines that took the hero somewhere, by where he stood when
// he pressed it (`down`: Enter Mines or Down Stairs; else Exit Mines or Climb Up).
// A door that stays shut sounds nothing: its message says why.
std::optional<Sound> doorsound(Location from, int16 fromlevel, const GameState& now, bool down);

// A line or box of a fight. The skills' own lines are left to skillsound.
std::optional<Sound> battlecue(const BattleEvent& e);
// A skill used, unless the rule refused it (no energy) or nothing was chosen; `used`
// is whether the Use screen closes, which it does only when a skill acted or was
// refused.
std::optional<Sound> skillsound(Skill skill, const BattleEvents& events, bool used);
// An item of that type is drunk.
bool potion(std::string_view type);
// A potion from the Use screen was drunk, not refused.
bool potiondrunk(const UseOutcome& out);

// The loop for where the hero is: the fields, a mines level, the dragon's lair.
Ambience placeambience(const GameState& s);

}  // namespace ef
