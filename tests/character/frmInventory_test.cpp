// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/frmInventory.h"

#include <QTest>

#include "character/frmStatus.h"
#include "support/GameFixture.h"

namespace ef::test {
namespace {

// Tests the backpack screen as a view of the game state that also changes it. The fixture gives a
// ready hero, with a Rusty Knife in row 0 and a Leather Breastplate in row 1, and draws the status
// panel once. Tests that write items straight into the state call listrefresh to bring them to the
// widgets; clicks on the screen's own buttons need no such call and update both the list and the
// panel.
class BackpackScreen : public GameTest {
 protected:
  BackpackScreen() {
    giveHero();
    refreshstatus(game);
  }
  frmInventory& open() {
    auto& b = game.screen<frmInventory>();
    b.show();
    return b;
  }
};

TEST_F(BackpackScreen, ShowsTwentyRowsAndTheSixSlots) {
  s.backpack[5] = "Key";
  s.hat = "Helmet";
  s.weapon = "Dagger";
  auto& b = open();
  b.listrefresh();
  ASSERT_EQ(b.List1->count(), 20);
  EXPECT_EQ(b.List1->item(5)->text(), "Key");
  EXPECT_EQ(b.List1->item(19)->text(), "");
  EXPECT_EQ(b.bodypart[0]->text(), "Helmet");
  EXPECT_EQ(b.bodypart[5]->text(), "Dagger");
  EXPECT_EQ(b.bodypart[1]->text(), "");
  EXPECT_TRUE(b.CmdWW->isHidden());
  EXPECT_EQ(b.windowTitle(), "Inventory");

  EXPECT_EQ(shown(b.Lblbackpack->text()), "Backpack");
  EXPECT_EQ(b.LblYou->text(), "You");
  const std::pair<QLabel*, const char*> labels[] = {{b.LblHead, "Head:"},      {b.Lblbody, "Body:"},
                                                    {b.Lblarms, "Arms:"},      {b.Lbllegs, "Legs:"},
                                                    {b.Lblleft, "Left hand:"}, {b.Lblright, "Right hand:"}};
  // The labels are listed in the order of bodypart, so index 4 is the left hand with the shield
  // and index 5 the right hand with the weapon. The buddy link lets a label's Alt key lead to its
  // slot button.
  for (int i = 0; i < kBodyParts; ++i) {
    EXPECT_EQ(shown(labels[i].first->text()), labels[i].second);
    EXPECT_EQ(labels[i].first->buddy(), b.bodypart[static_cast<std::size_t>(i)]) << labels[i].second;
  }
  EXPECT_EQ(shown(b.CmdInfo->text()), "Info");
  EXPECT_EQ(shown(b.CmdDrop->text()), "Drop");
  EXPECT_EQ(shown(b.Cmdclose->text()), "Close Backpack");
}

TEST_F(BackpackScreen, EachKindOfItemGoesOnAndComesOffInItsOwnSlot) {
  // The hero's own attack 6 and defense 5, and each piece with a power of its own.
  const struct {
    const char* item;
    int part;  // bodypart index
    std::string GameState::*slot;
    const char* attack;
    const char* defense;
  } cases[] = {
      {"Helmet", 0, &GameState::hat, "6", "8"},
      {"Chain Breastplate", 1, &GameState::armor, "6", "9"},
      {"Chainmail Sleeves", 2, &GameState::arms, "6", "7"},
      {"Leather Leggings", 3, &GameState::legs, "6", "6"},
      {"Tower Shield", 4, &GameState::shield, "6", "11"},
      {"Claymore", 5, &GameState::weapon, "13", "5"},
  };
  auto& b = open();
  auto& panel = game.screen<frmStatus>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    s.backpack = {};
    // Row 6 is chosen with rows 0 to 5 empty, so that the item comes back to a different row from
    // the one it left.
    s.backpack[6] = c.item;
    b.listrefresh();
    choose(b.List1, 6);
    ASSERT_TRUE(b.CmdWW->isVisible());
    QTest::mouseClick(b.CmdWW, Qt::LeftButton);
    // Checks the five other buttons too, so an item that lands in two slots or in the wrong one is
    // caught.
    for (int part = 0; part < kBodyParts; ++part) {
      EXPECT_EQ(b.bodypart[static_cast<std::size_t>(part)]->text(), part == c.part ? c.item : "")
          << "slot " << part;
    }
    EXPECT_EQ(s.*c.slot, c.item);
    EXPECT_EQ(b.List1->item(6)->text(), "");
    // The expected numbers are base plus power: the Helmet gives 5 + 3 = 8 defense and the
    // Claymore 6 + 7 = 13 attack, each leaving the other number alone.
    EXPECT_EQ(panel.Label8->text(), c.attack);
    EXPECT_EQ(panel.Label9->text(), c.defense);

    // Taking the item off also brings the hero back to 6 and 5, which the next case starts from.
    QTest::mouseClick(b.bodypart[static_cast<std::size_t>(c.part)], Qt::LeftButton);
    EXPECT_EQ(b.bodypart[static_cast<std::size_t>(c.part)]->text(), "");
    EXPECT_EQ(s.*c.slot, "");
    EXPECT_EQ(b.List1->item(0)->text(), c.item);  // the lowest free slot
    EXPECT_EQ(panel.Label8->text(), "6");
    EXPECT_EQ(panel.Label9->text(), "5");
  }
}

TEST_F(BackpackScreen, TheActionButtonFollowsTheChosenRow) {
  s.backpack[2] = "Small Shield";
  s.backpack[3] = "Poison bomb";
  s.backpack[4] = "Key";
  s.backpack[5] = "Healing potion";
  auto& b = open();
  b.listrefresh();
  const struct {
    int row;
    const char* caption;  // nullptr: hidden
  } cases[] = {{0, "Wield"}, {1, "Wear"}, {2, "Wear"}, {3, nullptr}, {4, nullptr}, {5, "Use"}, {9, nullptr}};
  for (const auto& c : cases) {
    choose(b.List1, c.row);
    EXPECT_EQ(b.CmdWW->isVisible(), c.caption != nullptr) << c.row;
    if (c.caption) {
      EXPECT_EQ(shown(b.CmdWW->text()), c.caption) << c.row;
    }
  }
}

TEST_F(BackpackScreen, WearingTakingOffAndDrinkingRefreshThePanel) {
  auto& b = open();
  auto& panel = game.screen<frmStatus>();
  choose(b.List1, 1);
  QTest::mouseClick(b.CmdWW, Qt::LeftButton);
  EXPECT_EQ(b.bodypart[1]->text(), "Leather Breastplate");
  // The Leather Breastplate adds 2 to the hero's own 5.
  EXPECT_EQ(panel.Label9->text(), "7");
  EXPECT_TRUE(b.CmdWW->isHidden());

  QTest::mouseClick(b.bodypart[1], Qt::LeftButton);
  EXPECT_EQ(b.bodypart[1]->text(), "");
  // Row 0 still holds the knife, so the lowest free slot is the row the breastplate came from.
  EXPECT_EQ(b.List1->item(1)->text(), "Leather Breastplate");
  EXPECT_EQ(panel.Label9->text(), "5");

  s.backpack[3] = "Light healing potion";
  // Five points short of the maximum of 20: the potion fills the hero up and is used up itself.
  s.hp = 15;
  b.listrefresh();
  choose(b.List1, 3);
  QTest::mouseClick(b.CmdWW, Qt::LeftButton);
  EXPECT_EQ(s.hp, 20);
  EXPECT_EQ(panel.Label6->text(), "20/20");
  EXPECT_EQ(b.List1->item(3)->text(), "");

  // A second potion at full health is refused with a message, and it stays in the backpack.
  s.backpack[3] = "Light healing potion";
  b.listrefresh();
  choose(b.List1, 3);
  QTest::mouseClick(b.CmdWW, Qt::LeftButton);
  ASSERT_NE(dialogs.last(), nullptr);
  EXPECT_EQ(dialogs.last()->text, "You are already at full health");
  EXPECT_EQ(dialogs.last()->title, "Emberfall");
  EXPECT_EQ(b.List1->item(3)->text(), "Light healing potion");
}

// With all twenty slots taken there is nowhere to put the Dagger, so it stays in the hand, and no
// message says so.
TEST_F(BackpackScreen, TakingOffIntoAFullBackpackDoesNothing) {
  s.weapon = "Dagger";
  for (auto& slot : s.backpack) slot = "Smoke bomb";
  auto& b = open();
  b.listrefresh();
  QTest::mouseClick(b.bodypart[5], Qt::LeftButton);
  EXPECT_EQ(s.weapon, "Dagger");
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(BackpackScreen, DropInfoAndClose) {
  auto& b = open();
  QTest::mouseClick(b.CmdDrop, Qt::LeftButton);  // nothing chosen: nothing goes
  // Row 0 is the one to check, since a missing choice mistaken for the first row would cost the
  // hero his knife.
  EXPECT_EQ(s.backpack[0], "Rusty Knife");

  choose(b.List1, 0);
  QTest::mouseClick(b.CmdInfo, Qt::LeftButton);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "A rather useless knife");
  choose(b.List1, 1);
  QTest::mouseClick(b.CmdInfo, Qt::LeftButton);  // no description: no box
  // The count is still 1 from the knife's description, so the breastplate opened no box of its
  // own.
  EXPECT_EQ(dialogs.calls.size(), 1u);

  choose(b.List1, 0);
  QTest::mouseClick(b.CmdDrop, Qt::LeftButton);
  EXPECT_EQ(s.backpack[0], "");
  EXPECT_EQ(b.List1->item(0)->text(), "");
  // Selection and current row are separate in a Qt list: the first is cleared so that a second
  // Drop has nothing to act on, the second stays for the arrow keys.
  EXPECT_TRUE(b.List1->selectedItems().isEmpty());
  EXPECT_EQ(b.List1->currentRow(), 0);  // the keyboard stays on the slot

  QTest::mouseClick(b.Cmdclose, Qt::LeftButton);
  EXPECT_FALSE(b.isVisible());
}

}  // namespace
}  // namespace ef::test
