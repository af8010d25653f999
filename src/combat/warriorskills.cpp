#include "combat/warriorskills.h"

#include "core/catalog.h"
#include "core/dice.h"
#include "core/itemnames.h"

namespace ef {

namespace {

using K = BattleEventKind;

void pay(GameState& s, int16 cost) { s.ep = s.ep >= cost ? static_cast<int16>(s.ep - cost) : int16{0}; }

// Each use trains the skill; past 0.95 its level rises and the practice starts over.
void practise(RandomSource& rng, float& practice, int16& level, K rise, BattleEvents& events) {
  practice = practice + rng.draw() / static_cast<float>(level);
  if (practice > 0.95f) {
    level = add16(level, 1);
    events.add(rise, level);
    practice = 0;
  }
}

bool needslevel(Skill skill) {
  return skill == Skill::Pound || skill == Skill::Berserk || skill == Skill::Bandage;
}

int16 levelof(const GameState& s, Skill skill) {
  switch (skill) {
    case Skill::Pound:
      return s.poundlevel;
    case Skill::Berserk:
      return s.berserklevel;
    case Skill::Bandage:
      return s.bandagelevel;
    default:
      return 1;
  }
}

void pound(GameState& s, RandomSource& rng, BattleEvents& events) {
  pay(s, 1);
  const int16 damage = rolldice(rng, 3, s.poundlevel, 1);
  events.add(K::Pound, damage);
  s.monsterhp = sub16(s.monsterhp, damage);
  practise(rng, s.poundpractice, s.poundlevel, K::PoundLevel, events);
  s.skipattack = kTrue;
}

void berserk(GameState& s, RandomSource& rng, BattleEvents& events) {
  s.skipattack = kFalse;
  const int16 product = mul16(mul16(s.attack, s.defense), s.berserklevel);
  s.berserkbonus = toInt16(Int(product / 50.0 * 0.5));
  practise(rng, s.berserkpractice, s.berserklevel, K::BerserkLevel, events);
  events.add(K::Berserk);
  pay(s, 3);
}

void smite(GameState& s, RandomSource& rng, BattleEvents& events) {
  pay(s, 4);
  const int16 damage = rolldice(rng, s.smitelevel, s.smitelevel, s.smitelevel);
  events.add(K::Smite, damage);
  s.monsterhp = sub16(s.monsterhp, damage);
  practise(rng, s.smitepractice, s.smitelevel, K::SmiteLevel, events);
  s.skipattack = kTrue;
}

void bandage(GameState& s, RandomSource& rng, BattleEvents& events) {
  pay(s, 4);
  const int16 healing = rolldice(rng, 3, s.bandagelevel, 2);
  s.hp = add16(s.hp, healing);
  events.add(K::Healed, healing);
  if (s.hp > s.maxhp) s.hp = s.maxhp;
  practise(rng, s.bandagepractice, s.bandagelevel, K::BandageLevel, events);
  s.skipattack = kTrue;
}

}  // namespace

int16 skillcost(Skill skill) {
  switch (skill) {
    case Skill::Pound:
      return 1;
    case Skill::Stun:
      return 2;
    case Skill::Berserk:
    case Skill::DoubleHit:
      return 3;
    case Skill::Smite:
    case Skill::Bandage:
      return 4;
    case Skill::None:
      break;
  }
  return 0;
}

bool usableinbattle(std::string_view type) { return type == "heal" || type == "bomb" || type == "restore"; }

UseOutcome useskill(GameState& s, RandomSource& rng, Skill skill) {
  UseOutcome out;
  out.battle.scroll = true;
  out.acted = true;
  if (skill == Skill::None || (needslevel(skill) && levelof(s, skill) < 1)) return out;
  out.hideuse = true;
  BattleEvents& events = out.battle.events;
  if (skill != Skill::Stun && s.ep < 1) {
    events.add(K::NeedEnergy);
    return out;
  }
  switch (skill) {
    case Skill::Pound:
      pound(s, rng, events);
      break;
    case Skill::Stun:
      s.skipattack = kFalse;
      pay(s, 2);
      s.stunned = kTrue;
      break;
    case Skill::Berserk:
      berserk(s, rng, events);
      break;
    case Skill::DoubleHit:
      pay(s, 3);
      s.doublehit = kTrue;
      break;
    case Skill::Smite:
      smite(s, rng, events);
      break;
    case Skill::Bandage:
      bandage(s, rng, events);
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
  if (type == "heal") {
    if (s.hp >= s.maxhp) {
      events.add(K::FullHealth);
      s.hp = s.maxhp;
      out.removeline = false;
      return out;
    }
    s.hp = add16(s.hp, power);
    held.clear();
    if (s.hp > s.maxhp) s.hp = s.maxhp;
  } else if (type == "restore") {
    if (s.ep < s.maxep) {
      s.ep = add16(s.ep, power);
      held.clear();
      if (s.ep > s.maxep) s.ep = s.maxep;
    } else {
      // The potion stays in the backpack, but its line leaves the list all the same.
      events.add(K::FullEnergy);
      s.ep = s.maxep;
    }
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
  out.backpackchanged = true;
  return out;
}

}  // namespace ef
