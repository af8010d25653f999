// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/frmMain.h"

#include <QTest>
#include <QWindow>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "story/frmDeath.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "support/draws.h"
#include "town/frmTown.h"

namespace ef::test {
namespace {

// A hero who has just left the town onto the fields.
class Fields : public GameTest {
 protected:
  // Leaves the town by its own button instead of setting the state by hand, so each test begins
  // with the map window opened by the game and the hero on the gate at (4,4).
  Fields() {
    activate(heroInTown());
    QTest::mouseClick(game.screen<frmTown>().CmdLeave, Qt::LeftButton);
  }
  frmMain& map() { return game.screen<frmMain>(); }
  // The pictures of the 25 cells, as indices of the tile table (-1 for none).
  std::vector<int> cells() {
    // Reads the view row by row, five cells to a row, so index 12 is the hero's own cell, 7 the
    // one north of him and 17 the one south.
    std::vector<int> out;
    for (PictureBox* square : map().mapsquare) {
      const auto p = square->picture();
      // These numbers count from the grass picture and are not the map's tile codes: the town gate
      // is code 2 in the map text but 3 here.
      out.push_back(p ? static_cast<int>(*p) - static_cast<int>(Picture::TileGrass) : -1);
    }
    return out;
  }
  std::vector<bool> doors() {
    // Asks isHidden() and not isVisible(), because the latter is false for a child of a hidden
    // window, and the doors are also read after a death.
    return {!map().CmdTown->isHidden(), !map().CmdCaves->isHidden(), !map().cmdExitC->isHidden(),
            !map().PictureCaveDoor->isHidden()};
  }
  // Writes the position only: no step is counted, nothing on the tile happens, and the view stays
  // as it was until the next step or showlocation().
  void at(int column, int row) { s.heropos = {static_cast<int16>(column), static_cast<int16>(row)}; }
  // Clicks the direction buttons: "N", "E", "S", "W".
  void walk(const char* moves) {
    for (const char* m = moves; *m; ++m) {
      QPushButton* b = *m == 'N' ? map().CmdN : *m == 'E' ? map().CmdE : *m == 'S' ? map().CmdS : map().CmdW;
      QTest::mouseClick(b, Qt::LeftButton);
    }
  }
  // Queues a draw of 0.5 for each step, a value that brings neither a battle nor gold. Arriving on
  // a door takes no draw, so a route may leave some queued.
  void quietly(int steps) {
    for (int i = 0; i < steps; ++i) rng.script({0.5f});
  }
};

TEST_F(Fields, LeaveTownShowsTheGateAndItsView) {
  EXPECT_EQ(s.location, Location::Fields);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 4}));
  EXPECT_FALSE(game.screen<frmTown>().isVisible());
  ASSERT_TRUE(map().isVisible());
  EXPECT_EQ(map().windowTitle(), "Fields");
  // The first five numbers are the map row two north of the hero; the 3 in the middle is the gate
  // he stands on.
  EXPECT_EQ(cells(), (std::vector<int>{1,  1,  -1, 14, 1,  1,  1,  -1, -1, 14, 1,  16, 3,
                                       -1, -1, 16, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(map().mapsquare[0]->accessibleName(), "Wall");
  EXPECT_EQ(map().mapsquare[12]->accessibleName(), "Town gate");
  EXPECT_EQ(map().mapsquare[24]->accessibleName(), "Open ground");
  EXPECT_EQ(map().background->colour(), QColor(0, 128, 0));
  EXPECT_EQ(doors(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(Fields, ControlsAndTheGrid) {
  auto& m = map();
  EXPECT_EQ(shown(m.CmdN->text()), "N");
  EXPECT_EQ(shown(m.CmdW->text()), "W");
  EXPECT_EQ(shown(m.CmdE->text()), "E");
  EXPECT_EQ(shown(m.CmdS->text()), "S");
  EXPECT_EQ(shown(m.CmdTown->text()), "Enter Town");
  EXPECT_EQ(shown(m.CmdCaves->text()), "Enter Mines");
  EXPECT_EQ(shown(m.cmdExitC->text()), "Exit Mines");
  // The three door buttons share one rectangle, so two shown at once would cover each other.
  EXPECT_EQ(m.CmdCaves->geometry(), m.CmdTown->geometry());
  EXPECT_EQ(m.cmdExitC->geometry(), m.CmdTown->geometry());
  EXPECT_LT(m.CmdN->y(), m.CmdW->y());
  EXPECT_LT(m.CmdW->x(), m.CmdE->x());
  EXPECT_GT(m.CmdS->y(), m.CmdE->y());
  EXPECT_EQ(m.mapsquare[0]->size(), QSize(49, 49));
  // Cells of 49 at steps of 48 overlap by one pixel, across and down.
  EXPECT_EQ(m.mapsquare[1]->x() - m.mapsquare[0]->x(), 48);
  EXPECT_EQ(m.mapsquare[5]->y() - m.mapsquare[0]->y(), 48);
  EXPECT_EQ(m.showhero->geometry(), m.mapsquare[12]->geometry());
  EXPECT_EQ(shown(m.mnufile->title()), "File");
  EXPECT_EQ(m.mnunew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(m.mnuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_TRUE(m.mnuopen->isEnabled());
}

TEST_F(Fields, ArrowKeysWalkWhicheverControlHasTheFocus) {
  // For the three steps onto open ground. The blocked step and the return to the gate must take
  // none, or the count at the end would not be 3.
  rng.script({0.5f, 0.5f, 0.5f});
  map().CmdTown->setFocus();
  // The keys go to different widgets and with different modifiers, so the window has to catch an
  // arrow before a button uses it to move the focus.
  QTest::keyClick(map().CmdTown, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 3}));
  QTest::keyClick(map().CmdS, Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{5, 3}));
  QTest::keyClick(&map(), Qt::Key_Left, Qt::KeypadModifier);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 3}));
  QTest::keyClick(map().CmdN, Qt::Key_Left);  // a wall: nothing moves, nothing is drawn
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 3}));
  // The bump into the wall did not count as a step towards regeneration either.
  EXPECT_EQ(s.regencounter, 3);
  QTest::keyClick(map().CmdN, Qt::Key_Down);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 4}));
  EXPECT_EQ(rng.drawn, 3);
  EXPECT_EQ(doors(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(Fields, ArrowsAreTheMenusWhileTheMenuBarHasTheKeyboard) {
  auto& m = map();
  activate(m);
  m.CmdN->setFocus();
  // Key events as the platform delivers them, so that the menu bar sees Alt alone.
  QWindow* window = m.windowHandle();
  const std::array<int16, 2> gate{4, 4};
  QTest::keyClick(window, Qt::Key_Alt);
  ASSERT_TRUE(m.menubar->hasFocus());
  // Left and then Right bring the bar back to where it began, so the Down that follows opens the
  // File menu.
  for (const Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right}) {
    QTest::keyClick(window, arrow);
    EXPECT_EQ(s.heropos, gate);
  }
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_TRUE(m.mnufile->isVisible());
  EXPECT_EQ(m.mnufile->activeAction(), m.mnunew);
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_EQ(m.mnufile->activeAction(), m.mnuopen);
  QTest::keyClick(window, Qt::Key_Up);
  EXPECT_EQ(m.mnufile->activeAction(), m.mnunew);

  QTest::keyClick(window, Qt::Key_Escape);  // the menu closes, the bar keeps the keyboard
  EXPECT_FALSE(m.mnufile->isVisible());
  EXPECT_TRUE(m.menubar->hasFocus());
  // The bar still has the keyboard after the first Esc, so this Right must move along the menus
  // and not the hero.
  QTest::keyClick(window, Qt::Key_Right);
  QTest::keyClick(window, Qt::Key_Escape);  // the bar gives the keyboard back
  EXPECT_TRUE(m.CmdN->hasFocus());
  EXPECT_EQ(s.heropos, gate);
  EXPECT_EQ(rng.drawn, 0);
  // Queued only now, after the count of 0 has shown that the menu keys drew nothing. South adds
  // one to the row, so (4,4) becomes (4,5).
  rng.script({0.5f});
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 5}));
}

