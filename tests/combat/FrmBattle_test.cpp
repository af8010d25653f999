// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/FrmBattle.h"

#include <QTest>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmUse.h"
#include "combat/encounter.h"
#include "story/frmDeath.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "support/draws.h"
#include "town/frmTown.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// Exercises the fight screen and its Use screen from the first draw to victory, flight or death. A
// test starts a fight with scripted draws, queues the dice for the coming round, presses a button
// and reads the result from the move list, the health bar and the status panel. Draws are taken in
// the order they were queued, so the hero's dice go in before the monster's, and an empty queue at
// the end shows that nothing was left unused. UseScreen extends the battle fixture with helpers
// for items and skills.
QStringList movelist(const FrmBattle& b) { return rows(b.lmovelist); }

class BattleScreen : public GameTest {
 protected:
  // The map is shown and the place set to the fields because a fight picks its monster by place
  // and takes over from the map.
  BattleScreen() {
    start();
    giveHero();
    refreshstatus(game);
    s.location = Location::Fields;
    game.screen<frmMain>().show();
  }
  // A Spider on the fields, then set to a Rat's numbers for the test.
  FrmBattle& fight(int hp = 10) {
    rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
    startbattle(game);
    s.monstermaxhp = s.monsterhp = static_cast<int16>(hp);
    s.monsterattack = 4;
    s.monsterdefense = 3;
    return game.screen<FrmBattle>();
  }
  // The hero's dice (attack 6 against defense 3), then the monster's (4 against 5).
  void strikes(int a, int b, int c, int d) { rng.script({face(a, 6), face(b, 6), face(c, 3), face(d, 3)}); }
  void answers(int a, int b, int c, int d) { rng.script({face(a, 4), face(b, 4), face(c, 5), face(d, 5)}); }
};

TEST_F(BattleScreen, StartbattleShowsTheMonsterInPlaceOfTheMap) {
  // The draws after the choice go to health, attack and defense in turn. The last one lifts the
  // defense from 1.5 to 2, while 8.75 health rounds to 9.
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.5f});
  startbattle(game);
  auto& b = game.screen<FrmBattle>();
  EXPECT_TRUE(rng.next.empty());
  EXPECT_EQ(s.monsterindex, monsterslot(s, "Spider"));
  EXPECT_EQ(s.monsterhp, 9);  // the Spider: 8.75, 3, 1.5 + 0.5
  EXPECT_EQ(s.monstermaxhp, 9);
  EXPECT_EQ(s.monsterattack, 3);
  EXPECT_EQ(s.monsterdefense, 2);
  EXPECT_TRUE(b.isVisible());
  EXPECT_FALSE(game.screen<frmMain>().isVisible());
  EXPECT_EQ(b.windowTitle(), "Fight!");
  EXPECT_EQ(b.LblMonsterName->text(), "Spider");
  EXPECT_EQ(b.PicMonster->picture(), Picture::BattleKnights);
  EXPECT_EQ(b.PicMonster->accessibleName(), "Spider");
  // A new fight starts with one blank row, which is why the lists expected below begin with an
  // empty string.
  EXPECT_EQ(movelist(b), QStringList{QString()});
  EXPECT_EQ(shown(b.CmdRun->text()), "Run!");
  EXPECT_TRUE(b.CmdAttack->isEnabled());
  EXPECT_TRUE(b.CmdUse->isEnabled());
  EXPECT_DOUBLE_EQ(b.HealthBarG->widthTwips(), 2000);
  EXPECT_DOUBLE_EQ(b.HealthBarR->widthTwips(), 1995);
  EXPECT_EQ(b.HealthBarG->accessibleName(), "Health 100 percent");
  ASSERT_NE(game.existing<FrmUse>(), nullptr);  // rebuilt for the fight, still hidden
  EXPECT_FALSE(game.existing<FrmUse>()->isVisible());

  // In the mines the Snake shows its own picture.
  b.hide();
  // Place and cave level are set before drawfor is asked, since the draw that selects a monster
  // depends on the state it is given.
  s.location = Location::Caves;
  s.cavelevel = 2;
  rng.script({drawfor(s, "Snake"), 0.0f, 0.0f, 0.0f});
  startbattle(game);
  EXPECT_EQ(b.LblMonsterName->text(), "Snake");
  EXPECT_EQ(b.PicMonster->picture(), Picture::BattleSnake);
}

