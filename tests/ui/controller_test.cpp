// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game controller, driven through the controller library's virtual pad: each
// press must do what its key does, in the active window only.

#include "ui/Controller.h"

#include <qpa/qwindowsysteminterface.h>

#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "story/frmDeath.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "support/VirtualPad.h"
#include "support/draws.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"
#include "ui/QtDialogs.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

constexpr float kNothing = 0.5f;  // a step that meets nothing

using Pos = std::array<int16, 2>;

class Pad : public GameTest {
 protected:
  Pad() { EXPECT_TRUE(controller.start()); }

  frmTown& town() { return game.screen<frmTown>(); }
  frmMain& fields() { return game.screen<frmMain>(); }
  FrmBattle& battle() { return game.screen<FrmBattle>(); }

  // The hero in the town, which has the keyboard.
  frmTown& intown() {
    auto& t = heroInTown();
    activate(t);
    return t;
  }
  // The hero on the town gate, out through the town's B.
  frmMain& onthegate(VirtualPad& pad) {
    intown();
    pad.press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(waitactive(fields()));
    return fields();
  }
  // Waits until the window has the keyboard, as after the handler that showed it.
  static bool waitactive(QWidget& window) {
    for (int waited = 0; waited < 2000 && QApplication::activeWindow() != &window; waited += 10)
      QTest::qWait(10);
    return QApplication::activeWindow() == &window;
  }
  static QWidget* focus() { return QApplication::focusWidget(); }

  Controller controller;
};

TEST_F(Pad, TheDPadAndTheLeftStickWalkOneStepAPush) {
  VirtualPad pad(controller);
  onthegate(pad);
  ASSERT_EQ(s.heropos, (Pos{4, 4}));
  const struct {
    const char* how;
    std::function<void()> push;
    Pos to;
    int steps;  // each draws once: a press that walked twice would draw again
  } cases[] = {
      {"D-pad up", [&] { pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP); }, {4, 3}, 1},
      {"D-pad right", [&] { pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); }, {5, 3}, 1},
      {"D-pad down", [&] { pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); }, {5, 4}, 1},
      {"D-pad left",
       [&] { pad.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT); },
       {4, 4},
       0},  // the gate draws nothing
      {"stick right, then back",
       [&] {
         pad.stick(30000, 0);
         pad.stick(0, 0);
       },
       {5, 4},
       1},
      {"stick up, then back",
       [&] {
         pad.stick(0, -30000);
         pad.stick(0, 0);
       },
       {5, 3},
       1},
      {"stick down and a little right: it leans down",
       [&] {
         pad.stick(12000, 25000);
         pad.stick(0, 0);
       },
       {5, 4},
       1},
      {"stick right, eased back but not let go, then right again: one step",
       [&] {
         pad.stick(30000, 0);
         pad.stick(12000, 0);
         pad.stick(30000, 0);
         pad.stick(0, 0);
       },
       {6, 4},
       1},
      {"stick down, let go, down again: two steps",
       [&] {
         pad.stick(0, 30000);
         pad.stick(0, 4000);
         pad.stick(0, 30000);
         pad.stick(0, 0);
       },
       {6, 6},
       2},
      {"stick pushed less than half way: no step",
       [&] {
         pad.stick(15000, 0);
         pad.stick(0, 0);
       },
       {6, 6},
       0},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < c.steps; ++i) rng.script({kNothing});
    const int drawn = rng.drawn;
    c.push();
    EXPECT_EQ(s.heropos, c.to) << c.how;
    EXPECT_EQ(rng.drawn - drawn, c.steps) << c.how;
    rng.next.clear();
  }
  EXPECT_EQ(dialogs.unanswered, 0);
}

