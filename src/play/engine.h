// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The engine: the place the hero is in, and one operation for each thing a player
// does. An operation calls the rules, runs the status refresh, moves the place and
// returns what happened, in order; the windows, the simulator and the tests render
// that outcome or read it, and none of them repeats the rule calls.
//
// No Qt here: the engine is built with the rules only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "character/newhero.h"
#include "combat/battle.h"
#include "combat/encounter.h"
#include "combat/skills.h"
#include "core/gamestate.h"
#include "core/random.h"
#include "core/status.h"
#include "town/healer.h"
#include "town/trade.h"
#include "world/steps.h"

namespace ef::play {

// What the player faces. The town's counters (the blacksmith, the healer, the guild)
// and the backpack are opened over the town or the map: see Engine::counter.
enum class Place : std::uint8_t { Entrance, Creation, Town, Map, Battle, Lair, Won, Died };

// The town's counters a screen may stand open at.
enum class Counter : std::uint8_t { None, Blacksmith, Healer, Guild };

// ---------------------------------------------------------------------------------
// The parts of an outcome. The rules' own events (a step's Event, a fight's
// BattleEvent, a shop's Notice) come as they are; the rest are the engine's.

// The place changed; the screen of `to` is the one to show.
struct Moved {
  Place to;
  bool operator==(const Moved&) const = default;
};

// The status refresh ran: the status panel, the guild's points and the healer's price
// follow the state it left.
struct Refreshed {
  StatusRefresh status;
};

// A fight began with the monster of that name (its key; the dragon's is kDragon)
// on the ground the encounter met it on. Its dice are rolled already.
struct FightStarted {
  std::string monster;
  std::optional<Ground> ground;
};

// The end of one exchange, flight or use, as the battle screen shows it.
struct FightState {
  bool scroll = false;  // the move list is scrolled to its newest line
  bool setbar = false;  // the monster's bar is set to `bar` twips
  double bar = 0;
  bool won = false;      // the reward was paid: the Run button reads Leave
  bool fled = false;     // the fight is left for the map
  bool victory = false;  // the dragon died: the game is won
  bool killed = false;   // the monster died in this exchange, flight or use
};

// What the Use screen does after an item or a skill.
struct Used {
  std::string item;         // the bomb thrown, for its line
  bool acted = false;       // something was done
  bool hideuse = false;     // the Use screen closes
  bool removeline = false;  // the chosen item's line leaves the list
};

// The five rolled values of the creation screen.
struct Rolled {
  HeroRoll roll;
};

// A message the backpack shows (a potion refused, an unknown type).
struct Said {
  Wording text;
};

// A donation's blessing, after the healer's notice of it.
struct Blessed {
  Blessing blessing;
  int16 amount = 0;
};

// The hero died: in a fight with `monster`, or on the barbed wire when it is empty;
// `where` and `level` are the map he was on when the action began.
struct Death {
  std::string monster;
  Location where = Location::None;
  int16 level = 0;
};

// Why an operation did nothing at all.
enum class Refusal : std::uint8_t {
  NotHere,     // the place offers no such action
  NoRoll,      // Keep before the first roll: "Roll the dice first!"
  NotCarried,  // the backpack holds no such item
  Unreadable,  // the bytes are no saved game
};
struct Refused {
  Refusal why;
};

using Part = std::variant<Event, BattleEvent, Notice, Moved, Refreshed, FightStarted, FightState, Used,
                          Rolled, Said, Blessed, Death, Refused>;

// What one operation did, in the order it happened.
struct Outcome {
  std::vector<Part> parts;
  bool stepped = false;     // the hero took a step on a map (a door's level change is one)
  bool kitchanged = false;  // the backpack or what is worn may have changed: its lists follow
  bool done = false;        // a shop or the guild did what was asked: a ware or a point changed hands

  template <class T>
  const T* find() const {
    for (const Part& p : parts) {
      if (const T* t = std::get_if<T>(&p)) return t;
    }
    return nullptr;
  }
  template <class T>
  bool has() const {
    return find<T>() != nullptr;
  }
  bool refused() const { return has<Refused>(); }
};

// Every operation returns the outcome it leaves in the engine, valid until the next
// operation: a step allocates nothing once the first few have run.
class Engine {
 public:
  // An engine with a game of its own, as the simulator plays it.
  explicit Engine(RandomSource& rng) : state(own_), rng_(rng) {}
  // An engine acting on a game it does not own: the windows' one game.
  Engine(GameState& game, RandomSource& rng) : state(game), rng_(rng) {}
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

