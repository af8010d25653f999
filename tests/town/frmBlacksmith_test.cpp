// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/frmBlacksmith.h"

#include <QButtonGroup>

#include "town/TownFixture.h"
#include "town/frmGuild.h"
#include "town/frmhealer.h"
#include "town/shopscreen.h"
#include "town/trade.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// Plays the blacksmith's shop through its window: a test sets up the hero's state, enters by the
// town's button, chooses a row and clicks. It then compares the state, the shop's own labels, the
// status panel, the backpack's list and the recorded dialogs. Many tests write to the state
// directly after a screen was drawn; the old figure still on the screen, or the new one, then
// tells whether the last click refreshed it. The mode, buying or selling, belongs to the window
// and outlasts a visit.
class Blacksmith : public InTown {
 protected:
  frmBlacksmith& enter() {
    click(town().CmdBlack);
    return game.screen<frmBlacksmith>();
  }
  void sellmode(frmBlacksmith& b) { click(b.OptSell); }
  // The rows the shop lists when buying: the rules' wares, as English shows them.
  QStringList wares() const {
    QStringList rows;
    for (const std::string& name : blacksmithwares(s)) rows << QString::fromStdString(name);
    return rows;
  }
};

TEST_F(Blacksmith, TheTownOpensTheShopInBuyMode) {
  auto& b = enter();
  EXPECT_FALSE(town().isVisible());
  EXPECT_TRUE(b.isVisible());
  EXPECT_EQ(b.windowTitle(), "Blacksmith - Buying");
  EXPECT_TRUE(b.OptBuy->isChecked());
  EXPECT_EQ(shown(b.CmdPay->text()), "Pay");
  ASSERT_FALSE(wares().isEmpty());
  EXPECT_EQ(rows(b.itemlistbox), wares());
  EXPECT_TRUE(nothingchosen(b.itemlistbox));
  EXPECT_EQ(b.lblCost->text(), "");
  EXPECT_EQ(b.Picture1->accessibleName(), "Two-handed sword");
  ASSERT_NE(b.OptBuy->group(), nullptr);
  // Sharing one group is what makes the two options exclude each other; the line before rules out
  // that both are merely without a group.
  EXPECT_EQ(b.OptBuy->group(), b.OptSell->group());
}

TEST_F(Blacksmith, BuyingWithExactlyEnoughGoldKeepsTheRowForAnother) {
  // Exactly the Dagger's price, so 15 - 15 = 0 shows that a purse equal to the price is enough.
  s.gold = 15;
  auto& b = enter();
  choose(b.itemlistbox, 1);
  EXPECT_EQ(b.lblCost->text(), "15");
  EXPECT_EQ(b.lblpower->text(), "2");
  click(b.CmdPay);
  EXPECT_EQ(s.gold, 0);
  EXPECT_EQ(s.backpack[2], "Dagger");
  EXPECT_EQ(panel().Label10->text(), "0");
  EXPECT_EQ(backpack().List1->item(2)->text(), "Dagger");
  EXPECT_EQ(selectedrow(b.itemlistbox), "Dagger");
  EXPECT_EQ(b.lblCost->text(), "15");
  EXPECT_TRUE(dialogs.calls.empty());

  // The row is still chosen, so this click asks for a second Dagger with 0 gold and is refused.
  click(b.CmdPay);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "You are too poor. Come back when you have more gold.");
  EXPECT_EQ(dialogs.calls[0].title, "No Credit!");
  EXPECT_EQ(s.backpack[3], "");
}

