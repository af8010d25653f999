// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game played with a game controller alone, from a strong saved hero to the
// victory: every press is a button of the library's virtual pad, every message box
// a real one, answered with A. Only the saved game's file name comes from the test,
// and the draws are scripted so that the fields stay quiet and the dragon falls.

#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>

#include "character/frmInventory.h"
#include "combat/FrmBattle.h"
#include "story/frmDeath.h"
#include "story/frmEntrance.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "support/VirtualPad.h"
#include "support/draws.h"
#include "town/frmBlacksmith.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"
#include "ui/Controller.h"
#include "ui/Game.h"
#include "ui/QtDialogs.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

constexpr float kNothing = 0.5f;

// The desktop's message boxes; the file dialog, which a pad cannot type a name into,
// answers the saved hero's file.
class BoxesAndAFile : public QtDialogs {
 public:
  std::optional<QString> openFile(const QString&) override {
    return QStringLiteral(EMBERFALL_TESTS_DIR "/../tools/orca/champion.efs");
  }
  void quit(int) override { ++quits; }
  int quits = 0;
};

Controller& started(Controller& controller) {
  controller.start();
  return controller;
}

class PadGame : public ::testing::Test {
 protected:
  PadGame() : game(dialogs, rng), pad(started(controller)) {
    registerscreens(game);
    // The player answers each message box with A, once it has the keyboard.
    answering.setInterval(30);
    QObject::connect(&answering, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || QApplication::activeWindow() != box || box == answered) return;
      answered = box;
      boxes << box->windowTitle() + ": " + box->text();
      pad.setUnread(SDL_CONTROLLER_BUTTON_A, true);
      QTimer::singleShot(40, [this] { pad.setUnread(SDL_CONTROLLER_BUTTON_A, false); });
    });
    answering.start();
  }

  static QWidget* focus() { return QApplication::focusWidget(); }
  static void waitactive(QWidget& window) {
    for (int waited = 0; waited < 3000 && QGuiApplication::focusWindow() != window.windowHandle();
         waited += 10) {
      QTest::qWait(10);
    }
    QWidget* active = QApplication::activeWindow();
    ASSERT_EQ(active, &window) << window.objectName().toStdString() << " wanted, not "
                               << (active ? active->objectName().toStdString() : "none");
  }
  // RB until the control has the keyboard.
  void reach(QWidget* control) {
    for (int presses = 0; presses < 30 && focus() != control; ++presses) {
      pad.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    }
    ASSERT_EQ(focus(), control) << control->objectName().toStdString();
  }
  void press(int button) { pad.press(button); }
  // Down the list until the row that starts with `name` is chosen.
  void downto(QListWidget* list, const QString& name) {
    for (int presses = 0;
         presses < 12 && !(list->currentItem() && list->currentItem()->text().startsWith(name)); ++presses) {
      press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
    ASSERT_TRUE(list->currentItem() && list->currentItem()->text().startsWith(name)) << name.toStdString();
  }
  // Quiet steps by the D-pad: U, D, L, R.
  void walk(const char* moves) {
    for (const char* m = moves; *m; ++m) {
      rng.script({kNothing});
      press(*m == 'U'   ? SDL_CONTROLLER_BUTTON_DPAD_UP
            : *m == 'D' ? SDL_CONTROLLER_BUTTON_DPAD_DOWN
            : *m == 'L' ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                        : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
      rng.next.clear();  // a door or the stairs draw nothing
    }
  }
  // Waits for the boxes the last press brought to be answered.
  void settled() {
    for (int waited = 0; waited < 200; waited += 10) QTest::qWait(10);
  }

  BoxesAndAFile dialogs;
  TestRandom rng;
  Game game;
  GameState& s = game.state;
  Controller controller;
  VirtualPad pad;
  QTimer answering;
  QPointer<QMessageBox> answered;
  QStringList boxes;
};

TEST_F(PadGame, FromTheChampionsSaveToTheVictoryByPadAlone) {
  ASSERT_TRUE(controller.started());
  ASSERT_TRUE(QFileInfo::exists(*dialogs.openFile({})));
  auto& entrance = game.screen<frmEntrance>();
  entrance.show();
  waitactive(entrance);

  // Load Game.
  reach(entrance.CmdLoad);
  press(SDL_CONTROLLER_BUTTON_A);
  auto& town = game.screen<frmTown>();
  ASSERT_TRUE(town.isVisible());
  // The offscreen platform gives the keyboard to every window shown, the status panel
  // too, which no desktop gives it to: the town keeps it there.
  town.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&town));
  ASSERT_EQ(s.heroname, "Brannoc");
  const int gold = s.gold;

  // A Claymore at the blacksmith's.
  reach(town.CmdBlack);
  press(SDL_CONTROLLER_BUTTON_A);
  auto& smith = game.screen<frmBlacksmith>();
  waitactive(smith);
  reach(smith.itemlistbox);
  downto(smith.itemlistbox, "Claymore");
  reach(smith.CmdPay);
  press(SDL_CONTROLLER_BUTTON_A);
  settled();
  EXPECT_LT(s.gold, gold);
  press(SDL_CONTROLLER_BUTTON_B);
  waitactive(town);

  // Wielded from the backpack.
  press(SDL_CONTROLLER_BUTTON_X);
  auto& pack = game.screen<frmInventory>();
  waitactive(pack);
  reach(pack.List1);
  downto(pack.List1, "Claymore");
  reach(pack.CmdWW);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(s.weapon, "Claymore");
  press(SDL_CONTROLLER_BUTTON_B);
  waitactive(town);

  // Healed.
  reach(town.Cmdhealer);
  press(SDL_CONTROLLER_BUTTON_A);
  auto& healer = game.screen<frmhealer>();
  waitactive(healer);
  reach(healer.CmdHeal);
  press(SDL_CONTROLLER_BUTTON_A);
  settled();
  EXPECT_EQ(s.hp, s.maxhp);
  press(SDL_CONTROLLER_BUTTON_B);
  waitactive(town);

  // Out to the mines and down their four levels.
  press(SDL_CONTROLLER_BUTTON_B);
  auto& map = game.screen<frmMain>();
  waitactive(map);
  walk("DDLLLU");
  const struct {
    const char* walk;
    int level;
  } levels[] = {{"LLLLDDD", 1}, {"DDDDRRRRRRRRRRRRRDD", 2}, {"RDDLL", 3}, {"RRRRDDDLLLLLLL", 4}};
  for (const auto& l : levels) {
    ASSERT_FALSE(map.CmdCaves->isHidden()) << l.level;
    reach(map.CmdCaves);
    press(SDL_CONTROLLER_BUTTON_A);
    settled();
    ASSERT_EQ(s.cavelevel, l.level);
    walk(l.walk);
  }

  // The lair: its question answered with A (Yes), and the dragon at its weakest.
  for (int i = 0; i < 81; ++i) rng.script({0.0f});
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  settled();
  auto& battle = game.screen<FrmBattle>();
  waitactive(battle);
  ASSERT_EQ(battle.LblMonsterName->text(), "Dragon");
  EXPECT_TRUE(boxes.last().startsWith("Danger: ")) << boxes.join("\n").toStdString();
  rng.next.clear();
  EXPECT_EQ(focus(), battle.CmdAttack);
  for (int blow = 0; blow < 20 && battle.isVisible(); ++blow) {
    rng.script({face(s.attack, s.attack), face(s.attack, s.attack), face(1, s.monsterdefense),
                face(1, s.monsterdefense)});
    rng.script({face(1, s.monsterattack), face(1, s.monsterattack), face(s.defense, s.defense),
                face(s.defense, s.defense)});
    press(SDL_CONTROLLER_BUTTON_A);
    settled();
    rng.next.clear();
  }

  // The victory story paged with A and left with B, then the Winner screen.
  auto& story = game.screen<frmStory>();
  waitactive(story);
  EXPECT_EQ(story.currentstory, Story::Victory);
  for (int page = 0; page < 20 && story.Nextframe->isEnabled(); ++page) press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(story.Nextframe->isEnabled());
  press(SDL_CONTROLLER_BUTTON_B);
  auto& end = game.screen<frmDeath>();
  waitactive(end);
  EXPECT_EQ(end.windowTitle(), "Winner");
  EXPECT_EQ(dialogs.quits, 0);
}

}  // namespace
}  // namespace ef::test
