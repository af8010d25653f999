// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/frmStatus.h"

#include <QTest>

#include "character/frmInventory.h"
#include "combat/FrmBattle.h"
#include "story/frmDeath.h"
#include "support/GameFixture.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"
#include "ui/Window.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// Covers the status panel and the work done by refreshstatus, which redraws the hero's numbers,
// sets the healing price, raises the level and hands a dead hero over to the death screen. The
// fixture gives a hero but draws nothing, so a test first changes the state and then refreshes to
// see the result. The later tests follow which windows are open after a death and the ways to open
// the backpack from the panel.
class StatusPanel : public GameTest {
 protected:
  StatusPanel() { giveHero(); }
  frmStatus& panel() { return game.screen<frmStatus>(); }
};

TEST_F(StatusPanel, ShowsTheHeroAfterARefresh) {
  s.hp = 12;
  s.ep = 5;
  s.weapon = "Dagger";
  s.armor = "Chain Breastplate";
  s.gold = 42;
  s.experience = 30;
  s.nextlevel = 70;
  s.level = 3;
  refreshstatus(game);
  auto& p = panel();
  EXPECT_EQ(p.windowTitle(), "Brom's Status");
  EXPECT_EQ(p.Label6->text(), "12/20");
  EXPECT_EQ(p.Label7->text(), "5/10");
  // Equipment is added to the hero's own numbers: 6 + 2 for the Dagger, and 5 + 4 for the Chain
  // Breastplate below.
  EXPECT_EQ(p.Label8->text(), "8");
  EXPECT_EQ(p.Label9->text(), "9");
  EXPECT_EQ(p.Label10->text(), "42");
  EXPECT_EQ(p.Label11->text(), "30/70");
  EXPECT_EQ(p.Label14->text(), "3");
  // A full bar is 1500 twips wide, so 12 of 20 gives 900, and 5 of 10 energy gives 750. The red
  // bar behind stays at full width.
  EXPECT_DOUBLE_EQ(p.HPbargreen->widthTwips(), 900);
  EXPECT_EQ(p.HPbargreen->width(), twipsToPixels(900));
  EXPECT_EQ(p.EPbarGreen->width(), twipsToPixels(750));
  EXPECT_EQ(p.HPbarRed->width(), twipsToPixels(1500));
  // The prices in these tests fit 1 plus 0.3 for each missing point: 8 give 3.4, 2 give 1.6, and
  // 20 give 7.
  EXPECT_EQ(s.healprice, 3);  // 8 missing: 3.4 rounds to 3
}

// A maximum of zero or below cannot serve as a divisor for the bar, so the width falls to 0 while
// the label still prints the raw numbers.
TEST_F(StatusPanel, ADamagedMaximumShowsEmptyBars) {
  s.maxhp = 0;
  s.maxep = -2;
  refreshstatus(game);
  EXPECT_EQ(panel().HPbargreen->width(), 0);
  EXPECT_EQ(panel().EPbarGreen->width(), 0);
  EXPECT_EQ(panel().Label6->text(), "20/0");
}

TEST_F(StatusPanel, LevelsUpOnceAndRedrawsTheNewNumbers) {
  s.experience = 150;
  // The field counts down to the next level: 150 points earned against 100 leave -50.
  s.nextlevel = -50;
  rng.script({0.5f, 0.5f, 0.5f, 0.5f});  // +2 to each of the four
  refreshstatus(game);
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.nextlevel, 101);
  EXPECT_EQ(panel().Label14->text(), "1");
  // Only the maximum rises by 2; the current health stays at 20, which is why the healing price is
  // worked out for 2 missing points.
  EXPECT_EQ(panel().Label6->text(), "20/22");
  EXPECT_EQ(panel().Label8->text(), "8");
  // 150 already exceeds the new 101, yet one refresh gives one level.
  EXPECT_EQ(panel().Label11->text(), "150/101");
  EXPECT_EQ(s.healprice, 2);  // 2 missing after the rise
}

TEST_F(StatusPanel, DeathHandsOverToTheDeathScreen) {
  refreshstatus(game);
  panel().show();
  game.screen<frmInventory>().show();
  // Kept from the last drawing while the hero was alive, to show that the refresh which finds him
  // dead leaves the label as it was.
  const QString before = panel().Label6->text();
  s.hp = 0;
  refreshstatus(game);
  EXPECT_FALSE(panel().isVisible());
  EXPECT_EQ(panel().Label6->text(), before);  // not redrawn
  auto* death = game.existing<frmDeath>();
  ASSERT_NE(death, nullptr);
  EXPECT_TRUE(death->isVisible());
  EXPECT_EQ(death->windowTitle(), "AHH......");
  EXPECT_EQ(death->Label1->text(), "You Have Died!");
  EXPECT_FALSE(death->Picture1->isHidden());
  EXPECT_EQ(s.location, Location::Death);
  // The price is still brought up to date for a dead hero, with all 20 points missing.
  EXPECT_EQ(s.healprice, 7);
  // The backpack closes with the panel, so nothing in it can raise the dead.
  EXPECT_FALSE(game.screen<frmInventory>().isVisible());

  // Nor does it stay open over the next hero's creation.
  game.screen<frmInventory>().show();
  dialogs.answer(Answer::Yes);
  death->mnuNew->trigger();
  EXPECT_FALSE(game.screen<frmInventory>().isVisible());
}

TEST_F(StatusPanel, TheDeathScreenStandsAlone) {
  refreshstatus(game);
  for (QWidget* w : std::initializer_list<QWidget*>{&panel(), &game.screen<frmInventory>(),
                                                    &game.screen<frmTown>(), &game.screen<frmBlacksmith>(),
                                                    &game.screen<frmhealer>(), &game.screen<frmGuild>(),
                                                    &game.screen<frmMain>(), &game.screen<FrmBattle>()})
    w->show();
  // Below zero counts as dead just as zero does.
  s.hp = -1;
  refreshstatus(game);
  QStringList shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) shown << w->objectName();
  }
  EXPECT_EQ(shown, QStringList{"frmDeath"});
}

TEST_F(StatusPanel, TheBackpackOpensByMouseKeyboardAndShortcut) {
  auto& p = panel();
  EXPECT_EQ(p.Picture1->accessibleName(), "Backpack");
  // Focus and shortcuts work in the active window, so the panel is activated before the keys are
  // sent.
  activate(p);
  // Reports whether the backpack is open and closes it again, so that each way of opening it
  // starts from a closed one.
  const auto opened = [this] {
    auto* b = game.existing<frmInventory>();
    const bool open = b && b->isVisible();
    if (b) b->hide();
    return open;
  };
  QTest::mouseClick(p.Picture1, Qt::LeftButton);
  EXPECT_TRUE(opened());
  p.Picture1->setFocus();
  QTest::keyClick(p.Picture1, Qt::Key_Space);
  EXPECT_TRUE(opened());
  QTest::keyClick(&p, Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(opened());
  EXPECT_TRUE(p.isVisible());

  // With the panel gone (on the death screen) the shortcut goes with it.
  auto& death = game.screen<frmDeath>();
  activate(death);
  p.hide();
  QTest::keyClick(&death, Qt::Key_B, Qt::ControlModifier);
  EXPECT_FALSE(opened());
}

}  // namespace
}  // namespace ef::test