TEST_F(Blacksmith, AFullBackpackRefusesWithoutARefresh) {
  s.gold = 50;
  auto& b = enter();
  // Slots 0 and 1 hold the knife and the breastplate, so filling from 2 leaves none free. The
  // slots are written after the screens were drawn, and the backpack's list goes on showing them
  // as empty.
  for (int i = 2; i < kBackpackSlots; ++i) s.backpack[static_cast<std::size_t>(i)] = "Smoke bomb";
  s.hp = 3;  // not drawn yet: a refresh would show it
  choose(b.itemlistbox, 0);
  click(b.CmdPay);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Your backpack is full");
  EXPECT_EQ(dialogs.calls[0].title, "Emberfall");
  EXPECT_EQ(s.gold, 50);
  // The state says 3 hit points by now; the old figure proves that the refusal redrew nothing. The
  // empty text of slot 5 below proves the same for the backpack.
  EXPECT_EQ(panel().Label6->text(), "20/20");
  EXPECT_EQ(backpack().List1->item(5)->text(), "");
}

TEST_F(Blacksmith, SellModeListsThePricedEntriesAndPaysHalf) {
  // The Key is left out of the sale list, so from here on a row's number is no longer its slot's
  // number: the potion is in slot 3 but on row 2.
  s.backpack[2] = "Key";
  s.backpack[3] = "Light healing potion";
  s.backpack[4] = "Dagger";
  s.backpack[5] = "Dagger";
  auto& b = enter();
  sellmode(b);
  EXPECT_EQ(b.windowTitle(), "Blacksmith - Selling");
  EXPECT_EQ(shown(b.CmdPay->text()), "Sell");
  EXPECT_EQ(rows(b.itemlistbox),
            (QStringList{"Rusty Knife", "Leather Breastplate", "Light healing potion", "Dagger", "Dagger"}));

  choose(b.itemlistbox, 2);
  EXPECT_EQ(b.lblCost->text(), "6");
  choose(b.itemlistbox, 0);
  EXPECT_EQ(b.lblCost->text(), "2");
  EXPECT_EQ(b.lblpower->text(), "1");
  click(b.CmdPay);
  // 10 gold and the 2 paid for the knife.
  EXPECT_EQ(s.gold, 12);
  EXPECT_EQ(s.backpack[0], "");
  EXPECT_EQ(panel().Label10->text(), "12");
  EXPECT_EQ(rows(b.itemlistbox),
            (QStringList{"Leather Breastplate", "Light healing potion", "Dagger", "Dagger"}));
  // A sale drops the choice and clears both labels, unlike a purchase, which keeps its row.
  EXPECT_TRUE(nothingchosen(b.itemlistbox));
  EXPECT_EQ(b.lblCost->text(), "");
  EXPECT_EQ(b.lblpower->text(), "");

  // Row 3 is the second of the two Daggers, the one in slot 5, yet slot 4 is the one emptied: of
  // equal entries the first goes. The price is half of 15 rounded down, so 12 + 7 = 19.
  choose(b.itemlistbox, 3);
  click(b.CmdPay);
  EXPECT_EQ(s.gold, 19);
  EXPECT_EQ(s.backpack[4], "");
  EXPECT_EQ(s.backpack[5], "Dagger");
  EXPECT_EQ(rows(b.itemlistbox), (QStringList{"Leather Breastplate", "Light healing potion", "Dagger"}));
  EXPECT_EQ(backpack().List1->item(4)->text(), "");
  EXPECT_TRUE(dialogs.calls.empty());

  click(b.OptBuy);
  EXPECT_EQ(b.windowTitle(), "Blacksmith - Buying");
  EXPECT_EQ(rows(b.itemlistbox), wares());
}

