// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/warriorskills.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalog.h"
#include "support/draws.h"
#include "testing/ScriptedRandom.h"

namespace ef {
namespace {

using test::face;
using test::fighting;

// Checks the warrior's skills and the battle items: what they do to hit points, energy and flags,
// which events they report, and what the caller is told about the list they were chosen from.
// Skills go through useskill, which takes the skill's dice first and then, for those that can be
// trained, one practice draw. Items go through usebattleitem, which is given no random source. The
// flags set here, skipattack, doublehit and stunned, are the ones a later exchange acts on.
struct Effect {
  int monsterhp, hp, ep;
  std::vector<BattleEvent> events;
};

// Uses a skill with every die showing its lowest (or highest) face, and a practice
// draw of 0.
Effect run(Skill k, int16 lvl, int16 ep, bool highest, GameState s = fighting()) {
  // Low health leaves room for the largest healing in the table, 8, and 50 hit points survive the
  // largest Smite, 15. Neither a cap nor a kill can then distort the amounts.
  s.hp = 5;
  s.monsterhp = 50;
  s.ep = ep;
  skilllevel(s, k) = lvl;
  ScriptedRandom rng;
  // One die is rolled per level. Smite's dice also grow with the level, while those of Pound and
  // Bandage keep three sides.
  const int sides = k == Skill::Smite ? lvl : 3;
  for (int i = 0; i < lvl && (k == Skill::Pound || k == Skill::Smite || k == Skill::Bandage); ++i) {
    // Counting faces from 0 makes sides - 1 the highest. The draw depends only on the rank of the
    // face, so the same call serves dice that start at 1 or 2.
    rng.push(highest ? face(sides - 1, sides, 0) : 0.0f);
  }
  // Stun and Double Hit take no practice draw. For the others a 0 adds no practice, so no level
  // rise joins the events.
  if (k != Skill::Stun && k != Skill::DoubleHit) rng.push(0.0f);
  const UseOutcome out = useskill(s, rng, k);
  EXPECT_EQ(rng.left(), 0u);
  EXPECT_TRUE(out.hideuse);
  return {s.monsterhp, s.hp, s.ep, {out.battle.events.begin(), out.battle.events.end()}};
}

TEST(Skills, DamageHealingAndCostByLevel) {
  // Pound rolls 1 to 3 per level and Bandage 2 to 4. Smite adds the level squared to dice that
  // start at 0: at level 3 that is 9 + 0 up to 9 + 6. Energy stops at 0 when the cost is higher,
  // as in the Smite that starts with 2, so having less than the full price does not prevent a use.
  const struct {
    Skill skill;
    int16 level, ep;
    int lo, hi;  // damage dealt, or hit points healed
    int epafter;
  } cases[] = {
      {Skill::Pound, 1, 5, 1, 3, 4},   {Skill::Pound, 3, 5, 3, 9, 4},  {Skill::Smite, 1, 5, 1, 1, 1},
      {Skill::Smite, 2, 5, 4, 6, 1},   {Skill::Smite, 3, 2, 9, 15, 0}, {Skill::Bandage, 2, 9, 4, 8, 5},
      {Skill::Bandage, 1, 1, 2, 4, 0},
  };
  for (const auto& c : cases) {
    for (const bool highest : {false, true}) {
      const Effect e = run(c.skill, c.level, c.ep, highest);
      const int amount = c.skill == Skill::Bandage ? e.hp - 5 : 50 - e.monsterhp;
      EXPECT_EQ(amount, highest ? c.hi : c.lo) << static_cast<int>(c.skill) << " level " << c.level;
      EXPECT_EQ(e.ep, c.epafter);
      ASSERT_EQ(e.events.size(), 1u);
      EXPECT_EQ(e.events[0].value, amount);  // the line shows the rolled amount
    }
  }
}

TEST(Skills, LinesAndTheFlagsTheyLeave) {
  GameState s = fighting();
  skilllevel(s, Skill::Pound) = skilllevel(s, Skill::Stun) = skilllevel(s, Skill::Berserk) =
      skilllevel(s, Skill::DoubleHit) = skilllevel(s, Skill::Smite) = skilllevel(s, Skill::Bandage) = 1;
  s.ep = 20;
  s.hp = 19;
  ScriptedRandom rng;
  // Texts are joined without a separator, so an unexpected second event would break the
  // comparison, and an empty result stands for no line at all.
  const auto use = [&](Skill k, std::initializer_list<float> draws) {
    for (const float r : draws) rng.push(r);
    const UseOutcome out = useskill(s, rng, k);
    std::string line;
    for (const BattleEvent& e : out.battle.events) line += english(eventtext(e, "Rat"));
    return line;
  };
  EXPECT_EQ(use(Skill::Pound, {face(2, 3), 0.0f}), "You pound for 2");
  EXPECT_EQ(s.skipattack, kTrue);
  EXPECT_EQ(use(Skill::DoubleHit, {}), "");
  EXPECT_EQ(s.skipattack, kTrue);  // Double Hit leaves the spent action as it was
  EXPECT_EQ(s.doublehit, kTrue);
  EXPECT_EQ(use(Skill::Stun, {}), "");
  // Stun gives back the action that Pound had spent. Berserk does the same further down, after
  // Bandage has spent it again.
  EXPECT_EQ(s.skipattack, kFalse);
  EXPECT_EQ(s.stunned, kTrue);
  EXPECT_EQ(use(Skill::Bandage, {face(4, 3, 2), 0.0f}), "You are healed for 4");
  EXPECT_EQ(s.hp, 20);  // healed 4, but never above the maximum
  EXPECT_EQ(s.skipattack, kTrue);
  EXPECT_EQ(use(Skill::Berserk, {0.0f}), "You are berserk!");
  EXPECT_EQ(s.skipattack, kFalse);
  EXPECT_EQ(use(Skill::Smite, {0.0f, 0.0f}), "You smite for 1");
  EXPECT_EQ(s.skipattack, kTrue);
  // The costs stand in the order of use: Pound, Double Hit, Stun, Bandage, Berserk, Smite.
  EXPECT_EQ(s.ep, 20 - 1 - 3 - 2 - 4 - 3 - 4);
  EXPECT_EQ(s.monsterhp, 10 - 2 - 1);
}

TEST(Skills, BerserkBonusIsTheProductOverAHundred) {
  // The fraction is dropped, so 10 * 8 * 1 = 80 gives 0 and 160 gives 1. In the last row the
  // product is 27000000, but it is held at 32767 before the division, hence 327.
  const struct {
    int16 attack, defense, level, bonus;
  } cases[] = {{10, 8, 1, 0}, {10, 8, 2, 1}, {10, 10, 1, 1}, {30, 30, 5, 45}, {300, 300, 300, 327}};
  for (const auto& c : cases) {
    GameState s = fighting();
    s.attack = c.attack;
    s.defense = c.defense;
    skilllevel(s, Skill::Berserk) = c.level;
    ScriptedRandom rng{0.0f};
    useskill(s, rng, Skill::Berserk);
    EXPECT_EQ(s.berserkbonus, c.bonus) << c.attack << "x" << c.defense << "x" << c.level;
    EXPECT_EQ(s.ep, 7);
  }
}

TEST(Skills, RefusedWithoutEnergyExceptStun) {
  for (const Skill k : {Skill::Pound, Skill::Berserk, Skill::DoubleHit, Skill::Smite, Skill::Bandage}) {
    GameState s = fighting();
    // Without a level, Pound, Berserk and Bandage would act as if nothing were chosen, and the
    // refusal would not appear.
    skilllevel(s, k) = 2;
    s.ep = 0;
    ScriptedRandom none;
    const UseOutcome out = useskill(s, none, k);
    ASSERT_EQ(out.battle.events.size(), 1);
    EXPECT_EQ(english(eventtext(out.battle.events[0], "Rat")), "You NEED Energy");
    EXPECT_EQ(english(eventtitle(out.battle.events[0])), "Whoops");
    EXPECT_TRUE(out.hideuse);
    EXPECT_EQ(s.skipattack, kFalse);
    EXPECT_EQ(s.doublehit, kFalse);
    EXPECT_EQ(s.monsterhp, 10);
  }
  GameState s = fighting();
  // Stun works even with no energy: the flag is set, the spent action comes back, and energy stays
  // at 0 instead of going negative.
  s.ep = 0;
  s.skipattack = kTrue;
  ScriptedRandom none;
  EXPECT_TRUE(useskill(s, none, Skill::Stun).battle.events.empty());
  EXPECT_EQ(s.stunned, kTrue);
  EXPECT_EQ(s.skipattack, kFalse);
  EXPECT_EQ(s.ep, 0);
}

TEST(Skills, PracticeRaisesTheLevelAboveNinetyFivePercent) {
  GameState s = fighting();
  skilllevel(s, Skill::Pound) = 1;
  // The first draw is the die and the second the practice. At level 1 the practice is added
  // undivided.
  ScriptedRandom rng{0.0f, 0.95f};
  useskill(s, rng, Skill::Pound);
  EXPECT_EQ(skilllevel(s, Skill::Pound), 1);  // exactly 0.95 is not enough
  EXPECT_FLOAT_EQ(skillpractice(s, Skill::Pound), 0.95f);
  rng.push(0.0f);
  // The smallest push past 0.95, yet big enough to change the sum in single precision. The rise
  // then resets the practice to 0 instead of keeping the excess.
  rng.push(0.0000001f);
  const UseOutcome out = useskill(s, rng, Skill::Pound);
  EXPECT_EQ(skilllevel(s, Skill::Pound), 2);
  EXPECT_EQ(skillpractice(s, Skill::Pound), 0.0f);
  ASSERT_EQ(out.battle.events.size(), 2);
  EXPECT_EQ(english(eventtext(out.battle.events[1], "Rat")),
            "Your proficiency in pound has increased its level to 2");
  EXPECT_EQ(english(eventtitle(out.battle.events[1])), "More Power");

  // The practice grows by the draw over the level the skill had.
  skilllevel(s, Skill::Smite) = 2;
  rng.push(0.0f);
  rng.push(0.0f);
  // 0.96 / 2 = 0.48. Undivided, it would have passed 0.95 and raised the level.
  rng.push(0.96f);
  useskill(s, rng, Skill::Smite);
  EXPECT_EQ(skilllevel(s, Skill::Smite), 2);
  EXPECT_FLOAT_EQ(skillpractice(s, Skill::Smite), 0.48f);
}

TEST(Skills, LevelRiseMessages) {
  const struct {
    Skill skill;
    const char* text;
    const char* title;
  } cases[] = {
      {Skill::Pound, "Your proficiency in pound has increased its level to 2", "More Power"},
      {Skill::Berserk, "Your proficiency in berserk has increased its level to 2", "Massive Magic"},
      {Skill::Smite, "Your proficiency in smite has increased its level to 2", "More Power"},
      {Skill::Bandage, "Your proficiency in bandaging has increased its level to 2", "More Power"},
  };
  for (const auto& c : cases) {
    GameState s = fighting();
    skilllevel(s, c.skill) = 1;
    ScriptedRandom rng;
    // At level 1 there is a single die. The 0.99 that follows passes the threshold in one use.
    if (c.skill != Skill::Berserk) rng.push(0.0f);  // its die
    rng.push(0.99f);
    const UseOutcome out = useskill(s, rng, c.skill);
    ASSERT_EQ(out.battle.events.size(), 2);
    // Berserk's box comes before its line; the others' after.
    const BattleEvent& box = out.battle.events[c.skill == Skill::Berserk ? 0 : 1];
    EXPECT_FALSE(isline(box.kind));
    EXPECT_EQ(english(eventtext(box, "Rat")), c.text);
    EXPECT_EQ(english(eventtitle(box)), c.title);
    EXPECT_EQ(skilllevel(s, c.skill), 2);
  }
}

TEST(Skills, EachUseTrainsItsOwnPracticeOnly) {
  const struct {
    Skill skill;
    bool trained;  // false: the skill is never trained
  } cases[] = {
      {Skill::Pound, true},      {Skill::Stun, false}, {Skill::Berserk, true},
      {Skill::DoubleHit, false}, {Skill::Smite, true}, {Skill::Bandage, true},
  };
  for (const auto& c : cases) {
    GameState s = fighting();
    skilllevel(s, c.skill) = 1;
    ScriptedRandom rng;  // a draw not given here throws
    if (c.trained) {
      if (c.skill != Skill::Berserk) rng.push(0.0f);  // its die
      // Half a point at level 1 stays below the threshold, so it can still be read back; a rise
      // would have reset it.
      rng.push(0.5f);
    }
    useskill(s, rng, c.skill);
    EXPECT_EQ(rng.left(), 0u) << static_cast<int>(c.skill);
    // Goes through the whole table, so that practice credited to the wrong skill is noticed too.
    for (const SkillRow& k : kSkillTable) {
      EXPECT_EQ(skillpractice(s, k.skill), c.trained && k.skill == c.skill ? 0.5f : 0.0f)
          << static_cast<int>(c.skill);
    }
  }
}

TEST(Skills, ALevelOfZeroActsAsNothingChosenButSmiteRaisesItself) {
  for (const Skill k : {Skill::None, Skill::Pound, Skill::Berserk, Skill::Bandage}) {
    GameState s = fighting();
    ScriptedRandom none;
    const UseOutcome out = useskill(s, none, k);
    EXPECT_FALSE(out.hideuse);
    EXPECT_TRUE(out.battle.events.empty());
    EXPECT_EQ(s.ep, 10);
  }
  GameState s = fighting();
  // Smite first becomes level 1 and then rolls one die with a single side, so whatever the draw,
  // the damage is 1 * 1 + 0. The second draw adds no practice.
  ScriptedRandom rng{0.5f, 0.0f};
  useskill(s, rng, Skill::Smite);
  EXPECT_EQ(skilllevel(s, Skill::Smite), 1);
  EXPECT_EQ(s.monsterhp, 9);
  GameState d = fighting();
  ScriptedRandom none;
  useskill(d, none, Skill::DoubleHit);  // chosen at an earlier opening: it still acts
  EXPECT_EQ(d.doublehit, kTrue);
}

class Items : public ::testing::Test {
 protected:
  // The initializer of s has already run when this body starts, so initgame works on a state with
  // a fight in progress. The potion goes in afterwards, and in a later slot, so finding it takes a
  // search.
  Items() {
    initgame(s);
    s.backpack[3] = "Light healing potion";
  }
  UseOutcome use(const char* item) { return usebattleitem(s, item, "Rat"); }
  GameState s = fighting();
};

TEST_F(Items, AHealingPotionHealsUpToTheMaximum) {
  // The potion heals 10, so from 45 it would reach 55 without the cap.
  s.maxhp = 50;
  s.hp = 45;
  const UseOutcome out = use("Light healing potion");
  EXPECT_EQ(s.hp, 50);
  EXPECT_EQ(s.backpack[3], "");
  EXPECT_TRUE(out.removeline);
  EXPECT_TRUE(out.acted);
  EXPECT_FALSE(out.hideuse);
  EXPECT_TRUE(out.battle.events.empty());
}

TEST_F(Items, AtFullHealthThePotionIsRefusedAndStays) {
  // The spelling differs in case from the one in the slot. The full health message shows that it
  // still matched, and the slot keeps its own spelling.
  const UseOutcome out = use("light HEALING potion");
  ASSERT_EQ(out.battle.events.size(), 1);
  EXPECT_EQ(english(eventtext(out.battle.events[0], "Rat")), "You are already at full health");
  EXPECT_EQ(english(eventtitle(out.battle.events[0])), "");
  EXPECT_EQ(s.backpack[3], "Light healing potion");
  EXPECT_FALSE(out.removeline);
  EXPECT_FALSE(out.acted);
}

TEST_F(Items, AtFullEnergyTheRestoringPotionStaysButLeavesTheList) {
  s.backpack[5] = "Restoring potion";
  const UseOutcome refused = use("Restoring potion");
  EXPECT_EQ(english(eventtext(refused.battle.events[0], "Rat")), "You are already at full energy");
  EXPECT_EQ(s.backpack[5], "Restoring potion");
  // Unlike a refused healing potion, this one counts as an action and loses its line, although it
  // is still in the backpack and works once energy is missing.
  EXPECT_TRUE(refused.removeline);
  EXPECT_TRUE(refused.acted);
  s.ep = 1;
  use("Restoring potion");
  EXPECT_EQ(s.ep, 10);
  EXPECT_EQ(s.backpack[5], "");
}

TEST_F(Items, TwoOfAKindEmptyTheFirstSlot) {
  // An equal potion in a lower slot than the fixture's. One use must empty a single slot, the
  // first that matches.
  s.backpack[1] = "Light healing potion";
  s.hp = 1;
  use("Light healing potion");
  EXPECT_EQ(s.backpack[1], "");
  EXPECT_EQ(s.backpack[3], "Light healing potion");
  EXPECT_EQ(s.hp, 11);
}

TEST_F(Items, ABombKillPaysAsAnAttackKill) {
  s.backpack[0] = "Poison bomb";
  // Experience follows the maximum as it does for an attack kill: Int(30 / 3) + Int(7 / 2) = 13.
  // The gold is the same 3 that a monster of 10 hit points pays.
  s.monsterhp = s.monstermaxhp = 30;
  const UseOutcome out = use("Poison bomb");
  std::vector<std::string> lines;
  for (const BattleEvent& e : out.battle.events) lines.push_back(english(eventtext(e, "Rat", out.item)));
  EXPECT_EQ(lines, (std::vector<std::string>{"You toss a Poison bomb", "You killed Rat",
                                             "You get 13 experience", "   and 3 pieces of gold"}));
  EXPECT_TRUE(out.battle.monsterdied);
  EXPECT_TRUE(out.hideuse);
  EXPECT_EQ(s.experience, 13);
  EXPECT_EQ(s.gold, 3);
  EXPECT_EQ(s.backpack[0], "");
}

TEST_F(Items, ABombThatLeavesTheMonsterAliveShortensTheBar) {
  s.backpack[0] = "Smoke bomb";
  // The bomb takes 10, and 30 of 40 is three quarters of the 2000 bar, 1500.
  s.monsterhp = s.monstermaxhp = 40;
  s.stunned = s.skipattack = kTrue;
  const UseOutcome out = use("Smoke bomb");
  EXPECT_EQ(s.monsterhp, 30);
  EXPECT_TRUE(out.battle.setbar);
  EXPECT_DOUBLE_EQ(out.battle.bar, 1500);
  EXPECT_FALSE(out.battle.scroll);
  EXPECT_FALSE(out.battle.monsterdied);
  EXPECT_EQ(s.stunned, kTrue);  // an item is not the hero's action
  EXPECT_EQ(s.skipattack, kTrue);
}

TEST_F(Items, AnItemNoLongerInTheBackpackOnlyLeavesTheList) {
  s.hp = 1;
  // Health is low, so a potion that did work would show. Comparing with this copy proves that
  // neither health nor backpack was touched.
  const GameState before = s;
  for (const char* gone : {"Healing potion", ""}) {
    const UseOutcome out = use(gone);
    EXPECT_TRUE(out.removeline);
    EXPECT_FALSE(out.acted);
    EXPECT_EQ(s.hp, before.hp);
    EXPECT_EQ(s.backpack, before.backpack);
  }
}

}  // namespace
}  // namespace ef
