// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/warriorskills.h"

#include "character/backpack.h"
#include "core/catalog.h"
#include "core/dice.h"
#include "core/itemnames.h"

namespace ef {

namespace {

using K = BattleEventKind;

void pay(GameState& s, int16 cost) { s.ep = s.ep >= cost ? static_cast<int16>(s.ep - cost) : int16{0}; }

// Each use trains the skill; past 0.95 its level rises and the practice starts over.
void practise(GameState& s, RandomSource& rng, const SkillRow& k, BattleEvents& events) {
  float& practice = skillpractice(s, k.skill);
  int16& level = skilllevel(s, k.skill);
  practice = practice + rng.draw() / static_cast<float>(level);
  if (practice > 0.95f) {
    level = add16(level, 1);
    events.add(K::SkillLevel, level, k.skill);
    practice = 0;
  }
}

// Practice divides by the level, so a trained skill at level 0 acts as if nothing
// were chosen; but Smite's dice raise its level to 1 before it trains.
bool actsatlevelzero(const SkillRow& k) { return !trained(k) || k.skill == Skill::Smite; }

void pound(GameState& s, RandomSource& rng, const SkillRow& k, BattleEvents& events) {
  pay(s, k.cost);
  const int16 damage = rolldice(rng, 3, skilllevel(s, k.skill), 1);
  events.add(K::Pound, damage);
  s.monsterhp = sub16(s.monsterhp, damage);
  practise(s, rng, k, events);
  s.skipattack = kTrue;
}

void stun(GameState& s, const SkillRow& k) {
  s.skipattack = kFalse;
  pay(s, k.cost);
  s.stunned = kTrue;
}

void berserk(GameState& s, RandomSource& rng, const SkillRow& k, BattleEvents& events) {
  s.skipattack = kFalse;
  const int16 product = mul16(mul16(s.attack, s.defense), skilllevel(s, k.skill));
  s.berserkbonus = toInt16(Int(product / 50.0 * 0.5));
  practise(s, rng, k, events);
  events.add(K::Berserk);
  pay(s, k.cost);
}

void doublehit(GameState& s, const SkillRow& k) {
  pay(s, k.cost);
  s.doublehit = kTrue;
}

void smite(GameState& s, RandomSource& rng, const SkillRow& k, BattleEvents& events) {
  pay(s, k.cost);
  int16& level = skilllevel(s, k.skill);
  const int16 damage = rolldice(rng, level, level, level);
  events.add(K::Smite, damage);
  s.monsterhp = sub16(s.monsterhp, damage);
  practise(s, rng, k, events);
  s.skipattack = kTrue;
}

void bandage(GameState& s, RandomSource& rng, const SkillRow& k, BattleEvents& events) {
  pay(s, k.cost);
  const int16 healing = rolldice(rng, 3, skilllevel(s, k.skill), 2);
  s.hp = add16(s.hp, healing);
  events.add(K::Healed, healing);
  if (s.hp > s.maxhp) s.hp = s.maxhp;
  practise(s, rng, k, events);
  s.skipattack = kTrue;
}

}  // namespace

bool usableinbattle(std::string_view type) { return type == "heal" || type == "bomb" || type == "restore"; }

UseOutcome useskill(GameState& s, RandomSource& rng, Skill skill) {
  UseOutcome out;
  out.battle.scroll = true;
  out.acted = true;
  if (skill == Skill::None) return out;
  const SkillRow& k = skillrow(skill);
  if (!actsatlevelzero(k) && skilllevel(s, k.skill) < 1) return out;
  out.hideuse = true;
  BattleEvents& events = out.battle.events;
  if (skill != Skill::Stun && s.ep < 1) {
    events.add(K::NeedEnergy);
    return out;
  }
  switch (skill) {
    case Skill::Pound:
      pound(s, rng, k, events);
      break;
    case Skill::Stun:
      stun(s, k);
      break;
    case Skill::Berserk:
      berserk(s, rng, k, events);
      break;
    case Skill::DoubleHit:
      doublehit(s, k);
      break;
    case Skill::Smite:
      smite(s, rng, k, events);
      break;
    case Skill::Bandage:
      bandage(s, rng, k, events);
      break;
    case Skill::None:
      break;
  }
  return out;
}

UseOutcome usebattleitem(GameState& s, std::string_view item, std::string_view monster) {
  UseOutcome out;
  // The backpack screen may have dropped the item while the Use screen was open.
  // (The empty name would find a free slot.)
  out.removeline = true;
  const int16 slot = item.empty() ? int16{-1} : findinbackpack(s, item);
  if (slot < 0) return out;
  const int16 index = itemindex(s, item);
  const std::string type = itemtype(s, index);
  const int16 power = itempower(s, index);
  BattleEvents& events = out.battle.events;
  std::string& held = s.backpack[static_cast<std::size_t>(slot)];
  if (type == "heal" || type == "restore") {
    const Drink drunk = drink(s, item);
    if (drunk == Drink::FullHealth) {
      events.add(K::FullHealth);
      out.removeline = false;
      return out;
    }
    // A refused restoring potion stays in the backpack, but its line leaves the list
    // all the same.
    if (drunk == Drink::FullEnergy) events.add(K::FullEnergy);
  } else if (type == "bomb") {
    out.item = item;
    events.add(K::Toss);
    out.hideuse = true;
    held.clear();
    s.monsterhp = sub16(s.monsterhp, power);
    if (s.monsterhp < 1) {
      monsterdead(s, monster, out.battle);
    } else {
      out.battle.setbar = true;
      out.battle.bar = healthbarwidth(s.monsterhp, s.monstermaxhp);
    }
  }
  out.acted = true;
  return out;
}

}  // namespace ef
