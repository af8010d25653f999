// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "character/frmCreation.h"
#include "character/frmStatus.h"
#include "core/catalog.h"
#include "story/frmAbout.h"
#include "story/frmDeath.h"
#include "story/frmEntrance.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"

namespace ef::test {
namespace {

using Entrance = GameTest;

// Content is rebuilt in a separate GameState, so items and monsters are compared with what
// initgame alone gives.
TEST_F(Entrance, StartBuildsTheContentAndNothingElse) {
  auto& e = start();
  EXPECT_EQ(s.location, Location::Entrance);
  GameState content;
  initgame(content);
  EXPECT_EQ(s.items, content.items);
  EXPECT_EQ(s.monsters, content.monsters);
  EXPECT_EQ(s.fieldmap.size(), 155u);
  EXPECT_EQ(game.screenCount(), 1);
  EXPECT_EQ(game.pictures.rendered(), 0);  // nothing is drawn before the window is painted
  EXPECT_EQ(e.windowTitle(), "Emberfall by Quillmoor");
  EXPECT_EQ(e.Label1->text(), "Emberfall");
  EXPECT_EQ(e.Label2->text(), "Version 2.0");
  EXPECT_EQ(shown(e.CmdNew->text()), "New Game");
  EXPECT_EQ(shown(e.CmdLoad->text()), "Load Game");
  EXPECT_EQ(shown(e.exitprog->text()), "Exit");
  // With nothing scripted, the fixture's source hands out its own default sequence. It matches the
  // first number of a fresh Rng only if no earlier draw has moved it on.
  EXPECT_EQ(game.rng.draw(), Rng().draw());  // start-up draws nothing
}

// The list must equal one zero: a single quit, with exit code 0. No box may have been asked on the
// way.
TEST_F(Entrance, ExitEndsTheProgramWithoutAsking) {
  auto& e = start();
  QTest::mouseClick(e.exitprog, Qt::LeftButton);
  EXPECT_EQ(dialogs.quits, std::vector<int>{0});
  EXPECT_TRUE(dialogs.calls.empty());
}

// The creation window is looked up with existing, which gives null if the click did not make it.
TEST_F(Entrance, NewGameOpensCharacterCreation) {
  auto& e = start();
  QTest::mouseClick(e.CmdNew, Qt::LeftButton);
  EXPECT_FALSE(e.isVisible());
  auto* creation = game.existing<frmCreation>();
  ASSERT_NE(creation, nullptr);
  EXPECT_TRUE(creation->isVisible());
}

class DeathScreen : public GameTest {
 protected:
  DeathScreen() {
    start();
    giveHero();
  }
  // The first refresh sees the hero alive with his 20 hit points, the second sees him at -3.
  // Nothing here calls show, yet the tests expect the window to be up already, so it has to come
  // from the refresh.
  frmDeath& die() {
    refreshstatus(game);
    s.hp = -3;
    refreshstatus(game);
    return game.screen<frmDeath>();
  }
};

TEST_F(DeathScreen, NewGameAnsweredNoChangesNothing) {
  auto& d = die();
  // The answer is queued before the trigger because the box is asked and answered inside it.
  dialogs.answer(Answer::No);
  d.mnuNew->trigger();
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Are you sure you want to start a new game?");
  EXPECT_EQ(dialogs.calls[0].title, "Are you sure?");
  EXPECT_EQ(dialogs.calls[0].buttons, Buttons::YesNo);
  EXPECT_TRUE(d.isVisible());
  // Calling screen here would create the window and spoil the check.
  EXPECT_EQ(game.existing<frmCreation>(), nullptr);
}

TEST_F(DeathScreen, NewGameAnsweredYesOpensCreation) {
  auto& d = die();
  dialogs.answer(Answer::Yes);
  d.mnuNew->trigger();
  EXPECT_FALSE(d.isVisible());
  // Yes has to take down the status panel as well as the death window.
  EXPECT_FALSE(game.screen<frmStatus>().isVisible());
  EXPECT_TRUE(game.screen<frmCreation>().isVisible());
}

TEST_F(DeathScreen, MenusAndTheVictoryFace) {
  auto& d = die();
  EXPECT_EQ(d.mnuNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(d.mnuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(d.mnuStory->shortcut(), QKeySequence(Qt::Key_F1));
  // Story stands greyed in the Help menu, and its key opens nothing.
  EXPECT_TRUE(d.mnuHelp->actions().contains(d.mnuStory));
  EXPECT_TRUE(d.mnuStory->isVisible());
  EXPECT_FALSE(d.mnuStory->isEnabled());
  // Shortcuts work only in the active window, so without this step F1 doing nothing would prove
  // nothing.
  activate(d);
  QTest::keyClick(&d, Qt::Key_F1);
  EXPECT_EQ(game.existing<frmStory>(), nullptr);
  EXPECT_TRUE(dialogs.calls.empty());

  // One window serves both endings, so showdeath must bring back the picture that showwin hid.
  d.showwin();
  EXPECT_EQ(d.windowTitle(), "Winner");
  EXPECT_EQ(d.Label1->text(), "You Have Won!");
  EXPECT_TRUE(d.Picture1->isHidden());
  d.showdeath();
  EXPECT_FALSE(d.Picture1->isHidden());

  // Unlike New Game, Exit asks nothing: one quit with code 0 and no recorded box.
  d.mnuExit->trigger();
  EXPECT_EQ(dialogs.quits, std::vector<int>{0});
  EXPECT_TRUE(dialogs.calls.empty());
}

// Qt reports Shift+Tab as Key_Backtab with the Shift modifier, hence the second row of the table.
TEST_F(DeathScreen, TabOpensFileAndShiftTabHelp) {
  auto& d = die();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QMenu* menu;
  } keys[] = {{Qt::Key_Tab, Qt::NoModifier, d.nmuFile}, {Qt::Key_Backtab, Qt::ShiftModifier, d.mnuHelp}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.menu->title().toStdString());
    // Activated anew in each round, since the menu opened in the round before was a popup with the
    // keyboard.
    activate(d);
    QTest::keyClick(&d, k.key, k.modifiers);
    EXPECT_TRUE(k.menu->isVisible());
    k.menu->hide();
  }
}

TEST_F(DeathScreen, AboutOpensAndOkOrEscapeCloses) {
  auto& d = die();
  d.mnuAbout->trigger();
  auto& about = game.screen<frmAbout>();
  EXPECT_TRUE(about.isVisible());
  EXPECT_EQ(about.windowTitle(), "About Emberfall");
  EXPECT_EQ(about.lblTitle->text(), "Emberfall");
  EXPECT_EQ(about.lblVersion->text(), "Version 2.0");
  QTest::keyClick(&about, Qt::Key_Escape);
  EXPECT_FALSE(about.isVisible());
  // The same window is shown a second time after Escape, so closing must hide it and not destroy
  // it.
  about.show();
  QTest::mouseClick(about.cmdOK, Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace ef::test
