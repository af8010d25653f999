// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The six warrior skills, once: the rules, the Use screen's rows and the guild's rows
// are all built from this table, in the order both screens show them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/gamestate.h"
#include "core/translatable.h"

namespace ef {

enum class Skill : std::uint8_t { None, Pound, Stun, Berserk, DoubleHit, Smite, Bandage };

// The translation context of the skills' names, which both screens show translated.
inline constexpr const char* kSkillNames = "ef::skill";

struct SkillRow {
  Skill skill;
  std::string_view name;  // the Use screen's option, the guild's row
  int16 cost;             // energy points; a skill may be used with less, which spends what is left
  // Trained by each use: the message box when its level rises (%1 the new level) and
  // its title, worded with the battle's other words ("ef::battle"). Empty for a skill
  // that acts only as learnt or not.
  const char* rises;
  const char* risentitle;
  bool once;        // acts only as learnt or not: the guild offers it until learnt
  int16 guildfrom;  // the hero's level from which the guild offers it
};

inline constexpr std::array<SkillRow, kSkills> kSkillTable = {{
    {Skill::Pound, QT_TRANSLATE_NOOP("ef::skill", "Pound"), 1,
     QT_TRANSLATE_NOOP("ef::battle", "Your proficiency in pound has increased its level to %1"),
     QT_TRANSLATE_NOOP("ef::battle", "More Power"), false, 2},
    {Skill::Stun, QT_TRANSLATE_NOOP("ef::skill", "Stun"), 2, "", "", true, 2},
    {Skill::Berserk, QT_TRANSLATE_NOOP("ef::skill", "Berserk"), 3,
     QT_TRANSLATE_NOOP("ef::battle", "Your proficiency in berserk has increased its level to %1"),
     QT_TRANSLATE_NOOP("ef::battle", "Massive Magic"), false, 6},
    {Skill::DoubleHit, QT_TRANSLATE_NOOP("ef::skill", "Double Hit"), 3, "", "", true, 10},
    {Skill::Smite, QT_TRANSLATE_NOOP("ef::skill", "Smite"), 4,
     QT_TRANSLATE_NOOP("ef::battle", "Your proficiency in smite has increased its level to %1"),
     QT_TRANSLATE_NOOP("ef::battle", "More Power"), false, 10},
    {Skill::Bandage, QT_TRANSLATE_NOOP("ef::skill", "Bandage"), 4,
     QT_TRANSLATE_NOOP("ef::battle", "Your proficiency in bandaging has increased its level to %1"),
     QT_TRANSLATE_NOOP("ef::battle", "More Power"), false, 10},
}};

static_assert(
    [] {
      for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
        if (kSkillTable[i].skill != static_cast<Skill>(i + 1)) return false;
      }
      return true;
    }(),
    "the table lists the skills in the order of Skill");

// The skill's row in the table, in the state's arrays and on both screens, from 0 for
// Pound; not for None.
constexpr std::size_t skillindex(Skill skill) { return static_cast<std::size_t>(skill) - 1; }
constexpr const SkillRow& skillrow(Skill skill) { return kSkillTable[skillindex(skill)]; }
// Whether each use trains the skill.
constexpr bool trained(const SkillRow& k) { return *k.rises != '\0'; }

inline int16& skilllevel(GameState& s, Skill skill) { return s.skilllevels[skillindex(skill)]; }
inline const int16& skilllevel(const GameState& s, Skill skill) { return s.skilllevels[skillindex(skill)]; }
inline float& skillpractice(GameState& s, Skill skill) { return s.skillpractice[skillindex(skill)]; }
inline const float& skillpractice(const GameState& s, Skill skill) {
  return s.skillpractice[skillindex(skill)];
}

}  // namespace ef
