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

// One level of `skill` for one skill point; with no point left, or no skill named,
// nothing changes.
// Returns whether it was bought.
bool buyskill(GameState& s, Skill skill);

}  // namespace ef
