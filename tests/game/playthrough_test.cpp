// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played through the windows as a player plays them: every press is a
// click, a chosen row, a menu command or an arrow key, every message box is answered,
// and the draws are scripted so that the dice go the hero's way.

#include <QAbstractButton>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "story/frmDeath.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "support/draws.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// A draw of the fields' and mines' random event: nothing, a battle, 14 pieces of gold.
constexpr float kNothing = 0.5f;
constexpr float kBattle = 0.05f;
constexpr float kGold = 0.145f;

class Playthrough : public GameTest {
 protected:
  frmTown& town() { return game.screen<frmTown>(); }
  frmStatus& panel() { return game.screen<frmStatus>(); }
  frmMain& map() { return game.screen<frmMain>(); }
  FrmBattle& battle() { return game.screen<FrmBattle>(); }

  // The windows on the screen, by name, in alphabetical order.
  static QStringList windows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) names << w->objectName();
    }
    names.sort();
    return names;
  }
  static void click(QAbstractButton* b) {
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  QString said() const { return dialogs.last() ? dialogs.last()->text : QString(); }
  QString titled() const { return dialogs.last() ? dialogs.last()->title : QString(); }

  // Creation: one Roll with the given draws, Keep, the name; then the opening story
  // paged through to its end and closed.
  void newhero(std::initializer_list<float> roll, const QString& name) {
    auto& c = game.screen<frmCreation>();
    ASSERT_EQ(windows(), QStringList{"frmCreation"});
    rng.script(roll);
    click(c.Diceroll);
    dialogs.answerPrompt(name);
    click(c.savestat);
    ASSERT_EQ(windows(), (QStringList{"frmStatus", "frmStory", "frmTown"}));
    EXPECT_EQ(panel().windowTitle(), name + "'s Status");
    auto& story = game.screen<frmStory>();
    EXPECT_EQ(story.currentstory, Story::Opening);
    QStringList pages{story.storydisplay->text()};
    while (story.Nextframe->isEnabled()) {
      click(story.Nextframe);
      pages << story.storydisplay->text();
    }
    EXPECT_GT(pages.size(), 1);
    EXPECT_EQ(pages.removeDuplicates(), 0);
    click(story.Exitstory);
    EXPECT_EQ(windows(), (QStringList{"frmStatus", "frmTown"}));
  }

  // One press of a direction, by its button: "N", "E", "S", "W".
  void press(char move) {
    QPushButton* b = move == 'N'   ? map().CmdN
                     : move == 'E' ? map().CmdE
                     : move == 'S' ? map().CmdS
                                   : map().CmdW;
    click(b);
  }
  // Steps with the given random event, by button.
  void walk(const char* moves, float event = kNothing) {
    for (const char* m = moves; *m; ++m) {
      rng.script({event});
      press(*m);
      rng.next.clear();  // a door, the Key, the wire or the box draws nothing
    }
  }
  // Quiet steps by the arrow keys.
  void arrows(const char* moves) {
    for (const char* m = moves; *m; ++m) {
      rng.script({kNothing});
      const Qt::Key key = *m == 'N'   ? Qt::Key_Up
                          : *m == 'E' ? Qt::Key_Right
                          : *m == 'S' ? Qt::Key_Down
                                      : Qt::Key_Left;
      QTest::keyClick(&map(), key);
      rng.next.clear();
    }
  }
  // A step that meets an Ant of 13 hit points, attack 4 and defense 1.
  void meetant(char move) {
    rng.script({kBattle, 0.0f, 0.0f, 0.0f, 0.0f});
    press(move);
    ASSERT_EQ(windows(), (QStringList{"FrmBattle", "frmStatus"}));
    EXPECT_EQ(battle().LblMonsterName->text(), "Ant");
  }
  // The hero's strike with both his dice on `hero` against the monster's on `monster`,
  // and the same for the monster's answer.
  void strike(int hero, int monster) {
    rng.script({face(hero, s.attack), face(hero, s.attack), face(monster, s.monsterdefense),
                face(monster, s.monsterdefense)});
  }
  void answer(int monster, int hero) {
    rng.script({face(monster, s.monsterattack), face(monster, s.monsterattack), face(hero, s.defense),
                face(hero, s.defense)});
  }

  QTemporaryDir dir;
};

