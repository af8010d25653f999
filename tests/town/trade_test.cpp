// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/trade.h"

#include <gtest/gtest.h>

#include "core/catalog.h"
#include "town/notices.h"

namespace ef {
namespace {

// Checks the trading rules on a game state alone: what the two shops offer, what can be sold and
// for how much, and what a purchase or sale does to gold and backpack. Each test gets a freshly
// initialised state, arranges slots and gold, makes the trade, then compares the outcome's flags
// and notice with the state left behind. A refused trade must leave both gold and slots as they
// were.
class Trade : public ::testing::Test {
 protected:
  // Gold is set after initgame, so the 100 stands whatever initgame puts there.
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
  // Every kind of entry, the two shops' wares mixed.
  GameState c;
  additem(c, "Club", "weapon", 1, 5, "", kFalse);
  additem(c, "Tonic", "heal", 10, 12, "", kFalse);
  additem(c, "Cap", "hat", 1, 5, "", kFalse);
  additem(c, "Oathkeeper", "weapon", 20, 900, "", kTrue);  // kept for a quest: never for sale
  additem(c, "Flash", "bomb", 10, 10, "", kFalse);
  additem(c, "Mitts", "arms", 1, 12, "", kFalse);
  additem(c, "Vest", "armor", 2, 25, "", kFalse);
  additem(c, "Pebble", "object", 0, 1, "", kFalse);
  additem(c, "Elixir", "heal", 80, 35, "", kTrue);  // the healer sells a quest's potion all the same
  additem(c, "Greaves", "legs", 1, 45, "", kFalse);
  additem(c, "Salts", "restore", 15, 10, "", kFalse);
  additem(c, "Buckler", "shield", 2, 20, "", kFalse);
  // The kind decides the shop: weapon, hat, arms, armor, legs and shield go to the smith; heal,
  // bomb and restore to the healer. An "object" such as the Pebble is offered by neither.
  EXPECT_EQ(blacksmithwares(c),
            (std::vector<std::string>{"Club", "Cap", "Mitts", "Vest", "Greaves", "Buckler"}));
  EXPECT_EQ(healerwares(c), (std::vector<std::string>{"Tonic", "Flash", "Elixir", "Salts"}));
}

TEST_F(Trade, TheSellListHoldsEveryPricedEntryInSlotOrder) {
  s.backpack[0] = "Key";
  s.backpack[2] = "Dagger";
  s.backpack[3] = "Rock";  // not in the catalogue
  s.backpack[5] = "Smoke bomb";
  s.backpack[7] = "Dagger";
  // The Key is left out because its sale price is 0, and the Rock because no entry prices it. Two
  // Daggers give two lines, one per slot.
  EXPECT_EQ(sellable(s), (std::vector<std::string>{"Dagger", "Smoke bomb", "Dagger"}));
  EXPECT_EQ(saleprice(s, "Rusty Knife"), 2);
  EXPECT_EQ(saleprice(s, "Smoke bomb"), 5);
  EXPECT_EQ(saleprice(s, "Key"), 0);
}

TEST_F(Trade, BuyingWithExactlyEnoughGoldTakesTheLowestFreeSlot) {
  s.backpack[0] = "Dagger";
  // Short Sword costs exactly 35; the next test shows 34 being refused.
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

  // The knife is affordable with 34 gold, so only the lack of a free slot can refuse it.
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
  // Half of the Dagger's 15 is rounded down to 7, and of the two held, the one in the lower slot
  // goes.
  EXPECT_EQ(s.gold, 7);
  EXPECT_EQ(s.backpack[4], "");
  EXPECT_EQ(s.backpack[9], "Dagger");
  EXPECT_EQ(sellable(s), std::vector<std::string>{"Dagger"});
}

TEST_F(Trade, TheKeyAndNamesNotHeldAreNeverBoughtBack) {
  s.backpack[0] = "Key";
  s.backpack[1] = "dagger";  // a sale names the entry exactly
  // Three grounds for refusal: the Key is held but worth nothing, "Dagger" differs in case from
  // the "dagger" held, and the Rock is not held. Buying, by contrast, ignores case.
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
  // 32761 + 7 is 32768, one past the int16 maximum. The sale is refused whole, not capped, so the
  // Dagger stays in its slot.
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
