// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/battle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/encounter.h"
#include "core/catalog.h"
#include "support/draws.h"
#include "testing/ScriptedRandom.h"

namespace ef {
namespace {

using test::face;
using test::fighting;

// Plays fights with scripted dice and checks both the events reported and the state left behind. A
// test takes a state from fighting(), pushes draws in the order the rules will ask for them, calls
// exchange, flee or monsterstrike, then compares event texts and fields. The draws form one queue,
// so a die rolled out of turn shifts those after it. Several tests run a second exchange on the
// same state, because flags such as stunned, doublehit and skipattack can outlive one call.
std::vector<std::string> lines(const BattleOutcome& out, const char* name = "Rat") {
  std::vector<std::string> text;
  for (const BattleEvent& e : out.events) {
    EXPECT_TRUE(isline(e.kind));
    text.push_back(english(eventtext(e, name)));
  }
  return text;
}

// The hero's two dice (attack 6), then the monster's (defense 3).
void herodice(ScriptedRandom& rng, int a, int b, int c, int d) {
  // A draw gives the wanted face only for the right number of sides, so 6 and 3 must match the
  // stats in the state. Draws are handed out in the order pushed here.
  for (const float r : {face(a, 6), face(b, 6), face(c, 3), face(d, 3)}) rng.push(r);
}
// The monster's two dice (attack 4), then the hero's (defense 5).
void monsterdice(ScriptedRandom& rng, int a, int b, int c, int d, int attack = 4) {
  for (const float r : {face(a, attack), face(b, attack), face(c, 5), face(d, 5)}) rng.push(r);
}

TEST(Exchange, MissAndHitInOrder) {
  GameState s = fighting();
  ScriptedRandom rng;
  herodice(rng, 2, 2, 1, 3);     // 4 - 4: a miss
  monsterdice(rng, 4, 3, 2, 1);  // 7 - 3
  // A strike is the sum of two dice less the other side's two. A difference of 0 is a miss, and
  // the hero's line comes first because he strikes first.
  const BattleOutcome out = exchange(s, rng, "Rat");
  EXPECT_EQ(lines(out), (std::vector<std::string>{"You miss Rat", "Rat hits you for 4"}));
  EXPECT_EQ(s.monsterhp, 10);
  EXPECT_EQ(s.hp, 16);
  EXPECT_TRUE(out.setbar);
  EXPECT_DOUBLE_EQ(out.bar, 2000);
  EXPECT_TRUE(out.scroll);
  EXPECT_FALSE(out.monsterdied);
  EXPECT_EQ(rng.left(), 0u);

  herodice(rng, 6, 5, 1, 2);     // 11 - 3
  monsterdice(rng, 1, 1, 1, 1);  // 2 - 2
  const BattleOutcome next = exchange(s, rng, "Rat");
  EXPECT_EQ(lines(next), (std::vector<std::string>{"You slice Rat for 8", "Rat missed you"}));
  EXPECT_EQ(s.monsterhp, 2);
  EXPECT_DOUBLE_EQ(next.bar, 400);
  EXPECT_EQ(s.hp, 16);
}

TEST(Exchange, AKillAtExactlyZeroPaysAndTheMonsterDoesNotAnswer) {
  GameState s = fighting();
  // The blow of 7 - 2 takes exactly these 5 hit points, which tests the edge where 0 must already
  // count as dead.
  s.monsterhp = 5;
  s.gold = 10;
  ScriptedRandom rng;
  herodice(rng, 4, 3, 1, 1);  // 7 - 2
  const BattleOutcome out = exchange(s, rng, "Rat");
  EXPECT_EQ(lines(out), (std::vector<std::string>{"You slice Rat for 5", "You killed Rat",
                                                  "You get 6 experience", "   and 3 pieces of gold"}));
  EXPECT_EQ(rng.left(), 0u);  // no monster dice were asked for
  EXPECT_EQ(s.monsterhp, 0);
  EXPECT_EQ(s.monsterexp, 6);  // Int(10 / 3) + Int(7 / 2)
  EXPECT_EQ(s.experience, 6);
  EXPECT_EQ(s.nextlevel, 94);
  EXPECT_EQ(s.gold, 13);
  EXPECT_TRUE(out.monsterdied);
  EXPECT_FALSE(out.dragondied);
  EXPECT_DOUBLE_EQ(out.bar, 0);
  EXPECT_FALSE(out.herodied);

  // One hit point sets up a second kill with the same dice. The state is still the Rat's, so
  // dragondied has to come from the name passed in.
  s.monsterhp = 1;
  herodice(rng, 4, 3, 1, 1);
  EXPECT_TRUE(exchange(s, rng, "Dragon").dragondied);
}

TEST(Exchange, RewardsSaturate) {
  GameState s = fighting();
  s.gold = 32760;
  s.experience = 32760;
  s.nextlevel = -32760;
  // With 0 hit points the kill is paid even though the blow misses: the hero rolls 1 + 1, and two
  // dice of the monster cannot total less than 2. The experience due, Int(64000 / 2), is far more
  // than the 7 points left below the int16 limit.
  s.monsterhp = 0;
  s.monsterattack = s.monsterdefense = 32000;
  ScriptedRandom rng;
  herodice(rng, 1, 1, 1, 1);
  exchange(s, rng, "Rat");
  EXPECT_EQ(s.gold, 32767);
  EXPECT_EQ(s.experience, 32767);
  EXPECT_EQ(s.nextlevel, -32768);
}

TEST(Exchange, DifficultyScalesTheMonsterRollFlooredInDoublePrecision) {
  // The damages fit a factor of 0.8 for Easy and 1.2 for Hard on the monster's sum, floored before
  // the hero's 2 comes off. Easy 3 + 3 gives 4.8, so 4 - 2 = 2. Hard 3 + 2 must reach a full 6 for
  // 6 - 2 = 4; a product a hair below would floor to 5.
  const struct {
    Difficulty difficulty;
    int a, b;    // the monster's dice (attack 6)
    int damage;  // against the hero's two dice showing 1
  } cases[] = {{Difficulty::Unset, 3, 3, 4}, {Difficulty::Normal, 3, 3, 4}, {Difficulty::Easy, 3, 3, 2},
               {Difficulty::Easy, 6, 4, 6},  {Difficulty::Easy, 3, 2, 2},   {Difficulty::Hard, 3, 2, 4},
               {Difficulty::Hard, 2, 2, 2},  {Difficulty::Hard, 6, 4, 10}};
  for (const auto& c : cases) {
    GameState s = fighting();
    s.difficulty = c.difficulty;
    s.monsterattack = 6;
    s.stunned = kFalse;
    ScriptedRandom rng;
    monsterdice(rng, c.a, c.b, 1, 1, 6);
    BattleEvents events;
    monsterstrike(s, rng, events);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].kind, BattleEventKind::MonsterHits);
    EXPECT_EQ(events[0].value, c.damage) << static_cast<int>(c.difficulty) << ": " << c.a << "+" << c.b;
  }
}