TEST_F(Fields, OneEscClosesAMenuOpenedByItsLetterAndTheArrowsWalkAgain) {
  auto& m = map();
  activate(m);
  m.CmdN->setFocus();
  QWindow* window = m.windowHandle();
  QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(m.mnuLanguage->isVisible());
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(m.mnuLanguage->isVisible());
  // The focus may come back only once events have run, so the test waits for it before it sends
  // the arrow.
  EXPECT_TRUE(QTest::qWaitFor([&] { return m.CmdN->hasFocus(); }, 1000));
  rng.script({0.5f});
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 5}));
  EXPECT_FALSE(m.mnuLanguage->isVisible());
}

TEST_F(Fields, ButtonsWalkAndRedraw) {
  rng.script({0.5f});
  QTest::mouseClick(map().CmdN, Qt::LeftButton);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 3}));
  // From (4,3) the gate is one row south, which is cell 12 + 5 = 17.
  EXPECT_EQ(map().mapsquare[17]->picture(), Picture::TileTown);
  EXPECT_EQ(doors(), (std::vector<bool>{false, false, false, false}));
  // One draw for two clicks: west from (2,6) is open ground, but north from (1,6) is the mines
  // door, where arriving draws nothing.
  rng.script({0.5f});
  at(2, 6);
  QTest::mouseClick(map().CmdW, Qt::LeftButton);
  QTest::mouseClick(map().CmdN, Qt::LeftButton);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{1, 5}));
  EXPECT_EQ(doors(), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(map().mapsquare[12]->picture(), Picture::TileMinesEntrance);
}

