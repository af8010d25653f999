// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/stories.h"

#include <gtest/gtest.h>

namespace ef {
namespace {

// The first argument is the story, the second the page: story 0 ends at page 6, story 1 at page 1.
// Pages past the end and the unknown story 2 give false too.
TEST(Stories, PagesAndWhereTheyEnd) {
  for (int f = 0; f < 6; ++f) EXPECT_TRUE(hasnextframe(0, static_cast<std::uint8_t>(f))) << f;
  EXPECT_FALSE(hasnextframe(0, 6));
  EXPECT_TRUE(hasnextframe(1, 0));
  EXPECT_FALSE(hasnextframe(1, 1));
  EXPECT_FALSE(hasnextframe(1, 5));
  EXPECT_FALSE(hasnextframe(2, 0));
  EXPECT_FALSE(hasnextframe(0, 200));
}

// The phrases looked for span the joins, where a lost or doubled space would show.
TEST(Stories, PiecesJoinWithoutAddedText) {
  const auto& t = storytexts();
  EXPECT_EQ(t[0][6], "It looks like time for a good old fashioned Emberfall.");
  EXPECT_NE(t[0][0].find("5 days journey south from the capital. It is located"), std::string::npos);
  EXPECT_NE(t[0][1].find("a small knife."), std::string::npos);
  EXPECT_TRUE(t[1][0].ends_with(" doesn't move even then, you know its dead."));
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(t[1][1].rfind("You loot the hideout, and return to the surface. Understandably", 0), 0u);
}

}  // namespace
}  // namespace ef
