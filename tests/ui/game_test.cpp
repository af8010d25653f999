// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Game.h"

#include <gtest/gtest.h>

#include <QObject>
#include <memory>
#include <string>
#include <vector>

namespace ef::test {
namespace {

TEST(Listeners, OnlyOwnersStillThereHearAChangeAndOneAddedMeanwhileHearsTheNextOnly) {
  Listeners listeners;
  std::vector<std::string> heard;
  auto first = std::make_unique<QObject>();
  auto gone = std::make_unique<QObject>();
  const QObject later;
  listeners.on<change::Backpack>(first.get(), [&](const change::Backpack&) {
    heard.emplace_back("first");
    gone.reset();  // a window taken down while the change is told
    listeners.on<change::Backpack>(&later, [&](const change::Backpack&) { heard.emplace_back("later"); });
  });
  listeners.on<change::Backpack>(gone.get(), [&](const change::Backpack&) { heard.emplace_back("gone"); });
  listeners.on<change::Status>(first.get(), [&](const change::Status&) { heard.emplace_back("status"); });

  listeners.notify(change::Backpack{});
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));

  heard.clear();
  first.reset();
  listeners.notify(change::Backpack{});
  const StatusRefresh refreshed;
  listeners.notify(change::Status{refreshed});
  EXPECT_EQ(heard, (std::vector<std::string>{"later"}));
}

}  // namespace
}  // namespace ef::test