TEST_F(Fields, TheKeyGoesIntoTheBackpackList) {
  // Builds the backpack window before the find, so the Key has to be added to a list that already
  // exists.
  game.screen<frmInventory>();
  at(4, 2);
  QTest::mouseClick(map().CmdN, Qt::LeftButton);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "You find a key and store it in your backpack");
  EXPECT_EQ(dialogs.calls[0].title, "Found at Last");
  EXPECT_EQ(game.screen<frmInventory>().List1->item(2)->text(), "Key");
}

TEST_F(Fields, GoldShowsOnThePanelAndABattleRollStartsABattle) {
  // A draw of 0.1 is a find of 10 pieces. The panel shows the hero's total, 20, and not the find.
  rng.script({0.1f});
  QTest::mouseClick(map().CmdN, Qt::LeftButton);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "You found 10 pieces of gold!");
  EXPECT_EQ(dialogs.calls[0].title, "Emberfall");
  EXPECT_EQ(game.screen<frmStatus>().Label10->text(), "20");

  // Lower draws are battles: 0.05 fights, 0.1 pays and 0.5 does neither.
  rng.script({0.05f});
  QTest::mouseClick(map().CmdN, Qt::LeftButton);
  EXPECT_FALSE(map().isVisible());
  EXPECT_TRUE(game.screen<FrmBattle>().isVisible());
}

TEST_F(Fields, ANewGameChosenBeforeTheWireIsHeardBringsNoDeathScreenOverIt) {
  // The wire at (7,7) costs 4 here, so with 3 hit points the step south kills.
  s.hp = 3;
  s.defense = 5;
  refreshstatus(game);
  at(7, 6);
  QTest::mouseClick(map().CmdS, Qt::LeftButton);
  ASSERT_EQ(game.existing<frmDeath>(), nullptr);  // not yet: the blow is still to be heard
  dialogs.answer(Answer::Yes);
  map().mnunew->trigger();
  // Lets the wait for the blow run out: the death that hung on it must not appear now that a new
  // game has begun.
  waitforspeech(game);
  EXPECT_TRUE(game.screen<frmCreation>().isVisible());
  EXPECT_TRUE(game.existing<frmDeath>() == nullptr || !game.existing<frmDeath>()->isVisible());
}

