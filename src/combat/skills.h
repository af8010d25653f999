// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The six warrior skills, once: the rules, the Use screen's rows and the guild's rows
// are all built from this table, in the order both screens show them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "combat/battle.h"
#include "core/gamestate.h"
#include "core/translatable.h"

namespace ef {

enum class Skill : std::uint8_t { None, Pound, Stun, Berserk, DoubleHit, Smite, Bandage };
inline constexpr int kSkills = 6;

// The translation context of the skills' names, which both screens show translated.
inline constexpr const char* kSkillNames = "ef::skill";

struct SkillRow {
  Skill skill;
  std::string_view name;  // the Use screen's option, the guild's row
  int16 cost;             // energy points; a skill may be used with less, which spends what is left
  int16 GameState::*level;
  float GameState::*practice;            // Stun's and Double Hit's exist but never change
  std::optional<BattleEventKind> rises;  // trained by each use: the message when the level rises
  bool once;                             // acts only as learnt or not: the guild offers it until learnt
  int16 guildfrom;                       // the hero's level from which the guild offers it
};

inline constexpr std::array<SkillRow, kSkills> kSkillTable = {{
    {Skill::Pound, QT_TRANSLATE_NOOP("ef::skill", "Pound"), 1, &GameState::poundlevel,
     &GameState::poundpractice, BattleEventKind::PoundLevel, false, 2},
    {Skill::Stun, QT_TRANSLATE_NOOP("ef::skill", "Stun"), 2, &GameState::stunlevel, &GameState::stunpractice,
     std::nullopt, true, 2},
    {Skill::Berserk, QT_TRANSLATE_NOOP("ef::skill", "Berserk"), 3, &GameState::berserklevel,
     &GameState::berserkpractice, BattleEventKind::BerserkLevel, false, 6},
    {Skill::DoubleHit, QT_TRANSLATE_NOOP("ef::skill", "Double Hit"), 3, &GameState::doublehitlevel,
     &GameState::doublehitpractice, std::nullopt, true, 10},
    {Skill::Smite, QT_TRANSLATE_NOOP("ef::skill", "Smite"), 4, &GameState::smitelevel,
     &GameState::smitepractice, BattleEventKind::SmiteLevel, false, 10},
    {Skill::Bandage, QT_TRANSLATE_NOOP("ef::skill", "Bandage"), 4, &GameState::bandagelevel,
     &GameState::bandagepractice, BattleEventKind::BandageLevel, false, 10},
}};

static_assert(
    [] {
      for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
        if (kSkillTable[i].skill != static_cast<Skill>(i + 1)) return false;
      }
      return true;
    }(),
    "the table lists the skills in the order of Skill");

// The skill's row in the table and on both screens, from 0 for Pound; not for None.
constexpr std::size_t skillindex(Skill skill) { return static_cast<std::size_t>(skill) - 1; }
constexpr const SkillRow& skillrow(Skill skill) { return kSkillTable[skillindex(skill)]; }

inline int16& skilllevel(GameState& s, Skill skill) { return s.*skillrow(skill).level; }
inline int16 skilllevel(const GameState& s, Skill skill) { return s.*skillrow(skill).level; }

}  // namespace ef
