// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/healer.h"

#include <gtest/gtest.h>

#include "core/catalog.h"
#include "core/status.h"
#include "testing/ScriptedRandom.h"
#include "town/notices.h"

namespace ef {
namespace {

// Runs heal and donate on heroes built in memory and checks the gold, stats, notice and refresh
// flag they leave. A hero's heal price is worked out last, from the two hit point values already
// set. Donations take their luck from a scripted generator that hands out its values in order:
// whether a blessing comes, which of six it is, then its amount. Counting the draws shows that no
// more luck is spent than the outcome needs.
GameState hero(int hp, int maxhp, int gold) {
  GameState s;
  s.hp = static_cast<int16>(hp);
  s.maxhp = static_cast<int16>(maxhp);
  s.maxep = s.ep = 10;
  s.gold = static_cast<int16>(gold);
  s.healprice = healprice(s.maxhp, s.hp);
  return s;
}

TEST(Heal, PricesGoldAndFullHealth) {
  const Said poor{"Come back when you have money to give to the poor.", "Help those in need"};
  // Gold is weighed against the price even at full health: a hero at 20 of 20 with no gold is
  // turned away, while one with 50 keeps it and hears nothing. With 15 points missing, 6 gold buys
  // the heal and 5 does not.
  const struct {
    int hp, maxhp, gold;
    int hpafter, goldafter;
    bool refresh;
    std::optional<Said> notice;
  } cases[] = {
      {20, 20, 50, 20, 50, false, std::nullopt},  // full health: nothing at all
      {20, 20, 0, 20, 0, false, poor},            // the price is still 1
      {5, 20, 6, 20, 0, true, std::nullopt},      // exactly the price of 6
      {5, 20, 5, 5, 5, false, poor},
      {25, 20, 50, 25, 50, false, std::nullopt},  // above the maximum is full too
  };
  for (const auto& c : cases) {
    GameState s = hero(c.hp, c.maxhp, c.gold);
    const Outcome o = heal(s);
    EXPECT_EQ(s.hp, c.hpafter) << c.hp << " " << c.gold;
    EXPECT_EQ(s.gold, c.goldafter) << c.hp << " " << c.gold;
    EXPECT_EQ(o.refresh, c.refresh) << c.hp << " " << c.gold;
    EXPECT_EQ(said(o.notice), c.notice) << c.hp << " " << c.gold;
  }
}

TEST(Donate, TooLittleGoldDrawsNothing) {
  GameState s = hero(20, 20, 4);
  // The script is empty: a donation refused for lack of gold must not ask for a value.
  ScriptedRandom rng;
  const Donation d = donate(s, rng);
  EXPECT_EQ(said(d.notice), (Said{"Not enough gold", "Not enough"}));
  EXPECT_TRUE(d.refresh);
  EXPECT_EQ(s.gold, 4);
  EXPECT_EQ(rng.drawn(), 0u);
}

TEST(Donate, OneDrawDecidesWhetherABlessingComes) {
  // The values straddle both ends of the lucky band, which starts between 0.005 and 0.015 and ends
  // between 0.335 and 0.345.
  const struct {
    float r;
    bool blessed;
  } cases[] = {{0.005f, false}, {0.015f, true}, {0.335f, true}, {0.345f, false}, {0.999f, false}};
  for (const auto& c : cases) {
    GameState s = hero(20, 20, 5);
    ScriptedRandom rng{c.r, 5.5f / 6, 0.0f};  // a skill point, should it come
    const Donation d = donate(s, rng);
    EXPECT_EQ(s.gold, 0) << c.r;
    EXPECT_EQ(d.blessing.has_value(), c.blessed) << c.r;
    EXPECT_EQ(d.notice.has_value(), c.blessed) << c.r;
    EXPECT_EQ(s.skillpoints, c.blessed ? 1 : 0) << c.r;
    EXPECT_EQ(rng.drawn(), c.blessed ? 2u : 1u) << c.r;
  }
}

TEST(Donate, EachBlessingWithItsAmountAndMessage) {
  const struct {
    int k;
    float amount;  // the third draw
    int16 GameState::*field;
    int change;
    const char* text;
    const char* title;
  } cases[] = {
      {0, 0.99f, &GameState::maxhp, 4, "You feel more powerful", "HP"},
      {0, 0.0f, &GameState::maxhp, 1, "You feel more powerful", "HP"},
      {1, 0.5f, &GameState::maxep, 3, "You feel more powerful", "EP"},
      {2, 0.99f, &GameState::attack, 2, "You feel stronger", "attack"},
      {3, 0.0f, &GameState::defense, 1, "You feel more agile", "defense"},
      {4, 0.99f, &GameState::experience, 29, "You feel more experienced", "experience"},
      {4, 0.0f, &GameState::nextlevel, -5, "You feel more experienced", "experience"},
      {5, 0.0f, &GameState::skillpoints, 1, "You feel more skillful", "skill"},
  };
  for (const auto& c : cases) {
    GameState s = hero(12, 20, 10);
    s.nextlevel = 100;
    const GameState before = s;
    // The second value aims at the middle of the k-th sixth, so rounding cannot tip it into a
    // neighbour: k = 2 gives 2.5 / 6, about 0.417.
    ScriptedRandom rng{0.2f, (static_cast<float>(c.k) + 0.5f) / 6, c.amount};
    const Donation d = donate(s, rng);
    ASSERT_TRUE(d.blessing) << c.k;
    EXPECT_EQ(static_cast<int>(*d.blessing), c.k);
    EXPECT_EQ(s.*c.field - before.*c.field, c.change) << c.k;
    EXPECT_EQ(said(d.notice), (Said{c.text, c.title})) << c.k;
    EXPECT_EQ(s.hp, 12) << c.k;  // a higher maximum leaves hp where it was
    EXPECT_EQ(s.gold, 5) << c.k;
    EXPECT_EQ(rng.left(), c.k == 5 ? 1u : 0u) << c.k;  // a skill point draws no amount
  }
}

TEST(Donate, ABlessingSaturatesAndTheHealPriceFollowsTheMaximum) {
  GameState s = hero(20, 20, 10);
  s.attack = 32767;
  // Two donations share the script, three values each: attack by 2, which 32767 has no room for,
  // then maximum hit points by 4, from 20 to 24. The 10 gold pays for both.
  ScriptedRandom rng{0.2f, 2.5f / 6, 0.99f, 0.2f, 0.5f / 6, 0.99f};
  donate(s, rng);
  EXPECT_EQ(s.attack, 32767);
  donate(s, rng);
  EXPECT_EQ(s.maxhp, 24);
  EXPECT_EQ(healprice(s.maxhp, s.hp), 2);  // 4 missing now
}

}  // namespace
}  // namespace ef
