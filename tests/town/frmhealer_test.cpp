// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/frmhealer.h"

#include "town/TownFixture.h"

namespace ef::test {
namespace {

// Plays the healer's window: buying potions and bombs, paying to be healed and giving to the
// church. hurt lowers the hit points and redraws the panel before a test enters, and the heal
// button's caption carries the price for the hero's present state. As in the other shops' tests,
// gold is changed without a redraw to show which clicks refresh the panel. The donations also
// depend on chance, so their draws are scripted or counted.
class Healer : public InTown {
 protected:
  frmhealer& enter() {
    click(town().Cmdhealer);
    return game.screen<frmhealer>();
  }
  void hurt(int hp) {
    s.hp = static_cast<int16>(hp);
    refreshstatus(game);
  }
};

TEST_F(Healer, TheChurchShowsItsWaresAndTheCurrentPrice) {
  hurt(5);
  auto& h = enter();
  EXPECT_FALSE(town().isVisible());
  EXPECT_TRUE(h.isVisible());
  EXPECT_EQ(h.windowTitle(), "Healer's");
  // The hero lacks 15 of 20 hit points. The tests below show the price at two other points: 1 with
  // none missing and 2 with 4 missing.
  EXPECT_EQ(h.CmdHeal->text(), "Heal($6)");
  EXPECT_EQ(rows(h.Items), (QStringList{"Light healing potion", "Healing potion", "Super healing potion",
                                        "Poison bomb", "Smoke bomb", "Restoring potion"}));
  EXPECT_EQ(h.Picture1->accessibleName(), "Wooden cross");
  choose(h.Items, 3);
  EXPECT_EQ(h.showcost->text(), "20");
  EXPECT_EQ(h.lblpower->text(), "30");
}

TEST_F(Healer, HealingAtFullHealthDoesNothingUnlessThePurseIsEmpty) {
  auto& h = enter();
  s.gold = 9;  // a refresh would show it
  click(h.CmdHeal);
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(s.gold, 9);
  EXPECT_EQ(panel().Label10->text(), "10");

  // The purse is looked at before the health: with 0 gold against a price of 1 the refusal
  // appears, although there is nothing to heal.
  s.gold = 0;  // the price at full health is 1
  click(h.CmdHeal);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Come back when you have money to give to the poor.");
  EXPECT_EQ(dialogs.calls[0].title, "Help those in need");
}

TEST_F(Healer, AHealForExactlyThePriceEmptiesThePurse) {
  s.gold = 6;
  hurt(5);
  auto& h = enter();
  click(h.CmdHeal);
  EXPECT_EQ(s.hp, 20);
  EXPECT_EQ(s.gold, 0);
  EXPECT_EQ(panel().Label6->text(), "20/20");
  // The caption follows the healing at once, down to the price at full health.
  EXPECT_EQ(h.CmdHeal->text(), "Heal($1)");
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(Healer, BuyingFillsTheBackpackUntilItIsFull) {
  s.gold = 40;
  // Fills slots 2 to 18 after the two things the hero starts with, which leaves slot 19, the last,
  // for one purchase.
  for (int i = 2; i < kBackpackSlots - 1; ++i) s.backpack[static_cast<std::size_t>(i)] = "Smoke bomb";
  backpack().listrefresh();
  auto& h = enter();
  choose(h.Items, 1);
  click(h.buyitem);
  EXPECT_EQ(s.backpack[19], "Healing potion");
  EXPECT_EQ(s.gold, 20);
  EXPECT_EQ(panel().Label10->text(), "20");
  EXPECT_EQ(backpack().List1->item(19)->text(), "Healing potion");

  // The same potion is still chosen and the 20 gold left would pay for it, so the full backpack
  // alone is the reason for the refusal.
  click(h.buyitem);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Your backpack is full");
  EXPECT_EQ(s.gold, 20);

  s.backpack[19].clear();
  // With slot 19 free again, 20 gold against a price of 35 gives the other refusal, and the slot
  // stays empty.
  choose(h.Items, 2);  // 35
  click(h.buyitem);
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(dialogs.calls[1].title, "No Credit!");
  EXPECT_EQ(s.backpack[19], "");
}

TEST_F(Healer, AMaxHpBlessingRaisesTheHealPrice) {
  s.gold = 5;
  auto& h = enter();
  // The middle draw is the midpoint of the first of six equal parts, well away from a rounding
  // edge.
  rng.script({0.2f, 0.5f / 6, 0.99f});  // a blessing, of hit points, 4 of them
  click(h.CmdDonate);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "You feel more powerful");
  EXPECT_EQ(dialogs.calls[0].title, "HP");
  EXPECT_EQ(s.gold, 0);
  EXPECT_EQ(panel().Label6->text(), "20/24");
  // The maximum rose to 24 while the hit points stayed at 20, so 4 are now missing and the price
  // goes from 1 to 2.
  EXPECT_EQ(h.CmdHeal->text(), "Heal($2)");
  EXPECT_TRUE(rng.next.empty());
}

TEST_F(Healer, ADonationUnderFiveIsRefusedButRefreshes) {
  auto& h = enter();
  s.gold = 4;
  // Entering the town may have used draws already, so the count is compared with this one and not
  // with zero.
  const int drawn = rng.drawn;
  click(h.CmdDonate);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Not enough gold");
  EXPECT_EQ(dialogs.calls[0].title, "Not enough");
  // The refusal still redraws the panel, which showed 10 until now.
  EXPECT_EQ(panel().Label10->text(), "4");
  EXPECT_EQ(rng.drawn, drawn);
}

TEST_F(Healer, LeavingTheChurchDoesNotRefresh) {
  auto& h = enter();
  s.gold = 77;
  click(h.CmdLeaveChurch);
  EXPECT_FALSE(h.isVisible());
  EXPECT_TRUE(town().isVisible());
  EXPECT_EQ(panel().Label10->text(), "10");
}

}  // namespace
}  // namespace ef::test
