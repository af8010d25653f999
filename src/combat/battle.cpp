#include "combat/battle.h"

#include "character/backpack.h"
#include "combat/encounter.h"
#include "core/dice.h"

namespace ef {

namespace {

using K = BattleEventKind;

std::string number(int16 v) { return std::to_string(v); }

std::string levelrise(const char* skill, int16 level) {
  return std::string("Your proficiency in ") + skill + " has increased its level to " + number(level);
}

}  // namespace

bool isline(BattleEventKind kind) { return kind <= K::Toss; }

std::string eventtext(const BattleEvent& e, std::string_view monster, std::string_view item) {
  const std::string name(monster);
  switch (e.kind) {
    case K::Miss:
      return "You miss " + name;
    case K::Slice:
      return "You slice " + name + " for " + number(e.value);
    case K::MonsterMissed:
      return name + " missed you";
    case K::MonsterHits:
      return name + " hits you for " + number(e.value);
    case K::Killed:
      return "You killed " + name;
    case K::Experience:
      return "You get " + number(e.value) + " experience";
    case K::Gold:
      return "   and " + number(e.value) + " pieces of gold";
    case K::FailedFlight:
      return "You fail to get away!";
    case K::Pound:
      return "You pound for " + number(e.value);
    case K::Smite:
      return "You smite for " + number(e.value);
    case K::Berserk:
      return "You are berserk!";
    case K::Healed:
      return "You are healed for " + number(e.value);
    case K::Toss:
      return "You toss a " + std::string(item);
    case K::NeedEnergy:
      return "You NEED Energy";
    case K::FullHealth:
      return std::string(drinkmessage(Drink::FullHealth));
    case K::FullEnergy:
      return std::string(drinkmessage(Drink::FullEnergy));
    case K::PoundLevel:
      return levelrise("pound", e.value);
    case K::BerserkLevel:
      return levelrise("berserk", e.value);
    case K::SmiteLevel:
      return levelrise("smite", e.value);
    case K::BandageLevel:
      return levelrise("bandaging", e.value);
  }
  return {};
}

std::string eventtitle(BattleEventKind kind) {
  switch (kind) {
    case K::NeedEnergy:
      return "Whoops";
    case K::BerserkLevel:
      return "Massive Magic";
    case K::PoundLevel:
    case K::SmiteLevel:
    case K::BandageLevel:
      return "More Power";
    default:
      return {};
  }
}

double healthbarwidth(int16 hp, int16 maxhp) {
  if (maxhp <= 0) return 0;
  return Int(static_cast<double>(hp) / maxhp * kFullHealthBarTwips);
}

void herostrike(GameState& s, RandomSource& rng, BattleEvents& events) {
  const int16 hero = rolldice(rng, s.attack, 2, 1);
  const int16 damage = sub16(hero, rolldice(rng, s.monsterdefense, 2, 1));
  if (damage < 1) {
    events.add(K::Miss);
    return;
  }
  events.add(K::Slice, damage);
  s.monsterhp = sub16(s.monsterhp, damage);
}

void monsterstrike(GameState& s, RandomSource& rng, BattleEvents& events) {
  if (isset(s.stunned)) {
    s.stunned = kFalse;
    return;
  }
  double roll = rolldice(rng, s.monsterattack, 2, 1);
  if (s.difficulty == Difficulty::Easy) roll = Int(roll * 0.8);
  if (s.difficulty == Difficulty::Hard) roll = Int(roll * 1.2);
  const int16 damage = sub16(static_cast<long long>(roll), rolldice(rng, s.defense, 2, 1));
  if (damage < 1) {
    events.add(K::MonsterMissed);
    return;
  }
  events.add(K::MonsterHits, damage);
  s.hp = sub16(s.hp, damage);
}

void skipstrike(GameState& s, RandomSource& rng, BattleEvents& events) {
  s.skipattack = kFalse;
  if (isset(s.doublehit)) {
    s.doublehit = kFalse;
    herostrike(s, rng, events);
  }
}

void monsterdead(GameState& s, std::string_view monster, BattleOutcome& out) {
  out.setbar = true;
  out.bar = 0;
  const int16 gain = toInt16(Int(add16(s.monsterattack, s.monsterdefense) / 2.0));
  s.monsterexp = add16(static_cast<long long>(Int(s.monstermaxhp / 3.0)), gain);
  s.nextlevel = sub16(s.nextlevel, s.monsterexp);
  s.experience = add16(s.experience, s.monsterexp);
  s.gold = add16(s.gold, gain);
  out.events.add(K::Killed);
  out.events.add(K::Experience, s.monsterexp);
  out.events.add(K::Gold, gain);
  out.scroll = true;
  out.monsterdied = true;
  out.dragondied = monster == kDragon;
}

namespace {

void exchangeinto(GameState& s, RandomSource& rng, std::string_view monster, BattleOutcome& out) {
  if (isset(s.skipattack)) {
    skipstrike(s, rng, out.events);
  } else {
    herostrike(s, rng, out.events);
  }
  if (isset(s.doublehit)) {
    s.doublehit = kFalse;
    herostrike(s, rng, out.events);
  }
  out.scroll = true;
  if (s.monsterhp < 1) {
    monsterdead(s, monster, out);
  } else {
    out.setbar = true;
    out.bar = healthbarwidth(s.monsterhp, s.monstermaxhp);
    monsterstrike(s, rng, out.events);
  }
  out.herodied = s.hp < 1;
}

}  // namespace

BattleOutcome exchange(GameState& s, RandomSource& rng, std::string_view monster) {
  BattleOutcome out;
  exchangeinto(s, rng, monster, out);
  return out;
}

BattleOutcome flee(GameState& s, RandomSource& rng, std::string_view monster, bool won) {
  BattleOutcome out;
  s.rundie = 6;
  const int16 roll = rolldice(rng, s.rundie, 1, 1);
  if (roll % 2 != 0 && !won) {
    out.events.add(K::FailedFlight);
    s.skipattack = kTrue;
    exchangeinto(s, rng, monster, out);
    return out;
  }
  s.berserkbonus = 0;
  out.fled = true;
  return out;
}

}  // namespace ef
