#pragma once
// The guild: which of the six warrior skills the hero may raise, and one level bought
// for one skill point.

#include <array>

#include "core/gamestate.h"

namespace ef {

// In the guild's rows, top to bottom.
enum class GuildSkill { Pound, Stun, Berserk, DoubleHit, Smite, Bandage };
inline constexpr int kGuildSkills = 6;

int16& skilllevel(GameState& s, GuildSkill skill);

// Which "+" buttons the guild offers on entry, by level and skill points; Stun and
// Double Hit are not offered again once learnt.
std::array<bool, kGuildSkills> guildoffer(const GameState& s);

// One level of `skill` for one skill point; with no point left nothing changes.
// Returns whether it was bought.
bool buyskill(GameState& s, GuildSkill skill);

}  // namespace ef
