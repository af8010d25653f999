#include <QTest>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "core/frmStatus.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "town/frmTown.h"

namespace ef::test {
namespace {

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
  const GameState before = s;
  keep(c);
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
  EXPECT_FALSE(c.hptxt->isEnabled());
  const struct {
    QLineEdit* box;
    int lo, hi;
  } ranges[] = {{c.hptxt, 3, 21}, {c.eptxt, 3, 21}, {c.attacktxt, 2, 12}, {c.defensetxt, 2, 12}, {c.goldtxt, 5, 15}};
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
  EXPECT_EQ(rng.seeds, 300);
}

TEST_F(Creation, KeepStartsTheGameWithTheLastRollAndTheName) {
  auto& c = open();
  roll(c);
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
  EXPECT_EQ(story.currentstory, 0);
  EXPECT_EQ(story.currentframe, 0);
  EXPECT_EQ(game.screen<frmInventory>().List1->item(0)->text(), "Rusty Knife");
  EXPECT_EQ(game.screen<frmStatus>().windowTitle(), "Brom's Status");
}

TEST_F(Creation, ACancelledNameIsTheEmptyName) {
  auto& c = open();
  roll(c);
  dialogs.cancelPrompt();
  keep(c);
  EXPECT_EQ(s.heroname, "");
  EXPECT_EQ(game.screen<frmStatus>().windowTitle(), "'s Status");
}

TEST_F(Creation, ASecondGameKeepsWhatKeepDoesNotWrite) {
  auto& c = open();
  roll(c);
  keep(c);
  s.skillpoints = 2;
  s.cavelevel = 3;
  s.treasuretaken = kTrue;
  s.berserkbonus = 5;
  s.difficulty = 3;
  s.hp = 0;
  refreshstatus(game);  // the hero dies
  dialogs.answer(Answer::Yes);
  game.screen<frmTown>().mnuNew->trigger();
  EXPECT_TRUE(c.hptxt->text().isEmpty());
  roll(c);
  keep(c);
  EXPECT_EQ(s.skillpoints, 2);
  EXPECT_EQ(s.cavelevel, 3);
  EXPECT_EQ(s.treasuretaken, kTrue);
  EXPECT_EQ(s.berserkbonus, 5);
  EXPECT_EQ(s.difficulty, 3);
  EXPECT_EQ(s.hp, s.maxhp);
  // The panel shows the carried Berserk bonus on top of the new hero's numbers.
  EXPECT_EQ(game.screen<frmStatus>().Label8->text(), QString::number(s.attack + 5));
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

  const int attack = panel.Label8->text().toInt();
  auto* row = backpack->List1->item(0);
  QTest::mouseClick(backpack->List1->viewport(), Qt::LeftButton, {}, backpack->List1->visualItemRect(row).center());
  ASSERT_TRUE(backpack->CmdWW->isVisible());
  EXPECT_EQ(shown(backpack->CmdWW->text()), "Wield");
  QTest::mouseClick(backpack->CmdWW, Qt::LeftButton);
  EXPECT_EQ(panel.Label8->text().toInt(), attack + 1);
  EXPECT_EQ(backpack->bodypart[5]->text(), "Rusty Knife");
  EXPECT_EQ(backpack->List1->item(0)->text(), "");
}

}  // namespace
}  // namespace ef::test
