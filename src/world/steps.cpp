// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/steps.h"

#include <array>
#include <iterator>

#include "core/dice.h"
#include "core/itemnames.h"
#include "core/status.h"
#include "world/map.h"

namespace ef {

namespace {

// Turns the hero's moves into state changes and an ordered list of events. walk moves him and
// calls fieldstep, which hands over to cavestep in the mines; godown and goup set the new place
// first, put him on its door marker and then run the same step. A step hides the ways on,
// regenerates, acts on the tile under him and closes with endstep. The lair tile leaves before
// endstep, and answerlair adds it once the player has chosen. Events carry only Words values,
// which caption and messagebox look up in kWords.
constexpr const char* kContext = "ef::steps";

struct Text {
  const char* text;
  const char* title = "";  // empty: the application title
  bool yesno = false;
};

// The words of the fields and the mines, in the order of Words up to the ways on,
// which the map window names. A message's number (the damage, the gold found) is the
// %n it counts.
constexpr Text kWords[] = {
    {""},
    {QT_TRANSLATE_NOOP("ef::steps", "Caves")},
    {QT_TRANSLATE_NOOP("ef::steps", "Fields")},
    {QT_TRANSLATE_N_NOOP("ef::steps", "You trip on barbed wire, the scratches incur %n damage"),
     QT_TRANSLATE_NOOP("ef::steps", "Ouch!")},
    {QT_TRANSLATE_NOOP("ef::steps", "You trip on barbed wire, but your armor protects you from any damage!"),
     QT_TRANSLATE_NOOP("ef::steps", "Ouch!")},
    {QT_TRANSLATE_NOOP("ef::steps",
                       "You find something,but you have no room in you backpack. Come back later.")},
    {QT_TRANSLATE_NOOP("ef::steps", "You find a key and store it in your backpack"),
     QT_TRANSLATE_NOOP("ef::steps", "Found at Last")},
    {QT_TRANSLATE_N_NOOP("ef::steps", "You found %n pieces of gold!")},
    {QT_TRANSLATE_NOOP("ef::steps",
                       "You spy a sign,\"Do not enter, monsters ahead,\"a huge door blocks your entry, "
                       "there's a key hole, maybe there is a key somewhere?"),
     QT_TRANSLATE_NOOP("ef::steps", "Keep looking in the fields")},
    {QT_TRANSLATE_NOOP("ef::steps", "You find a treasure box, it contained 50 gold."),
     QT_TRANSLATE_NOOP("ef::steps", "WOOT!")},
    {QT_TRANSLATE_NOOP("ef::steps", "This is obviously the home of a dragon. Enter?"),
     QT_TRANSLATE_NOOP("ef::steps", "Danger"), true},
};
// Words values index kWords directly, so a row missing in the middle would shift every later text.
// Only the count is checked here; the order has to be kept by hand.
static_assert(std::size(kWords) == static_cast<std::size_t>(Words::LairQuestion) + 1, "a row for every word");
// A location without a map, before the program ends; its name fills %1.
constexpr const char* kBadLocation = QT_TRANSLATE_NOOP("ef::steps", "Bad location of %1 found.");

// EnterMines and the words after it have no row and fall back to row 0, the empty text.
const Text& words(Words w) {
  const auto i = static_cast<std::size_t>(w);
  return i < std::size(kWords) ? kWords[i] : kWords[0];
}

void hide(Steps& out, Feature f) { out.add({Event::Kind::Hide, f}); }
void show(Steps& out, Feature f) { out.add({Event::Kind::Show, f}); }
// Place only fills the feature slot here; messagebox reads just the words, and the number where
// one is counted.
void message(Steps& out, Words w, int16 number = 0) {
  out.add({Event::Kind::Message, Feature::Place, w, number});
}
void recaption(Steps& out, Feature f, Words w) { out.add({Event::Kind::Caption, f, w}); }

// The refresh, and the redraw while the hero lives (the refresh never raises him).
void endstep(const GameState& s, Steps& out) {
  out.add({Event::Kind::Refresh});
  if (s.hp > 0) {
    out.add({Event::Kind::Redraw});
  } else {
    // A dead hero gets the Refresh but no Redraw; callers read this flag instead.
    out.died = true;
  }
}

void barbedwire(GameState& s, Steps& out) {
  const int16 damage = wiredamage(showndefense(s));
  if (damage == 0) {
    message(out, Words::WireHarmless);
    return;
  }
  message(out, Words::WireHurts, damage);
  s.hp = sub16(s.hp, damage);
}

// One draw: a battle below 10, 10 to 14 pieces of gold, else nothing.
void randomevent(GameState& s, RandomSource& rng, Steps& out) {
  // One draw both picks the event and sets the amount: 0.125 gives 12, which is 12 pieces of gold.
  const int r = static_cast<int>(Int(static_cast<double>(rng.draw()) * 100));
  if (r < 10) {
    out.add({Event::Kind::Battle});
  } else if (r < 15) {
    message(out, Words::Gold, static_cast<int16>(r));
    s.gold = add16(s.gold, r);
  }
}

}  // namespace

Wording caption(Words w) { return {kContext, words(w).text}; }

MessageBox messagebox(const Event& e) {
  const Text& t = words(e.words);
  MessageBox box{{kContext, t.text}, {kContext, t.title}, t.yesno};
  // Only these two texts contain a %n, so only they are given a number to count.
  if (e.words == Words::WireHurts || e.words == Words::Gold) box.text.counting(e.number);
  return box;
}

// Declared in map.h, where the BadLocation exception takes its English text from it.
Wording badlocation(Location location) {
  return Wording(kContext, kBadLocation).with(Fill::Text, std::string(locationname(location)));
}

void regenerate(GameState& s) {
  s.regencounter = add16(s.regencounter, 1);
  // The test is for exactly 5, so the counter has to stay below 5 between calls; the reset at the
  // end sees to that.
  if (s.regencounter != 5) return;
  // Integer division: at level 6 this gives 2 + 1 = 3 energy, and the line for hit points 3 + 2 =
  // 5.
  s.ep = add16(s.ep, 2 + s.level / 5);
  if (s.ep > s.maxep) s.ep = s.maxep;
  s.hp = add16(s.hp, 3 + s.level / 3);
  if (s.hp > s.maxhp) s.hp = s.maxhp;
  s.regencounter = 0;
}

int16 wiredamage(int16 showndefense) {
  // Each point of shown defense takes 0.2 off a base of 5: at 10 the damage is 3, at 25 it is 0.
  const double d = nearest(5 - showndefense * 2 * 0.02 * 5);
  // Beyond 25 the result is negative, and subtracting it would heal the hero.
  if (d < 1) return 0;
  return toInt16(d);
}

void fieldstep(GameState& s, RandomSource& rng, Steps& out) {
  if (incaves(s)) {
    cavestep(s, rng, out);
    return;
  }
  // Close whatever the last square opened, so that only what this one shows stays on.
  hide(out, Feature::WayUp);
  hide(out, Feature::WayDown);
  hide(out, Feature::MinesDoor);
  hide(out, Feature::TownGate);
  // Healing comes before the tile acts, so a fifth step may raise the hero just before the wire
  // hurts him.
  regenerate(s);
  switch (tileat(s, 0, 0)) {
    case kWayUp:
      show(out, Feature::TownGate);
      hide(out, Feature::WayDown);
      hide(out, Feature::MinesDoor);
      break;
    case kWayDown:
      show(out, Feature::WayDown);
      show(out, Feature::MinesDoor);
      break;
    case kHazard:
      barbedwire(s, out);
      break;
    case kQuest:
      // With the Key already carried this square stays silent and draws no random event, but
      // endstep still runs.
      if (findinbackpack(s, kKey) != -1) break;
      if (const int16 free = findinbackpack(s, ""); free == -1) {
        // Nothing is lost: the Key stays where it lies for a later visit.
        message(out, Words::KeyNoRoom);
      } else {
        s.backpack[static_cast<std::size_t>(free)] = kKey;
        message(out, Words::KeyFound);
        out.add({Event::Kind::ListRefresh});
      }
      break;
    default:
      randomevent(s, rng, out);
      break;
  }
  endstep(s, out);
}

void cavestep(GameState& s, RandomSource& rng, Steps& out) {
  hide(out, Feature::WayDown);
  hide(out, Feature::WayUp);
  hide(out, Feature::MinesDoor);
  regenerate(s);
  switch (tileat(s, 0, 0)) {
    case kWayUp:
      // From level 1 the way up leaves the mines; from deeper levels it climbs one level.
      recaption(out, Feature::WayUp, s.cavelevel < 2 ? Words::ExitMines : Words::ClimbUp);
      show(out, Feature::WayUp);
      break;
    case kWayDown:
      recaption(out, Feature::WayDown, Words::DownStairs);
      show(out, Feature::WayDown);
      break;
    case kHazard:
      // One flag serves all levels: once it is set, no treasure square pays again.
      if (s.treasuretaken != kFalse) break;
      message(out, Words::Treasure);
      s.treasuretaken = kTrue;
      s.gold = add16(s.gold, 50);
      break;
    case kQuest:
      // The step goes on with the answer (answerlair).
      out.add({Event::Kind::Ask, Feature::Place, Words::LairQuestion});
      // Returns without endstep, so the refresh and the redraw wait for answerlair.
      return;
    default:
      randomevent(s, rng, out);
      break;
  }
  endstep(s, out);
}

Steps answerlair(GameState& s, RandomSource& rng, bool enter) {
  Steps out;
  if (enter) {
    // Roll before the event is added: whoever handles DragonBattle expects the monster's values in
    // the state.
    dragondice(s, rng);
    out.add({Event::Kind::DragonBattle});
  }
  endstep(s, out);
  return out;
}

// The order of the rolls is part of the behavior, since each one takes its draws from the shared
// source.
void dragondice(GameState& s, RandomSource& rng) {
  s.monsterhp = rolldice(rng, 2, 70, 1);
  s.monsterattack = rolldice(rng, 4, 5, 1);
  s.monsterdefense = rolldice(rng, 5, 6, 1);
  s.monstermaxhp = s.monsterhp;
}

Steps godown(GameState& s, RandomSource& rng) {
  Steps out;
  if (!incaves(s)) {
    // A locked door costs nothing: no move, no regeneration, only the message.
    if (findinbackpack(s, kKey) == -1) {
      message(out, Words::DoorLocked);
      return out;
    }
    s.location = Location::Caves;
    recaption(out, Feature::Place, Words::Caves);
    s.cavelevel = 1;
  } else {
    s.cavelevel = add16(s.cavelevel, 1);
  }
  // Location and level must already be the new ones, because placehero searches the current map.
  // Going down, he arrives on that level's way up.
  placehero(s, '2');
  cavestep(s, rng, out);
  if (s.hp > 0) out.add({Event::Kind::Redraw});
  return out;
}

Steps goup(GameState& s, RandomSource& rng) {
  Steps out;
  if (s.cavelevel == 1) {
    s.cavelevel = 0;
    recaption(out, Feature::Place, Words::Fields);
    // In the mines this way may have been captioned as stairs, so its name is set back for the
    // fields.
    recaption(out, Feature::WayDown, Words::EnterMines);
    s.location = Location::Fields;
    // The location is set first, so this finds the mines entrance in the fields and not a stair on
    // the level he left.
    placehero(s, '3');
    fieldstep(s, rng, out);
  } else {
    s.cavelevel = sub16(s.cavelevel, 1);
    placehero(s, '3');
    cavestep(s, rng, out);
  }
  if (s.hp > 0) out.add({Event::Kind::Redraw});
  return out;
}

Steps walk(GameState& s, RandomSource& rng, Direction d) {
  // Rows follow Direction: north, east, south, west. Rows of the map grow southward, so north is
  // -1.
  static constexpr std::array<std::array<int16, 2>, 4> kOffsets = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  const auto [dx, dy] = kOffsets[static_cast<std::size_t>(d)];
  Steps out;
  // Bumping into a wall returns an empty list and does not count toward regeneration.
  if (tileat(s, dx, dy) == kWall) return out;
  s.heropos[0] = add16(s.heropos[0], dx);
  s.heropos[1] = add16(s.heropos[1], dy);
  fieldstep(s, rng, out);
  return out;
}

void leavetown(GameState& s) {
  // Set before placehero, which would otherwise search the wrong map. No step is run here, so the
  // gate square itself triggers nothing.
  s.location = Location::Fields;
  placehero(s, '2');
}

}  // namespace ef
