// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/frmCreation.h"

#include <QTest>
#include <algorithm>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "save/savefile.h"
#include "story/frmDeath.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "town/frmTown.h"

namespace ef::test {
namespace {

// Drives the character creation screen with simulated clicks and checks its boxes, the game state
// and the screens that follow. Creation reaches the screen through the entrance's New button; a
// test then rolls, scripts the answer to the name prompt and presses Keep, in that order, because
// the prompt takes its answer while Keep is being handled. Scripted random draws give exact rolls
// where the numbers matter. SecondGame adds a hero who has already played and died, to separate
// the state that Keep resets from the state it carries over.
class Creation : public GameTest {
 protected:
  frmCreation& open() {
    start();
    QTest::mouseClick(game.screen<frmEntrance>().CmdNew, Qt::LeftButton);
    return game.screen<frmCreation>();
  }
  void roll(frmCreation& c) { QTest::mouseClick(c.Diceroll, Qt::LeftButton); }
  void keep(frmCreation& c) { QTest::mouseClick(c.savestat, Qt::LeftButton); }
};

TEST_F(Creation, KeepBeforeRollIsRefused) {
  auto& c = open();
  // A full copy taken before the press, so the checks below compare against whatever the game
  // started with and not against fixed values.
  const GameState before = s;
  keep(c);
  // This stops the test when no box came up, since the lines below index the first call.
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Roll the dice first!");
  EXPECT_EQ(dialogs.calls[0].title, "DUH!");
  EXPECT_EQ(dialogs.calls[0].buttons, Buttons::Ok);
  EXPECT_TRUE(c.isVisible());
  EXPECT_EQ(s.heroname, before.heroname);
  EXPECT_EQ(s.hp, before.hp);
  EXPECT_EQ(s.backpack, before.backpack);
}

TEST_F(Creation, RollsStayInTheirRangesAndSeedEachPress) {
  auto& c = open();
  EXPECT_TRUE(c.hptxt->text().isEmpty());
  // The box is for display: a disabled field keeps the player from typing a better hero than the
  // dice gave.
  EXPECT_FALSE(c.hptxt->isEnabled());
  const struct {
    QLineEdit* box;
    int lo, hi;
  } ranges[] = {
      {c.hptxt, 3, 21}, {c.eptxt, 3, 21}, {c.attacktxt, 2, 12}, {c.defensetxt, 2, 12}, {c.goldtxt, 5, 15}};
  // The limits follow from the dice: three of 1 to 7 give 3 to 21, two of 1 to 6 give 2 to 12, and
  // five of 1 to 3 give 5 to 15. Many presses sample these ranges but need not reach their ends,
  // which the scripted tests pin down.
  for (int press = 0; press < 300; ++press) {
    roll(c);
    for (const auto& r : ranges) {
      bool ok = false;
      const int v = r.box->text().toInt(&ok);
      ASSERT_TRUE(ok);
      ASSERT_GE(v, r.lo);
      ASSERT_LE(v, r.hi);
    }
  }
  // One seeding for each press, and none from opening the screen.
  EXPECT_EQ(rng.seeds, 300);
}

TEST_F(Creation, KeepStartsTheGameWithTheLastRollAndTheName) {
  auto& c = open();
  // An unscripted roll comes first, so that the scripted one has older values to replace in the
  // boxes.
  roll(c);
  // The 15 draws are used in the order of the boxes: three for health, three for energy, two for
  // attack, two for defense and five for gold.
  rng.script({0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.9f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  roll(c);  // faces +1: 1+1+1, 5+5+5 (3.5 rounds to 4), 6+6 (5.4 to 5), 1+1, 1*5
  EXPECT_EQ(c.hptxt->text(), "3");
  EXPECT_EQ(c.eptxt->text(), "15");
  EXPECT_EQ(c.attacktxt->text(), "12");
  EXPECT_EQ(c.defensetxt->text(), "2");
  EXPECT_EQ(c.goldtxt->text(), "5");
  dialogs.answerPrompt("Brom");
  keep(c);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, ScriptedDialogs::Kind::Prompt);
  EXPECT_EQ(dialogs.calls[0].text, "Warrior Name: ");
  EXPECT_EQ(dialogs.calls[0].title, "Choose your name");
  EXPECT_EQ(s.heroname, "Brom");
  // Maximum and current value both come from the one roll, so the new hero starts unhurt and with
  // full energy.
  EXPECT_EQ(s.maxhp, 3);
  EXPECT_EQ(s.hp, 3);
  EXPECT_EQ(s.maxep, 15);
  EXPECT_EQ(s.ep, 15);
  EXPECT_EQ(s.attack, 12);
  EXPECT_EQ(s.defense, 2);
  EXPECT_EQ(s.gold, 5);
  EXPECT_FALSE(c.isVisible());
  EXPECT_TRUE(game.screen<frmStatus>().isVisible());
  EXPECT_TRUE(game.screen<frmTown>().isVisible());
  auto& story = game.screen<frmStory>();
  EXPECT_TRUE(story.isVisible());
  EXPECT_EQ(story.currentstory, Story::Opening);
  EXPECT_EQ(story.currentframe, 0);
  EXPECT_EQ(game.screen<frmInventory>().List1->item(0)->text(), "Rusty Knife");
  EXPECT_EQ(game.screen<frmStatus>().windowTitle(), "Brom's Status");
}

// Cancelling the prompt does not cancel the creation: the hero is made with no name, and the title
// is left with the bare ending.
TEST_F(Creation, ACancelledNameIsTheEmptyName) {
  auto& c = open();
  roll(c);
  dialogs.cancelPrompt();
  keep(c);
  EXPECT_EQ(s.heroname, "");
  EXPECT_EQ(game.screen<frmStatus>().windowTitle(), "'s Status");
}

TEST_F(Creation, APastedLineBreakBecomesABlankAndTheSaveKeepsItsLines) {
  auto& c = open();
  roll(c);
  // The break in the middle turns into one blank although it is two characters, and the one at the
  // end leaves nothing behind.
  dialogs.answerPrompt("Brom\r\nAsh\r\n");
  keep(c);
  EXPECT_EQ(s.heroname, "Brom Ash");
  EXPECT_EQ(game.screen<frmStatus>().windowTitle(), "Brom Ash's Status");
  const std::string saved = writesave(s);
  // The save is read line by line, so a break written raw inside the name would raise this count
  // to 53 and shift the lines after it.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 52);
  GameState back;
  ASSERT_EQ(readsave(saved, back), SaveFormat::Current);
  EXPECT_EQ(back.heroname, "Brom Ash");
  EXPECT_EQ(back.backpack[1], "Leather Breastplate");
}

TEST_F(Creation, TheHighestRollOfEachValueCanComeUp) {
  auto& c = open();
  // Faces 6 of 0..6 (6.3), 5 of 0..5 (5.4) and 2 of 0..2 (2.1), each plus one.
  rng.script({0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f});
  roll(c);
  EXPECT_EQ(c.hptxt->text(), "21");
  EXPECT_EQ(c.eptxt->text(), "21");
  EXPECT_EQ(c.attacktxt->text(), "12");
  EXPECT_EQ(c.defensetxt->text(), "12");
  EXPECT_EQ(c.goldtxt->text(), "15");
  // An empty queue shows that the roll used exactly 3 + 3 + 2 + 2 + 5 draws.
  EXPECT_TRUE(rng.next.empty());
  keep(c);
  auto& panel = game.screen<frmStatus>();
  EXPECT_EQ(panel.Label6->text(), "21/21");
  EXPECT_EQ(panel.Label7->text(), "21/21");
  EXPECT_EQ(panel.Label8->text(), "12");
  EXPECT_EQ(panel.Label9->text(), "12");
  EXPECT_EQ(panel.Label10->text(), "15");
}

// Provides a creation screen that is open for the second time in the same session, with the first
// hero's values still in the state and on the widgets.
class SecondGame : public Creation {
 protected:
  // A first hero who has played a while (all six slots worn, skills learnt, a full
  // backpack on the screen), then dies and is followed by New Game from the death
  // screen.
  frmCreation& afterAFirstGame() {
    auto& c = open();
    roll(c);
    keep(c);
    s.hat = "Helmet";
    s.armor = "Chain Breastplate";
    s.arms = "Chainmail Sleeves";
    s.legs = "Chainmail Leggings";
    s.shield = "Tower Shield";
    s.weapon = "Claymore";
    // Pound, Stun, Berserk, Double Hit, Smite and Bandage, in the skills' order.
    s.skilllevels = {4, 2, 3, 1, 5, 2};
    s.skillpractice = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f};
    // This overwrites the two starting items as well, so finding them again later means that Keep
    // wrote them anew.
    for (auto& slot : s.backpack) slot = "Smoke bomb";
    s.experience = 700;
    s.level = 7;
    s.nextlevel = 30;
    s.skillpoints = 2;
    s.cavelevel = 3;
    s.treasuretaken = kTrue;
    s.berserkbonus = 5;
    s.difficulty = Difficulty::Hard;
    // The old items must be on the backpack screen before the hero dies, or the later checks could
    // not tell a refreshed list from one that never showed them.
    game.screen<frmInventory>().listrefresh();
    s.hp = 0;
    refreshstatus(game);  // the hero dies
    // Queued before the trigger, because New Game asks its question while the menu action runs.
    dialogs.answer(Answer::Yes);
    game.screen<frmDeath>().mnuNew->trigger();
    return c;
  }
};

TEST_F(SecondGame, StartsCleanInEverythingKeepWrites) {
  auto& c = afterAFirstGame();
  for (QLineEdit* box : {c.hptxt, c.eptxt, c.attacktxt, c.defensetxt, c.goldtxt}) {
    EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
  }
  roll(c);
  keep(c);
  for (const std::string* slot : {&s.hat, &s.armor, &s.arms, &s.legs, &s.shield, &s.weapon})
    EXPECT_EQ(*slot, "");
  // Pound, first in the order, starts at level 1 and the other five at 0, in place of the first
  // hero's 4, 2, 3, 1, 5 and 2.
  EXPECT_EQ(s.skilllevels, (std::array<int16, kSkills>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.experience, 0);
  EXPECT_EQ(s.level, 0);
  EXPECT_EQ(s.nextlevel, 100);
  EXPECT_EQ(s.hp, s.maxhp);

  auto& b = game.screen<frmInventory>();
  ASSERT_EQ(b.List1->count(), 20);
  EXPECT_EQ(b.List1->item(0)->text(), "Rusty Knife");
  EXPECT_EQ(b.List1->item(1)->text(), "Leather Breastplate");
  for (int row = 2; row < 20; ++row) EXPECT_EQ(b.List1->item(row)->text(), "") << "row " << row;
  for (QPushButton* part : b.bodypart) EXPECT_EQ(part->text(), "") << part->objectName().toStdString();

  auto& panel = game.screen<frmStatus>();
  EXPECT_EQ(panel.Label11->text(), "0/100");
  EXPECT_EQ(panel.Label14->text(), "0");
}

// Pins down the fields that Keep leaves alone. A change that resets one of them alters what a
// second hero inherits and has to show up here.
TEST_F(SecondGame, KeepsWhatKeepDoesNotWrite) {
  auto& c = afterAFirstGame();
  roll(c);
  keep(c);
  EXPECT_EQ(s.skillpoints, 2);
  EXPECT_EQ(s.cavelevel, 3);
  EXPECT_EQ(s.treasuretaken, kTrue);
  EXPECT_EQ(s.berserkbonus, 5);
  EXPECT_EQ(s.difficulty, Difficulty::Hard);
  EXPECT_EQ(s.skillpractice, (std::array<float, kSkills>{1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}));
  // The panel shows the carried Berserk bonus on top of the new hero's numbers,
  // and no bonus of the old equipment.
  auto& panel = game.screen<frmStatus>();
  // A Claymore still in hand would add 7 more, so exactly 5 above the new roll means the old slots
  // no longer count.
  EXPECT_EQ(panel.Label8->text(), QString::number(s.attack + 5));
  EXPECT_EQ(panel.Label9->text(), QString::number(s.defense + 5));
}

TEST_F(Creation, EndToEndFromTheEntranceToAWieldedKnife) {
  auto& c = open();
  roll(c);
  dialogs.answerPrompt("Tamsin");
  keep(c);
  auto& panel = game.screen<frmStatus>();
  EXPECT_EQ(panel.windowTitle(), "Tamsin's Status");
  EXPECT_EQ(panel.Label6->text(), c.hptxt->text() + "/" + c.hptxt->text());
  EXPECT_EQ(panel.Label8->text(), c.attacktxt->text());
  EXPECT_EQ(panel.Label9->text(), c.defensetxt->text());
  EXPECT_EQ(panel.Label10->text(), c.goldtxt->text());
  EXPECT_EQ(panel.Label11->text(), "0/100");
  EXPECT_EQ(panel.Label14->text(), "0");

  QTest::mouseClick(panel.Picture1, Qt::LeftButton);
  auto* backpack = game.existing<frmInventory>();
  ASSERT_NE(backpack, nullptr);
  EXPECT_TRUE(backpack->isVisible());
  EXPECT_TRUE(panel.isVisible());

  // The roll is random in this test, so the knife's effect is measured as a difference of 1 from
  // the number shown before.
  const int attack = panel.Label8->text().toInt();
  choose(backpack->List1, 0);
  ASSERT_TRUE(backpack->CmdWW->isVisible());
  EXPECT_EQ(shown(backpack->CmdWW->text()), "Wield");
  QTest::mouseClick(backpack->CmdWW, Qt::LeftButton);
  EXPECT_EQ(panel.Label8->text().toInt(), attack + 1);
  EXPECT_EQ(backpack->bodypart[5]->text(), "Rusty Knife");
  EXPECT_EQ(backpack->List1->item(0)->text(), "");
}

}  // namespace
}  // namespace ef::test
