// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/guild.h"

#include <gtest/gtest.h>

namespace ef {
namespace {

using Offer = std::array<bool, kSkills>;
// Checks the guild's rules on a bare GameState, without a window: which skills are offered, why a
// row is not, and what a point buys. The first two tests run tables of cases, each on a fresh
// state, so that no case sees another's levels or points. The two short names let a row of the
// offer table be read as a pattern, X for offered and o for not.
constexpr bool X = true;
constexpr bool o = false;

TEST(Guild, TheOfferFollowsLevelAndPoints) {
  const struct {
    // The levels stand on both sides of each limit: 1 and 2 for Pound and Stun, 5 and 6 for
    // Berserk, 9 and 10 for the rest, 999 and 1000 for the top, where the offer ends. Stun and
    // Double Hit go once their own level is above 0, while the other rows stay.
    int level, points, stun, doublehit;
    Offer offer;  // Pound, Stun, Berserk, Double Hit, Smite, Bandage
  } cases[] = {
      {-1, 1, 0, 0, {o, o, o, o, o, o}},  {0, 5, 0, 0, {o, o, o, o, o, o}},
      {1, 5, 0, 0, {o, o, o, o, o, o}},   {2, 1, 0, 0, {X, X, o, o, o, o}},
      {5, 1, 0, 0, {X, X, o, o, o, o}},   {6, 1, 0, 0, {X, X, X, o, o, o}},
      {9, 1, 0, 0, {X, X, X, o, o, o}},   {10, 1, 0, 0, {X, X, X, X, X, X}},
      {999, 1, 0, 0, {X, X, X, X, X, X}}, {1000, 1, 0, 0, {o, o, o, o, o, o}},
      {10, 0, 0, 0, {o, o, o, o, o, o}},  {10, -2, 0, 0, {o, o, o, o, o, o}},
      {10, 3, 1, 1, {X, o, X, o, X, X}},  {6, 1, 1, 0, {X, o, X, o, o, o}},
      {10, 1, 0, 2, {X, X, X, o, X, X}},
  };
  for (const auto& c : cases) {
    GameState s;
    s.level = static_cast<int16>(c.level);
    s.skillpoints = static_cast<int16>(c.points);
    skilllevel(s, Skill::Stun) = static_cast<int16>(c.stun);
    skilllevel(s, Skill::DoubleHit) = static_cast<int16>(c.doublehit);
    EXPECT_EQ(guildoffer(s), c.offer) << "level " << c.level << ", points " << c.points;
  }
}

TEST(Guild, ARowNotOfferedKnowsWhy) {
  const struct {
    // Some cases have two reasons at once and fix which one is told. At level 1 without points the
    // answer is NotYet, not NoPoints; with Stun learnt as well it is Learnt, ahead of both.
    int level, points, stun;
    std::size_t row;
    GuildBar bar;
  } cases[] = {
      {2, 1, 0, 1, GuildBar::None},       {2, 0, 0, 1, GuildBar::NoPoints}, {1, 1, 0, 1, GuildBar::NotYet},
      {1, 0, 0, 1, GuildBar::NotYet},     {2, 1, 1, 1, GuildBar::Learnt},   {1, 0, 1, 1, GuildBar::Learnt},
      {1000, 1, 0, 0, GuildBar::PastTop}, {9, 1, 0, 3, GuildBar::NotYet},   {10, 1, 1, 0, GuildBar::None},
  };
  for (const auto& c : cases) {
    GameState s;
    s.level = static_cast<int16>(c.level);
    s.skillpoints = static_cast<int16>(c.points);
    skilllevel(s, Skill::Stun) = static_cast<int16>(c.stun);
    EXPECT_EQ(guildbar(s, c.row), c.bar)
        << "level " << c.level << ", points " << c.points << ", row " << c.row;
  }
}

TEST(Guild, APointBuysOneLevelOfTheSkillChosen) {
  GameState s;
  s.skillpoints = 1;
  skilllevel(s, Skill::Smite) = 2;
  EXPECT_TRUE(buyskill(s, Skill::Smite));
  EXPECT_EQ(skilllevel(s, Skill::Smite), 3);
  EXPECT_EQ(s.skillpoints, 0);
  // With the points at 0 the purchase fails, and neither the skill nor the points may move, least
  // of all below zero.
  EXPECT_FALSE(buyskill(s, Skill::Smite));
  EXPECT_EQ(skilllevel(s, Skill::Smite), 3);
  EXPECT_EQ(s.skillpoints, 0);
  s.skillpoints = 1;
  // There is a point to spend, so the refusal comes from the skill None, and the point is kept.
  EXPECT_FALSE(buyskill(s, Skill::None));
  EXPECT_EQ(s.skillpoints, 1);
  s.skillpoints = 0;

  const Skill all[] = {Skill::Pound,     Skill::Stun,  Skill::Berserk,
                       Skill::DoubleHit, Skill::Smite, Skill::Bandage};
  s.skillpoints = 6;
  for (Skill k : all) buyskill(s, k);
  EXPECT_EQ(skilllevel(s, Skill::Pound), 1);
  EXPECT_EQ(skilllevel(s, Skill::Stun), 1);
  EXPECT_EQ(skilllevel(s, Skill::Berserk), 1);
  EXPECT_EQ(skilllevel(s, Skill::DoubleHit), 1);
  // Smite had 2, went to 3 with the first purchase and gets one more here; the others start from
  // 0.
  EXPECT_EQ(skilllevel(s, Skill::Smite), 4);
  EXPECT_EQ(skilllevel(s, Skill::Bandage), 1);
  EXPECT_EQ(s.skillpoints, 0);
}

}  // namespace
}  // namespace ef
