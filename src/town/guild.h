// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The guild: which of the six warrior skills the hero may raise, and one level bought
// for one skill point.

#include <array>

#include "combat/skills.h"
#include "core/gamestate.h"

namespace ef {

// Which "+" buttons the guild offers on entry, in the rows of the skills' table, by
// level and skill points; Stun and Double Hit are not offered again once learnt.
std::array<bool, kSkills> guildoffer(const GameState& s);

// Why the guild offers a row or not, the lasting reason first.
enum class GuildBar {
  None,      // offered
  Learnt,    // a skill taught once, and learnt
  NotYet,    // the hero's level is below the one it is taught from
  PastTop,   // past level 999 nothing is taught
  NoPoints,  // no skill point to spend
};
GuildBar guildbar(const GameState& s, std::size_t row);

// One level of `skill` for one skill point; with no point left, or no skill named,
// nothing changes.
// Returns whether it was bought.
bool buyskill(GameState& s, Skill skill);

}  // namespace ef