TEST(Exchange, DoubleHitStrikesTwiceOrOnceAfterASpentAction) {
  GameState s = fighting();
  // Enough to outlast both strikes, 4 + 6, so that the monster is still there to answer.
  s.monsterhp = 30;
  s.monstermaxhp = 30;
  s.doublehit = kTrue;
  ScriptedRandom rng;
  herodice(rng, 3, 3, 1, 1);
  herodice(rng, 4, 4, 1, 1);
  monsterdice(rng, 1, 1, 1, 1);
  EXPECT_EQ(lines(exchange(s, rng, "Rat")),
            (std::vector<std::string>{"You slice Rat for 4", "You slice Rat for 6", "Rat missed you"}));
  EXPECT_EQ(s.doublehit, kFalse);

  // A spent action costs one of the two strikes, so one set of hero dice is scripted. Both flags
  // must end up cleared, or they would act again in the next exchange.
  s.doublehit = kTrue;
  s.skipattack = kTrue;
  herodice(rng, 3, 3, 1, 1);
  monsterdice(rng, 1, 1, 1, 1);
  EXPECT_EQ(lines(exchange(s, rng, "Rat")),
            (std::vector<std::string>{"You slice Rat for 4", "Rat missed you"}));
  EXPECT_EQ(s.doublehit, kFalse);
  EXPECT_EQ(s.skipattack, kFalse);
  EXPECT_EQ(rng.left(), 0u);
}

TEST(Exchange, AStunnedMonsterLosesExactlyOneStrike) {
  GameState s = fighting();
  s.stunned = kTrue;
  ScriptedRandom rng;
  // No dice are scripted for the monster: a strike from it would ask for a fifth draw that the
  // script does not have.
  herodice(rng, 1, 1, 1, 1);
  EXPECT_EQ(lines(exchange(s, rng, "Rat")), std::vector<std::string>{"You miss Rat"});
  EXPECT_EQ(s.stunned, kFalse);
  herodice(rng, 1, 1, 1, 1);
  monsterdice(rng, 1, 1, 1, 1);
  EXPECT_EQ(lines(exchange(s, rng, "Rat")), (std::vector<std::string>{"You miss Rat", "Rat missed you"}));
}