TEST_F(Pad, AHeldDirectionRepeatsAfterTheDelayAndStopsWhenAFightComesUp) {
  VirtualPad pad(controller);
  auto& map = onthegate(pad);
  for (int i = 0; i < 40; ++i) rng.script({kNothing});
  QElapsedTimer held;
  held.start();
  pad.hold(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(s.heropos, (Pos{4, 3}));
  QTest::qWait(Controller::kRepeatDelayMs / 2);
  if (held.elapsed() < Controller::kRepeatDelayMs) {
    EXPECT_EQ(s.heropos, (Pos{4, 3})) << "repeated too soon";
  }
  for (int waited = 0; waited < 3000 && s.heropos[1] > 1; waited += 10) QTest::qWait(10);
  EXPECT_LE(s.heropos[1], 1) << "a held direction goes on";

  // A fight comes up while it is held: the fight's buttons get no arrows.
  rng.next.clear();
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  startbattle(game);
  ASSERT_TRUE(waitactive(battle()));
  const Pos stopped = s.heropos;
  QTest::qWait(Controller::kRepeatDelayMs + 200);
  EXPECT_EQ(s.heropos, stopped);
  EXPECT_EQ(focus(), battle().CmdAttack);

  // Nor once the fight is over and the map is back, while it is still held.
  pad.press(SDL_CONTROLLER_BUTTON_B);
  rng.script({face(2, 6)});  // a flight that works
  pad.press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(waitactive(map));
  rng.script({kNothing, kNothing, kNothing});
  QTest::qWait(Controller::kRepeatDelayMs + 200);
  EXPECT_EQ(s.heropos, stopped);
  pad.let(SDL_CONTROLLER_BUTTON_DPAD_UP);
}

TEST_F(Pad, AFightAttacksWithAAndRunsOnlyAtTheSecondB) {
  VirtualPad pad(controller);
  onthegate(pad);
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  startbattle(game);
  auto& b = battle();
  ASSERT_TRUE(waitactive(b));
  s.monstermaxhp = s.monsterhp = 10;
  s.monsterattack = 4;
  s.monsterdefense = 3;

  rng.script(
      {face(3, 6), face(3, 6), face(1, 3), face(1, 3), face(1, 4), face(1, 4), face(5, 5), face(5, 5)});
  pad.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(rng.next.empty());
  EXPECT_EQ(s.monsterhp, 6);
  EXPECT_EQ(focus(), b.CmdAttack);

  // The first B only moves the keyboard to Run!; nothing is drawn, nobody moves.
  const int drawn = rng.drawn;
  pad.press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(focus(), b.CmdRun);
  EXPECT_EQ(rng.drawn, drawn);
  EXPECT_TRUE(b.isVisible());

  // The second B runs, and it works: back on the map.
  rng.script({face(2, 6)});
  pad.press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(rng.next.empty());
  EXPECT_FALSE(b.isVisible());
  EXPECT_TRUE(waitactive(fields()));

  // After a win the button is Leave, and has the keyboard: one B leaves.
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  startbattle(game);
  ASSERT_TRUE(waitactive(b));
  s.monsterhp = 1;
  s.monsterdefense = 1;
  rng.script({face(3, 6), face(3, 6), face(1, 1), face(1, 1)});
  pad.press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(shown(b.CmdRun->text()), "Leave");
  EXPECT_EQ(focus(), b.CmdRun);
  pad.press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(b.isVisible());
}

TEST_F(Pad, BIsTheWindowsLeaveOrCancelButtonAndNeverADestructiveOne) {
  VirtualPad pad(controller);
  auto& t = intown();
  const struct {
    const char* window;
    std::function<QWidget&()> open;
    QWidget* back;          // where B leads, or nullptr: B does nothing there
    bool overtown = false;  // comes up over the town, which stays
  } windows[] = {
      {"Blacksmith", [&]() -> QWidget& { return game.screen<frmBlacksmith>(); }, &t},
      {"Healer", [&]() -> QWidget& { return game.screen<frmhealer>(); }, &t},
      {"Guild", [&]() -> QWidget& { return game.screen<frmGuild>(); }, &t},
      {"Backpack", [&]() -> QWidget& { return game.screen<frmInventory>(); }, &t, true},
      {"Story",
       [&]() -> QWidget& {
         game.screen<frmStory>().startstory(Story::Opening);
         return game.screen<frmStory>();
       },
       &t, true},
      {"Town", [&]() -> QWidget& { return t; }, &fields()},
      {"Entrance", [&]() -> QWidget& { return game.screen<frmEntrance>(); }, nullptr},
      {"Death",
       [&]() -> QWidget& {
         game.screen<frmDeath>().showdeath();
         return game.screen<frmDeath>();
       },
       nullptr},
  };
  for (const auto& w : windows) {
    QWidget& window = w.open();
    if (!w.overtown && &window != &t) t.hide();
    activate(window);
    pad.press(SDL_CONTROLLER_BUTTON_B);
    if (w.back) {
      EXPECT_FALSE(window.isVisible()) << w.window;
      EXPECT_TRUE(waitactive(*w.back)) << w.window;
      w.back->hide();
    } else {
      EXPECT_TRUE(window.isVisible()) << w.window;
      window.hide();
    }
    t.show();
  }
  EXPECT_TRUE(dialogs.quits.empty());
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(Pad, XOpensTheBackpackAndStartTheFileMenu) {
  VirtualPad pad(controller);
  auto& t = intown();
  auto& pack = game.screen<frmInventory>();
  pack.hide();
  pad.press(SDL_CONTROLLER_BUTTON_X);
  EXPECT_TRUE(pack.isVisible());
  EXPECT_TRUE(waitactive(pack));
  pad.press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(pack.isVisible());
  EXPECT_TRUE(waitactive(t));

  pad.press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(QApplication::activePopupWidget(), t.mnuFile);
  // In the menu the D-pad goes down it and B closes it, as the keys do.
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(t.mnuFile->activeAction(), t.mnuOpen);
  pad.press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(Pad, BuyingAtTheBlacksmithByPadAlone) {
  VirtualPad pad(controller);
  intown();
  s.gold = 100;
  refreshstatus(game);
  auto& smith = game.screen<frmBlacksmith>();
  EXPECT_EQ(focus(), town().CmdBlack);
  pad.press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(waitactive(smith));
  // RB on to the wares, the D-pad down to the second row, and past the last row on
  // to Pay.
  for (int presses = 0; presses < 10 && focus() != smith.itemlistbox; ++presses) {
    pad.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  }
  ASSERT_EQ(focus(), smith.itemlistbox);
  EXPECT_EQ(smith.itemlistbox->currentRow(), 0);  // tabbed into, a list chooses its first row
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(smith.itemlistbox->currentRow(), 1);
  const QString dagger = smith.itemlistbox->currentItem()->text();
  for (int row = smith.itemlistbox->currentRow(); row < smith.itemlistbox->count() - 1; ++row) {
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  }
  EXPECT_EQ(focus(), smith.itemlistbox);
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the end of the list: on to the next control
  EXPECT_EQ(focus(), smith.CmdPay);
  pad.press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);  // back to the list, still on its last row
  EXPECT_EQ(focus(), smith.itemlistbox);
  for (int presses = 0; presses < 30 && smith.itemlistbox->currentRow() > 1; ++presses) {
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  }
  pad.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  ASSERT_EQ(focus(), smith.CmdPay);
  pad.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(s.backpack[2], "Dagger") << dagger.toStdString();
  EXPECT_EQ(s.gold, 85);
}

TEST_F(Pad, AMessageBoxAnswersAWithItsDefaultAndBWithNo) {
  VirtualPad pad(controller);
  intown();
  QtDialogs real;
  const struct {
    int button;
    Buttons buttons;
    Answer answer;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_A, Buttons::YesNo, Answer::Yes},
      {SDL_CONTROLLER_BUTTON_B, Buttons::YesNo, Answer::No},
      {SDL_CONTROLLER_BUTTON_A, Buttons::Ok, Answer::Ok},
      {SDL_CONTROLLER_BUTTON_B, Buttons::Ok, Answer::Ok},
  };
  for (const auto& c : cases) {
    // Pressed once the box has the keyboard; the controller's own timer reads it.
    bool pressed = false;
    QTimer press;
    press.setInterval(20);
    QObject::connect(&press, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || QApplication::activeWindow() != box) return;
      pad.setUnread(c.button, !pressed);
      pressed = true;
    });
    press.start();
    // A box that no press closes fails the case rather than the whole run; the timer
    // ends with the case, so that it closes no later box.
    QTimer giveup;
    giveup.setSingleShot(true);
    QObject::connect(&giveup, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(-1);
    });
    giveup.start(5000);
    const Answer got = real.message(QStringLiteral("Are you sure?"), QStringLiteral("Question"), c.buttons);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(got, c.answer) << c.button << " " << static_cast<int>(c.buttons);
    press.stop();
    pad.let(c.button);
  }
}

