// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/guild.h"

namespace ef {

// Decides which skill rows can be raised and spends a point on one. guildoffer asks guildbar about
// each table row and marks those it answers None. buyskill itself tests only for a named skill and
// a point, so level and once-only limits are the caller's to apply.
std::array<bool, kSkills> guildoffer(const GameState& s) {
  std::array<bool, kSkills> on{};
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) on[i] = guildbar(s, i) == GuildBar::None;
  return on;
}

GuildBar guildbar(const GameState& s, std::size_t row) {
  const SkillRow& k = kSkillTable[row];
  // The first match wins: a learnt once-only skill reports Learnt even when no points are left.
  if (k.once && s.skilllevels[row] >= 1) return GuildBar::Learnt;
  if (s.level < k.guildfrom) return GuildBar::NotYet;
  if (s.level > 999) return GuildBar::PastTop;  // past level 999 the guild offers nothing at all
  if (s.skillpoints <= 0) return GuildBar::NoPoints;
  return GuildBar::None;
}

bool buyskill(GameState& s, Skill skill) {
  if (skill == Skill::None || s.skillpoints <= 0) return false;
  int16& level = skilllevel(s, skill);
  level = add16(level, 1);
  s.skillpoints = sub16(s.skillpoints, 1);
  return true;
}

}  // namespace ef
