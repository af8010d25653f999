// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "ui/Screen.h"

namespace ef::test {
namespace {

using Navigator = GameTest;

// Every view, the window it brings up, and whether the end of a game takes it.
struct Window {
  View view;
  const char* screen;
  bool play;
};
// The rows are views, not windows: Story and Victory share frmStory, Fields and Gate share
// frmMain, Death and Won share frmDeath. Rows that share a window must agree on play, since the
// same widget is asked for its visibility once for each.
constexpr Window kWindows[] = {
    {View::Entrance, "frmEntrance", false}, {View::Creation, "frmCreation", false},
    {View::Story, "frmStory", false},       {View::Victory, "frmStory", false},
    {View::Town, "frmTown", true},          {View::Blacksmith, "frmBlacksmith", true},
    {View::Healer, "frmhealer", true},      {View::Guild, "frmGuild", true},
    {View::Fields, "frmMain", true},        {View::Gate, "frmMain", true},
    {View::Battle, "FrmBattle", true},      {View::Use, "FrmUse", true},
    {View::Status, "frmStatus", true},      {View::Backpack, "frmInventory", true},
    {View::Death, "frmDeath", false},       {View::Won, "frmDeath", false},
    {View::About, "frmAbout", false},
};
static_assert(std::size(kWindows) == kViews, "a view without its window here");

TEST_F(Navigator, EveryViewBringsUpItsOwnWindowMadeOnce) {
  start();
  giveHero();
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.screen);
    Screen& made = game.nav.screen(w.view);
    EXPECT_EQ(made.objectName(), QString::fromLatin1(w.screen));
    // Compares addresses, not names, so a second window built under the same name would fail here.
    EXPECT_EQ(game.nav.existing(w.view), &made);
    EXPECT_EQ(&game.nav.screen(w.view), &made);
  }
}

TEST_F(Navigator, TheEndOfAGameHidesEveryPlayScreenAndNoOther) {
  start();
  giveHero();
  // Everything is shown first, so a window found hidden below was hidden by hideplay() and did not
  // merely start that way.
  for (const Window& w : kWindows) game.nav.screen(w.view).show();
  game.nav.hideplay();
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.screen);
    EXPECT_EQ(game.nav.screen(w.view).isVisible(), !w.play);
  }
}

TEST(Listeners, OnlyOwnersStillThereHearAChangeAndOneAddedMeanwhileHearsTheNextOnly) {
  Listeners listeners;
  std::vector<std::string> heard;
  auto first = std::make_unique<QObject>();
  // Still alive when the first notify starts, and destroyed by the callback of first, which was
  // registered before it. Its own callback must then stay silent within that same round.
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
  // Takes both callbacks owned by first with it, Backpack and Status, so the Status notify below
  // adds nothing to heard.
  first.reset();
  listeners.notify(change::Backpack{});
  const StatusRefresh refreshed;
  listeners.notify(change::Status{refreshed});
  // Exactly one entry: the callback of first ran once, so later was registered once.
  EXPECT_EQ(heard, (std::vector<std::string>{"later"}));
}

}  // namespace
}  // namespace ef::test