// The best roll there is: 21 hit points and energy, 12 attack and defense, 15 gold.
const std::initializer_list<float> kBestRoll = {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f,
                                                0.9f, 0.9f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};

TEST_F(Playthrough, FromTheEntranceToTheDragonAndANewGame) {
  auto& entrance = start();
  ASSERT_EQ(windows(), QStringList{"frmEntrance"});
  EXPECT_EQ(entrance.windowTitle(), "Emberfall by Quillmoor");
  click(entrance.CmdNew);
  newhero(kBestRoll, "Brom");
  auto& p = panel();
  EXPECT_EQ(p.Label6->text(), "21/21");
  EXPECT_EQ(p.Label7->text(), "21/21");
  EXPECT_EQ(p.Label8->text(), "12");
  EXPECT_EQ(p.Label9->text(), "12");
  EXPECT_EQ(p.Label10->text(), "15");
  EXPECT_EQ(p.Label11->text(), "0/100");
  EXPECT_EQ(p.Label14->text(), "0");

  // The fields: gold, the Key, a won battle, a fled one, the wire.
  click(town().CmdLeave);
  ASSERT_EQ(windows(), (QStringList{"frmMain", "frmStatus"}));
  EXPECT_EQ(map().windowTitle(), "Fields");
  walk("NN", kGold);
  EXPECT_EQ(said(), "You found 14 pieces of gold!");
  EXPECT_EQ(p.Label10->text(), "43");
  walk("N");
  EXPECT_EQ(said(), "You find a key and store it in your backpack");
  EXPECT_EQ(titled(), "Found at Last");

  meetant('S');
  auto& b = battle();
  EXPECT_EQ(b.windowTitle(), "Fight!");
  strike(12, 1);
  click(b.CmdAttack);
  EXPECT_EQ(rows(b.lmovelist), (QStringList{"", "You slice Ant for 22", "You killed Ant",
                                            "You get 6 experience", "   and 2 pieces of gold"}));
  EXPECT_EQ(shown(b.CmdRun->text()), "Leave");
  EXPECT_FALSE(b.CmdAttack->isEnabled());
  EXPECT_EQ(p.Label11->text(), "6/94");
  rng.script({face(1, 6)});
  click(b.CmdRun);
  ASSERT_EQ(windows(), (QStringList{"frmMain", "frmStatus"}));

  meetant('S');
  rng.script({face(1, 6)});
  answer(4, 1);  // the Ant's 4 + 4 against the hero's 1 + 1
  click(b.CmdRun);
  EXPECT_EQ(rows(b.lmovelist), (QStringList{"", "You fail to get away!", "Ant hits you for 6"}));
  EXPECT_EQ(p.Label6->text(), "15/21");
  rng.script({face(2, 6)});
  click(b.CmdRun);
  ASSERT_EQ(windows(), (QStringList{"frmMain", "frmStatus"}));
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 3}));

  walk("S");
  EXPECT_FALSE(map().CmdTown->isHidden());
  walk("EESS", kGold);
  EXPECT_EQ(p.Label10->text(), "101");
  walk("ES");
  EXPECT_EQ(said(), "You trip on barbed wire, the scratches incur 3 damage");
  EXPECT_EQ(p.Label6->text(), "15/21");  // three back by resting, three lost
  walk("NWNNWW");
  ASSERT_FALSE(map().CmdTown->isHidden());
  click(map().CmdTown);
  ASSERT_EQ(windows(), (QStringList{"frmStatus", "frmTown"}));

  // The blacksmith: a weapon and a shield.
  click(town().CmdBlack);
  auto& smith = game.screen<frmBlacksmith>();
  ASSERT_EQ(windows(), (QStringList{"frmBlacksmith", "frmStatus"}));
  EXPECT_EQ(smith.windowTitle(), "Blacksmith - Buying");
  choose(smith.itemlistbox, "Dagger");
  EXPECT_EQ(smith.lblCost->text(), "15");
  click(smith.CmdPay);
  choose(smith.itemlistbox, "Small Shield");
  EXPECT_EQ(smith.lblCost->text(), "20");
  click(smith.CmdPay);
  EXPECT_EQ(p.Label10->text(), "66");
  click(smith.CmdLeaveShop);
  ASSERT_EQ(windows(), (QStringList{"frmStatus", "frmTown"}));

  // The backpack, opened from the panel: wear them, and the old breastplate.
  QTest::mouseClick(p.Picture1, Qt::LeftButton);
  auto& pack = game.screen<frmInventory>();
  ASSERT_EQ(windows(), (QStringList{"frmInventory", "frmStatus", "frmTown"}));
  EXPECT_EQ(rows(pack.List1).mid(0, 6),
            (QStringList{"Rusty Knife", "Leather Breastplate", "Key", "Dagger", "Small Shield", ""}));
  for (const char* item : {"Dagger", "Small Shield", "Leather Breastplate"}) {
    choose(pack.List1, QString::fromLatin1(item));
    click(pack.CmdWW);
  }
  EXPECT_EQ(pack.bodypart[5]->text(), "Dagger");
  EXPECT_EQ(pack.bodypart[4]->text(), "Small Shield");
  EXPECT_EQ(pack.bodypart[1]->text(), "Leather Breastplate");
  EXPECT_EQ(rows(pack.List1).mid(0, 3), (QStringList{"Rusty Knife", "", "Key"}));
  EXPECT_EQ(p.Label8->text(), "14");
  EXPECT_EQ(p.Label9->text(), "16");
  click(pack.Cmdclose);
  ASSERT_EQ(windows(), (QStringList{"frmStatus", "frmTown"}));

  // The healer: a heal, then donations until blessings of experience bring the
  // second level, and one of skill.
  click(town().Cmdhealer);
  auto& healer = game.screen<frmhealer>();
  ASSERT_EQ(windows(), (QStringList{"frmStatus", "frmhealer"}));
  EXPECT_EQ(healer.CmdHeal->text(), "Heal($2)");
  click(healer.CmdHeal);
  EXPECT_EQ(p.Label6->text(), "21/21");
  EXPECT_EQ(p.Label10->text(), "64");
  int donations = 0;
  while (p.Label14->text() != "2" && donations < 12) {
    rng.script({0.2f, 4.5f / 6, 0.99f});  // a blessing, of experience, 29 points
    click(healer.CmdDonate);
    ++donations;
    EXPECT_EQ(said(), "You feel more experienced");
    EXPECT_EQ(titled(), "experience");
  }
  EXPECT_EQ(donations, 8);
  rng.script({0.2f, 5.5f / 6});
  click(healer.CmdDonate);
  EXPECT_EQ(said(), "You feel more skillful");
  EXPECT_EQ(p.Label10->text(), "19");
  click(healer.CmdLeaveChurch);

  // The guild: the point on Stun.
  click(town().CmdGuild);
  auto& guild = game.screen<frmGuild>();
  ASSERT_EQ(windows(), (QStringList{"frmGuild", "frmStatus"}));
  EXPECT_EQ(guild.LblSkillPoints->text(), "1");
  EXPECT_TRUE(guild.poundcmd->isEnabled());
  EXPECT_FALSE(guild.berscmd->isEnabled());
  click(guild.stuncmd);
  EXPECT_EQ(guild.stunshow->text(), "1");
  EXPECT_EQ(guild.LblSkillPoints->text(), "0");
  click(guild.CmdLeaveShop);
  ASSERT_EQ(windows(), (QStringList{"frmStatus", "frmTown"}));

  // The mines: the door, the treasure on the first level, the stairs down to the fourth.
  click(town().CmdLeave);
  walk("SWSWWN");
  ASSERT_FALSE(map().CmdCaves->isHidden());
  EXPECT_EQ(shown(map().CmdCaves->text()), "Enter Mines");
  click(map().CmdCaves);
  EXPECT_EQ(map().windowTitle(), "Caves");
  EXPECT_EQ(shown(map().cmdExitC->text()), "Exit Mines");
  arrows("EESSEEEEE");
  EXPECT_EQ(said(), "You find a treasure box, it contained 50 gold.");
  EXPECT_EQ(titled(), "WOOT!");
  EXPECT_EQ(p.Label10->text(), "69");
  arrows("WWWWWNNWWWWWWSSS");
  const struct {
    const char* walk;
    int level;
  } flights[] = {{"SSSSSEEEEEEEEEEEEES", 2}, {"ESSWW", 3}, {"EEEESSSWWWWWWW", 4}};
  for (const auto& f : flights) {
    ASSERT_FALSE(map().CmdCaves->isHidden()) << f.level;
    EXPECT_EQ(shown(map().CmdCaves->text()), "Down Stairs");
    click(map().CmdCaves);
    EXPECT_EQ(s.cavelevel, f.level);
    EXPECT_EQ(shown(map().cmdExitC->text()), "Climb Up");
    arrows(f.walk);
  }
  ASSERT_EQ(windows(), (QStringList{"frmMain", "frmStatus"}));
  EXPECT_EQ(dialogs.unanswered, 0);

  // The lair, and the dragon at its weakest: 70 hit points, attack 5, defense 6.
  dialogs.answer(Answer::Yes);
  for (int i = 0; i < 81; ++i) rng.script({0.0f});
  press('N');
  EXPECT_EQ(titled(), "Danger");
  ASSERT_EQ(windows(), (QStringList{"FrmBattle", "frmStatus"}));
  EXPECT_EQ(b.LblMonsterName->text(), "Dragon");
  EXPECT_EQ(s.monsterhp, 70);

  // Stun from the Use screen: the first blow goes unanswered.
  click(b.CmdUse);
  auto& use = game.screen<FrmUse>();
  ASSERT_TRUE(use.isVisible());
  ASSERT_TRUE(use.Optstun->isEnabled());
  click(use.Optstun);
  click(use.Cmdok);
  EXPECT_FALSE(use.isVisible());
  EXPECT_EQ(p.Label7->text(), "19/" + QString::number(s.maxep));
  strike(s.attack, 1);
  click(b.CmdAttack);
  EXPECT_EQ(rows(b.lmovelist).last(), "You slice Dragon for " + QString::number(2 * s.attack - 2));
  for (int blow = 0; blow < 4 && b.isVisible(); ++blow) {
    strike(s.attack, 1);
    if (s.monsterhp > 2 * s.attack - 2) answer(1, s.defense);
    click(b.CmdAttack);
    waitforspeech(game);  // the story comes up once the kill has been heard
  }
  EXPECT_TRUE(rng.next.empty());
  EXPECT_EQ(rows(b.lmovelist).last(), "   and 5 pieces of gold");

  // The victory story and the Winner screen.
  auto& story = game.screen<frmStory>();
  ASSERT_EQ(windows(), QStringList{"frmStory"});
  EXPECT_EQ(story.currentstory, Story::Victory);
  while (story.Nextframe->isEnabled()) click(story.Nextframe);
  click(story.Exitstory);
  auto& end = game.screen<frmDeath>();
  ASSERT_EQ(windows(), QStringList{"frmDeath"});
  EXPECT_EQ(end.windowTitle(), "Winner");
  EXPECT_EQ(end.Label1->text(), "You Have Won!");
  EXPECT_TRUE(end.Picture1->isHidden());

  // A new game from there: a new hero with the starting backpack.
  dialogs.answer(Answer::Yes);
  end.mnuNew->trigger();
  EXPECT_EQ(said(), "Are you sure you want to start a new game?");
  newhero(kBestRoll, "Ash");
  EXPECT_EQ(p.Label10->text(), "15");
  EXPECT_EQ(rows(pack.List1).mid(0, 3), (QStringList{"Rusty Knife", "Leather Breastplate", ""}));
  EXPECT_EQ(pack.bodypart[5]->text(), "");
  // The last game ended in the mines; this one walks out of the town onto the fields.
  click(town().CmdLeave);
  ASSERT_EQ(windows(), (QStringList{"frmMain", "frmStatus"}));
  EXPECT_EQ(map().windowTitle(), "Fields");
  EXPECT_EQ(map().mapsquare[12]->accessibleName(), "Town gate");
  EXPECT_FALSE(map().CmdTown->isHidden());
  EXPECT_TRUE(map().cmdExitC->isHidden());
  walk("N");
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 3}));
  EXPECT_EQ(dialogs.unanswered, 0);
}

