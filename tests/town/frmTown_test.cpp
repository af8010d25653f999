// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/frmTown.h"

#include <QTest>

#include "character/frmCreation.h"
#include "character/frmStatus.h"
#include "story/frmAbout.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmhealer.h"

namespace ef::test {
namespace {

class Town : public GameTest {
 protected:
  Town() { activate(heroInTown()); }
  frmTown& town() { return game.screen<frmTown>(); }
  std::vector<bool> marks() {
    return {town().mnueasyset->isChecked(), town().mnunormset->isChecked(), town().mnuhardset->isChecked()};
  }
};

TEST_F(Town, CaptionButtonsAndShortcuts) {
  auto& t = town();
  // The leading spaces are part of the caption and are compared with it.
  EXPECT_EQ(t.windowTitle(), "                 Town");
  EXPECT_EQ(shown(t.CmdBlack->text()), "Blacksmith");
  EXPECT_EQ(shown(t.CmdGuild->text()), "Guild");
  EXPECT_EQ(shown(t.Cmdhealer->text()), "Healer");
  EXPECT_EQ(shown(t.CmdLeave->text()), "Leave Town");
  EXPECT_EQ(t.mnuNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(t.mnuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(t.mnuStory->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_FALSE(t.mnuhelp->isVisible());
}

TEST_F(Town, DifficultyMarksAndValues) {
  // A difficulty never chosen is kept apart from Normal in the state, though the menu marks both
  // as normal.
  EXPECT_EQ(s.difficulty, Difficulty::Unset);
  EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
  town().mnueasyset->trigger();
  EXPECT_EQ(s.difficulty, Difficulty::Easy);
  EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
  town().mnuhardset->trigger();
  EXPECT_EQ(s.difficulty, Difficulty::Hard);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
  // A plain checkable item would be switched off by a second trigger; here the mark and the value
  // must both stay.
  town().mnuhardset->trigger();  // the item already checked stays checked
  EXPECT_EQ(s.difficulty, Difficulty::Hard);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
  town().mnunormset->trigger();
  EXPECT_EQ(s.difficulty, Difficulty::Normal);
  EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
}

TEST_F(Town, NewGameAnsweredNoChangesNothingAndYesKeepsTheDifficulty) {
  town().mnueasyset->trigger();
  // The first request comes by the shortcut and the second by the menu item, so both ways to the
  // question are tried.
  QTest::keyClick(&town(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Are you sure you want to start a new game?");
  EXPECT_EQ(dialogs.calls[0].title, "Are you sure?");
  EXPECT_EQ(dialogs.calls[0].buttons, Buttons::YesNo);
  EXPECT_TRUE(town().isVisible());
  EXPECT_TRUE(game.screen<frmStatus>().isVisible());
  // existing can answer with a null pointer, where screen returns a reference; null here means
  // that the refused request did not even make the creation screen.
  EXPECT_EQ(game.existing<frmCreation>(), nullptr);

  dialogs.answer(Answer::Yes);
  town().mnuNew->trigger();
  EXPECT_FALSE(town().isVisible());
  EXPECT_FALSE(game.screen<frmStatus>().isVisible());
  EXPECT_TRUE(game.screen<frmCreation>().isVisible());
  // Easy was chosen before the new game and has to outlive it, in the state and in the menu's
  // mark.
  EXPECT_EQ(s.difficulty, Difficulty::Easy);
  EXPECT_TRUE(town().mnueasyset->isChecked());
}

TEST_F(Town, EachCounterIsOneTheGameStandsAtUntilItsLeave) {
  // Finds the button that leads out of a counter's screen. The Guild is the fallback, so a counter
  // added to the table below needs its own line here, or it would get the Guild's button.
  const auto leaveof = [this](play::Counter c) -> QPushButton* {
    if (c == play::Counter::Blacksmith) return game.screen<frmBlacksmith>().CmdLeaveShop;
    if (c == play::Counter::Healer) return game.screen<frmhealer>().CmdLeaveChurch;
    return game.screen<frmGuild>().CmdLeaveShop;
  };
  const struct {
    // A pointer to member, so the table can name a button without having the window; it is joined
    // to the town's window at the click.
    QPushButton* frmTown::*button;
    play::Counter counter;
  } cases[] = {{&frmTown::CmdBlack, play::Counter::Blacksmith},
               {&frmTown::Cmdhealer, play::Counter::Healer},
               {&frmTown::CmdGuild, play::Counter::Guild}};
  for (const auto& c : cases) {
    QTest::mouseClick(town().*c.button, Qt::LeftButton);
    EXPECT_EQ(game.engine.counter(), c.counter);
    QTest::mouseClick(leaveof(c.counter), Qt::LeftButton);
    // Leaving has to clear the counter and bring the town back, as the next case starts with a
    // click on the town's window.
    EXPECT_EQ(game.engine.counter(), play::Counter::None);
    EXPECT_TRUE(town().isVisible());
  }
}

TEST_F(Town, ExitAsksFirst) {
  // Ctrl+X is answered with No first, and the empty list of quits shows that the game went on.
  dialogs.answer(Answer::No);
  QTest::keyClick(&town(), Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Are you sure you want to exit?");
  EXPECT_EQ(dialogs.calls[0].title, "Are you sure?");
  EXPECT_EQ(dialogs.calls[0].buttons, Buttons::YesNo);
  EXPECT_TRUE(dialogs.quits.empty());
  dialogs.answer(Answer::Yes);
  town().mnuExit->trigger();
  // The quit is recorded with its exit code, 0, and the test goes on running; a single entry shows
  // that it was asked for once.
  EXPECT_EQ(dialogs.quits, std::vector<int>{0});
}

TEST_F(Town, StoryRestartsAtTheFirstPageAndAboutOpens) {
  QTest::keyClick(&town(), Qt::Key_F1);
  auto& story = game.screen<frmStory>();
  EXPECT_TRUE(story.isVisible());
  // Moves off the first page before leaving, so that frame 0 below shows a restart and not a page
  // never turned.
  QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  QTest::mouseClick(story.Exitstory, Qt::LeftButton);
  town().mnuStory->trigger();
  EXPECT_EQ(story.currentframe, 0);
  EXPECT_EQ(story.currentstory, Story::Opening);
  EXPECT_TRUE(town().isVisible());

  town().mnuAbout->trigger();
  EXPECT_TRUE(game.screen<frmAbout>().isVisible());
}

}  // namespace
}  // namespace ef::test
