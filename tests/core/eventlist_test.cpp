// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/eventlist.h"

#include <gtest/gtest.h>

#include <vector>

namespace ef {
namespace {

// Tests a list of fixed capacity that keeps its first events, drops later ones and tells an
// overflow handler about them. The item has a default value, so an event can be added with its
// kind alone.
struct Item {
  int kind;
  int value = 0;
};

// Kept outside the fixture so that the handler, a lambda without captures, can reach it. It
// outlives a test, so the constructor empties it.
std::vector<std::size_t> reported;

// Puts a recording handler in place of the tests' failing one for one test.
class EventListTest : public ::testing::Test {
 protected:
  EventListTest() : before_(setoverflowhandler([](std::size_t capacity) { reported.push_back(capacity); })) {
    reported.clear();
  }
  ~EventListTest() override { setoverflowhandler(before_); }

 private:
  EventListOverflow before_;
};

TEST_F(EventListTest, AFullListKeepsItsFirstEventsAndReportsEveryOneMore) {
  EventList<Item, 3> list;
  list.add(1, 10);
  list.add({2});
  const Item third{3, 30};
  list.add(third);
  EXPECT_TRUE(reported.empty());
  list.add(4, 40);
  list.add(5);
  ASSERT_EQ(list.size(), 3u);
  std::vector<int> kinds;
  for (const Item& i : list) kinds.push_back(i.kind);
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list[0].value, 10);
  EXPECT_EQ(list[1].value, 0);
  EXPECT_EQ(list[2].value, 30);
  // Two events were dropped, and each report carries the capacity 3.
  EXPECT_EQ(reported, (std::vector<std::size_t>{3, 3}));
}

TEST_F(EventListTest, WithoutAHandlerTheGameGoesOnQuietly) {
  // The destructor still restores the handler that was set before the fixture.
  setoverflowhandler(nullptr);
  EventList<Item, 1> list;
  list.add(1);
  list.add(2);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, 1);
  EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace ef
