#include <QTest>

#include "story/frmDeath.h"
#include "story/frmStory.h"
#include "story/stories.h"
#include "support/GameFixture.h"

namespace ef::test {
namespace {

using StoryPager = GameTest;

TEST_F(StoryPager, OpeningStoryPagesToTheEnd) {
  auto& story = game.screen<frmStory>();
  story.startstory(0);
  EXPECT_TRUE(story.isVisible());
  EXPECT_EQ(story.windowTitle(), "Story");
  EXPECT_EQ(story.storydisplay->text().toStdString(), storytexts()[0][0]);
  for (int page = 1; page <= 6; ++page) {
    ASSERT_TRUE(story.Nextframe->isEnabled()) << page;
    QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  }
  EXPECT_EQ(story.storydisplay->text(), "It looks like time for a good old fashioned Emberfall.");
  EXPECT_FALSE(story.Nextframe->isEnabled());
  QTest::mouseClick(story.Exitstory, Qt::LeftButton);
  EXPECT_FALSE(story.isVisible());
  EXPECT_EQ(game.existing<frmDeath>(), nullptr);  // the opening story just closes
}

TEST_F(StoryPager, VictoryStoryEndsOnTheVictoryScreen) {
  auto& story = game.screen<frmStory>();
  story.startstory(1);
  EXPECT_TRUE(story.Nextframe->isEnabled());
  QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  EXPECT_EQ(story.storydisplay->text().toStdString(), storytexts()[1][1]);
  EXPECT_FALSE(story.Nextframe->isEnabled());
  EXPECT_EQ(game.existing<frmDeath>(), nullptr);
  QTest::mouseClick(story.Exitstory, Qt::LeftButton);
  EXPECT_FALSE(story.isVisible());
  auto& win = game.screen<frmDeath>();
  EXPECT_TRUE(win.isVisible());
  EXPECT_EQ(win.windowTitle(), "Winner");
  EXPECT_EQ(win.Label1->text(), "You Have Won!");
  EXPECT_TRUE(win.Picture1->isHidden());
}

TEST_F(StoryPager, StartingAgainBeginsAtTheFirstPage) {
  auto& story = game.screen<frmStory>();
  story.startstory(1);
  QTest::mouseClick(story.Exitstory, Qt::LeftButton);  // on the first page: the victory screen all the same
  EXPECT_TRUE(game.screen<frmDeath>().isVisible());
  story.startstory(0);
  QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  story.startstory(0);
  EXPECT_EQ(story.currentframe, 0);
  EXPECT_EQ(story.storydisplay->text().toStdString(), storytexts()[0][0]);
}

}  // namespace
}  // namespace ef::test
