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

// The ways on and the place's name as the map window would show them after a list.
struct Window {
  // Holds the latest state of each feature. One that no step has mentioned reads as hidden,
  // because operator[] adds it as false.
  std::map<Feature, bool> shown;
  std::map<Feature, Words> leads;  // where each way on leads
  std::string place;
  // Plays a list on top of what earlier lists left, in order, so a Show that follows a Hide of the
  // same feature wins.
  void apply(const Steps& steps) {
    for (const Event& e : steps) {
      if (e.kind == K::Hide || e.kind == K::Show) shown[e.feature] = e.kind == K::Show;
      if (e.kind != K::Caption) continue;
      if (e.feature == Feature::Place) {
        place = english(caption(e.words));
      } else {
        leads[e.feature] = e.words;
      }
    }
  }
  // Where the one way on that is shown leads (None for the town gate or none shown).
  Words door() {
    for (Feature f : {Feature::TownGate, Feature::WayDown, Feature::WayUp}) {
      if (shown[f]) return f == Feature::TownGate ? Words::None : leads[f];
    }
    return Words::None;
  }
};

class Mines : public ::testing::Test {
 protected:
  Mines() {
    initgame(s);
    s.maxhp = s.hp = 20;
    s.maxep = s.ep = 10;
    s.nextlevel = 100;
    w.place = "Fields";
    // The starting captions are set here because a way can be shown without a caption event before
    // it, and door() would then report None for it.
    w.leads = {{Feature::WayDown, Words::EnterMines}, {Feature::WayUp, Words::ExitMines}};
  }
  // Places the hero without a step, so nothing is counted, drawn or reported.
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
    bool down;  // through the way down, else the way up
    // Where the change must end. Going down lands on the new level's way up and going up on its
    // way down, so level 3 is entered at (1,4) from above and at (0,6) from below.
    int level, column, row;
    Words door;
    const char* window;
  } path[] = {
      {true, 1, 4, 2, Words::ExitMines, "Caves"},   {true, 2, 1, 1, Words::ClimbUp, "Caves"},
      {true, 3, 1, 4, Words::ClimbUp, "Caves"},     {true, 4, 4, 2, Words::ClimbUp, "Caves"},
      {false, 3, 0, 6, Words::DownStairs, "Caves"}, {false, 2, 14, 7, Words::DownStairs, "Caves"},
      {false, 1, 0, 5, Words::DownStairs, "Caves"}, {true, 2, 1, 1, Words::ClimbUp, "Caves"},
      {false, 1, 0, 5, Words::DownStairs, "Caves"},
  };
  for (const auto& p : path) {
    w.apply(p.down ? godown(s, rng) : goup(s, rng));
    EXPECT_EQ(s.location, Location::Caves);
    EXPECT_EQ(s.cavelevel, p.level);
    EXPECT_EQ(s.heropos, (std::array<int16, 2>{static_cast<int16>(p.column), static_cast<int16>(p.row)}))
        << "level " << p.level;
    EXPECT_EQ(w.door(), p.door) << "level " << p.level;
    EXPECT_EQ(w.place, p.window);
    EXPECT_FALSE(w.shown[Feature::MinesDoor]);
  }
  // Back on level 1's way up, and out.
  s.heropos = {4, 2};
  // From level 1 the way up leads out: the hero comes back on the mines door at (1,5), and the
  // level returns to 0.
  w.apply(goup(s, rng));
  EXPECT_EQ(s.location, Location::Fields);
  EXPECT_EQ(s.cavelevel, 0);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{1, 5}));
  EXPECT_EQ(w.door(), Words::EnterMines);
  EXPECT_TRUE(w.shown[Feature::MinesDoor]);
  EXPECT_EQ(w.place, "Fields");
  EXPECT_EQ(s.backpack[3], "kEy");
  EXPECT_EQ(rng.drawn(), 0u);
}