TEST_F(Playthrough, DeathInBattleThenASavedGameFromTheDeathScreen) {
  ASSERT_TRUE(dir.isValid());
  click(start().CmdNew);
  // 3 hit points, 15 energy, attack 8, defense 8, 5 gold.
  newhero({0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, "Cole");
  auto& p = panel();
  EXPECT_EQ(p.Label6->text(), "3/3");

  const QString saved = dir.filePath(QStringLiteral("cole.efs"));
  dialogs.answerFile(saved);
  town().mnuSave->trigger();
  EXPECT_EQ(dialogs.last()->kind, ScriptedDialogs::Kind::SaveFile);
  ASSERT_TRUE(QFile::exists(saved));

  click(town().CmdLeave);
  walk("N", kGold);
  EXPECT_EQ(p.Label10->text(), "19");
  meetant('N');
  strike(1, 1);
  answer(4, 1);
  click(battle().CmdAttack);
  waitforspeech(game);  // the death screen comes up once the blow has been heard
  EXPECT_EQ(rows(battle().lmovelist).last(), "Ant hits you for 6");
  auto& death = game.screen<frmDeath>();
  ASSERT_EQ(windows(), QStringList{"frmDeath"});
  EXPECT_EQ(death.windowTitle(), "AHH......");
  EXPECT_EQ(death.Label1->text(), "You Have Died!");
  EXPECT_FALSE(death.Picture1->isHidden());

  dialogs.answerFile(saved);
  death.mnuOpen->trigger();
  EXPECT_EQ(dialogs.last()->kind, ScriptedDialogs::Kind::OpenFile);
  ASSERT_EQ(windows(), (QStringList{"frmStatus", "frmTown"}));
  EXPECT_EQ(p.windowTitle(), "Cole's Status");
  EXPECT_EQ(p.Label6->text(), "3/3");
  EXPECT_EQ(p.Label10->text(), "5");

  // And on from the town: the blacksmith, then the gate.
  click(town().CmdBlack);
  auto& smith = game.screen<frmBlacksmith>();
  choose(smith.itemlistbox, "Leather Coif");
  click(smith.CmdPay);
  EXPECT_EQ(p.Label10->text(), "0");
  click(smith.CmdLeaveShop);
  click(town().CmdLeave);
  ASSERT_EQ(windows(), (QStringList{"frmMain", "frmStatus"}));
  EXPECT_EQ(map().windowTitle(), "Fields");
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 4}));
  walk("N");
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 3}));
  EXPECT_EQ(dialogs.unanswered, 0);
}

}  // namespace
}  // namespace ef::test
