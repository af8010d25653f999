// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/guild.h"

namespace ef {

std::array<bool, kSkills> guildoffer(const GameState& s) {
  std::array<bool, kSkills> on{};
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
    const SkillRow& k = kSkillTable[i];
    // Past level 999 the guild offers nothing at all.
    on[i] = s.skillpoints > 0 && s.level >= k.guildfrom && s.level <= 999;
    if (k.once && s.*k.level >= 1) on[i] = false;
  }
  return on;
}

bool buyskill(GameState& s, Skill skill) {
  if (skill == Skill::None || s.skillpoints <= 0) return false;
  int16& level = skilllevel(s, skill);
  level = add16(level, 1);
  s.skillpoints = sub16(s.skillpoints, 1);
  return true;
}

}  // namespace ef
