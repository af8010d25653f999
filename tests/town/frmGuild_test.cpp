// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/frmGuild.h"

#include "town/TownFixture.h"

namespace ef::test {
namespace {

// Plays the guild's window, where skill points buy skill levels through a column of \"+\" buttons.
// A test gives the hero a level and points with ready, then enters, and reads which buttons are
// on, the figures beside them and the state. The order matters: the buttons are set on entering
// and stay as they are through the visit, whatever is spent. Gold is changed behind the screens'
// back to show which clicks refresh the status panel.
class Guild : public InTown {
 protected:
  frmGuild& enter() {
    click(town().CmdGuild);
    return game.screen<frmGuild>();
  }
  // Which "+" buttons are on, top to bottom.
  std::vector<bool> offered(const frmGuild& g) {
    std::vector<bool> on;
    for (const QPushButton* b : {g.poundcmd, g.stuncmd, g.berscmd, g.dblhitcmd, g.smitecmd, g.bandcmd}) {
      on.push_back(b->isEnabled());
    }
    return on;
  }
  void ready(int level, int points) {
    s.level = static_cast<int16>(level);
    s.skillpoints = static_cast<int16>(points);
    refreshstatus(game);
  }
};

TEST_F(Guild, OnePointAtLevelSixIsSpentOnceAndTheButtonsStayUntilTheNextVisit) {
  ready(6, 1);
  auto& g = enter();
  EXPECT_FALSE(town().isVisible());
  EXPECT_TRUE(g.isVisible());
  EXPECT_EQ(g.windowTitle(), "Guild");
  EXPECT_EQ(g.Picture1->accessibleName(), "Old bearded man in a pointed hat with a staff");
  EXPECT_EQ(offered(g), (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(g.poundshow->text(), "1");
  EXPECT_EQ(g.bersshow->text(), "0");
  EXPECT_EQ(g.LblSkillPoints->text(), "1");

  click(g.berscmd);
  EXPECT_EQ(skilllevel(s, Skill::Berserk), 1);
  EXPECT_EQ(g.bersshow->text(), "1");
  EXPECT_EQ(g.LblSkillPoints->text(), "0");
  // The point is gone, yet the same three buttons are still on: spending does not work out the
  // offer anew.
  EXPECT_EQ(offered(g), (std::vector<bool>{true, true, true, false, false, false}));

  s.gold = 33;  // the next press still refreshes
  // With no points left the press buys nothing, and Pound stays at 1, but the panel is still
  // redrawn with the 33 gold.
  click(g.poundcmd);
  EXPECT_EQ(skilllevel(s, Skill::Pound), 1);
  EXPECT_EQ(g.poundshow->text(), "1");
  EXPECT_EQ(panel().Label10->text(), "33");

  s.gold = 44;
  click(g.CmdLeaveShop);
  EXPECT_FALSE(g.isVisible());
  EXPECT_TRUE(town().isVisible());
  EXPECT_EQ(panel().Label10->text(), "33");  // leaving does not refresh

  enter();
  // Entering again works out the offer from the 0 points that remain, so the six buttons are off.
  EXPECT_EQ(offered(g), std::vector<bool>(6, false));  // no points left
}

TEST_F(Guild, EachRowShowsItsSkillsNameAndLevel) {
  // The levels differ from row to row, with Pound left at its starting 1, so a label or button
  // wired to the wrong skill shows a wrong figure.
  skilllevel(s, Skill::Stun) = 2;
  skilllevel(s, Skill::Berserk) = 3;
  skilllevel(s, Skill::DoubleHit) = 4;
  skilllevel(s, Skill::Smite) = 5;
  skilllevel(s, Skill::Bandage) = 6;
  ready(10, 1);
  auto& g = enter();
  const struct {
    QLabel* level;
    QPushButton* plus;
    QLabel* name;
    const char* text;
    const char* shown;
  } rows[] = {
      {g.poundshow, g.poundcmd, g.Label6, "Pound", "1"},
      {g.stunshow, g.stuncmd, g.Label1, "Stun", "2"},
      {g.bersshow, g.berscmd, g.Label2, "Berserk", "3"},
      {g.dblhitshow, g.dblhitcmd, g.Label3, "Double Hit", "4"},
      {g.smiteshow, g.smitecmd, g.Label7, "Smite", "5"},
      {g.showband, g.bandcmd, g.Label5, "Bandage", "6"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.name->text().remove(QLatin1Char('&')), r.text);  // the Alt key is no part of the name
    // The buddy is the widget that the label's Alt key moves to, so it must be the button of the
    // same row.
    EXPECT_EQ(r.name->buddy(), r.plus) << r.text;
    // The label, read first, names the skill; the button says its figures.
    EXPECT_TRUE(r.plus->accessibleName().startsWith(QStringLiteral("level ") + QString::fromLatin1(r.shown)))
        << r.plus->accessibleName().toStdString();
    EXPECT_EQ(r.level->text(), r.shown) << r.text;
  }
  // The one point raises Bandage from 6 to 7.
  click(g.bandcmd);
  EXPECT_EQ(skilllevel(s, Skill::Bandage), 7);
  EXPECT_EQ(g.showband->text(), "7");
}

TEST_F(Guild, StunAndDoubleHitAreOfferedOnlyUntilLearnt) {
  skilllevel(s, Skill::Stun) = 1;
  ready(10, 2);
  auto& g = enter();
  EXPECT_EQ(offered(g), (std::vector<bool>{true, false, true, true, true, true}));
  EXPECT_EQ(g.stunshow->text(), "1");
  click(g.dblhitcmd);
  // Double Hit goes from 0 to 2 with the two points, because its button stays on until the next
  // visit.
  click(g.dblhitcmd);  // the same visit may raise it twice
  EXPECT_EQ(skilllevel(s, Skill::DoubleHit), 2);
  EXPECT_EQ(g.dblhitshow->text(), "2");
  click(g.CmdLeaveShop);
  // With a point in hand again, a button that is off on the next visit is off because the skill is
  // learnt, not for want of points.
  s.skillpoints = 1;
  enter();
  EXPECT_EQ(offered(g), (std::vector<bool>{true, false, true, false, true, true}));
}

}  // namespace
}  // namespace ef::test
