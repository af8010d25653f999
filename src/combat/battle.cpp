// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/battle.h"

#include <iterator>

#include "character/backpack.h"
#include "combat/encounter.h"
#include "core/dice.h"

namespace ef {

namespace {

using K = BattleEventKind;

// Must match the context literal in the QT_TRANSLATE_NOOP entries below, or the lookups would miss
// their translations.
constexpr const char* kContext = "ef::battle";

// What the event's value does in its line: nothing, fill the last %N, or be the %n
// that the line counts ("%n pieces of gold").
enum class Value : std::uint8_t { None, Fills, Counts };

struct Words {
  const char* text;
  const char* title = "";  // a box's own title; empty: the game's title
  Fill name = Fill::Text;  // the monster or the item %1 names, in its form; Text: none
  Value value = Value::None;
};

// The battle's words, in the order of BattleEventKind. A monster opening a line is
// its subject, inside one its object: languages with cases word them apart.
constexpr Words kWords[] = {
    {QT_TRANSLATE_NOOP("ef::battle", "You miss %1"), "", Fill::MonsterObject},
    {QT_TRANSLATE_NOOP("ef::battle", "You slice %1 for %2"), "", Fill::MonsterObject, Value::Fills},
    {QT_TRANSLATE_NOOP("ef::battle", "%1 missed you"), "", Fill::MonsterSubject},
    {QT_TRANSLATE_NOOP("ef::battle", "%1 hits you for %2"), "", Fill::MonsterSubject, Value::Fills},
    {QT_TRANSLATE_NOOP("ef::battle", "You killed %1"), "", Fill::MonsterObject},
    {QT_TRANSLATE_N_NOOP("ef::battle", "You get %n experience"), "", Fill::Text, Value::Counts},
    {QT_TRANSLATE_N_NOOP("ef::battle", "   and %n pieces of gold"), "", Fill::Text, Value::Counts},
    {QT_TRANSLATE_NOOP("ef::battle", "You fail to get away!")},
    {QT_TRANSLATE_NOOP("ef::battle", "You pound for %1"), "", Fill::Text, Value::Fills},
    {QT_TRANSLATE_NOOP("ef::battle", "You smite for %1"), "", Fill::Text, Value::Fills},
    {QT_TRANSLATE_NOOP("ef::battle", "You are berserk!")},
    {QT_TRANSLATE_NOOP("ef::battle", "You are healed for %1"), "", Fill::Text, Value::Fills},
    {QT_TRANSLATE_NOOP("ef::battle", "You toss a %1"), "", Fill::ItemObject},
    {QT_TRANSLATE_NOOP("ef::battle", "You NEED Energy"), QT_TRANSLATE_NOOP("ef::battle", "Whoops")},
    {""},  // a refused potion: the backpack's words
    {""},
    {""},  // a skill's level: its row's words
};
// Checks only the number of rows, with SkillLevel as the last kind; their order must be kept by
// hand, since words() indexes by the kind's value.
static_assert(std::size(kWords) == static_cast<std::size_t>(K::SkillLevel) + 1, "a row for every event");

const Words& words(BattleEventKind kind) { return kWords[static_cast<std::size_t>(kind)]; }

}  // namespace

// Relies on the enum's order: kinds up to Toss go to the move list, later ones open a message box.
bool isline(BattleEventKind kind) { return kind <= K::Toss; }

// The three kinds with empty rows in kWords return before the table is read. For the rest the name
// goes in before the value, so a slice has the monster as %1 and the damage as %2.
Wording eventtext(const BattleEvent& e, std::string_view monster, std::string_view item) {
  if (e.kind == K::FullHealth) return drinkmessage(Drink::FullHealth);
  if (e.kind == K::FullEnergy) return drinkmessage(Drink::FullEnergy);
  if (e.kind == K::SkillLevel) return Wording(kContext, skillrow(e.skill).rises).with(e.value);
  const Words& w = words(e.kind);
  Wording out(kContext, w.text);
  if (w.name != Fill::Text) out.with(w.name, std::string(w.name == Fill::ItemObject ? item : monster));
  if (w.value == Value::Fills) out.with(e.value);
  if (w.value == Value::Counts) out.counting(e.value);
  return out;
}

Wording eventtitle(const BattleEvent& e) {
  if (e.kind == K::SkillLevel) return {kContext, skillrow(e.skill).risentitle};
  return {kContext, words(e.kind).title};
}

// The cast keeps the division from being a whole-number one: 5 of 20 hit points gives a quarter of
// the full width, not 0. A maximum of zero or less gives an empty bar.
double healthbarwidth(int16 hp, int16 maxhp) {
  if (maxhp <= 0) return 0;
  return Int(static_cast<double>(hp) / maxhp * kFullHealthBarTwips);
}

// Attack and defense are the faces of two dice each, so an attack of 10 rolls 2 to 20. A roll of
// 14 against 9 takes 5 hit points; an equal roll is a miss. The hero's dice are rolled first.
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

// A stun costs the monster one strike, with no dice rolled and no line added.
void monsterstrike(GameState& s, RandomSource& rng, BattleEvents& events) {
  if (isset(s.stunned)) {
    s.stunned = kFalse;
    return;
  }
  double roll = rolldice(rng, s.monsterattack, 2, 1);
  // Difficulty scales the monster's roll before the hero's defense comes off it: 13 becomes 10 on
  // Easy and 15 on Hard.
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

// The hero loses his ordinary strike, but a pending double hit still gives him one. Its flag is
// cleared here, so exchangeinto doesn't strike again for it.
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
  // Half the monster's attack plus defense is the gold and also part of the experience. With 9, 6
  // and 20 maximum hit points, gold is 7 and experience 6 + 7 = 13.
  const int16 gain = toInt16(Int(add16(s.monsterattack, s.monsterdefense) / 2.0));
  s.monsterexp = add16(static_cast<long long>(Int(s.monstermaxhp / 3.0)), gain);
  s.nextlevel = sub16(s.nextlevel, s.monsterexp);
  s.experience = add16(s.experience, s.monsterexp);
  s.gold = add16(s.gold, gain);
  // The order matters: the gold line reads on from the experience line.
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
  // The second strike comes before the death check, so it is rolled even when the first has
  // already killed.
  if (isset(s.doublehit)) {
    s.doublehit = kFalse;
    herostrike(s, rng, out.events);
  }
  out.scroll = true;
  // A killed monster doesn't strike back.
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

// One six-sided die decides: an even roll gets away, an odd one fails. After a win the flight
// succeeds whatever the roll, as another exchange with the dead monster would pay its reward
// again.
BattleOutcome flee(GameState& s, RandomSource& rng, std::string_view monster, bool won) {
  BattleOutcome out;
  s.rundie = 6;
  const int16 roll = rolldice(rng, s.rundie, 1, 1);
  if (roll % 2 != 0 && !won) {
    out.events.add(K::FailedFlight);
    // Turns the exchange into the monster's free blow, through skipstrike.
    s.skipattack = kTrue;
    exchangeinto(s, rng, monster, out);
    return out;
  }
  s.berserkbonus = 0;
  out.fled = true;
  return out;
}

}  // namespace ef