TEST_F(BattleScreen, AttackAddsTheExchangeAndRefreshesTheStatus) {
  auto& b = fight();
  strikes(3, 3, 1, 1);
  // 4 + 3 - 1 - 2 makes 4, which takes the hero from 20 to 16.
  answers(4, 3, 1, 2);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  EXPECT_EQ(movelist(b), (QStringList{QString(), "You slice Spider for 4", "Spider hits you for 4"}));
  EXPECT_TRUE(b.lmovelist->selectedItems().isEmpty());
  EXPECT_EQ(b.lmovelist->currentRow(), -1);
  // No row is selected, so the newest line is also given as the list's description, where a screen
  // reader can find it.
  EXPECT_EQ(b.lmovelist->accessibleDescription(), "Spider hits you for 4");
  // The Spider has 6 of 10 points left, and the full green bar is 2000 twips: 0.6 of that is 1200.
  EXPECT_DOUBLE_EQ(b.HealthBarG->widthTwips(), 1200);
  EXPECT_EQ(b.HealthBarG->accessibleName(), "Health 60 percent");
  EXPECT_EQ(game.screen<frmStatus>().Label6->text(), "16/20");
  EXPECT_TRUE(rng.next.empty());
}

TEST_F(BattleScreen, ANewFightKeepsNoLineOfTheLast) {
  auto& b = fight();
  strikes(3, 3, 1, 1);
  answers(4, 3, 1, 2);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  // Makes sure there is an old description to clear; without it the check at the end could pass
  // for nothing.
  ASSERT_EQ(b.lmovelist->accessibleDescription(), "Spider hits you for 4");
  b.hide();
  fight();
  EXPECT_EQ(movelist(b), QStringList{QString()});
  EXPECT_EQ(b.lmovelist->accessibleDescription(), "");
}

TEST_F(BattleScreen, AKillTurnsRunIntoLeaveWhichAlwaysLeaves) {
  auto& b = fight(1);
  s.berserkbonus = 3;
  // Only the hero's dice are queued, since a monster that dies from the blow does not strike back.
  strikes(3, 3, 1, 1);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  // The first two rows, the blank one and the blow itself, are skipped.
  EXPECT_EQ(movelist(b).mid(2),
            (QStringList{"You killed Spider", "You get 3 experience", "   and 3 pieces of gold"}));
  EXPECT_EQ(shown(b.CmdRun->text()), "Leave");
  EXPECT_FALSE(b.CmdAttack->isEnabled());
  EXPECT_FALSE(b.CmdUse->isEnabled());
  EXPECT_DOUBLE_EQ(b.HealthBarG->widthTwips(), 0);
  EXPECT_EQ(game.screen<frmStatus>().Label10->text(), "13");

  // Leave goes through the same die as Run, so one draw is still used up although its result no
  // longer matters.
  const int drawn = rng.drawn;
  rng.script({face(1, 6)});  // an odd die does not keep the hero after a victory
  QTest::mouseClick(b.CmdRun, Qt::LeftButton);
  EXPECT_EQ(rng.drawn, drawn + 1);
  EXPECT_FALSE(b.isVisible());
  EXPECT_TRUE(game.screen<frmMain>().isVisible());
  // The Berserk bonus lasts as long as the fight: leaving clears it, and the panel drops back to
  // the hero's own attack of 6.
  EXPECT_EQ(s.berserkbonus, 0);
  EXPECT_EQ(game.screen<frmStatus>().Label8->text(), "6");
}

TEST_F(BattleScreen, TheNewestLineScrollsIntoView) {
  // With 300 points the Spider survives, so the round adds its two plain lines and no victory
  // text.
  auto& b = fight(300);
  // Enough rows to overflow the visible part of the list, or the newest line would be in view
  // without any scrolling.
  for (int i = 0; i < 40; ++i) b.lmovelist->addItem(QStringLiteral("earlier"));
  strikes(1, 1, 1, 1);
  answers(1, 1, 1, 1);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  // Lets pending layout and scrolling finish before the row's position is measured.
  QApplication::processEvents();
  const QRect newest = b.lmovelist->visualItemRect(b.lmovelist->item(b.lmovelist->count() - 1));
  EXPECT_TRUE(b.lmovelist->viewport()->rect().contains(newest));
  EXPECT_TRUE(b.lmovelist->selectedItems().isEmpty());
}

