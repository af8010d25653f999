// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/play.h"

#include <algorithm>
#include <random>
#include <variant>

#include "core/catalog.h"
#include "sim/strategy.h"
#include "town/trade.h"

namespace ef::sim {

namespace {

// A game's own random source: the game's 24-bit draws from a generator of its own.
class GameRandom : public RandomSource {
 public:
  // Folds the 64-bit seed into the generator's 32 bits by combining both halves, so the upper half
  // counts too: 0x0000000100000003 gives 1 ^ 3 = 2.
  explicit GameRandom(std::uint64_t seed) : engine_(static_cast<std::uint32_t>(seed ^ (seed >> 32))) {}
  // Dropping 8 of 32 bits leaves 0 to 16777215, which a float holds exactly. Multiplied by 2^-24,
  // the result is at least 0 and stays below 1, with no rounding up to 1.
  float draw() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
  // Does nothing, so a request to seed from the clock cannot make a game differ from its replay.
  void seedFromClock() override {}

 private:
  std::mt19937 engine_;
};

// The SplitMix64 step: it spreads neighbouring inputs far apart and maps no two inputs to the same
// output. The unsigned arithmetic wraps on purpose.
std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

std::string where(Location location, int16 level) {
  if (location == Location::Caves) return "mines " + std::to_string(level);
  return std::string(locationname(location));
}

}  // namespace

// Maps each kind to one engine call. Only the fields which that kind uses are read: the item for
// Buy, Sell, Wear and UseItem, the skill for Train and Skill, the direction for Move.
const play::Outcome& perform(play::Engine& engine, const Action& a) {
  using Kind = Action::Kind;
  switch (a.kind) {
    case Kind::Buy:
      return engine.buy(a.item);
    case Kind::Sell:
      return engine.sell(a.item);
    case Kind::Wear:
      return engine.use(a.item);
    case Kind::Heal:
      return engine.heal();
    case Kind::Donate:
      return engine.donate();
    case Kind::Train:
      return engine.train(a.skill);
    case Kind::LeaveTown:
      return engine.leavetown();
    case Kind::EnterTown:
      return engine.entertown();
    case Kind::Move:
      return engine.step(a.direction);
    case Kind::Caves:
      return engine.down();
    case Kind::ExitCaves:
      return engine.up();
    case Kind::EnterLair:
    case Kind::AvoidLair:
      // Both answers to the lair's question share this call: true enters, false stays out.
      return engine.answer(a.kind == Kind::EnterLair);
    case Kind::Attack:
      return engine.attack();
    case Kind::Run:
      return engine.run();
    case Kind::Skill:
      return engine.useskill(a.skill);
    case Kind::UseItem:
      return engine.useitem(a.item);
  }
  return engine.last();
}

// Takes the engine through the creation of a hero, so the game is ready for apply(). The
// difficulty is cast as it is and must be a valid Difficulty value.
SimulatedGame::SimulatedGame(RandomSource& rng, int difficulty, const std::string& name) : engine(rng) {
  engine.newgame();
  engine.setdifficulty(static_cast<Difficulty>(difficulty));
  engine.roll();
  engine.keep(name);
}

// Performs one action and updates `result` by comparing the state before and after it and by
// scanning the outcome's parts.
const play::Outcome& SimulatedGame::apply(const Action& a) {
  const GameState& s = state;
  // A copy, because `s` is a reference and shows the new amount once the action is done.
  const int16 goldbefore = s.gold;
  // Settled before the action, which may change the place. Run also leaves a fight already won,
  // and that is no flight.
  const bool fleeing = a.kind == Action::Kind::Run && engine.place() == Place::Battle && !engine.fightwon();
  const play::Outcome& out = perform(engine, a);
  // One pass over what happened; an action refused did nothing to count.
  int battles = 0;
  bool won = false;
  const play::Death* death = nullptr;
  for (const play::Part& p : out.parts) {
    // Leaves before any counter is touched, so a refused action adds no step, spending or flight.
    if (std::holds_alternative<play::Refused>(p)) {
      result.herolevel = s.level;
      return out;
    }
    if (std::holds_alternative<play::FightStarted>(p)) ++battles;
    if (const auto* m = std::get_if<play::Moved>(&p); m && m->to == Place::Won) won = true;
    if (const auto* d = std::get_if<play::Death>(&p)) death = d;
  }

  const auto spend = [&](Shop shop, int gold) { result.goldspent[static_cast<std::size_t>(shop)] += gold; };
  switch (a.kind) {
    case Action::Kind::Buy:
    case Action::Kind::Sell:
      // Only a drop in gold counts: from 50 to 30 adds 20, while a sale that brings money in adds
      // nothing. The item's type decides which shop gets the amount.
      if (s.gold < goldbefore) {
        spend(healertype(itemtype(s, itemindex(s, a.item))) ? Shop::Healer : Shop::Blacksmith,
              goldbefore - s.gold);
      }
      break;
    case Action::Kind::Heal:
      spend(Shop::Healer, goldbefore - s.gold);
      break;
    case Action::Kind::Donate:
      // Clamped, so a donation that leaves the hero with more gold than before counts as 0 and not
      // as negative spending.
      spend(Shop::Healer, std::max(0, goldbefore - s.gold));
      break;
    default:
      break;
  }
  if (fleeing) {
    // Every attempt counts here, and a failed one in failedflights as well, so the second is a
    // part of the first.
    ++result.flights;
    if (!out.find<play::FightState>()->fled) ++result.failedflights;
  }
  if (out.stepped) ++result.steps;
  result.battles += battles;
  if (won) result.ending = Ending::Won;
  // Comes after the check for a win, so a death in the same outcome decides the ending.
  if (death) {
    result.ending = Ending::Died;
    result.deathplace = where(death->where, death->level);
    result.deathmonster = death->monster.empty() ? "(barbed wire)" : death->monster;
  }
  // A running maximum: climbing back up or leaving the mines, which counts as 0, does not lower
  // it.
  result.deepest = std::max<int>(result.deepest, s.location == Location::Caves ? s.cavelevel : 0);
  result.herolevel = s.level;
  return out;
}

// Depends on nothing but its arguments, so a single game can be replayed without playing those
// before it. Difficulty and strategy sit in separate bits: 2 and 1 give 0x0201000000000000, which
// is mixed with the run's seed before the index joins in.
std::uint64_t gameseed(std::uint64_t runseed, int difficulty, int strategy, long index) {
  return splitmix(splitmix(splitmix(runseed) ^ static_cast<std::uint64_t>(difficulty) << 56 ^
                           static_cast<std::uint64_t>(strategy) << 48) ^
                  static_cast<std::uint64_t>(index));
}

GameResult playgame(const Strategy& strategy, int difficulty, std::uint64_t seed, long maxsteps,
                    std::ostream* trace) {
  // Declared before the game, whose engine is built on it, so that it is destroyed after it.
  GameRandom rng(seed);
  SimulatedGame game(rng, difficulty);
  const std::unique_ptr<Player> player = strategy.start();
  // A game that stops moving on the map still ends: every action counts toward the
  // limit as well, at a lower rate.
  long actions = 0;
  // With the default limit of 1000000 steps, a game may take up to 20 million actions. Reaching
  // either limit leaves the ending as neither won nor died.
  while (game.engine.place() != Place::Won && game.engine.place() != Place::Died &&
         game.result.steps < maxsteps && actions < 20 * maxsteps) {
    const Action a = player->next(game.engine);
    game.apply(a);
    ++actions;
    // Printed after the action, so each line shows the state it led to; numbering starts at 1.
    if (trace) {
      const GameState& s = game.state;
      *trace << actions << ": " << describe(a) << "  -> " << where(s.location, s.cavelevel) << " ("
             << s.heropos[0] << "," << s.heropos[1] << ") hp " << s.hp << "/" << s.maxhp << " ep " << s.ep
             << " gold " << s.gold << " level " << s.level
             << (game.engine.place() == Place::Battle
                     ? " fighting " + game.engine.monster() + " (" + std::to_string(s.monsterhp) + " hp)"
                     : std::string())
             << "\n";
    }
  }
  return game.result;
}

}  // namespace ef::sim
