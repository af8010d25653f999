// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own screens with the real sound module, walked by a timer, for the
// real-sound test (realsound.sh): the sample hero leaves the town and walks off the
// gate and back onto it, step after step, for the seconds given, then the program
// ends with status 0 as the game's Exit does.
// usage: soundplay [--mute] [--seconds N]

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "app/screens.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "core/catalog.h"
#include "story/frmEntrance.h"
#include "testing/ScriptedDialogs.h"
#include "testing/samplehero.h"
#include "town/frmTown.h"
#include "ui/Game.h"
#include "ui/LateSounds.h"
#include "world/frmMain.h"

namespace {

// Every step a quiet one: no battle, no gold.
class Quiet : public ef::RandomSource {
 public:
  float draw() override { return 0.5f; }
  void seedFromClock() override {}
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const QStringList args = QCoreApplication::arguments();
  const bool mute = args.contains(QStringLiteral("--mute"));
  const auto at = args.indexOf(QStringLiteral("--seconds"));
  const double seconds = at > 0 && at + 1 < args.size() ? args[at + 1].toDouble() : 2.0;

  ef::ScriptedDialogs dialogs;
  Quiet rng;
  ef::Game game(dialogs, rng);
  ef::registerscreens(game);
  game.sounds.setmuted(mute);
  ef::LateSounds sounds(game.sounds);
  game.screen<ef::frmEntrance>().show();
  ef::initgame(game.state);
  ef::test::samplehero(game.state);
  game.state.heroname = "Brom";
  game.screen<ef::frmEntrance>().hide();
  refreshstatus(game);
  game.screen<ef::frmStatus>().show();
  auto& town = game.screen<ef::frmTown>();
  town.show();
  if (!mute) sounds.loadlater(250);

  // Out of the gate, then north and south in turn, four steps a second.
  QTimer walk;
  int steps = 0;
  QObject::connect(&walk, &QTimer::timeout, &app, [&] {
    if (steps++ == 0) {
      town.CmdLeave->click();
      return;
    }
    auto& fields = game.screen<ef::frmMain>();
    (steps % 2 ? fields.CmdN : fields.CmdS)->click();
  });
  QTimer::singleShot(300, &app, [&] { walk.start(250); });
  QTimer::singleShot(static_cast<int>(seconds * 1000) + 300, &app, [] { QApplication::exit(0); });
  return QApplication::exec();
}