TEST_F(BattleScreen, AFailedFlightLetsTheMonsterStrike) {
  auto& b = fight();
  // An odd die fails the escape and an even one succeeds. The failure costs a turn, so the
  // monster's four dice follow directly, with none for the hero.
  rng.script({face(5, 6)});
  answers(4, 4, 1, 1);
  QTest::mouseClick(b.CmdRun, Qt::LeftButton);
  EXPECT_EQ(movelist(b), (QStringList{QString(), "You fail to get away!", "Spider hits you for 6"}));
  EXPECT_TRUE(b.isVisible());
  EXPECT_EQ(game.screen<frmStatus>().Label6->text(), "14/20");
}

TEST_F(BattleScreen, MnemonicsPressAttackUseAndRun) {
  auto& b = fight(30);
  activate(b);
  // A mnemonic presses its button as a short animation, so the click comes a moment later.
  const auto press = [&](Qt::Key key, auto done) {
    QTest::keyClick(&b, key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor(done, 2000)) << key;
  };
  strikes(1, 1, 1, 1);
  answers(1, 1, 1, 1);
  // Three rows are the blank one and a miss from either side. Waiting on the result and not on a
  // fixed time keeps the test independent of the button's animation.
  press(Qt::Key_A, [&] { return movelist(b).size() == 3; });
  press(Qt::Key_U, [&] { return game.screen<FrmUse>().isVisible(); });
  // The Use screen took over as the active window, and the battle needs that back before Alt+R can
  // reach its button.
  activate(b);
  rng.script({face(2, 6)});
  press(Qt::Key_R, [&] { return !b.isVisible(); });
  EXPECT_FALSE(game.screen<FrmUse>().isVisible());  // the Use screen goes with the fight
}

TEST_F(BattleScreen, DeathInBattleReachesTheDeathScreen) {
  auto& b = fight(30);
  s.hp = 3;
  strikes(1, 1, 1, 1);
  // 4 + 4 - 1 - 1 makes 6, more than the 3 points the hero has left.
  answers(4, 4, 1, 1);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  waitforspeech(game);  // the death screen comes up once the blow has been heard
  EXPECT_FALSE(b.isVisible());
  EXPECT_FALSE(game.screen<frmMain>().isVisible());
  EXPECT_FALSE(game.screen<frmStatus>().isVisible());
  EXPECT_TRUE(game.screen<frmDeath>().isVisible());
  EXPECT_EQ(game.screen<frmDeath>().windowTitle(), "AHH......");
}

