// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/backpack.h"

#include <gtest/gtest.h>

#include "character/newhero.h"
#include "combat/skills.h"
#include "core/catalog.h"
#include "core/status.h"
#include "testing/ScriptedRandom.h"

namespace ef {
namespace {

// A rule's message in English, if it gave one.
std::optional<std::string> said(const std::optional<Wording>& w) {
  // No message stays nullopt, so a test can tell silence from an empty text.
  return w ? std::optional<std::string>(english(*w)) : std::nullopt;
}

// A run of control characters between words becomes one blank, and at either end it vanishes.
// Typed blanks, the bytes of UTF-8 letters and 0x7F are kept.
TEST(NewHero, ControlCharactersLeaveTheNameAndNothingElseDoes) {
  // Some literals are split in two because a hex escape would swallow the B of Brom or the A of
  // Ash as further digits.
  const std::pair<const char*, const char*> cases[] = {
      {"Brom\r\nAsh\r\n", "Brom Ash"},
      {"\t\x01"
       "Brom",
       "Brom"},
      {"Brom\x1F\x02\x03"
       "Ash",
       "Brom Ash"},
      {"Brom\t Ash", "Brom  Ash"},  // a blank typed beside a tab stays
      {"  J\xC3\xB6rd \x7F ", "  J\xC3\xB6rd \x7F "},
      {"\r\n\t", ""},
      {"", ""},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(heronamefrom(typed), kept) << typed;
}

class Backpack : public ::testing::Test {
 protected:
  Backpack() {
    initgame(s);
    // The roll is hit points, energy, attack, defense, gold. Drinking relies on the maxima of 20
    // and 10 set here.
    startnewhero(s, "Brom", HeroRoll{20, 10, 6, 5, 10});
  }
  GameState s;
};

TEST(NewHero, RollsInOrderAndKeepWritesOnlyTheHero) {
  ScriptedRandom rng;
  // One draw for each die: 3 for hit points, 3 for energy, 2 each for attack and defense, 5 for
  // gold. A draw of 0 makes a die show 1, so each total equals its number of dice.
  for (int i = 0; i < 3 + 3 + 2 + 2 + 5; ++i) rng.push(0.0f);
  const HeroRoll r = rollhero(rng);
  EXPECT_EQ(r.hp, 3);
  EXPECT_EQ(r.ep, 3);
  EXPECT_EQ(r.attack, 2);
  EXPECT_EQ(r.defense, 2);
  EXPECT_EQ(r.gold, 5);
  // All 15 draws were used.
  EXPECT_EQ(rng.left(), 0u);

  GameState s;
  initgame(s);
  // Every field is given a value a fresh game would not have, so the checks below can tell what is
  // reset from what is kept.
  s.skillpoints = 3;
  s.cavelevel = 2;
  s.treasuretaken = kTrue;
  s.berserkbonus = 4;
  s.difficulty = Difficulty::Easy;
  skillpractice(s, Skill::Smite) = 2.5f;
  s.location = Location::Death;
  s.weapon = "Claymore";
  // A slot beyond the two starting items, to show that the whole backpack is emptied.
  s.backpack[7] = "Key";
  skilllevel(s, Skill::Smite) = 3;
  s.level = 6;
  s.experience = 500;
  startnewhero(s, "Ada", HeroRoll{15, 12, 7, 4, 9});
  EXPECT_EQ(s.heroname, "Ada");
  EXPECT_EQ(s.hp, 15);
  EXPECT_EQ(s.maxhp, 15);
  EXPECT_EQ(s.ep, 12);
  EXPECT_EQ(s.maxep, 12);
  EXPECT_EQ(s.gold, 9);
  EXPECT_EQ(s.backpack[0], "Rusty Knife");
  EXPECT_EQ(s.backpack[1], "Leather Breastplate");
  EXPECT_EQ(s.backpack[7], "");
  EXPECT_EQ(s.weapon, "");
  EXPECT_EQ(skilllevel(s, Skill::Pound), 1);
  EXPECT_EQ(skilllevel(s, Skill::Smite), 0);
  EXPECT_EQ(s.level, 0);
  EXPECT_EQ(s.experience, 0);
  // The threshold starts over along with level and experience.
  EXPECT_EQ(s.nextlevel, 100);
  // What a new game carries over from the one before.
  EXPECT_EQ(s.skillpoints, 3);
  EXPECT_EQ(s.cavelevel, 2);
  EXPECT_EQ(s.treasuretaken, kTrue);
  EXPECT_EQ(s.berserkbonus, 4);
  EXPECT_EQ(s.difficulty, Difficulty::Easy);
  EXPECT_EQ(skillpractice(s, Skill::Smite), 2.5f);
  // Even the place stays: startnewhero does not move the hero out of Death.
  EXPECT_EQ(s.location, Location::Death);
}

// Types without a button, the bomb among them, must give nullopt and not some default action.
TEST(BackpackActions, ButtonForEachType) {
  const struct {
    const char* type;
    std::optional<ItemAction> action;
  } cases[] = {{"", std::nullopt},         {"weapon", ItemAction::Wield}, {"object", std::nullopt},
               {"heal", ItemAction::Use},  {"bomb", std::nullopt},        {"restore", ItemAction::Use},
               {"hat", ItemAction::Wear},  {"armor", ItemAction::Wear},   {"arms", ItemAction::Wear},
               {"legs", ItemAction::Wear}, {"shield", ItemAction::Wear}};
  for (const auto& c : cases) EXPECT_EQ(actionfor(c.type), c.action) << c.type;
}

// Wielding takes the item out of its slot first and only then puts the old weapon into the lowest
// free one.
TEST_F(Backpack, WieldWearAndTakeOff) {
  struct Case {
    const char* what;
    std::array<const char*, 4> before;  // backpack slots 0..3
    const char* wielded;                // weapon before
    const char* use;
    std::array<const char*, 4> after;
    const char* wieldedafter;
  };
  // In the third case the Claymore leaves slot 2, and the Rusty Knife goes to slot 0, not to the
  // slot just freed. In the second the name is passed in lower case: it still matches, and the
  // weapon takes the spelling passed.
  const Case cases[] = {
      {"into an empty hand",
       {"Rusty Knife", "Dagger", "", ""},
       "",
       "Dagger",
       {"Rusty Knife", "", "", ""},
       "Dagger"},
      {"swapping: the old one takes the freed slot",
       {"Long Sword", "", "", ""},
       "Dagger",
       "long sword",
       {"Dagger", "", "", ""},
       "long sword"},
      {"swapping: the old one takes a lower free slot",
       {"", "Dagger", "Claymore", ""},
       "Rusty Knife",
       "Claymore",
       {"Rusty Knife", "Dagger", "", ""},
       "Claymore"},
      {"the lowest of two alike leaves",
       {"Dagger", "Dagger", "", ""},
       "",
       "Dagger",
       {"", "Dagger", "", ""},
       "Dagger"},
  };
  for (const auto& c : cases) {
    // Clears the starting items and whatever the previous case left behind.
    s.backpack = {};
    for (std::size_t i = 0; i < 4; ++i) s.backpack[i] = c.before[i];
    s.weapon = c.wielded;
    // A successful use gives no message.
    EXPECT_FALSE(useitem(s, c.use)) << c.what;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s.backpack[i], c.after[i]) << c.what << " slot " << i;
    EXPECT_EQ(s.weapon, c.wieldedafter) << c.what;
  }

  s.backpack = {};
  s.backpack[3] = "Tower Shield";
  s.backpack[4] = "Helmet";
  useitem(s, "Tower Shield");
  useitem(s, "Helmet");
  EXPECT_EQ(s.shield, "Tower Shield");
  EXPECT_EQ(s.hat, "Helmet");
  computebonuses(s);
  // The shield and the helmet together.
  EXPECT_EQ(s.armorbonus, 9);

  // Of the numbers used here, 4 is the shield, 0 the hat and 2 the arms; 6 names no worn piece.
  EXPECT_TRUE(takeoff(s, 4));
  EXPECT_EQ(s.shield, "");
  // It does not return to slot 3, where it came from, but goes to the lowest free slot.
  EXPECT_EQ(s.backpack[0], "Tower Shield");
  EXPECT_FALSE(takeoff(s, 2));  // nothing on the arms
  EXPECT_FALSE(takeoff(s, 6));

  // No slot is free now, so taking off has to fail without losing the piece.
  for (auto& slot : s.backpack) slot = "Smoke bomb";
  EXPECT_FALSE(takeoff(s, 0));  // a full backpack: the helmet stays on
  EXPECT_EQ(s.hat, "Helmet");
}

TEST_F(Backpack, Drinking) {
  struct Case {
    const char* potion;
    int hp, ep;
    std::optional<std::string> message;
    int hpafter, epafter;
    bool used;
  };
  // Each row gives hit points and energy before, the message, both values after, and whether the
  // potion is gone. The light potion heals up to 10: from 5 to 15, but from 15 only to the maximum
  // of 20.
  const Case cases[] = {
      {"Light healing potion", 15, 10, std::nullopt, 20, 10, true},  // 5 missing: exactly 5 back
      {"Light healing potion", 5, 10, std::nullopt, 15, 10, true},
      {"Super healing potion", 20, 10, "You are already at full health", 20, 10, false},
      {"Super healing potion", 25, 10, "You are already at full health", 20, 10,
       false},  // set back to the maximum
      {"Restoring potion", 20, 1, std::nullopt, 20, 10, true},
      {"Restoring potion", 20, 10, "You are already at full energy", 20, 10, false},
  };
  for (const auto& c : cases) {
    s.backpack = {};
    s.backpack[2] = c.potion;
    // Set directly, so a case may start above the maximum, as the one with 25 does.
    s.hp = static_cast<int16>(c.hp);
    s.ep = static_cast<int16>(c.ep);
    EXPECT_EQ(said(useitem(s, c.potion)), c.message) << c.potion << " at " << c.hp << "/" << c.ep;
    EXPECT_EQ(s.hp, c.hpafter) << c.potion;
    EXPECT_EQ(s.ep, c.epafter) << c.potion;
    // A refused potion must still be in its slot.
    EXPECT_EQ(s.backpack[2].empty(), c.used) << c.potion;
  }

  // The largest int16 as maximum, with 7 points missing: a plain 16-bit addition of more than that
  // would turn negative.
  s.maxhp = 32767;
  s.hp = 32760;
  s.backpack[0] = "Super healing potion";
  useitem(s, "Super healing potion");
  EXPECT_EQ(s.hp, 32767);  // no wrap past the counter's end
}

TEST_F(Backpack, DroppingEmptiesOnlyThatSlot) {
  s.backpack[0] = "Key";
  s.backpack[19] = "Dagger";
  const auto before = s.backpack;
  // The first numbers outside the slots 0 to 19; both must leave the backpack as it was.
  for (const int outside : {-1, 20}) {
    dropitem(s, outside);
    EXPECT_EQ(s.backpack, before) << outside;
  }
  dropitem(s, 19);
  dropitem(s, 0);  // the quest object goes as well
  dropitem(s, 5);  // a free slot stays free
  // Built from the state before the drops, so a change to any other slot shows up in the
  // comparison.
  auto after = before;
  after[0].clear();
  after[19].clear();
  EXPECT_EQ(s.backpack, after);
}

TEST_F(Backpack, AnUnknownTypeIsReportedAndTheItemKept) {
  // The item has to be in the catalogue, so that it is its type that fails and not the lookup of
  // its name.
  additem(s, "Odd Stone", "gem", 0, 1, "", kFalse);
  s.backpack[5] = "Odd Stone";
  // The type follows the words without a blank, and the test holds the message to exactly that.
  EXPECT_EQ(said(useitem(s, "Odd Stone")), std::optional<std::string>("unknown type ofgem"));
  EXPECT_EQ(s.backpack[5], "Odd Stone");
}

}  // namespace
}  // namespace ef
