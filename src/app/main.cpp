// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Emberfall: one game context with the real dialogs, and the entrance screen.
// --mute: no sound in this run, whatever the Sound menu says.

#include <QApplication>

#include "app/screens.h"
#include "core/random.h"
#include "core/version.h"
#include "story/frmEntrance.h"
#include "ui/Controller.h"
#include "ui/Game.h"
#include "ui/Language.h"
#include "ui/LateSounds.h"
#include "ui/QtDialogs.h"
#include "ui/SoundMenu.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Emberfall"));
  QApplication::setApplicationVersion(QStringLiteral(EMBERFALL_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("org.emberfall.Emberfall"));
  // Screens are hidden, never closed; the game ends only through its Exit commands.
  QApplication::setQuitOnLastWindowClosed(false);
  // The language chosen in the Language menu, else the desktop's (LANGUAGE, LC_ALL,
  // LC_MESSAGES, LANG); English when the game does not speak it.
  const ef::Language language(ef::Language::atStart());

  ef::QtDialogs dialogs;
  ef::Rng rng;
  ef::Game game(dialogs, rng);
  ef::registerscreens(game);
  game.sounds.setsettings(ef::loadsoundsettings());
  const bool mute = QCoreApplication::arguments().contains(QStringLiteral("--mute"));
  game.sounds.setmuted(mute);
  ef::LateSounds sounds(game.sounds);
  QApplication::setWindowIcon(game.pictures.icon());
  // The controller comes up once the entrance has drawn its first frame, so that it
  // costs the start nothing.
  ef::Controller controller;
  auto& entrance = game.screen<ef::frmEntrance>();
  ef::afterFirstFrame(entrance, [&controller] { controller.start(); });
  entrance.show();
  // A quarter of a second after the entrance is up: nobody plays sooner.
  if (!mute) sounds.loadlater(250);
  return QApplication::exec();
}
