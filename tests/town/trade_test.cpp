// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/trade.h"

#include <gtest/gtest.h>

#include "core/catalog.h"
#include "town/notices.h"

namespace ef {
namespace {

class Trade : public ::testing::Test {
 protected:
  Trade() {
    initgame(s);
    s.gold = 100;
  }
  int filled() const {
    int n = 0;
    for (const auto& slot : s.backpack) n += !slot.empty();
    return n;
  }
  GameState s;
};

TEST_F(Trade, TheShopsOfferTheirWaresInCatalogueOrder) {
  additem(s, "Oathkeeper", "weapon", 20, 900, "", kTrue);  // kept for a quest: never for sale
  const auto smith = blacksmithwares(s);
  ASSERT_EQ(smith.size(), 23u);
  EXPECT_EQ(smith[0], "Rusty Knife");
  EXPECT_EQ(smith[8], "Flame Sword");
  EXPECT_EQ(smith[9], "Leather Coif");
  EXPECT_EQ(smith[22], "Tower Shield");
  EXPECT_EQ(healerwares(s),
            (std::vector<std::string>{"Light healing potion", "Healing potion", "Super healing potion",
                                      "Poison bomb", "Smoke bomb", "Restoring potion"}));
}

TEST_F(Trade, TheSellListHoldsEveryPricedEntryInSlotOrder) {
  s.backpack[0] = "Key";
  s.backpack[2] = "Dagger";
  s.backpack[3] = "Rock";  // not in the catalogue
  s.backpack[5] = "Smoke bomb";
  s.backpack[7] = "Dagger";
  EXPECT_EQ(sellable(s), (std::vector<std::string>{"Dagger", "Smoke bomb", "Dagger"}));
  EXPECT_EQ(saleprice(s, "Rusty Knife"), 2);
  EXPECT_EQ(saleprice(s, "Smoke bomb"), 5);
  EXPECT_EQ(saleprice(s, "Key"), 0);
}

TEST_F(Trade, BuyingWithExactlyEnoughGoldTakesTheLowestFreeSlot) {
  s.backpack[0] = "Dagger";
  s.gold = 35;
  const Outcome o = buyitem(s, "short sword");
  EXPECT_TRUE(o.done);
  EXPECT_TRUE(o.refresh);
  EXPECT_FALSE(o.notice);
  EXPECT_EQ(s.gold, 0);
  EXPECT_EQ(s.backpack[1], "Short Sword");  // the catalogue's spelling
}

TEST_F(Trade, ABuyThatFailsChangesNothing) {
  s.gold = 34;
  Outcome o = buyitem(s, "Short Sword");
  EXPECT_EQ(said(o.notice), (Said{"You are too poor. Come back when you have more gold.", "No Credit!"}));
  EXPECT_TRUE(o.refresh);
  EXPECT_FALSE(o.done);
  EXPECT_EQ(s.gold, 34);
  EXPECT_EQ(filled(), 0);

  EXPECT_FALSE(buyitem(s, "Key").done);  // found in the fields, never sold
  EXPECT_EQ(filled(), 0);

  s.backpack.fill("Dagger");
  o = buyitem(s, "Rusty Knife");
  EXPECT_EQ(said(o.notice), (Said{"Your backpack is full", ""}));
  EXPECT_FALSE(o.refresh);
  EXPECT_EQ(s.gold, 34);
  EXPECT_EQ(s.backpack[19], "Dagger");
}

TEST_F(Trade, SellingPaysHalfAndEmptiesOneSlot) {
  s.gold = 0;
  s.backpack[4] = "Dagger";
  s.backpack[9] = "Dagger";
  EXPECT_TRUE(sellitem(s, "Dagger").done);
  EXPECT_EQ(s.gold, 7);
  EXPECT_EQ(s.backpack[4], "");
  EXPECT_EQ(s.backpack[9], "Dagger");
  EXPECT_EQ(sellable(s), std::vector<std::string>{"Dagger"});
}

TEST_F(Trade, TheKeyAndNamesNotHeldAreNeverBoughtBack) {
  s.backpack[0] = "Key";
  s.backpack[1] = "dagger";  // a sale names the entry exactly
  for (const char* name : {"Key", "Dagger", "Rock"}) {
    const Outcome o = sellitem(s, name);
    EXPECT_FALSE(o.done) << name;
    EXPECT_FALSE(o.notice) << name;
  }
  EXPECT_EQ(s.gold, 100);
  EXPECT_EQ(s.backpack[0], "Key");
  EXPECT_EQ(s.backpack[1], "dagger");
}

TEST_F(Trade, ASaleStopsAtAFullPurse) {
  s.backpack[0] = "Dagger";
  s.gold = 32761;  // 7 more would pass 32767
  const Outcome o = sellitem(s, "Dagger");
  EXPECT_EQ(said(o.notice), (Said{"You cannot carry any more gold.", "No Room!"}));
  EXPECT_FALSE(o.done);
  EXPECT_EQ(s.gold, 32761);
  EXPECT_EQ(s.backpack[0], "Dagger");

  s.gold = 32760;  // exactly to the top is fine
  EXPECT_TRUE(sellitem(s, "Dagger").done);
  EXPECT_EQ(s.gold, 32767);
}

}  // namespace
}  // namespace ef