TEST_F(Fields, DeathOnTheWireLeavesTheMapUndrawn) {
  s.hp = 3;
  s.defense = 5;
  refreshstatus(game);
  at(7, 6);
  // at() does not draw, so the view is brought to (7,6) first; otherwise the snapshot would still
  // show the gate.
  map().showlocation();
  const auto before = cells();
  QTest::mouseClick(map().CmdS, Qt::LeftButton);
  waitforspeech(game);  // the death screen comes up once the blow has been heard
  EXPECT_EQ(dialogs.calls.at(0).text, "You trip on barbed wire, the scratches incur 4 damage");
  // 3 - 4 = -1: hit points are not held at zero.
  EXPECT_EQ(s.hp, -1);
  EXPECT_EQ(s.location, Location::Death);
  EXPECT_FALSE(map().isVisible());
  EXPECT_FALSE(game.screen<frmStatus>().isVisible());
  EXPECT_TRUE(game.screen<frmDeath>().isVisible());
  // The cells still show the view from (7,6), although the hero died one row further south.
  EXPECT_EQ(cells(), before);
  EXPECT_TRUE(dialogs.quits.empty());
}

TEST_F(Fields, EnterTownAndBackOnTheGate) {
  QTest::mouseClick(map().CmdTown, Qt::LeftButton);
  EXPECT_FALSE(map().isVisible());
  EXPECT_TRUE(game.screen<frmTown>().isVisible());
  // The location stays Fields while the town is open, so it cannot tell whether the hero is in
  // town.
  EXPECT_EQ(s.location, Location::Fields);
  // Moves him while he is in town: leaving must put him on the gate and not where the state had
  // him.
  at(8, 8);
  QTest::mouseClick(game.screen<frmTown>().CmdLeave, Qt::LeftButton);
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 4}));
  EXPECT_TRUE(map().isVisible());
}