TEST_F(BattleScreen, KillingTheDragonWinsTheGame) {
  game.screen<frmTown>().show();
  game.screen<frmInventory>().show();
  auto& b = fight(1);
  // The Spider's fight is turned into the dragon's: the engine is told first, then the screen
  // starts over with the same opponent. The health of 1 set by fight remains, so one blow decides
  // it.
  game.engine.setfight(kDragon);  // the dragon's fight, at the numbers set
  b.beginfight(kDragon, std::nullopt);
  strikes(3, 3, 1, 1);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  waitforspeech(game);  // the story comes up once the kill has been heard
  EXPECT_EQ(movelist(b).last(), "   and 3 pieces of gold");
  for (QWidget* w : std::initializer_list<QWidget*>{&b, &game.screen<frmMain>(), &game.screen<frmStatus>(),
                                                    &game.screen<frmTown>(), &game.screen<frmInventory>()}) {
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
  auto& story = game.screen<frmStory>();
  EXPECT_TRUE(story.isVisible());
  EXPECT_EQ(story.currentstory, Story::Victory);
  EXPECT_EQ(story.currentframe, 0);
  // Victory leads to the story first. The closing screen, the same one that serves for death, must
  // not exist until the player leaves the story.
  EXPECT_EQ(game.existing<frmDeath>(), nullptr);
  QTest::mouseClick(story.Exitstory, Qt::LeftButton);
  auto& end = game.screen<frmDeath>();
  EXPECT_TRUE(end.isVisible());
  EXPECT_EQ(end.windowTitle(), "Winner");
  EXPECT_EQ(end.Label1->text(), "You Have Won!");
}

class UseScreen : public BattleScreen {
 protected:
  FrmUse& open(FrmBattle& b) {
    QTest::mouseClick(b.CmdUse, Qt::LeftButton);
    return game.screen<FrmUse>();
  }
  // Selects by name and takes the first match when an item is there twice. A failed ASSERT leaves
  // this helper only, and the calling test runs on. Inside the class it also hides the choose that
  // takes a list and a row.
  void choose(FrmUse& u, const QString& item) {
    const auto found = u.List1->findItems(item, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    u.List1->setCurrentItem(found.first());
  }
  static QStringList items(const FrmUse& u) { return rows(u.List1); }
};

TEST_F(UseScreen, ListsUsableItemsAndEnablesSkillsByLevel) {
  s.backpack[3] = "Poison bomb";
  s.backpack[6] = "Light healing potion";
  s.backpack[7] = "Key";
  s.backpack[9] = "Light healing potion";
  auto& b = fight();
  auto& u = open(b);
  EXPECT_TRUE(u.isVisible());
  EXPECT_FALSE(u.isModal());
  EXPECT_EQ(u.windowTitle(), "Use");
  // The Key is left out, as are the starting knife and breastplate. Both potions keep a line of
  // their own, in backpack order.
  EXPECT_EQ(items(u), (QStringList{"Poison bomb", "Light healing potion", "Light healing potion"}));
  EXPECT_TRUE(u.optpound->isEnabled());
  for (QRadioButton* o : {u.Optstun, u.Optberserk, u.Opt2hit, u.optsmite, u.optbandaid}) {
    EXPECT_FALSE(o->isEnabled()) << o->objectName().toStdString();
  }
  u.optsmite->setChecked(true);  // chosen at an earlier opening, with a level since lost
  skilllevel(s, Skill::Stun) = 2;
  // Loading the form again must enable Stun by its new level without touching the choice, even
  // though the chosen skill is itself disabled.
  u.form_load();
  EXPECT_TRUE(u.Optstun->isEnabled());
  EXPECT_TRUE(u.optsmite->isChecked());
  EXPECT_EQ(u.chosenskill(), Skill::Smite);
}

TEST_F(UseScreen, EachSkillStandsUnderItsCost) {
  auto& u = open(fight());
  const struct {
    QRadioButton* option;
    const char* caption;
    const char* cost;
  } rows[] = {
      {u.optpound, "Pound", "1 EP"},     {u.Optstun, "Stun", "2 EP"},   {u.Optberserk, "Berserk", "3 EP"},
      {u.Opt2hit, "Double Hit", "3 EP"}, {u.optsmite, "Smite", "4 EP"}, {u.optbandaid, "Bandage", "4 EP"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.option->text().remove(QLatin1Char('&')), r.caption);  // the Alt key is no part of the name
    // Read after the name, as a screen reader says it.
    EXPECT_EQ(r.option->accessibleDescription(), r.cost) << r.caption;
    const QLabel* cost = nullptr;
    for (const QLabel* l : u.findChildren<QLabel*>()) {
      // Some costs appear twice, such as 3 EP, so the text alone is not enough: the label must
      // also share the option's left edge and lie above it.
      if (l->text() == r.cost && l->x() == r.option->x() && l->y() < r.option->y()) cost = l;
    }
    EXPECT_NE(cost, nullptr) << r.caption;
    EXPECT_EQ(cost ? cost->buddy() : nullptr, nullptr) << r.caption;  // a buddy would be read first
  }
}

TEST_F(UseScreen, EnterUsesTheChosenSkill) {
  // The arrow keys pass over disabled options, so the neighbours need a level before Right can
  // move from Pound to Stun.
  skilllevel(s, Skill::Pound) = skilllevel(s, Skill::Stun) = skilllevel(s, Skill::Berserk) =
      skilllevel(s, Skill::DoubleHit) = skilllevel(s, Skill::Smite) = skilllevel(s, Skill::Bandage) = 1;
  auto& b = fight();
  auto& u = open(b);
  activate(u);
  u.optpound->setFocus();
  QTest::keyClick(u.optpound, Qt::Key_Space);
  QTest::keyClick(u.optpound, Qt::Key_Right);  // the arrows move through the options
  EXPECT_TRUE(u.Optstun->hasFocus());
  EXPECT_TRUE(u.Optstun->isChecked());
  QTest::keyClick(u.Optstun, Qt::Key_Left);
  EXPECT_TRUE(u.optpound->isChecked());
  // The first draw is the pound's damage, face 2 of 3, which takes the Spider from 10 to 8.
  rng.script({face(2, 3), 0.0f});
  QTest::keyClick(&u, Qt::Key_Return);
  EXPECT_EQ(movelist(b).last(), "You pound for 2");
  EXPECT_FALSE(u.isVisible());
  EXPECT_EQ(s.monsterhp, 8);
  EXPECT_EQ(game.screen<frmStatus>().Label7->text(), "9/10");
  // The monster answers at the next Attack, and the hero's action is spent.
  answers(1, 1, 1, 1);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  EXPECT_EQ(movelist(b).last(), "Spider missed you");
  EXPECT_TRUE(rng.next.empty());
}

// A potion's line goes from the list whether it was drunk or refused. Qt moves the current row to
// a neighbour when the current one is removed, which here would put the bomb under the player's
// next click.
TEST_F(UseScreen, AfterActivateTakesALineNoLineIsChosen) {
  const struct {
    const char* how;
    const char* item;
    int hp;
  } cases[] = {
      {"a potion drunk", "Light healing potion", 15},
      {"a restoring potion refused at full energy", "Restoring potion", 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    s.backpack[4] = c.item;
    s.backpack[5] = "Poison bomb";
    // The second case is refused for its full energy of 10; the full health only keeps the first
    // case's potion from carrying over.
    s.hp = static_cast<int16>(c.hp);
    auto& b = fight(40);
    auto& u = open(b);
    choose(u, QString::fromLatin1(c.item));
    QTest::mouseClick(u.useitem, Qt::LeftButton);
    EXPECT_EQ(items(u), QStringList{"Poison bomb"});
    EXPECT_EQ(u.List1->currentRow(), -1);
    EXPECT_TRUE(u.List1->selectedItems().isEmpty());
    // Counted after the first click, since the refused potion has already raised a message of its
    // own.
    const std::size_t messages = dialogs.calls.size();
    QTest::mouseClick(u.useitem, Qt::LeftButton);  // the bomb was never chosen
    EXPECT_EQ(s.monsterhp, 40);
    EXPECT_EQ(s.backpack[5], "Poison bomb");
    EXPECT_EQ(movelist(b), QStringList{QString()});
    EXPECT_EQ(dialogs.calls.size(), messages);
    EXPECT_TRUE(u.isVisible());
    // Both screens are closed so that the next case starts a fresh fight.
    u.hide();
    b.hide();
  }
}

// The default button follows the focus: Use item while the player is in the list, OK while he is
// among the skills. This keeps Enter from spending energy when a potion was meant, or the other
// way round.
TEST_F(UseScreen, EnterActsOnThePanelThePlayerIsIn) {
  s.backpack[4] = "Light healing potion";
  s.backpack[5] = "Light healing potion";
  s.hp = 5;
  auto& b = fight();
  auto& u = open(b);
  activate(u);
  // A skill is checked throughout, so an Enter that strayed from the list would show up as lost
  // energy.
  u.optpound->setChecked(true);
  u.List1->setFocus();
  QTest::keyClick(u.List1, Qt::Key_Down);  // the first line, chosen by the keyboard
  EXPECT_TRUE(u.useitem->isDefault());
  EXPECT_FALSE(u.Cmdok->isDefault());
  QTest::keyClick(u.List1, Qt::Key_Return);
  EXPECT_EQ(s.hp, 15);
  EXPECT_EQ(s.ep, 10);
  EXPECT_EQ(movelist(b), QStringList{QString()});
  EXPECT_EQ(items(u), QStringList{"Light healing potion"});
  // With no line chosen the key does nothing; it does not fall back to the checked Pound, so
  // health stays at 15 and energy at 10.
  QTest::keyClick(u.List1, Qt::Key_Enter, Qt::KeypadModifier);  // no line chosen now: nothing
  EXPECT_EQ(s.hp, 15);
  EXPECT_EQ(s.ep, 10);
  EXPECT_EQ(items(u), QStringList{"Light healing potion"});

  QTest::keyClick(u.List1, Qt::Key_Down);
  u.optpound->setFocus();  // a line stays chosen, but the player is in the skills now
  EXPECT_TRUE(u.Cmdok->isDefault());
  EXPECT_FALSE(u.useitem->isDefault());
  rng.script({face(2, 3), 0.0f});
  QTest::keyClick(u.optpound, Qt::Key_Return);
  EXPECT_EQ(movelist(b).last(), "You pound for 2");
  EXPECT_EQ(s.ep, 9);
  EXPECT_EQ(s.hp, 15);
  EXPECT_EQ(s.backpack[5], "Light healing potion");
}

TEST_F(UseScreen, ARefusalIsAWhoopsAndClosesTheScreen) {
  auto& b = fight();
  // Pound costs 1, so an empty store is enough for the refusal. No turn is taken: the move list
  // keeps just its blank row.
  s.ep = 0;
  auto& u = open(b);
  u.optpound->setChecked(true);
  QTest::mouseClick(u.Cmdok, Qt::LeftButton);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "You NEED Energy");
  EXPECT_EQ(dialogs.calls[0].title, "Whoops");
  EXPECT_FALSE(u.isVisible());
  EXPECT_EQ(movelist(b), QStringList{QString()});
}

TEST_F(UseScreen, ABombKillEndsTheFightAndEmptiesTheBackpackSlot) {
  s.backpack[4] = "Poison bomb";
  // The backpack screen is created before the bomb is thrown, so its row 4 has to be refreshed by
  // the throw itself.
  auto& backpack = game.screen<frmInventory>();
  auto& b = fight(30);
  auto& u = open(b);
  choose(u, "Poison bomb");
  QTest::mouseClick(u.useitem, Qt::LeftButton);
  EXPECT_FALSE(u.isVisible());
  EXPECT_EQ(movelist(b).mid(1), (QStringList{"You toss a Poison bomb", "You killed Spider",
                                             "You get 13 experience", "   and 3 pieces of gold"}));
  EXPECT_EQ(shown(b.CmdRun->text()), "Leave");
  EXPECT_FALSE(b.CmdAttack->isEnabled());
  EXPECT_TRUE(items(u).isEmpty());
  EXPECT_EQ(backpack.List1->item(4)->text(), "");
  // 13 experience earned also counts down the distance to the next level, from 100 to 87.
  EXPECT_EQ(game.screen<frmStatus>().Label11->text(), "13/87");
}

TEST_F(UseScreen, PotionsKeepTheScreenOpen) {
  s.backpack[4] = "Restoring potion";
  s.backpack[5] = "Light healing potion";
  auto& b = fight();
  auto& u = open(b);
  choose(u, "Restoring potion");
  QTest::mouseClick(u.useitem, Qt::LeftButton);  // at full energy: refused, but its line goes
  EXPECT_EQ(dialogs.last()->text, "You are already at full energy");
  EXPECT_EQ(dialogs.last()->title, "Emberfall");
  EXPECT_EQ(items(u), QStringList{"Light healing potion"});
  // The refused potion loses its line on this screen but is still in the backpack, so the list and
  // the backpack can differ until the form is loaded again.
  EXPECT_EQ(s.backpack[4], "Restoring potion");

  s.hp = 15;
  // The slot is emptied in the state while the list still shows the potion. Using that stale line
  // must remove it without healing the hero.
  s.backpack[5].clear();  // dropped from the backpack screen meanwhile
  choose(u, "Light healing potion");
  QTest::mouseClick(u.useitem, Qt::LeftButton);
  EXPECT_TRUE(items(u).isEmpty());
  EXPECT_EQ(s.hp, 15);
  EXPECT_TRUE(u.isVisible());
  // The one message is the earlier refusal; the vanished potion goes without a word.
  EXPECT_EQ(dialogs.calls.size(), 1u);
}

}  // namespace
}  // namespace ef::test
