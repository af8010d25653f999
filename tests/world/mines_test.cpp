// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/catalog.h"
#include "testing/ScriptedRandom.h"
#include "world/map.h"
#include "world/steps.h"

namespace ef {
namespace {

using K = Event::Kind;

// A caption as the player reads it, without its Alt key marker ("&Enter Mines").
std::string withoutmarker(std::string caption) {
  std::erase(caption, '&');
  return caption;
}

// The door controls and captions as the map window would show them after a list.
struct Window {
  std::map<Control, bool> shown;
  std::map<Control, std::string> captions;
  void apply(const Steps& steps) {
    for (const Event& e : steps) {
      if (e.kind == K::Hide || e.kind == K::Show) shown[e.control] = e.kind == K::Show;
      if (e.kind == K::Caption) captions[e.control] = withoutmarker(english(caption(e.words)));
    }
  }
  // The one door button shown, with its caption ("" when none is shown).
  std::string door() {
    for (Control c : {Control::CmdTown, Control::CmdCaves, Control::cmdExitC}) {
      if (shown[c]) return c == Control::CmdTown ? "Enter Town" : captions[c];
    }
    return "";
  }
};

class Mines : public ::testing::Test {
 protected:
  Mines() {
    initgame(s);
    s.maxhp = s.hp = 20;
    s.maxep = s.ep = 10;
    s.nextlevel = 100;
    w.captions = {
        {Control::Window, "Fields"}, {Control::CmdCaves, "Enter Mines"}, {Control::cmdExitC, "Exit Mines"}};
  }
  void in(Location location, int level, int column, int row) {
    s.location = location;
    s.cavelevel = static_cast<int16>(level);
    s.heropos = {static_cast<int16>(column), static_cast<int16>(row)};
  }
  GameState s;
  ScriptedRandom rng;  // throws on any draw not scripted: arriving on a door draws nothing
  Window w;
};

TEST_F(Mines, EveryTransitionOfTheDoors) {
  s.backpack[3] = "kEy";
  in(Location::Fields, 0, 1, 5);
  const struct {
    bool down;  // CmdCaves, else cmdExitC
    int level, column, row;
    const char* door;
    const char* window;
  } path[] = {
      {true, 1, 4, 2, "Exit Mines", "Caves"},   {true, 2, 1, 1, "Climb Up", "Caves"},
      {true, 3, 1, 4, "Climb Up", "Caves"},     {true, 4, 4, 2, "Climb Up", "Caves"},
      {false, 3, 0, 6, "Down Stairs", "Caves"}, {false, 2, 14, 7, "Down Stairs", "Caves"},
      {false, 1, 0, 5, "Down Stairs", "Caves"}, {true, 2, 1, 1, "Climb Up", "Caves"},
      {false, 1, 0, 5, "Down Stairs", "Caves"},
  };
  for (const auto& p : path) {
    w.apply(p.down ? cavesbutton(s, rng) : exitcbutton(s, rng));
    EXPECT_EQ(s.location, Location::Caves);
    EXPECT_EQ(s.cavelevel, p.level);
    EXPECT_EQ(s.heropos, (std::array<int16, 2>{static_cast<int16>(p.column), static_cast<int16>(p.row)}))
        << "level " << p.level;
    EXPECT_EQ(w.door(), p.door) << "level " << p.level;
    EXPECT_EQ(w.captions[Control::Window], p.window);
    EXPECT_FALSE(w.shown[Control::PictureCaveDoor]);
  }
  // Back on level 1's way up, and out.
  s.heropos = {4, 2};
  w.apply(exitcbutton(s, rng));
  EXPECT_EQ(s.location, Location::Fields);
  EXPECT_EQ(s.cavelevel, 0);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{1, 5}));
  EXPECT_EQ(w.door(), "Enter Mines");
  EXPECT_TRUE(w.shown[Control::PictureCaveDoor]);
  EXPECT_EQ(w.captions[Control::Window], "Fields");
  EXPECT_EQ(s.backpack[3], "kEy");
  EXPECT_EQ(rng.drawn(), 0u);
}

TEST_F(Mines, TheLockedDoor) {
  in(Location::Fields, 0, 1, 5);
  const Steps out = cavesbutton(s, rng);
  ASSERT_EQ(out.size(), 1u);
  const MessageBox box = messagebox(out[0]);
  EXPECT_EQ(
      english(box.text),
      "You spy a sign,\"Do not enter, monsters ahead,\"a huge door blocks your entry, there's a key hole, "
      "maybe there is a key somewhere?");
  EXPECT_EQ(english(box.title), "Keep looking in the fields");
  EXPECT_FALSE(box.yesno);
  EXPECT_EQ(s.location, Location::Fields);
  EXPECT_EQ(s.cavelevel, 0);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{1, 5}));
}

