// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fight, exchange by exchange: the hero's and the monster's strikes, the reward,
// flight. Each rule changes the state and returns what the player is to be shown, in
// order, without building a single string: the battle screen (and the Use screen)
// turn the events into move-list lines and message boxes, worded by eventtext.

#include <cstdint>
#include <string>
#include <string_view>

#include "combat/skills.h"
#include "core/eventlist.h"
#include "core/gamestate.h"
#include "core/random.h"
#include "core/wording.h"

namespace ef {

enum class BattleEventKind : std::uint8_t {
  // Move-list lines.
  Miss,           // "You miss <name>"
  Slice,          // "You slice <name> for <value>"
  MonsterMissed,  // "<name> missed you"
  MonsterHits,    // "<name> hits you for <value>"
  Killed,         // "You killed <name>"
  Experience,     // "You get <value> experience"
  Gold,           // "   and <value> pieces of gold"
  FailedFlight,   // "You fail to get away!"
  Pound,          // "You pound for <value>"
  Smite,          // "You smite for <value>"
  Berserk,        // "You are berserk!"
  Healed,         // "You are healed for <value>"
  Toss,           // "You toss a <item>"
  // Message boxes.
  NeedEnergy,  // a skill refused
  FullHealth,  // a healing potion refused
  FullEnergy,  // a restoring potion refused
  SkillLevel,  // the level of <skill> rose to <value>
};

struct BattleEvent {
  BattleEventKind kind;
  int16 value = 0;
  Skill skill = Skill::None;  // the skill a SkillLevel names
};

bool isline(BattleEventKind kind);
// The line or the message box's text; `monster` is the name of the monster fought
// (its key), `item` the bomb thrown.
Wording eventtext(const BattleEvent& e, std::string_view monster, std::string_view item = {});
// A message box's own title; empty for the game's title.
Wording eventtitle(const BattleEvent& e);

// The events of one action, in order. No action shows more than a handful.
using BattleEvents = EventList<BattleEvent, 12>;

inline constexpr double kFullHealthBarTwips = 2000;

struct BattleOutcome {
  BattleEvents events;
  bool scroll = false;  // the move list is scrolled to its newest line
  bool setbar = false;  // the monster's bar is set to `bar` twips
  double bar = 0;
  bool monsterdied = false;  // the reward was paid: the fight is won
  bool dragondied = false;   // ... and it was the dragon: the game is won
  bool herodied = false;     // the hero's hit points are 0 or less
  bool fled = false;         // the battle screen is left for the map
};

// The green bar for the monster's hit points left.
double healthbarwidth(int16 hp, int16 maxhp);

// The hero strikes once; the monster answers unless it died or is stunned. The flags
// the warrior skills left decide whether the hero strikes none, once or twice.
BattleOutcome exchange(GameState& s, RandomSource& rng, std::string_view monster);

// A flight: one six-sided die, rolled in every case. An odd roll fails (unless the
// fight is already won), and the monster gets a free exchange.
BattleOutcome flee(GameState& s, RandomSource& rng, std::string_view monster, bool won);

// The monster has died: experience and gold for its strength at the moment of death.
void monsterdead(GameState& s, std::string_view monster, BattleOutcome& out);

// The three strikes of an exchange, each adding its line.
void herostrike(GameState& s, RandomSource& rng, BattleEvents& events);
void monsterstrike(GameState& s, RandomSource& rng, BattleEvents& events);
// The hero's action is spent already: a pending Double Hit still strikes once.
void skipstrike(GameState& s, RandomSource& rng, BattleEvents& events);

}  // namespace ef