TEST_F(Mines, TheLockedDoor) {
  in(Location::Fields, 0, 1, 5);
  const Steps out = godown(s, rng);
  // Without the Key the list holds the message alone, with no hide and no redraw, since nothing
  // about the place changes.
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
  // Goes back and forth between the fields and level 1. Each change counts as a step towards
  // regeneration, so the fifth gives 3 hit points and 2 ep and sets the counter back to 0.
  for (int i = 0; i < 4; ++i) i % 2 ? goup(s, rng) : godown(s, rng);
  EXPECT_EQ(s.hp, 10);
  EXPECT_EQ(s.regencounter, 4);
  godown(s, rng);
  EXPECT_EQ(s.hp, 13);
  EXPECT_EQ(s.ep, 7);
  EXPECT_EQ(s.regencounter, 0);
}

TEST_F(Mines, TheTreasureBoxOnce) {
  in(Location::Caves, 1, 10, 4);
  // From (10,4) onto the box at (11,4). No draw is queued, so this step would throw if it drew.
  Steps out = walk(s, rng, Direction::East);
  EXPECT_EQ(s.gold, 50);
  EXPECT_EQ(s.treasuretaken, kTrue);
  // Three hides, the message, the refresh and the redraw. What the tile brings therefore stands at
  // index 3, here and in the tests below.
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
  // One draw decides both the find and its size: 0.115 gives 11 pieces, with the fraction cut off.
  // The battle before it is only an entry in the list, so the hero can walk on.
  rng.push(0.115f);
  out = walk(s, rng, Direction::East);
  EXPECT_EQ(out[3], (Event{K::Message, Feature::Place, Words::Gold, 11}));
  EXPECT_EQ(s.gold, 11);
}

TEST_F(Mines, TheLairQuestionAndTheDragonsDice) {
  in(Location::Caves, 4, 1, 5);
  s.monsterindex = 6;
  // A value from before, to show that a refusal leaves the monster alone and a yes rolls it anew.
  s.monsterhp = 3;
  const Steps asked = walk(s, rng, Direction::North);
  // Three hides and the question. The refresh and the redraw are held back until answerlair() has
  // the answer.
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[3].kind, K::Ask);
  const MessageBox box = messagebox(asked[3]);
  EXPECT_EQ(english(box.text), "This is obviously the home of a dragon. Enter?");
  EXPECT_EQ(english(box.title), "Danger");
  EXPECT_TRUE(box.yesno);

  const Steps no = answerlair(s, rng, false);
  EXPECT_EQ((std::vector<Event>{no.begin(), no.end()}), (std::vector<Event>{{K::Refresh}, {K::Redraw}}));
  EXPECT_EQ(s.monsterhp, 3);
  // A no does not push him back: he stays on the lair.
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{1, 4}));

  // The lowest and the highest face of every die.
  const struct {
    float hp, attack, defense;
    int monsterhp, monsterattack, monsterdefense;
  } dice[] = {
      {0.0f, 0.0f, 0.0f, 70, 5, 6}, {0.5f, 0.75f, 0.8f, 140, 20, 30}, {0.99f, 0.99f, 0.99f, 70, 5, 6}};
  for (const auto& d : dice) {
    // Queued in the order they are drawn. With 0.5, 0.75 and 0.8 the dice show 2, 4 and 5, so the
    // sums are 70 * 2 = 140, 5 * 4 = 20 and 6 * 5 = 30. A draw of 0.99 is not the top face but
    // comes round to 1 again.
    for (int i = 0; i < 70; ++i) rng.push(d.hp);
    for (int i = 0; i < 5; ++i) rng.push(d.attack);
    for (int i = 0; i < 6; ++i) rng.push(d.defense);
    const Steps yes = answerlair(s, rng, true);
    EXPECT_EQ((std::vector<Event>{yes.begin(), yes.end()}),
              (std::vector<Event>{{K::DragonBattle}, {K::Refresh}, {K::Redraw}}));
    // All 81 draws were taken, and one more would have thrown.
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