TEST_F(Pad, TwoPadsBothPlayAndOnePulledOutMidWalkStopsOnlyItsWalk) {
  EXPECT_EQ(controller.connected(), 0);
  auto first = std::make_unique<VirtualPad>(controller);
  VirtualPad second(controller);
  EXPECT_EQ(controller.connected(), 2);
  auto& map = onthegate(second);
  EXPECT_EQ(controller.pollInterval(), 16);

  for (int i = 0; i < 40; ++i) rng.script({kNothing});
  first->hold(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(s.heropos, (Pos{4, 3}));
  first->unplug();
  settle(controller);
  EXPECT_EQ(controller.connected(), 1);
  QTest::qWait(Controller::kRepeatDelayMs + 200);
  EXPECT_EQ(s.heropos, (Pos{4, 3})) << "a pulled-out pad walks no further";

  second.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(s.heropos, (Pos{5, 3}));
  second.unplug();
  settle(controller);
  EXPECT_EQ(controller.connected(), 0);
  EXPECT_EQ(controller.pollInterval(), 250);  // still listening for a pad plugged in
  EXPECT_TRUE(map.isVisible());

  // Plugged in again later, it plays at once.
  VirtualPad again(controller);
  EXPECT_EQ(controller.connected(), 1);
  rng.next.clear();
  rng.script({kNothing});
  again.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(s.heropos, (Pos{4, 3}));
}

TEST_F(Pad, APressMadeWhileAnotherProgramHasTheKeyboardNeverArrives) {
  VirtualPad pad(controller);
  auto& t = intown();
  // Another program takes the keyboard: the game has no active window.
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
  ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
  EXPECT_EQ(controller.pollInterval(), 0);
  pad.press(SDL_CONTROLLER_BUTTON_A);       // read while the game is not active: would enter the blacksmith's
  pad.holdUnread(SDL_CONTROLLER_BUTTON_B);  // read only once it is again: would leave the town
  activate(t);
  settle(controller);
  pad.let(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(t.isVisible());
  EXPECT_FALSE(game.screen<frmBlacksmith>().isVisible());
  EXPECT_GT(controller.pollInterval(), 0);
  pad.press(SDL_CONTROLLER_BUTTON_A);  // back in the game, it works again
  EXPECT_TRUE(game.screen<frmBlacksmith>().isVisible());
}

TEST_F(Pad, WithoutTheLibraryTheGamePlaysOnWithoutAController) {
  Controller none(QStringLiteral("libnot-a-controller-library.so.0"));
  EXPECT_FALSE(none.start());
  EXPECT_FALSE(none.started());
  none.poll();
  EXPECT_EQ(none.connected(), 0);
  EXPECT_EQ(none.pollInterval(), 0);
}

TEST_F(Pad, HelpControlsShowsTheMappingFromTheTownAndTheEndScreen) {
  intown();
  town().mnuControls->trigger();
  game.screen<frmDeath>().mnuControls->trigger();
  ASSERT_EQ(dialogs.calls.size(), 2u);
  for (const auto& call : dialogs.calls) {
    EXPECT_EQ(call.title, "Controls");
    EXPECT_EQ(call.text, controlshelp());
    EXPECT_EQ(call.buttons, Buttons::Ok);
  }
  EXPECT_TRUE(controlshelp().contains("X: the backpack (Ctrl+B)"));
}

}  // namespace
}  // namespace ef::test