TEST(Flee, AnOddRollGivesTheMonsterAFreeExchange) {
  GameState s = fighting();
  s.berserkbonus = 4;
  // The flight takes one die, and 3 is odd. The next four draws go straight to the monster, 8 - 2
  // = 6, because the hero's own strike is skipped.
  ScriptedRandom rng{face(3, 6)};
  monsterdice(rng, 4, 4, 1, 1);
  const BattleOutcome out = flee(s, rng, "Rat", false);
  EXPECT_EQ(lines(out), (std::vector<std::string>{"You fail to get away!", "Rat hits you for 6"}));
  EXPECT_FALSE(out.fled);
  EXPECT_EQ(s.rundie, 6);
  EXPECT_EQ(s.skipattack, kFalse);
  EXPECT_EQ(s.berserkbonus, 4);
  EXPECT_EQ(s.hp, 14);
  EXPECT_EQ(rng.left(), 0u);
}

TEST(Flee, AnEvenRollOrAWonFightLeavesAndEndsBerserk) {
  // Odd and even rolls both appear with a won fight, since a 1 must fail only while the monster
  // still stands.
  const struct {
    int die;
    bool won;
  } cases[] = {{2, false}, {6, false}, {1, true}, {4, true}};
  for (const auto& c : cases) {
    GameState s = fighting();
    s.berserkbonus = 4;
    s.stunned = kTrue;
    ScriptedRandom rng{face(c.die, 6)};
    const BattleOutcome out = flee(s, rng, "Rat", c.won);
    EXPECT_TRUE(out.fled) << c.die;
    EXPECT_TRUE(out.events.empty());
    EXPECT_EQ(rng.drawn(), 1u);  // the die is rolled in every case
    EXPECT_EQ(s.berserkbonus, 0);
    EXPECT_EQ(s.stunned, kTrue);  // carried into the next fight
  }
}

TEST(Exchange, FlagsCarryIntoTheNextFight) {
  GameState s = fighting();
  initgame(s);
  s.monsterhp = 1;
  s.stunned = kTrue;
  s.doublehit = kTrue;
  s.skipattack = kTrue;
  ScriptedRandom rng;
  herodice(rng, 3, 3, 1, 1);  // the pending Double Hit kills; the stun is not used up
  EXPECT_TRUE(exchange(s, rng, "Rat").monsterdied);
  EXPECT_EQ(s.stunned, kTrue);

  s.location = Location::Fields;
  // One draw picks the monster, and three scale its hit points, attack and defense.
  for (const float r : {0.0f, 0.0f, 0.0f, 0.0f}) rng.push(r);
  newencounter(s, rng);  // the Ant: 13 hit points, attack 4, defense 1
  EXPECT_EQ(s.stunned, kTrue);
  // herodice assumes a defense of 3, but the Ant's is 1, so its dice have a single side. The hero
  // deals 3 - 2 = 1, and the stun carried over keeps the Ant from answering.
  for (const float r : {face(1, 6), face(2, 6), face(1, 1), face(1, 1)}) rng.push(r);
  EXPECT_EQ(lines(exchange(s, rng, "Ant"), "Ant"), std::vector<std::string>{"You slice Ant for 1"});
  EXPECT_EQ(s.stunned, kFalse);
  EXPECT_EQ(rng.left(), 0u);
}

TEST(Exchange, AttackBelowOneIsRaisedToOneByTheDice) {
  GameState s = fighting();
  s.attack = 0;
  s.monsterdefense = -2;
  // Once both stats are raised to 1, each die has one side and 2 - 2 is a miss. The raised values
  // are also written back to the state.
  ScriptedRandom rng{0.0f, 0.0f, 0.0f, 0.0f};
  monsterdice(rng, 1, 1, 1, 1);
  EXPECT_EQ(lines(exchange(s, rng, "Rat")), (std::vector<std::string>{"You miss Rat", "Rat missed you"}));
  EXPECT_EQ(s.attack, 1);
  EXPECT_EQ(s.monsterdefense, 1);
}

TEST(Healthbar, WidthIsFlooredAndSafeWithoutAMaximum) {
  EXPECT_DOUBLE_EQ(healthbarwidth(10, 10), 2000);
  // Two thirds of 2000 is 1333.33, and the fraction is dropped. The next case must give 0 rather
  // than divide by zero.
  EXPECT_DOUBLE_EQ(healthbarwidth(2, 3), 1333);
  EXPECT_DOUBLE_EQ(healthbarwidth(5, 0), 0);
}

}  // namespace
}  // namespace ef
