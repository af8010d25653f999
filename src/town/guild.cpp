#include "town/guild.h"

namespace ef {

int16& skilllevel(GameState& s, GuildSkill skill) {
  switch (skill) {
    case GuildSkill::Pound:
      return s.poundlevel;
    case GuildSkill::Stun:
      return s.stunlevel;
    case GuildSkill::Berserk:
      return s.berserklevel;
    case GuildSkill::DoubleHit:
      return s.doublehitlevel;
    case GuildSkill::Smite:
      return s.smitelevel;
    case GuildSkill::Bandage:
      break;
  }
  return s.bandagelevel;
}

std::array<bool, kGuildSkills> guildoffer(const GameState& s) {
  std::array<bool, kGuildSkills> on{};
  if (s.skillpoints > 0) {
    // How many skills, from the top, each band of levels opens.
    int open = 0;
    if (s.level >= 2 && s.level <= 5) open = 2;
    if (s.level >= 6 && s.level <= 9) open = 3;
    if (s.level >= 10 && s.level <= 999) open = kGuildSkills;
    for (int i = 0; i < open; ++i) on[static_cast<std::size_t>(i)] = true;
  }
  if (s.stunlevel >= 1) on[static_cast<std::size_t>(GuildSkill::Stun)] = false;
  if (s.doublehitlevel >= 1) on[static_cast<std::size_t>(GuildSkill::DoubleHit)] = false;
  return on;
}

bool buyskill(GameState& s, GuildSkill skill) {
  if (s.skillpoints <= 0) return false;
  int16& level = skilllevel(s, skill);
  level = add16(level, 1);
  s.skillpoints = sub16(s.skillpoints, 1);
  return true;
}

}  // namespace ef
