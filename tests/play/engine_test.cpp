// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's operations without any window: what each does to the state and the
// place, and what its outcome tells a front end, in order.

#include "play/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "combat/encounter.h"
#include "core/wording.h"
#include "save/savefile.h"

namespace ef::play {
namespace {

// Every draw the same, as the test sets it: 0.05 meets a monster on open ground and
// fails a flight, 0.125 finds 12 pieces of gold, 0.5 meets nothing and flees.
class Steady : public RandomSource {
 public:
  float draw() override { return value; }
  void seedFromClock() override {}
  float value = 0.5f;
};

// The kinds of the parts, in order, to compare with what a case expects.
enum class P {
  Event,
  Line,
  Notice,
  Moved,
  Refreshed,
  Fight,
  State,
  Used,
  Rolled,
  Said,
  Blessed,
  Death,
  Refused
};
std::vector<P> kinds(const Outcome& o) {
  std::vector<P> k;
  for (const Part& p : o.parts) k.push_back(static_cast<P>(p.index()));
  return k;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine.newgame();
    engine.setdifficulty(Difficulty::Normal);
    engine.roll();
    engine.keep("Hero");
    s.maxhp = s.hp = 500;
  }
  // On the fields, on open ground with open ground north and south of it.
  void onthefields() {
    engine.leavetown();
    s.heropos = {4, 3};
  }
  void fighting(float draw = 0.05f) {
    onthefields();
    rng.value = draw;
    engine.step(Direction::North);
    ASSERT_EQ(engine.place(), Place::Battle);
    rng.value = 0.5f;
  }
  Steady rng;
  Engine engine{rng};
  GameState& s = engine.state;
};

TEST_F(EngineTest, AStepTellsWhatItMetInOrder) {
  const struct {
    float draw;
    Place place;
    int gold;  // found
    bool fight;
  } cases[] = {
      {0.5f, Place::Map, 0, false},
      {0.125f, Place::Map, 12, false},
      {0.05f, Place::Battle, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    engine.setplace(Place::Town);
    onthefields();
    s.gold = 0;
    rng.value = c.draw;
    const Outcome& o = engine.step(Direction::North);
    EXPECT_TRUE(o.stepped);
    EXPECT_EQ(s.heropos[1], 2);
    EXPECT_EQ(engine.place(), c.place);
    EXPECT_EQ(s.gold, c.gold);
    if (c.gold) {
      const Event* message = nullptr;
      for (const Part& p : o.parts) {
        const auto* e = std::get_if<Event>(&p);
        if (e && e->kind == Event::Kind::Message) message = e;
      }
      ASSERT_TRUE(message);
      EXPECT_EQ(english(messagebox(*message).text), "You found 12 pieces of gold!");
    }
    if (c.fight) {
      // The monster is drawn where the step's battle stands, and the battle screen
      // comes after it.
      const std::vector<P> k = kinds(o);
      const auto started = std::find(k.begin(), k.end(), P::Fight);
      ASSERT_NE(started, k.end());
      ASSERT_NE(started + 1, k.end());
      EXPECT_EQ(*(started + 1), P::Moved);
      EXPECT_EQ(o.find<FightStarted>()->monster, engine.monster());
      EXPECT_FALSE(engine.monster().empty());
    } else {
      EXPECT_FALSE(o.has<Moved>());
    }
  }
}

TEST_F(EngineTest, AFightWonIsLeftForTheMap) {
  fighting();
  s.monsterhp = 1;
  s.attack = 300;
  const int16 gold = s.gold;
  const Outcome& won = engine.attack();
  EXPECT_EQ(engine.place(), Place::Battle);
  EXPECT_TRUE(engine.fightwon());
  EXPECT_GT(s.gold, gold);
  // The lines, the refresh after them, and the fight's state last.
  const std::vector<P> k = kinds(won);
  ASSERT_GE(k.size(), 3u);
  EXPECT_EQ(k.front(), P::Line);
  EXPECT_EQ(k[k.size() - 2], P::Refreshed);
  EXPECT_EQ(k.back(), P::State);
  EXPECT_TRUE(won.find<FightState>()->won);

  rng.value = 0.05f;  // an odd roll: leaving a won fight never fails
  const Outcome& left = engine.run();
  ASSERT_EQ(engine.place(), Place::Map);
  ASSERT_TRUE(left.find<Moved>());
  EXPECT_EQ(left.find<Moved>()->to, Place::Map);
  EXPECT_FALSE(left.has<BattleEvent>());
}

TEST_F(EngineTest, AFlightFailsOnAnOddRollAndTheMonsterStrikes) {
  fighting();
  rng.value = 0.05f;
  const Outcome& failed = engine.run();
  EXPECT_EQ(engine.place(), Place::Battle);
  ASSERT_TRUE(failed.find<BattleEvent>());
  EXPECT_EQ(failed.find<BattleEvent>()->kind, BattleEventKind::FailedFlight);
  EXPECT_FALSE(failed.find<FightState>()->fled);

  rng.value = 0.5f;
  const Outcome& fled = engine.run();
  EXPECT_EQ(engine.place(), Place::Map);
  EXPECT_TRUE(fled.find<FightState>()->fled);
}

TEST_F(EngineTest, APurchaseRefusedChangesNothing) {
  s.gold = 0;
  const auto backpack = s.backpack;
  const Outcome& poor = engine.buy("Dagger");
  ASSERT_TRUE(poor.find<Notice>());
  EXPECT_EQ(english(poor.find<Notice>()->text), "You are too poor. Come back when you have more gold.");
  EXPECT_EQ(s.backpack, backpack);
  EXPECT_FALSE(poor.refused());

  s.gold = 100;
  engine.leavetown();
  EXPECT_TRUE(engine.buy("Dagger").refused());  // no shop on the fields
  EXPECT_EQ(s.gold, 100);
  EXPECT_EQ(s.backpack, backpack);
}

TEST_F(EngineTest, OperationsThePlaceDoesNotOfferAreRefused) {
  const struct {
    const char* what;
    Place place;
    const Outcome& (*op)(Engine&);
    Refusal why;
  } cases[] = {
      {"a step in the town", Place::Town,
       [](Engine& e) -> const Outcome& { return e.step(Direction::North); }, Refusal::NotHere},
      {"an attack on the map", Place::Map, [](Engine& e) -> const Outcome& { return e.attack(); },
       Refusal::NotHere},
      {"leaving the town from a fight", Place::Battle,
       [](Engine& e) -> const Outcome& { return e.leavetown(); }, Refusal::NotHere},
      {"the lair's answer on the map", Place::Map, [](Engine& e) -> const Outcome& { return e.answer(true); },
       Refusal::NotHere},
      {"wearing what is not carried", Place::Town,
       [](Engine& e) -> const Outcome& { return e.use("Flame Sword"); }, Refusal::NotCarried},
      {"keeping before a roll", Place::Town,
       [](Engine& e) -> const Outcome& {
         e.newgame();
         return e.keep("Hero");
       },
       Refusal::NoRoll},
      {"keeping another hero before his roll", Place::Died,
       [](Engine& e) -> const Outcome& {
         e.newgame();
         e.roll();  // the last hero's
         e.newhero();
         return e.keep("Hero");
       },
       Refusal::NoRoll},
      {"taking off from a bare hand", Place::Town, [](Engine& e) -> const Outcome& { return e.takeoff(5); },
       Refusal::NotCarried},
      {"dropping from no slot", Place::Map, [](Engine& e) -> const Outcome& { return e.drop(-1); },
       Refusal::NotCarried},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine.setplace(c.place);
    const GameState before = s;
    const Outcome& o = c.op(engine);
    ASSERT_TRUE(o.refused());
    EXPECT_EQ(o.find<Refused>()->why, c.why);
    if (c.why != Refusal::NoRoll) {
      EXPECT_TRUE(s == before);
    }
  }
}

TEST_F(EngineTest, AKillThatPassesTheNextLevelGainsOne) {
  fighting();
  s.monsterhp = 1;
  s.attack = 300;
  s.nextlevel = 0;
  const int16 level = s.level;
  const Outcome& o = engine.attack();
  ASSERT_TRUE(o.find<Refreshed>());
  EXPECT_TRUE(o.find<Refreshed>()->status.levelled);
  EXPECT_EQ(s.level, level + 1);
}

// A row chosen, the backpack closed, a counter left: the refresh runs wherever the
// hero is, and he stays there.
TEST_F(EngineTest, ARecheckGainsALevelStillOwedAndMovesNoOne) {
  for (const Place place : {Place::Town, Place::Map, Place::Battle}) {
    SCOPED_TRACE(static_cast<int>(place));
    engine.setplace(place);
    s.nextlevel = -1;
    const int16 level = s.level;
    const Outcome& o = engine.recheck();
    ASSERT_TRUE(o.find<Refreshed>());
    EXPECT_TRUE(o.find<Refreshed>()->status.levelled);
    EXPECT_EQ(s.level, level + 1);
    EXPECT_EQ(engine.place(), place);
    EXPECT_FALSE(o.has<Moved>());
  }
}

// The refresh after a save runs only once the file is written: a failed save
// changes nothing, not even a level still owed.
TEST_F(EngineTest, OnlyASaveWrittenIsFollowedByTheRefresh) {
  for (const bool written : {false, true}) {
    SCOPED_TRACE(written);
    s.nextlevel = -1;
    const int16 level = s.level;
    std::string bytes;
    const Outcome& o = engine.save([&](std::string_view b) {
      bytes = b;
      return written;
    });
    EXPECT_EQ(o.has<Refreshed>(), written);
    EXPECT_EQ(s.level, written ? level + 1 : level);
    GameState back;
    EXPECT_NE(readsave(bytes, back), SaveFormat::Unrecognised);
    EXPECT_EQ(back.heroname, "Hero");
  }
}

// A game begun at the program's start and again from the entrance, however often,
// has each monster and item once.
TEST(EngineStart, TheTablesAreBuiltOnceHoweverOftenAGameBegins) {
  Steady rng;
  Engine once{rng};
  once.newgame();
  Engine again{rng};
  again.start();
  EXPECT_EQ(again.place(), Place::Entrance);
  EXPECT_EQ(again.state.location, Location::Entrance);
  EXPECT_TRUE(again.state.monsters == once.state.monsters);
  again.newgame();
  again.newgame();
  EXPECT_EQ(again.place(), Place::Creation);
  EXPECT_TRUE(again.state.monsters == once.state.monsters);
  EXPECT_TRUE(again.state.items == once.state.items);
}

// New Game from a File menu: another hero, on the maps the last one left.
TEST_F(EngineTest, AnotherHeroBeginsOnTheMapsTheLastOneLeft) {
  s.fieldmap = "a map walked on";
  engine.setplace(Place::Died);
  const Outcome& o = engine.newhero();
  EXPECT_EQ(engine.place(), Place::Creation);
  ASSERT_TRUE(o.find<Moved>());
  EXPECT_FALSE(engine.rolled());
  engine.roll();
  EXPECT_TRUE(engine.rolled());
  engine.keep("Second");
  EXPECT_EQ(engine.place(), Place::Town);
  EXPECT_EQ(s.heroname, "Second");
  EXPECT_TRUE(s.fieldmap == MapText("a map walked on"));
}

// A fight set up by hand with a monster drawn as a step draws one: a fight won
// before is forgotten.
TEST_F(EngineTest, AnEncounterIsFoughtAtOnce) {
  engine.setfight("Cave Bear", true);
  engine.setplace(Place::Town);
  const Outcome& o = engine.encounter();
  EXPECT_EQ(engine.place(), Place::Battle);
  EXPECT_FALSE(engine.fightwon());
  ASSERT_TRUE(o.find<FightStarted>());
  EXPECT_EQ(o.find<FightStarted>()->monster, engine.monster());
  EXPECT_NE(engine.monster(), "Cave Bear");
  EXPECT_GT(s.monsterhp, 0);
  EXPECT_FALSE(engine.attack().refused());
}

// A front end that keeps something worked out from the backpack (the simulator's
// shopping question, the Sell list) relies on the count moving whenever the
// backpack or what is worn may have changed.
TEST_F(EngineTest, ChangesToTheBackpackAndTheBodyAreCounted) {
  s.gold = 500;
  const struct {
    const char* what;
    bool changes;
    const Outcome& (*op)(Engine&);
  } cases[] = {
      {"a purchase", true, [](Engine& e) -> const Outcome& { return e.buy("Healing potion"); }},
      {"a sale", true, [](Engine& e) -> const Outcome& { return e.sell("Healing potion"); }},
      {"wielding", true, [](Engine& e) -> const Outcome& { return e.use("Rusty Knife"); }},
      {"taking off", true, [](Engine& e) -> const Outcome& { return e.takeoff(5); }},
      {"dropping", true, [](Engine& e) -> const Outcome& { return e.drop(0); }},
      {"a heal", false, [](Engine& e) -> const Outcome& { return e.heal(); }},
      {"leaving the town", false, [](Engine& e) -> const Outcome& { return e.leavetown(); }},
      {"a step", false, [](Engine& e) -> const Outcome& { return e.step(Direction::North); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const unsigned long before = engine.kitchanges();
    if (std::string(c.what) == "a step") s.heropos = {4, 3};
    const Outcome& o = c.op(engine);
    ASSERT_FALSE(o.refused());
    EXPECT_EQ(o.kitchanged, c.changes);
    EXPECT_EQ(engine.kitchanges(), before + (c.changes ? 1u : 0u));
  }
  // A potion drunk in a fight.
  engine.setplace(Place::Town);
  engine.buy("Healing potion");
  fighting();
  s.hp = 10;
  const unsigned long before = engine.kitchanges();
  EXPECT_TRUE(engine.useitem("Healing potion").kitchanged);
  EXPECT_EQ(engine.kitchanges(), before + 1);
}

// The guild's and the shops' screens sound and speak only for what changed hands.
TEST_F(EngineTest, AShopOrTheGuildSaysWhetherItDidWhatWasAsked) {
  const struct {
    const char* what;
    int gold, skillpoints;
    bool done;
    const Outcome& (*op)(Engine&);
  } cases[] = {
      {"a purchase paid", 500, 0, true, [](Engine& e) -> const Outcome& { return e.buy("Healing potion"); }},
      {"that ware sold back", 0, 0, true,
       [](Engine& e) -> const Outcome& { return e.sell("Healing potion"); }},
      {"sold again, when none is left", 0, 0, false,
       [](Engine& e) -> const Outcome& { return e.sell("Healing potion"); }},
      {"a purchase too dear", 0, 0, false,
       [](Engine& e) -> const Outcome& { return e.buy("Healing potion"); }},
      {"a skill point spent", 0, 1, true, [](Engine& e) -> const Outcome& { return e.train(Skill::Pound); }},
      {"no skill point to spend", 0, 0, false,
       [](Engine& e) -> const Outcome& { return e.train(Skill::Pound); }},
      {"a heal paid", 500, 0, true, [](Engine& e) -> const Outcome& { return e.heal(); }},
      {"a heal with nothing to heal", 500, 0, false, [](Engine& e) -> const Outcome& { return e.heal(); }},
      {"a donation", 500, 0, true, [](Engine& e) -> const Outcome& { return e.donate(); }},
      {"a donation without the gold", 0, 0, false, [](Engine& e) -> const Outcome& { return e.donate(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s.gold = static_cast<int16>(c.gold);
    s.skillpoints = static_cast<int16>(c.skillpoints);
    s.hp = std::string(c.what) == "a heal paid" ? int16{100} : s.maxhp;
    const Outcome& o = c.op(engine);
    ASSERT_FALSE(o.refused());
    EXPECT_EQ(o.done, c.done);
  }
}

TEST_F(EngineTest, TheDragonsKillEndsTheGame) {
  engine.leavetown();
  s.location = Location::Caves;
  s.cavelevel = 4;
  s.heropos = {1, 5};  // below the lair
  engine.step(Direction::North);
  ASSERT_EQ(engine.place(), Place::Lair);
  const Outcome& entered = engine.answer(true);
  EXPECT_EQ(entered.find<FightStarted>()->monster, kDragon);
  ASSERT_EQ(engine.place(), Place::Battle);

  s.monsterhp = 1;
  s.attack = 30000;
  const Outcome& o = engine.attack();
  EXPECT_TRUE(o.find<FightState>()->victory);
  ASSERT_EQ(engine.place(), Place::Won);
  ASSERT_TRUE(o.find<Moved>());
  EXPECT_EQ(o.find<Moved>()->to, Place::Won);
  EXPECT_TRUE(engine.attack().refused());
}

TEST_F(EngineTest, ADeathInAFightNamesTheMonsterAndTheMap) {
  fighting();
  s.hp = 1;
  s.monsterhp = s.monstermaxhp = 30000;
  s.monsterattack = 30000;
  const std::string monster = engine.monster();
  const Outcome* last = nullptr;
  for (int i = 0; i < 20 && engine.place() == Place::Battle; ++i) last = &engine.attack();
  ASSERT_EQ(engine.place(), Place::Died);
  const Outcome& o = *last;
  const auto* d = o.find<Death>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->monster, monster);
  EXPECT_EQ(d->where, Location::Fields);
  EXPECT_EQ(o.parts.back().index(), Part(Moved{Place::Died}).index());
}

TEST_F(EngineTest, ASavedGameIsTakenUpInTheTown) {
  s.location = Location::Caves;
  s.cavelevel = 3;
  s.gold = 77;
  std::string bytes;
  engine.save([&](std::string_view written) {
    bytes = written;
    return true;
  });
  engine.leavetown();
  s.gold = 1;

  EXPECT_TRUE(engine.load("no saved game").refused());
  EXPECT_EQ(s.gold, 1);

  const Outcome& o = engine.load(bytes);
  EXPECT_FALSE(o.refused());
  EXPECT_EQ(engine.place(), Place::Town);
  EXPECT_EQ(s.gold, 77);
  EXPECT_EQ(s.cavelevel, 0);
  EXPECT_TRUE(o.has<Refreshed>());
}

// The windows' engine plays the game they show: the one state, not a copy of it,
// and a fight set up by hand is fought against its monster.
TEST(EngineOnAGame, ActsOnTheStateItIsGiven) {
  Steady rng;
  GameState game;
  Engine engine{game, rng};
  engine.newgame();
  engine.roll();
  engine.keep("Brom");
  EXPECT_EQ(game.heroname, "Brom");
  EXPECT_EQ(&engine.state, &game);

  game.monsterhp = 1;
  game.monsterdefense = 0;
  game.maxhp = game.hp = 500;
  engine.setfight("Cave Bear");
  EXPECT_EQ(engine.place(), Place::Battle);
  const Outcome& o = engine.attack();
  ASSERT_FALSE(o.refused());
  EXPECT_LE(game.monsterhp, 0);
  EXPECT_TRUE(engine.fightwon());
  EXPECT_EQ(engine.monster(), "Cave Bear");
}

}  // namespace
}  // namespace ef::play
