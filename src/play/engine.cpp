// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/engine.h"

#include <algorithm>

#include "character/backpack.h"
#include "character/heroname.h"
#include "combat/encounter.h"
#include "combat/warriorskills.h"
#include "core/catalog.h"
#include "save/savefile.h"
#include "town/guild.h"

namespace ef::play {

// Where a death happens: the map the hero was on when the action began (the refresh
// that finds him dead moves him off every map).
void Engine::begin() {
  startedin_ = state.location;
  startlevel_ = state.cavelevel;
}

// Only the newest result is kept in died_. No Death part is added and the place stays as it is:
// that is left to checkdeath, so an operation that calls this alone shows a death only in the
// Refreshed part.
void Engine::refresh(Outcome& out) {
  const StatusRefresh r = statusrefresh(state, rng_);
  died_ = r.died;
  out.parts.emplace_back(Refreshed{r});
}

// A move to the place already held adds no Moved part. Leaving the town by any route also closes
// its counter.
void Engine::moveto(Place p, Outcome& out) {
  if (p != place_) out.parts.emplace_back(Moved{p});
  place_ = p;
  if (p != Place::Town) counter_ = Counter::None;
}

// Clearing keeps the vector's storage for reuse. It also empties the outcome the previous
// operation returned by reference, so a caller who still needs that one must have copied it.
Outcome& Engine::fresh() {
  last_.parts.clear();
  last_.stepped = false;
  last_.kitchanged = false;
  last_.done = false;
  return last_;
}

// Raises the count at most once an operation, relying on fresh() to have lowered the flag: a step
// with two ListRefresh events adds 1, not 2.
void Engine::kitchanged(Outcome& out) {
  if (!out.kitchanged) ++kitchanges_;
  out.kitchanged = true;
}

// The guards call this before anything else is touched, so a refused operation changes only last_,
// whose three flags all read false.
const Outcome& Engine::refusal(Refusal why) {
  Outcome& out = fresh();
  out.parts.emplace_back(Refused{why});
  return out;
}

// Must come after the operation's refresh. Where none ran, died_ still holds what an earlier one
// found.
void Engine::checkdeath(Outcome& out, bool infight) {
  if (!died_) return;
  out.parts.emplace_back(Death{infight ? monster_ : std::string(), startedin_, startlevel_});
  moveto(Place::Died, out);
}

void Engine::beginfight(std::string_view name, std::optional<Ground> ground, Outcome& out) {
  // Set before the part is built from it. The won flag is lowered as well, or run() would hand
  // flee() the result of the previous fight.
  monster_ = name;
  fightwon_ = false;
  out.parts.emplace_back(FightStarted{monster_, ground});
  moveto(Place::Battle, out);
}

// A step's events in order, with what each asks of the engine done where it stands:
// a battle's monster is drawn before the events after it.
void Engine::steps(const Steps& list, Outcome& out) {
  for (const Event& e : list) {
    // The event goes out ahead of its effects: a Battle met on the map gives the event, then
    // FightStarted, then Moved to Battle.
    out.parts.emplace_back(e);
    switch (e.kind) {
      case Event::Kind::Battle: {
        const Encounter met = newencounter(state, rng_);
        beginfight(met.monster->name, met.ground, out);
        break;
      }
      case Event::Kind::DragonBattle:
        beginfight(kDragon, Ground::Lair, out);
        break;
      case Event::Kind::Refresh:
        refresh(out);
        break;
      case Event::Kind::Ask:
        // From here step, down, up and entertown are refused until answer() puts the place back on
        // the map.
        moveto(Place::Lair, out);
        break;
      case Event::Kind::ListRefresh:
        kitchanged(out);
        break;
      default:
        break;
    }
  }
  // One check for the whole list, so Death follows every other event's parts, and its monster is
  // empty because no fight was under way.
  checkdeath(out, false);
}

// The fight's lines and boxes, the status refresh after them, and how the fight
// stands.
void Engine::fight(const BattleOutcome& o, bool refreshes, Outcome& out) {
  for (const BattleEvent& e : o.events) out.parts.emplace_back(e);
  if (refreshes) refresh(out);
  // Raised here and never lowered, so a later exchange in the same fight still reports it won,
  // while the last field below tells of this exchange alone.
  if (o.monsterdied) fightwon_ = true;
  // Filled by position: the values must keep the order of FightState's fields, as two swapped
  // bools would still compile.
  out.parts.emplace_back(
      FightState{o.scroll, o.setbar, o.bar, fightwon_, o.fled, o.dragondied, o.monsterdied});
}

void Engine::setfight(std::string_view name, bool won) {
  // Unlike beginfight, this adds no part and leaves last_ alone; the place is set directly,
  // without a Moved.
  monster_ = name;
  fightwon_ = won;
  place_ = Place::Battle;
  counter_ = Counter::None;
}

// The maps and the tables as a game begins. The tables are emptied first: they are
// filled slot by slot, and a second build would otherwise add every row again.
void Engine::build() {
  state.location = Location::Entrance;
  state.items = {};
  state.monsters = {};
  initgame(state);
}

const Outcome& Engine::encounter() {
  Outcome& out = fresh();
  const Encounter met = newencounter(state, rng_);
  beginfight(met.monster->name, met.ground, out);
  return out;
}

const Outcome& Engine::start() {
  Outcome& out = fresh();
  build();
  moveto(Place::Entrance, out);
  return out;
}

const Outcome& Engine::newgame() {
  Outcome& out = fresh();
  kitchanged(out);
  build();
  tocreation(out);
  return out;
}

const Outcome& Engine::newhero() {
  Outcome& out = fresh();
  tocreation(out);
  return out;
}

// The game state is not touched; the old hero stays in it until keep() runs. Forgetting the roll
// makes keep() answer NoRoll until roll() is called, and lowering died_ stops the last hero's
// death from being reported for the next.
void Engine::tocreation(Outcome& out) {
  roll_.reset();
  monster_.clear();
  fightwon_ = false;
  died_ = false;
  moveto(Place::Creation, out);
}

const Outcome& Engine::roll() {
  if (place_ != Place::Creation) return refusal(Refusal::NotHere);
  // This is the generator every rule draws from, so reseeding it affects the later encounters and
  // fights too, not just the roll.
  rng_.seedFromClock();
  roll_ = rollhero(rng_);
  Outcome& out = fresh();
  out.parts.emplace_back(Rolled{*roll_});
  return out;
}

const Outcome& Engine::keep(std::string_view name) {
  if (place_ != Place::Creation) return refusal(Refusal::NotHere);
  if (!roll_) return refusal(Refusal::NoRoll);
  Outcome& out = fresh();
  kitchanged(out);
  startnewhero(state, heronamefrom(name), *roll_);
  refresh(out);
  moveto(Place::Town, out);
  return out;
}

const Outcome& Engine::recheck() {
  Outcome& out = fresh();
  refresh(out);
  return out;
}

const Outcome& Engine::leavetown() {
  if (place_ != Place::Town) return refusal(Refusal::NotHere);
  Outcome& out = fresh();
  // Qualified because the plain name would find this member function, not the rule; the same holds
  // for the other ef:: calls below.
  ef::leavetown(state);
  moveto(Place::Map, out);
  return out;
}

const Outcome& Engine::open(Counter c) {
  if (place_ != Place::Town) return refusal(Refusal::NotHere);
  Outcome& out = fresh();
  counter_ = c;
  return out;
}

const Outcome& Engine::buy(std::string_view item) {
  if (place_ != Place::Town) return refusal(Refusal::NotHere);
  Outcome& out = fresh();
  // Marked before the result is known, so a purchase that fails counts as a possible change too.
  kitchanged(out);
  const ef::Outcome o = buyitem(state, item);
  out.done = o.done;
  if (o.notice) out.parts.emplace_back(*o.notice);
  if (o.refresh) refresh(out);
  return out;
}

const Outcome& Engine::sell(std::string_view item) {
  if (place_ != Place::Town) return refusal(Refusal::NotHere);
  Outcome& out = fresh();
  kitchanged(out);
  const ef::Outcome o = sellitem(state, item);
  out.done = o.done;
  if (o.notice) out.parts.emplace_back(*o.notice);
  if (o.refresh) refresh(out);
  return out;
}

const Outcome& Engine::heal() {
  if (place_ != Place::Town) return refusal(Refusal::NotHere);
  Outcome& out = fresh();
  const ef::Outcome o = ef::heal(state);
  out.done = o.done;
  if (o.notice) out.parts.emplace_back(*o.notice);
  if (o.refresh) refresh(out);
  return out;
}

const Outcome& Engine::donate() {
  if (place_ != Place::Town) return refusal(Refusal::NotHere);
  Outcome& out = fresh();
  const Donation d = ef::donate(state, rng_);
  out.done = d.done;
  if (d.notice) out.parts.emplace_back(*d.notice);
  if (d.blessing) out.parts.emplace_back(Blessed{*d.blessing, d.amount});
  // Runs whether or not the donation was accepted, unlike buy, sell and heal, which refresh only
  // when the rule asks.
  refresh(out);
  return out;
}

const Outcome& Engine::train(Skill skill) {
  if (place_ != Place::Town) return refusal(Refusal::NotHere);
  Outcome& out = fresh();
  out.done = buyskill(state, skill);
  refresh(out);
  return out;
}

const Outcome& Engine::use(std::string_view item) {
  // The backpack offers only what it holds (useitem would put on a piece by its
  // name alone).
  if (std::find(state.backpack.begin(), state.backpack.end(), item) == state.backpack.end())
    return refusal(Refusal::NotCarried);
  Outcome& out = fresh();
  kitchanged(out);
  // The name is copied, so it stays good even if the caller's view points into the backpack slot
  // being changed.
  if (const auto message = ef::useitem(state, std::string(item))) out.parts.emplace_back(Said{*message});
  refresh(out);
  return out;
}

const Outcome& Engine::takeoff(int part) {
  const std::string* worn = bodypart(state, part);
  // An unknown body part (null) and a bare one get the same refusal, before the kit count moves.
  if (!worn || worn->empty()) return refusal(Refusal::NotCarried);
  Outcome& out = fresh();
  kitchanged(out);
  ef::takeoff(state, part);
  refresh(out);
  return out;
}

const Outcome& Engine::drop(int slot) {
  if (slot < 0 || slot >= kBackpackSlots) return refusal(Refusal::NotCarried);
  Outcome& out = fresh();
  kitchanged(out);
  // Dropping changes nothing the status panel shows: no refresh.
  dropitem(state, slot);
  return out;
}

const Outcome& Engine::step(Direction d) {
  if (place_ != Place::Map) return refusal(Refusal::NotHere);
  begin();
  Outcome& out = fresh();
  // Taken before walk() moves the hero in place: from 4,7 to 4,8 is a step, while a blocked move
  // leaves both equal and is none.
  const auto x = state.heropos[0];
  const auto y = state.heropos[1];
  const Steps list = walk(state, rng_, d);
  out.stepped = state.heropos[0] != x || state.heropos[1] != y;
  steps(list, out);
  return out;
}

const Outcome& Engine::down() {
  if (place_ != Place::Map) return refusal(Refusal::NotHere);
  begin();
  Outcome& out = fresh();
  const Steps list = godown(state, rng_);
  // On stairs the position is not compared; any event in the list counts as a step.
  out.stepped = !list.empty();
  steps(list, out);
  return out;
}

const Outcome& Engine::up() {
  if (place_ != Place::Map) return refusal(Refusal::NotHere);
  begin();
  Outcome& out = fresh();
  const Steps list = goup(state, rng_);
  out.stepped = !list.empty();
  steps(list, out);
  return out;
}

const Outcome& Engine::answer(bool enter) {
  if (place_ != Place::Lair) return refusal(Refusal::NotHere);
  begin();
  Outcome& out = fresh();
  // Back to the map first, since the events may start the dragon's fight: the other way round,
  // this move would take the hero out of the battle just begun.
  moveto(Place::Map, out);
  steps(answerlair(state, rng_, enter), out);
  return out;
}

const Outcome& Engine::entertown() {
  if (place_ != Place::Map) return refusal(Refusal::NotHere);
  Outcome& out = fresh();
  moveto(Place::Town, out);
  return out;
}

const Outcome& Engine::attack() {
  if (place_ != Place::Battle) return refusal(Refusal::NotHere);
  begin();
  Outcome& out = fresh();
  const BattleOutcome o = exchange(state, rng_, monster_);
  fight(o, true, out);
  // Ahead of the death check, so if both apply the place ends at Died.
  if (o.dragondied) moveto(Place::Won, out);
  checkdeath(out, true);
  return out;
}

const Outcome& Engine::run() {
  if (place_ != Place::Battle) return refusal(Refusal::NotHere);
  begin();
  Outcome& out = fresh();
  const BattleOutcome o = flee(state, rng_, monster_, fightwon_);
  fight(o, true, out);
  if (o.fled) {
    moveto(Place::Map, out);
  } else {
    // A failed flight stays in the battle unless the refresh inside fight() found the hero dead.
    checkdeath(out, true);
  }
  return out;
}

const Outcome& Engine::useskill(Skill skill) {
  if (place_ != Place::Battle) return refusal(Refusal::NotHere);
  begin();
  Outcome& out = fresh();
  const UseOutcome o = ef::useskill(state, rng_, skill);
  // The Use screen refreshes after every skill.
  fight(o.battle, true, out);
  out.parts.emplace_back(Used{o.item, o.acted, o.hideuse, o.removeline});
  if (o.battle.dragondied) moveto(Place::Won, out);
  checkdeath(out, true);
  return out;
}

const Outcome& Engine::useitem(std::string_view item) {
  if (place_ != Place::Battle) return refusal(Refusal::NotHere);
  begin();
  Outcome& out = fresh();
  kitchanged(out);
  const UseOutcome o = usebattleitem(state, item, monster_);
  // After an item, only when it acted.
  fight(o.battle, o.acted, out);
  out.parts.emplace_back(Used{o.item, o.acted, o.hideuse, o.removeline});
  if (o.battle.dragondied) moveto(Place::Won, out);
  checkdeath(out, true);
  return out;
}

const Outcome& Engine::save(const std::function<bool(std::string_view bytes)>& write) {
  Outcome& out = fresh();
  // The bytes are made before the refresh, so the file holds the state as it was. A failed write
  // gives an outcome with no parts, not a refusal. The callback must not start another operation,
  // which would empty this same outcome.
  if (write(writesave(state))) refresh(out);
  return out;
}

const Outcome& Engine::load(std::string_view bytes) {
  if (readsave(bytes, state) == SaveFormat::Unrecognised) return refusal(Refusal::Unreadable);
  Outcome& out = fresh();
  kitchanged(out);
  // A saved game is always taken up in the town.
  state.cavelevel = 0;
  monster_.clear();
  fightwon_ = false;
  moveto(Place::Town, out);
  // No checkdeath follows: a hero found dead on loading is seen in the Refreshed part, while the
  // place stays Town.
  refresh(out);
  return out;
}

}  // namespace ef::play
