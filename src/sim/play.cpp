// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/play.h"

#include <algorithm>
#include <random>

#include "character/backpack.h"
#include "character/newhero.h"
#include "combat/battle.h"
#include "combat/encounter.h"
#include "core/catalog.h"
#include "core/status.h"
#include "sim/strategy.h"
#include "town/healer.h"
#include "town/trade.h"
#include "world/map.h"

namespace ef::sim {

namespace {

// A game's own random source: the game's 24-bit draws from a generator of its own.
class GameRandom : public RandomSource {
 public:
  explicit GameRandom(std::uint64_t seed) : engine_(static_cast<std::uint32_t>(seed ^ (seed >> 32))) {}
  float draw() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
  void seedFromClock() override {}

 private:
  std::mt19937 engine_;
};

std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

const char* kindname(Action::Kind k) {
  switch (k) {
    case Action::Kind::Buy:
      return "buy";
    case Action::Kind::Sell:
      return "sell";
    case Action::Kind::Wear:
      return "wear";
    case Action::Kind::Heal:
      return "heal";
    case Action::Kind::Donate:
      return "donate";
    case Action::Kind::Train:
      return "train";
    case Action::Kind::LeaveTown:
      return "leave town";
    case Action::Kind::EnterTown:
      return "enter town";
    case Action::Kind::Move:
      return "move";
    case Action::Kind::Caves:
      return "mines door or stairs down";
    case Action::Kind::ExitCaves:
      return "exit mines or climb up";
    case Action::Kind::EnterLair:
      return "enter the lair";
    case Action::Kind::AvoidLair:
      return "leave the lair alone";
    case Action::Kind::Attack:
      return "attack";
    case Action::Kind::Run:
      return "run";
    case Action::Kind::Skill:
      return "skill";
    case Action::Kind::UseItem:
      return "use";
  }
  return "?";
}

const char* const kDirections[] = {"north", "east", "south", "west"};

std::string where(const GameState& s) {
  if (s.location == Location::Caves) return "mines " + std::to_string(s.cavelevel);
  return std::string(locationname(s.location));
}

}  // namespace

std::string describe(const Action& a) {
  // Appended piece by piece: no temporaries to concatenate.
  std::string text = kindname(a.kind);
  const auto add = [&text](std::string_view word) {
    text += ' ';
    text += word;
  };
  if (!a.item.empty()) add(a.item);
  if (a.kind == Action::Kind::Move) add(kDirections[static_cast<int>(a.direction)]);
  if (a.skill != ef::Skill::None) add(skillrow(a.skill).name);
  return text;
}

HeadlessGame::HeadlessGame(RandomSource& rng, int difficulty, const std::string& name) : rng_(rng) {
  state.location = Location::Entrance;
  initgame(state);
  state.difficulty = static_cast<Difficulty>(difficulty);
  startnewhero(state, name, rollhero(rng_));
  refresh();
}

// The status refresh, as every handler of the windows ends.
void HeadlessGame::refresh() { died_ = statusrefresh(state, rng_).died; }

void HeadlessGame::checkdeath(const std::string& cause) {
  if (!died_) return;
  place = Place::Died;
  result.ending = Ending::Died;
  result.deathplace = lastplace_;
  result.deathmonster = cause;
}

void HeadlessGame::beginfight(std::string_view name) {
  monster = name;
  fightwon = false;
  place = Place::Battle;
  ++result.battles;
}

void HeadlessGame::applysteps(const Steps& steps) {
  for (const Event& e : steps) {
    switch (e.kind) {
      case Event::Kind::Battle:
        beginfight(newencounter(state, rng_).monster->name);
        break;
      case Event::Kind::DragonBattle:
        beginfight(kDragon);
        break;
      case Event::Kind::Refresh:
        refresh();
        break;
      case Event::Kind::Ask:
        place = Place::Lair;
        break;
      default:
        break;
    }
  }
  result.deepest = std::max<int>(result.deepest, state.location == Location::Caves ? state.cavelevel : 0);
  checkdeath("(barbed wire)");
}

void HeadlessGame::afterfight() { checkdeath(monster); }

void HeadlessGame::apply(const Action& a) {
  GameState& s = state;
  // Where a death happens: the map the hero was on when the action began (the
  // refresh that finds him dead moves him off every map).
  lastplace_ = where(s);
  const int16 goldbefore = s.gold;
  switch (a.kind) {
    case Action::Kind::Buy:
    case Action::Kind::Sell: {
      const ef::Outcome o = a.kind == Action::Kind::Buy ? buyitem(s, a.item) : sellitem(s, a.item);
      if (o.refresh) refresh();
      const bool healer = healertype(itemtype(s, itemindex(s, a.item)));
      if (s.gold < goldbefore) {
        result.goldspent[static_cast<std::size_t>(healer ? Shop::Healer : Shop::Blacksmith)] +=
            goldbefore - s.gold;
      }
      break;
    }
    case Action::Kind::Wear:
      // The backpack screen offers only what the backpack holds (useitem would put
      // on a piece by its name alone).
      if (std::find(s.backpack.begin(), s.backpack.end(), a.item) == s.backpack.end()) break;
      useitem(s, a.item);
      refresh();
      break;
    case Action::Kind::Heal:
      if (heal(s).refresh) refresh();
      result.goldspent[static_cast<std::size_t>(Shop::Healer)] += goldbefore - s.gold;
      break;
    case Action::Kind::Donate:
      donate(s, rng_);
      refresh();
      result.goldspent[static_cast<std::size_t>(Shop::Healer)] += std::max(0, goldbefore - s.gold);
      break;
    case Action::Kind::Train:
      buyskill(s, a.skill);
      refresh();
      break;
    case Action::Kind::LeaveTown:
      leavetown(s);
      place = Place::Map;
      break;
    case Action::Kind::EnterTown:
      place = Place::Town;
      break;
    case Action::Kind::Move: {
      const int16 x = s.heropos[0];
      const int16 y = s.heropos[1];
      const Steps steps = walk(s, rng_, a.direction);
      if (s.heropos[0] != x || s.heropos[1] != y) ++result.steps;
      applysteps(steps);
      break;
    }
    case Action::Kind::Caves:
    case Action::Kind::ExitCaves: {
      const Steps steps = a.kind == Action::Kind::Caves ? cavesbutton(s, rng_) : exitcbutton(s, rng_);
      if (!steps.empty()) ++result.steps;
      applysteps(steps);
      break;
    }
    case Action::Kind::EnterLair:
    case Action::Kind::AvoidLair:
      place = Place::Map;
      applysteps(answerlair(s, rng_, a.kind == Action::Kind::EnterLair));
      break;
    case Action::Kind::Attack: {
      const BattleOutcome o = exchange(s, rng_, monster);
      refresh();
      if (o.monsterdied) fightwon = true;
      if (o.dragondied) {
        place = Place::Won;
        result.ending = Ending::Won;
      }
      afterfight();
      break;
    }
    case Action::Kind::Run: {
      const BattleOutcome o = flee(s, rng_, monster, fightwon);
      if (!fightwon) {
        ++result.flights;
        if (!o.fled) ++result.failedflights;
      }
      refresh();
      if (o.fled) {
        place = Place::Map;
      } else {
        afterfight();
      }
      break;
    }
    case Action::Kind::Skill:
    case Action::Kind::UseItem: {
      const UseOutcome o =
          a.kind == Action::Kind::Skill ? useskill(s, rng_, a.skill) : usebattleitem(s, a.item, monster);
      // The Use screen refreshes after every skill, but after an item only when it acted.
      if (a.kind == Action::Kind::Skill || o.acted) refresh();
      if (o.battle.monsterdied) fightwon = true;
      if (o.battle.dragondied) {
        place = Place::Won;
        result.ending = Ending::Won;
      }
      afterfight();
      break;
    }
  }
  result.herolevel = s.level;
}

std::uint64_t gameseed(std::uint64_t runseed, int difficulty, int strategy, long index) {
  return splitmix(splitmix(splitmix(runseed) ^ static_cast<std::uint64_t>(difficulty) << 56 ^
                           static_cast<std::uint64_t>(strategy) << 48) ^
                  static_cast<std::uint64_t>(index));
}

GameResult playgame(const Strategy& strategy, int difficulty, std::uint64_t seed, long maxsteps,
                    std::ostream* trace) {
  GameRandom rng(seed);
  HeadlessGame game(rng, difficulty);
  const std::unique_ptr<Player> player = strategy.start();
  // A game that stops moving on the map still ends: every action counts toward the
  // limit as well, at a lower rate.
  long actions = 0;
  while (game.place != Place::Won && game.place != Place::Died && game.result.steps < maxsteps &&
         actions < 20 * maxsteps) {
    const Action a = player->next(game);
    game.apply(a);
    ++actions;
    if (trace) {
      const GameState& s = game.state;
      *trace << actions << ": " << describe(a) << "  -> " << where(s) << " (" << s.heropos[0] << ","
             << s.heropos[1] << ") hp " << s.hp << "/" << s.maxhp << " ep " << s.ep << " gold " << s.gold
             << " level " << s.level
             << (game.place == Place::Battle
                     ? " fighting " + game.monster + " (" + std::to_string(s.monsterhp) + " hp)"
                     : std::string())
             << "\n";
    }
  }
  return game.result;
}

}  // namespace ef::sim