 private:
  GameState own_;  // the game of an engine made without one; unused otherwise

 public:
  // Everything a saved game holds, and the fight under way.
  GameState& state;

  Place place() const { return place_; }
  Counter counter() const { return counter_; }
  const std::string& monster() const { return monster_; }  // the monster fought
  bool fightwon() const { return fightwon_; }
  const Outcome& last() const { return last_; }  // what the last operation did
  // How many operations so far may have changed the backpack or what is worn: a
  // front end that keeps something worked out from them knows when to look again.
  unsigned long kitchanges() const { return kitchanges_; }

  // For a game put together by hand, as a test's fixture does: the hero is at `p`.
  void setplace(Place p) { place_ = p; }
  // For a fight set up by hand: the monster of that name (its dice rolled already)
  // is fought, and is dead already when `won`.
  void setfight(std::string_view name, bool won = false);
  // For a fight set up by hand as well: a monster met where the hero stands, drawn
  // and rolled as a step meets one, and fought at once.
  const Outcome& encounter();

  // The entrance and the creation screen.
  const Outcome& start();    // the program's start: the content built, the entrance
  const Outcome& newgame();  // the content built afresh, the creation screen
  // New Game from a File menu: the creation screen for another hero, on the maps and
  // tables as the last game left them; the last roll is forgotten.
  const Outcome& newhero();
  void setdifficulty(Difficulty d) { state.difficulty = d; }
  const Outcome& roll();
  bool rolled() const { return roll_.has_value(); }  // Keep has a roll to take
  const Outcome& keep(std::string_view name);        // the hero takes the last roll and is in the town

  // Nothing changes hands, but the status refresh runs all the same (a level still
  // owed is gained, a death found): a backpack row chosen, the backpack closed, the
  // blacksmith left, a Buy with nothing chosen.
  const Outcome& recheck();

  // The town.
  const Outcome& leavetown();                  // out through the gate onto the fields
  const Outcome& open(Counter c);              // at one of its counters, or back in its square with None
  const Outcome& buy(std::string_view item);   // at the blacksmith or the healer, by the item's shop
  const Outcome& sell(std::string_view item);  // to the blacksmith
  const Outcome& heal();
  const Outcome& donate();
  const Outcome& train(Skill skill);  // one skill point at the guild

  // The backpack, in the town or on a map.
  const Outcome& use(std::string_view item);  // wield, wear or drink what the backpack holds
  const Outcome& takeoff(int bodypart);
  const Outcome& drop(int slot);

  // The maps.
  const Outcome& step(Direction d);
  const Outcome& down();              // "Enter Mines" or "Down Stairs"
  const Outcome& up();                // "Exit Mines" or "Climb Up"
  const Outcome& answer(bool enter);  // the lair's question
  const Outcome& entertown();         // the gate's button

  // A fight.
  const Outcome& attack();
  const Outcome& run();  // a flight, or leaving a won fight
  const Outcome& useskill(Skill skill);
  const Outcome& useitem(std::string_view item);

  // The saved game: `write` is given the bytes and says whether they were written;
  // only a game written is followed by the status refresh. Reading them back puts
  // the hero in the town.
  const Outcome& save(const std::function<bool(std::string_view bytes)>& write);
  const Outcome& load(std::string_view bytes);

 private:
  void refresh(Outcome& out);
  void moveto(Place p, Outcome& out);
  void steps(const Steps& steps, Outcome& out);
  void fight(const BattleOutcome& o, bool refreshes, Outcome& out);
  void beginfight(std::string_view name, std::optional<Ground> ground, Outcome& out);
  void checkdeath(Outcome& out, bool infight);
  void tocreation(Outcome& out);  // no roll, no fight: the creation screen
  const Outcome& refusal(Refusal why);
  Outcome& fresh();  // the last outcome, emptied for the next operation
  void kitchanged(Outcome& out);
  void begin();
  void build();

  RandomSource& rng_;
  Place place_ = Place::Entrance;
  Counter counter_ = Counter::None;
  std::string monster_;
  bool fightwon_ = false;
  std::optional<HeroRoll> roll_;
  Outcome last_;
  unsigned long kitchanges_ = 0;
  bool died_ = false;  // the last status refresh found the hero dead
  Location startedin_ = Location::None;
  int16 startlevel_ = 0;
};

}  // namespace ef::play