// The sell list is read while the shop is hidden, after the Key is found and after the healer's
// sale, so it has to follow the backpack without a new visit.
TEST_F(Blacksmith, SellModeSurvivesAVisitAndFollowsTheBackpack) {
  auto& b = enter();
  sellmode(b);
  click(b.CmdLeaveShop);
  EXPECT_FALSE(b.isVisible());
  EXPECT_TRUE(town().isVisible());

  // Out onto the fields and up to the Key, which the blacksmith never buys.
  click(town().CmdLeave);
  auto& fields = game.screen<frmMain>();
  // Three steps are taken but two draws scripted: the third step, the one that ends with the Key
  // in the backpack, needs none. The way back scripts three.
  rng.script({0.99f, 0.99f});  // two quiet steps over open ground
  for (int i = 0; i < 3; ++i) click(fields.CmdN);
  ASSERT_EQ(s.backpack[2], "Key");
  EXPECT_EQ(rows(b.itemlistbox), (QStringList{"Rusty Knife", "Leather Breastplate"}));
  rng.script({0.99f, 0.99f, 0.99f});
  for (int i = 0; i < 3; ++i) click(fields.CmdS);
  click(fields.CmdTown);

  // A bomb bought from the healer, the knife dropped from the backpack screen.
  click(town().Cmdhealer);
  auto& healer = game.screen<frmhealer>();
  choose(healer.Items, 4);
  ASSERT_EQ(healer.Items->item(4)->text(), "Smoke bomb");
  click(healer.buyitem);
  click(healer.CmdLeaveChurch);
  EXPECT_EQ(rows(b.itemlistbox), (QStringList{"Rusty Knife", "Leather Breastplate", "Smoke bomb"}));
  backpack().show();
  choose(backpack().List1, 0);
  click(backpack().CmdDrop);

  // The shop opens in the mode it was left in, not in buy mode as on a first visit, and the
  // dropped knife is gone from its list.
  enter();
  EXPECT_EQ(b.windowTitle(), "Blacksmith - Selling");
  EXPECT_TRUE(b.OptSell->isChecked());
  EXPECT_EQ(rows(b.itemlistbox), (QStringList{"Leather Breastplate", "Smoke bomb"}));
}

TEST_F(Blacksmith, AFullPurseRefusesTheSale) {
  // The knife would pay 2, and 32766 + 2 = 32768 is one more than a signed 16-bit number holds.
  // The sale must be refused whole, with the purse and the knife left as they were.
  s.gold = 32766;
  auto& b = enter();
  sellmode(b);
  choose(b.itemlistbox, 0);
  click(b.CmdPay);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "You cannot carry any more gold.");
  EXPECT_EQ(dialogs.calls[0].title, "No Room!");
  EXPECT_EQ(s.gold, 32766);
  EXPECT_EQ(s.backpack[0], "Rusty Knife");
  EXPECT_EQ(rows(b.itemlistbox), (QStringList{"Rusty Knife", "Leather Breastplate"}));
}

TEST_F(Blacksmith, InfoShowsADescriptionWhereThereIsOne) {
  auto& b = enter();
  // Neither this click nor the one on a ware without a description may open a dialog; the one
  // check below covers both.
  click(b.CmdInfo);          // nothing chosen
  choose(b.itemlistbox, 4);  // "Long Sword" has no description
  click(b.CmdInfo);
  EXPECT_TRUE(dialogs.calls.empty());
  choose(b.itemlistbox, 0);
  click(b.CmdInfo);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "A rather useless knife");
  EXPECT_EQ(dialogs.calls[0].title, "Emberfall");
}

TEST_F(Blacksmith, LeavingRefreshesThePanel) {
  auto& b = enter();
  // Changed after the screens were drawn, so the panel can show 77 only if leaving redraws it.
  s.gold = 77;
  click(b.CmdLeaveShop);
  EXPECT_EQ(panel().Label10->text(), "77");
  EXPECT_TRUE(town().isVisible());
}

TEST_F(Blacksmith, EveryShopControlTakesTheKeyboard) {
  const QWidget* shops[] = {&game.screen<frmBlacksmith>(), &game.screen<frmhealer>(),
                            &game.screen<frmGuild>()};
  for (const QWidget* shop : shops) {
    for (const QWidget* w : shop->findChildren<QWidget*>()) {
      // Labels, frames and other children are passed over; buttons, option buttons among them, and
      // lists must be reachable with Tab.
      if (!qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QListWidget*>(w)) continue;
      // The policy is a set of flags, so the test is for the Tab bit and also accepts policies
      // that allow clicking as well.
      EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();
    }
  }
}

}  // namespace
}  // namespace ef::test