TEST_F(Fields, ResetDoorsAndLeaveTownPutTheWindowBackAsNew) {
  at(1, 6);
  QTest::mouseClick(map().CmdN, Qt::LeftButton);
  map().setWindowTitle("Caves");
  map().CmdCaves->setText("Down Stairs");
  map().cmdExitC->show();
  map().resetdoors();
  EXPECT_EQ(map().windowTitle(), "Fields");
  EXPECT_EQ(shown(map().CmdCaves->text()), "Enter Mines");
  // The hero still stands on the mines door at (1,5), yet the town's button shows: resetdoors()
  // restores the opening state without regard to his position.
  EXPECT_EQ(doors(), (std::vector<bool>{true, false, false, false}));

  // A death on the wire leaves every door hidden; the next game leaves the town by
  // its gate and finds the gate's button.
  s.hp = 1;
  at(7, 6);
  QTest::mouseClick(map().CmdS, Qt::LeftButton);
  // The state is Death as soon as the click returns; only the death screen waits for the speech.
  ASSERT_EQ(s.location, Location::Death);
  EXPECT_EQ(doors(), (std::vector<bool>{false, false, false, false}));
  s.hp = 20;
  game.engine.setplace(play::Place::Town);
  game.screen<frmTown>().show();
  QTest::mouseClick(game.screen<frmTown>().CmdLeave, Qt::LeftButton);
  EXPECT_EQ(doors(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(Fields, MenuAndCloseBox) {
  dialogs.answer(Answer::No);
  map().mnunew->trigger();
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Are you sure you want to start a new game?");
  EXPECT_EQ(dialogs.calls[0].title, "Are you sure?");
  EXPECT_TRUE(map().isVisible());
  // A refused new game must not even build the creation window. existing() looks without building
  // one.
  EXPECT_EQ(game.existing<frmCreation>(), nullptr);

  map().mnuExit->trigger();
  // The close box asks the program to quit, as Exit does, and the window itself refuses to close.
  // That makes two quits with code 0 and no further question.
  EXPECT_TRUE(map().close() == false);
  EXPECT_EQ(dialogs.quits, (std::vector<int>{0, 0}));
  EXPECT_EQ(dialogs.calls.size(), 1u);

  dialogs.answer(Answer::Yes);
  map().mnunew->trigger();
  EXPECT_FALSE(map().isVisible());
  EXPECT_FALSE(game.screen<frmStatus>().isVisible());
  EXPECT_TRUE(game.screen<frmCreation>().isVisible());
}

TEST_F(Fields, ALocationWithoutAMapEndsTheProgram) {
  // The Entrance has no map to draw. The program then ends with code 1, where Exit and the close
  // box give 0.
  s.location = Location::Entrance;
  map().showlocation();
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Bad location of Entrance found.");
  EXPECT_EQ(dialogs.calls[0].title, "Emberfall");
  EXPECT_EQ(dialogs.quits, std::vector<int>{1});
}

TEST_F(Fields, TheMinesDoorOpensWithTheKeyOnly) {
  at(1, 6);
  walk("N");
  QTest::mouseClick(map().CmdCaves, Qt::LeftButton);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].title, "Keep looking in the fields");
  EXPECT_EQ(s.location, Location::Fields);

  // The lock finds the Key here in the sixth slot and in capitals, and does not use it up.
  s.backpack[5] = "KEY";
  QTest::mouseClick(map().CmdCaves, Qt::LeftButton);
  EXPECT_EQ(map().windowTitle(), "Caves");
  EXPECT_EQ(doors(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(shown(map().cmdExitC->text()), "Exit Mines");
  // In the mines the background takes the palette's text colour, while the fields have a fixed
  // green.
  EXPECT_EQ(map().background->colour(), map().palette().color(QPalette::WindowText));
  EXPECT_EQ(map().mapsquare[12]->picture(), Picture::TileWayUp);
  EXPECT_EQ(map().mapsquare[12]->accessibleName(), "Way up");
  EXPECT_EQ(map().mapsquare[13]->accessibleName(), "Open floor");

  QTest::mouseClick(map().cmdExitC, Qt::LeftButton);
  EXPECT_EQ(map().windowTitle(), "Fields");
  // The way out ends on the mines door and not on the town gate.
  EXPECT_EQ(doors(), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(map().background->colour(), QColor(0, 128, 0));
  EXPECT_EQ(s.backpack[5], "KEY");
}

TEST_F(Fields, FromTheTownToTheDragon) {
  // The route is 57 clicks and needs fewer draws than that, so 80 are enough; the rest is cleared
  // before the lair.
  quietly(80);
  // North from (4,4) to the Key at (4,1), back past the gate to (4,5), then round by the west to
  // the mines door at (1,5).
  walk("NNNSSSSWSWWN");
  ASSERT_EQ(s.backpack[2], "Key");
  QTest::mouseClick(map().CmdCaves, Qt::LeftButton);
  // From level 1's way up at (4,2) to its way down at (0,5). The next legs likewise start where
  // the stairs put the hero.
  walk("WWWWSSS");
  QTest::mouseClick(map().CmdCaves, Qt::LeftButton);
  walk("SSSSSEEEEEEEEEEEEES");
  QTest::mouseClick(map().CmdCaves, Qt::LeftButton);
  walk("ESSWW");
  QTest::mouseClick(map().CmdCaves, Qt::LeftButton);
  walk("EEEESSSWWWWWWW");
  ASSERT_EQ(s.cavelevel, 4);
  ASSERT_EQ(s.heropos, (std::array<int16, 2>{1, 5}));
  ASSERT_TRUE(map().isVisible());
  EXPECT_EQ(dialogs.calls.size(), 1u);  // the Key's message only: no battle, no find

  dialogs.answer(Answer::No);
  // Drops the unused quiet draws, or they would be taken before the ones queued for the dragon.
  rng.next.clear();
  walk("N");
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(dialogs.calls[1].text, "This is obviously the home of a dragon. Enter?");
  EXPECT_EQ(dialogs.calls[1].title, "Danger");
  EXPECT_EQ(dialogs.calls[1].buttons, Buttons::YesNo);
  EXPECT_TRUE(map().isVisible());
  EXPECT_EQ(map().mapsquare[12]->picture(), Picture::TileLair);

  // The question comes on arrival, so he steps off the lair and on again to be asked a second
  // time.
  quietly(1);
  walk("S");
  dialogs.answer(Answer::Yes);
  // 70 dice for hit points, 5 for attack and 6 for defence make 81. At 0.5 a hit point die shows
  // 2, hence 70 * 2 = 140.
  for (int i = 0; i < 81; ++i) rng.script({0.5f});  // the highest face of the two-sided dice
  auto& battle = game.screen<FrmBattle>();
  // Leaves the window as an old fight might: opening a battle must enable the button again and
  // clear the list down to one blank line.
  battle.CmdAttack->setEnabled(false);
  battle.lmovelist->addItem("an old fight");
  walk("N");
  EXPECT_EQ(s.monsterhp, 140);
  EXPECT_EQ(s.monstermaxhp, 140);
  EXPECT_FALSE(map().isVisible());
  ASSERT_TRUE(battle.isVisible());
  EXPECT_EQ(battle.LblMonsterName->text(), "Dragon");
  EXPECT_EQ(battle.PicMonster->picture(), Picture::BattleDragon);
  EXPECT_EQ(battle.PicMonster->accessibleName(), "Dragon");
  EXPECT_EQ(battle.HealthBarG->widthTwips(), 2000);
  EXPECT_EQ(shown(battle.CmdRun->text()), "Run!");
  EXPECT_TRUE(battle.CmdAttack->isEnabled());
  EXPECT_TRUE(battle.CmdUse->isEnabled());
  ASSERT_EQ(battle.lmovelist->count(), 1);
  EXPECT_EQ(battle.lmovelist->item(0)->text(), "");

  // The fight: the hero's best strike (6 + 6 against the dragon's 1 + 1) every time,
  // and the dragon's 1 + 1 against his 5 + 5, a miss, until the fourteenth blow.
  for (int blow = 1; blow <= 14; ++blow) {
    // Two draws for the strike and two for the dragon's defence of 18, which is 6 dice showing 3.
    // The damage is 6 + 6 - 1 - 1 = 10, so 140 hit points last 14 blows.
    rng.script({face(6, 6), face(6, 6), face(1, 18), face(1, 18)});
    // The last blow kills, so no reply from the dragon is queued for it; a reply left over would
    // show in the check after the loop.
    if (blow < 14) rng.script({face(1, 15), face(1, 15), face(5, 5), face(5, 5)});
    QTest::mouseClick(battle.CmdAttack, Qt::LeftButton);
    waitforspeech(game);  // the story comes up once the kill has been heard
    if (blow < 14) {
      ASSERT_TRUE(battle.isVisible()) << blow;
    }
  }
  EXPECT_TRUE(rng.next.empty());
  const int lines = battle.lmovelist->count();
  // The blank line, 13 rounds of a strike and a miss, the last strike and three lines for the
  // kill: 31.
  ASSERT_EQ(lines, 1 + 13 * 2 + 1 + 3);
  EXPECT_EQ(battle.lmovelist->item(1)->text(), "You slice Dragon for 10");
  EXPECT_EQ(battle.lmovelist->item(2)->text(), "Dragon missed you");
  EXPECT_EQ(battle.lmovelist->item(lines - 3)->text(), "You killed Dragon");
  EXPECT_EQ(battle.lmovelist->item(lines - 2)->text(), "You get 62 experience");
  EXPECT_EQ(battle.lmovelist->item(lines - 1)->text(), "   and 16 pieces of gold");
  EXPECT_FALSE(battle.isVisible());
  EXPECT_FALSE(map().isVisible());
  EXPECT_FALSE(game.screen<frmStatus>().isVisible());

  auto& story = game.screen<frmStory>();
  ASSERT_TRUE(story.isVisible());
  EXPECT_EQ(story.currentstory, Story::Victory);
  while (story.Nextframe->isEnabled()) QTest::mouseClick(story.Nextframe, Qt::LeftButton);
  QTest::mouseClick(story.Exitstory, Qt::LeftButton);
  EXPECT_FALSE(story.isVisible());
  // Winning ends on the same window as dying, with another title and text.
  auto& end = game.screen<frmDeath>();
  ASSERT_TRUE(end.isVisible());
  EXPECT_EQ(end.windowTitle(), "Winner");
  EXPECT_EQ(end.Label1->text(), "You Have Won!");
  EXPECT_EQ(dialogs.unanswered, 0);
}

}  // namespace
}  // namespace ef::test