TEST_F(Mines, FiveLevelChangesRegenerateOnce) {
  s.backpack[0] = "Key";
  in(Location::Fields, 0, 1, 5);
  s.hp = 10;
  s.ep = 5;
  for (int i = 0; i < 4; ++i) i % 2 ? exitcbutton(s, rng) : cavesbutton(s, rng);
  EXPECT_EQ(s.hp, 10);
  EXPECT_EQ(s.regencounter, 4);
  cavesbutton(s, rng);
  EXPECT_EQ(s.hp, 13);
  EXPECT_EQ(s.ep, 7);
  EXPECT_EQ(s.regencounter, 0);
}

TEST_F(Mines, TheTreasureBoxOnce) {
  in(Location::Caves, 1, 10, 4);
  Steps out = walk(s, rng, Direction::East);
  EXPECT_EQ(s.gold, 50);
  EXPECT_EQ(s.treasuretaken, kTrue);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(english(messagebox(out[3]).text), "You find a treasure box, it contained 50 gold.");
  EXPECT_EQ(english(messagebox(out[3]).title), "WOOT!");
  rng.push(0.5f);  // nothing on the floor beside it
  walk(s, rng, Direction::West);
  out = walk(s, rng, Direction::East);
  EXPECT_EQ(out.size(), 5u);  // the hides, the refresh, the redraw: no message, no battle
  EXPECT_EQ(s.gold, 50);
}

TEST_F(Mines, RandomEventsAsInTheFields) {
  in(Location::Caves, 2, 2, 5);
  rng.push(0.05f);
  Steps out = walk(s, rng, Direction::East);
  EXPECT_EQ(out[3], Event{K::Battle});
  rng.push(0.115f);
  out = walk(s, rng, Direction::East);
  EXPECT_EQ(out[3], (Event{K::Message, Control::Window, Words::Gold, 11}));
  EXPECT_EQ(s.gold, 11);
}

TEST_F(Mines, TheLairQuestionAndTheDragonsDice) {
  in(Location::Caves, 4, 1, 5);
  s.monsterindex = 6;
  s.monsterhp = 3;
  const Steps asked = walk(s, rng, Direction::North);
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[3].kind, K::Ask);
  const MessageBox box = messagebox(asked[3]);
  EXPECT_EQ(english(box.text), "This is obviously the home of a dragon. Enter?");
  EXPECT_EQ(english(box.title), "Danger");
  EXPECT_TRUE(box.yesno);

  const Steps no = answerlair(s, rng, false);
  EXPECT_EQ((std::vector<Event>{no.begin(), no.end()}), (std::vector<Event>{{K::Refresh}, {K::Redraw}}));
  EXPECT_EQ(s.monsterhp, 3);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{1, 4}));

  // The lowest and the highest face of every die.
  const struct {
    float hp, attack, defense;
    int monsterhp, monsterattack, monsterdefense;
  } dice[] = {
      {0.0f, 0.0f, 0.0f, 70, 5, 6}, {0.5f, 0.75f, 0.8f, 140, 20, 30}, {0.99f, 0.99f, 0.99f, 70, 5, 6}};
  for (const auto& d : dice) {
    for (int i = 0; i < 70; ++i) rng.push(d.hp);
    for (int i = 0; i < 5; ++i) rng.push(d.attack);
    for (int i = 0; i < 6; ++i) rng.push(d.defense);
    const Steps yes = answerlair(s, rng, true);
    EXPECT_EQ((std::vector<Event>{yes.begin(), yes.end()}),
              (std::vector<Event>{{K::DragonBattle}, {K::Refresh}, {K::Redraw}}));
    EXPECT_EQ(rng.left(), 0u);
    EXPECT_EQ(s.monsterhp, d.monsterhp);
    EXPECT_EQ(s.monstermaxhp, d.monsterhp);
    EXPECT_EQ(s.monsterattack, d.monsterattack);
    EXPECT_EQ(s.monsterdefense, d.monsterdefense);
    EXPECT_EQ(s.monsterindex, 6);
  }
}

}  // namespace
}  // namespace ef
