// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "story/frmAbout.h"
#include "story/frmDeath.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"

namespace ef::test {
namespace {

using Windows = GameTest;

// Checks two things for each screen in one table: the flags its window was built with, and what
// its close() really does. Flags and behaviour have to agree.
TEST_F(Windows, CloseBoxesAndTaskBarEntriesAsTheGameHasThem) {
  start();
  giveHero();
  const struct {
    QWidget* window;
    // Expected both for the close button in the title bar and for the result of close(): a window
    // without the box must refuse.
    bool closebox;
    bool taskbar;
  } cases[] = {
      {&game.screen<frmEntrance>(), false, true},   {&game.screen<frmCreation>(), false, true},
      {&game.screen<frmStatus>(), false, false},    {&game.screen<frmInventory>(), false, true},
      {&game.screen<frmTown>(), false, true},       {&game.screen<frmStory>(), false, false},
      {&game.screen<frmDeath>(), false, true},      {&game.screen<frmAbout>(), true, false},
      {&game.screen<frmBlacksmith>(), false, true}, {&game.screen<frmhealer>(), false, true},
      {&game.screen<frmGuild>(), false, true},      {&game.screen<FrmBattle>(), false, true},
      {&game.screen<FrmUse>(), false, true},
  };
  for (const auto& c : cases) {
    QWidget& w = *c.window;
    SCOPED_TRACE(w.objectName().toStdString());
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));  // only the boxes asked for
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closebox);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The type is compared whole, because Qt::Tool includes the bit of Qt::Window and testing for
    // that flag alone would pass for both.
    EXPECT_EQ(w.windowType(), c.taskbar ? Qt::Window : Qt::Tool);

    // What the desktop's own close (Alt+F4, the task bar) does.
    w.show();
    // close() returns false when the window turns the close event down. It has to be shown first,
    // or the refusing windows would read as hidden on the next line.
    EXPECT_EQ(w.close(), c.closebox);
    EXPECT_EQ(w.isVisible(), !c.closebox);
  }
}

}  // namespace
}  // namespace ef::test
