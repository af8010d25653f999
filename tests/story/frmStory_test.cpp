// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/frmStory.h"

#include <QTest>

#include "story/frmDeath.h"
#include "support/GameFixture.h"

namespace ef::test {
namespace {

using StoryPager = GameTest;

// The two stories page by page, as the player reads them.
const char* const kOpening[] = {
    "Hevet: a small mining town located 5 days journey"
    " south from the capital. It is located in a small valley"
    " and has a lack of open jobs. Except, of course, in the"
    " mines. Though all mining labor is taken from the town,"
    " the mines are perpetually in need of guards.",
    "Low pay, work takes place in darkness, and"
    " you have to fight off huge rats. Still, it's good for"
    " desperation work, and that's where you are now."
    " All you have to your name is a leather jacket, and a small"
    " knife. The few gold pieces you had were taken by robbers"
    " on the road.",
    "You arrive at the mines, only to find them eerily"
    " deserted. This can't be good. You start off towards Hevet,"
    " only stopping to examine what appear to be large spider"
    " tracks.",
    "You arrive at the town only to find everyone looking"
    " nervous and carrying weapons. After a little discreet listening"
    " the reason for the abandoned mine becomes clear.",
    "It appears that late last week, a dragon flew"
    " into the valley and set up residence in the mines, after"
    " either chasing off or eating everyone inside. According to"
    " the latest reports, the dragon has set up camp in a new vein"
    " in the bottom level of the mine.",
    "The mayor has offered a very large reward to anyone"
    " who will kill the Dragon. However, you would have great problems"
    " surviving an encounter at this time. There is a solution to that,"
    " of course. You will need to find enough gold to buy new equipment"
    " and only then attack.",
    "It looks like time for a good old fashioned Emberfall.",
};
// Written out in full and not taken from the game's own table, so that a changed word there fails
// the test. Adjacent literals are joined with nothing between them, so each continued piece
// carries its own leading space. The wording must match the game's to the letter, "its dead"
// included.
const char* const kVictory[] = {
    "You pull back, expecting another attack. However,"
    " the dragon is not moving. You wait for about a minute, then"
    " approach the dragon, and poke it with your sword. When it"
    " doesn't move even then, you know its dead.",
    "You loot the hideout, and return to the surface."
    " Understandably, the town welcomes you with open arms"
    " and immediately creates a statue of you.",
};

// Seven pages, 0 to 6, are read with six clicks on Next. Pages 0 to 5 leave the button enabled and
// page 6 greys it.
TEST_F(StoryPager, OpeningStoryPagesToTheEnd) {
  auto& story = game.screen<frmStory>();
  story.startstory(Story::Opening);
  EXPECT_TRUE(story.isVisible());
  EXPECT_EQ(story.windowTitle(), "Story");
  EXPECT_EQ(shown(story.Nextframe->text()), "Next ->");
  EXPECT_EQ(shown(story.Exitstory->text()), "Exit Story");
  for (int page = 0; page < 7; ++page) {
    EXPECT_EQ(story.storydisplay->text(), kOpening[page]) << "page " << page;
    EXPECT_EQ(story.Nextframe->isEnabled(), page < 6) << "page " << page;
    // No click on page 6: the loop ends there, with Exit Story as the way out.
    if (page < 6) QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  }
  QTest::mouseClick(story.Exitstory, Qt::LeftButton);
  EXPECT_FALSE(story.isVisible());
  EXPECT_EQ(game.existing<frmDeath>(), nullptr);  // the opening story just closes
}

// Two pages, so a single click on Next reaches the last one. Only leaving the story brings up the
// victory screen, not arriving at its last page.
TEST_F(StoryPager, VictoryStoryEndsOnTheVictoryScreen) {
  auto& story = game.screen<frmStory>();
  story.startstory(Story::Victory);
  EXPECT_EQ(story.storydisplay->text(), kVictory[0]);
  EXPECT_TRUE(story.Nextframe->isEnabled());
  QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  EXPECT_EQ(story.storydisplay->text(), kVictory[1]);
  EXPECT_FALSE(story.Nextframe->isEnabled());
  // This has to use existing and come before the exit: screen would create the death window, and
  // the check could no longer tell who made it.
  EXPECT_EQ(game.existing<frmDeath>(), nullptr);
  QTest::mouseClick(story.Exitstory, Qt::LeftButton);
  EXPECT_FALSE(story.isVisible());
  // The victory face belongs to frmDeath, the window that also reports a death, so title, label
  // and hidden picture are checked to tell the two apart.
  auto& win = game.screen<frmDeath>();
  EXPECT_TRUE(win.isVisible());
  EXPECT_EQ(win.windowTitle(), "Winner");
  EXPECT_EQ(win.Label1->text(), "You Have Won!");
  EXPECT_TRUE(win.Picture1->isHidden());
}

TEST_F(StoryPager, EscapeExitsTheStory) {
  auto& story = game.screen<frmStory>();
  story.startstory(Story::Opening);
  // The window must be active before the key is sent, because its shortcuts work only then.
  activate(story);
  QTest::keyClick(&story, Qt::Key_Escape);
  EXPECT_FALSE(story.isVisible());
}

// Covers two restarts of one window: after a story that was closed, and in the middle of one still
// open.
TEST_F(StoryPager, StartingAgainBeginsAtTheFirstPage) {
  auto& story = game.screen<frmStory>();
  story.startstory(Story::Victory);
  QTest::mouseClick(story.Exitstory, Qt::LeftButton);  // on the first page: the victory screen all the same
  EXPECT_TRUE(game.screen<frmDeath>().isVisible());
  // The window still holds the victory story from before, so this start must switch the story as
  // well as the page.
  story.startstory(Story::Opening);
  QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  // Two clicks have moved the opening story from page 0 to page 2. Starting it again without
  // leaving must go back to 0, in the counter and in the text shown.
  story.startstory(Story::Opening);
  EXPECT_EQ(story.currentframe, 0);
  EXPECT_EQ(story.storydisplay->text(), kOpening[0]);
}

}  // namespace
}  // namespace ef::test
