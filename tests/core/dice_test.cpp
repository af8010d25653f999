// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dice.h"

#include <gtest/gtest.h>

#include "core/int16.h"
#include "core/random.h"
#include "testing/ScriptedRandom.h"

namespace ef {
namespace {

// Covers the path from random bits to a dice total, and the 16-bit arithmetic beneath it.
// unitfloat turns a bit pattern into a draw from 0 up to but not including 1, and rolldice turns
// draws into faces and adds them up. Tests of ranges use the real Rng; tests of exact results feed
// chosen draws through ScriptedRandom, whose drawn count also shows how many were used.
TEST(Rng, TheLargestPatternMapsBelowOne) {
  const struct {
    std::uint32_t bits;
    float draw;
  } cases[] = {
      {0x00000000u, 0.0f},
      {0x000000FFu, 0.0f},  // the low 8 bits are dropped
      {0x00000100u, 1.0f / 16777216.0f},
      {0x80000000u, 0.5f},
      {0xFFFFFFFFu, 1.0f - 1.0f / 16777216.0f},
  };
  // Exact equality is right here, since these fractions are exact in a float. The top 24 bits of
  // 0xFFFFFFFF are 16777215, and divided by 16777216 they stay just below 1.
  for (const auto& c : cases) EXPECT_EQ(unitfloat(c.bits), c.draw) << std::hex << c.bits;
  EXPECT_LT(unitfloat(0xFFFFFFFFu), 1.0f);
}

TEST(Rng, RepeatsUntilSeededAndTheClockStartsAnotherSequence) {
  Rng a, b;
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(a.draw(), b.draw()) << "unseeded sources must give the same sequence";

  Rng fresh, seeded;
  seeded.seedFromClock();
  bool differ = false;
  // The |= evaluates its right side in each round, so both sources move on together; one differing
  // pair among the eight is enough.
  for (int i = 0; i < 8; ++i) differ |= fresh.draw() != seeded.draw();
  EXPECT_TRUE(differ) << "a seeded source must not start over with the default sequence";
}

TEST(Rolldice, RangesOverManyRolls) {
  struct Case {
    int size, count, modifier, lo, hi;
  };
  // The modifier counts once for each die, and faces run from 0 to size - 1. Three dice of size 7
  // with modifier 1 thus give 3 * (0 + 1) = 3 up to 3 * (6 + 1) = 21.
  const Case cases[] = {{7, 3, 1, 3, 21}, {6, 2, 1, 2, 12}, {3, 5, 1, 5, 15}, {3, 1, 0, 0, 2}};
  Rng rng;
  for (const auto& c : cases) {
    int seenLo = 1000, seenHi = -1000;
    for (int i = 0; i < 20000; ++i) {
      const int r = rolldice(rng, static_cast<int16>(c.size), static_cast<int16>(c.count),
                             static_cast<int16>(c.modifier));
      ASSERT_GE(r, c.lo);
      ASSERT_LE(r, c.hi);
      seenLo = std::min(seenLo, r);
      seenHi = std::max(seenHi, r);
    }
    EXPECT_EQ(seenLo, c.lo) << c.size << "," << c.count;
    EXPECT_EQ(seenHi, c.hi) << c.size << "," << c.count;
  }
}

TEST(Rolldice, FacesRoundHalfToEvenAndWrapAtTheSize) {
  struct Case {
    float r;
    int size;
    int face;
  };
  const Case cases[] = {
      {0.5f, 3, 2},                        // 1.5 -> 2
      {0.25f, 6, 2},                       // 1.5 -> 2
      {0.75f, 6, 4},                       // 4.5 -> 4
      {0.5f, 1, 0},                        // 0.5 -> 0
      {0.0f, 6, 0},         {0.9f, 6, 5},  // 5.4 -> 5
      {0.95f, 6, 0},                       // 5.7 -> 6, which is 0
      {0.999999940f, 7, 0},                // the largest draw rounds up to the size
      {0.083f, 6, 0},                      // 0.498 -> 0
  };
  for (const auto& c : cases) {
    ScriptedRandom rng{c.r};
    // One die and no modifier, so the result is the face itself: the draw times the size, rounded.
    EXPECT_EQ(rolldice(rng, static_cast<int16>(c.size), 1, 0), c.face) << "r=" << c.r << " size=" << c.size;
  }
}

TEST(Rolldice, SizeBelowOneIsOneAndIsWrittenBack) {
  for (int16 size : {int16{0}, int16{-5}}) {
    ScriptedRandom rng{0.9f, 0.1f, 0.5f};
    int16 field = size;
    // The modifier 2 is added for each of the three dice.
    EXPECT_EQ(rolldice(rng, field, 3, 2), 6);  // every face is 0
    EXPECT_EQ(field, 1);
  }
  int16 untouched = 6;
  ScriptedRandom rng{0.5f};
  rolldice(rng, untouched, 1, 0);
  EXPECT_EQ(untouched, 6);
}

TEST(Rolldice, NoDiceDrawNothing) {
  for (int16 count : {int16{0}, int16{-3}}) {
    ScriptedRandom rng;  // any draw would throw
    EXPECT_EQ(rolldice(rng, 6, count, 1), 0);
    EXPECT_EQ(rng.drawn(), 0u);
  }
}

TEST(Rolldice, OneVariableAsSizeCountAndModifierRollsWithTheCorrectedSize) {
  // A level of 0 is corrected to 1 before the count and the modifier are read.
  ScriptedRandom rng{0.7f};
  int16 level = 0;
  // One die with face 0 and modifier 1 gives 1. Were the count read before the correction it would
  // be 0, and nothing would be drawn.
  EXPECT_EQ(rolldice(rng, level, level, level), 1);
  EXPECT_EQ(rng.drawn(), 1u);
}

TEST(Rolldice, SumSaturatesInsteadOfWrapping) {
  ScriptedRandom rng;
  for (int i = 0; i < 3; ++i) rng.push(0.0f);
  // The full sum is 3 * 20000 = 60000.
  EXPECT_EQ(rolldice(rng, 1, 3, 20000), 32767);
}

TEST(Int16, HelpersSaturateAndRound) {
  EXPECT_EQ(add16(32767, 1), 32767);
  EXPECT_EQ(sub16(-32768, 1), -32768);
  EXPECT_EQ(mul16(300, 300), 32767);
  EXPECT_EQ(toInt16(1e9), 32767);
  EXPECT_EQ(toInt16(std::nan("")), 0);
  EXPECT_EQ(nearest(2.5), 2);
  EXPECT_EQ(nearest(3.5), 4);
  EXPECT_EQ(nearest(-2.5), -2);
  EXPECT_EQ(nearest(2.51), 3);
  // Int rounds down and not towards zero, which shows only below zero.
  EXPECT_EQ(Int(-1.5), -2);
  EXPECT_EQ(Int(1.99), 1);
}

}  // namespace
}  // namespace ef
