// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/frmTown.h"

#include <QActionGroup>
#include <QVBoxLayout>

#include "save/loadsave.h"
#include "town/texts.h"
#include "ui/Controller.h"
#include "ui/Game.h"
#include "ui/LanguageMenu.h"
#include "ui/Names.h"
#include "ui/SoundMenu.h"

namespace ef {

namespace {

// Builds the town window, its menus and the ways out of it. A shop button opens that shop's
// counter in the engine first, then hides the town and brings the shop up; leaving town goes
// through only when the engine does not refuse. A chosen difficulty goes to the engine and then to
// the menu marks, and showing the window sets the town's ambience.
QPushButton* townbutton(const QString& text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMinimumSize(twipsToPixels(2400), twipsToPixels(600));
  return b;
}

QAction* item(QMenu* menu, const QString& text, const char* name) {
  QAction* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

}  // namespace

frmTown::frmTown(Game& g)
    : Screen(g, Role::Play, "frmTown", tr("                 Town"),
             WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);

  menubar = new QMenuBar(this);
  // addfilemenu() returns the menu and its actions as a set of pointers, kept below in the
  // window's fields; the exit step is handed in, so Exit asks this window's question.
  const FileMenu file = addfilemenu(
      game, *this, menubar, {"mnuFile", "mnuNew", "mnuOpen", "mnuSave", "mnuExit"}, [this] { exitgame(); });
  mnuFile = file.menu;
  mnuNew = file.newgame;
  mnuOpen = file.open;
  mnuSave = file.save;
  mnuExit = file.exit;

  mnudiff = menubar->addMenu(tr("&Difficulty"));
  mnudiff->setObjectName(QStringLiteral("mnudiff"));
  mnueasyset = item(mnudiff, tr("&Easy"), "mnueasyset");
  mnunormset = item(mnudiff, tr("&Normal"), "mnunormset");
  mnuhardset = item(mnudiff, tr("&Hard"), "mnuhardset");
  auto* levels = new QActionGroup(this);  // one mark at a time, shown as a radio choice
  for (QAction* a : {mnueasyset, mnunormset, mnuhardset}) {
    a->setCheckable(true);
    levels->addAction(a);
  }
  // setChecked() does not send triggered, so this marks the menu without telling the engine.
  mnunormset->setChecked(true);  // while the difficulty is still unset, which plays as Normal

  mnusound = addsoundmenu(game.sounds, menubar).menu;
  mnuhelp1 = menubar->addMenu(tr("&Help"));
  mnuhelp1->setObjectName(QStringLiteral("mnuhelp1"));
  mnuhelp = item(mnuhelp1, tr("Help"), "mnuhelp");
  mnuhelp->setVisible(false);
  mnuhelp->setEnabled(false);
  mnuStory = item(mnuhelp1, tr("&Story"), "mnuStory");
  mnuStory->setShortcut(QKeySequence(Qt::Key_F1));
  mnuControls = item(mnuhelp1, tr("&Controls"), "mnuControls");
  mnuAbout = item(mnuhelp1, tr("&About"), "mnuAbout");
  mnuLanguage = addlanguagemenu(game.dialogs, menubar, mnuhelp1->menuAction());
  column->setMenuBar(menubar);

  CmdBlack = townbutton(tr("&Blacksmith"), "CmdBlack", this);
  CmdGuild = townbutton(tr("&Guild"), "CmdGuild", this);
  Cmdhealer = townbutton(tr("H&ealer"), "Cmdhealer", this);
  CmdLeave = townbutton(tr("&Leave Town"), "CmdLeave", this);
  for (QPushButton* b : {CmdBlack, CmdGuild, Cmdhealer, CmdLeave}) column->addWidget(b);
  setCancelButton(CmdLeave);
  fixSize();

  connect(CmdLeave, &QPushButton::clicked, this, [this] { leave(); });
  connect(CmdBlack, &QPushButton::clicked, this, [this] {
    // The engine's counter is opened while the town is still showing, so it is set by the time the
    // shop appears.
    game.engine.open(play::Counter::Blacksmith);
    enter(game.nav.screen(View::Blacksmith));
  });
  connect(Cmdhealer, &QPushButton::clicked, this, [this] {
    game.engine.open(play::Counter::Healer);
    enter(game.nav.screen(View::Healer));
  });
  connect(CmdGuild, &QPushButton::clicked, this, [this] {
    game.engine.open(play::Counter::Guild);
    hide();
    // Unlike the other two shops, the guild is shown through nav.show(), with the town hidden here
    // instead of in enter().
    game.nav.show(View::Guild);
  });
  connect(mnueasyset, &QAction::triggered, this, [this] { setdifficulty(Difficulty::Easy); });
  connect(mnunormset, &QAction::triggered, this, [this] { setdifficulty(Difficulty::Normal); });
  connect(mnuhardset, &QAction::triggered, this, [this] { setdifficulty(Difficulty::Hard); });
  connect(mnuStory, &QAction::triggered, this, [this] { game.nav.show(View::Story); });
  connect(mnuControls, &QAction::triggered, this,
          [this] { game.dialogs.message(controlshelp(), tr("Controls")); });
  connect(mnuAbout, &QAction::triggered, this, [this] { game.nav.show(View::About); });
}

void frmTown::showEvent(QShowEvent* event) {
  // The base class handles the event first; the ambience is then set at each return to the town,
  // whichever window the player came from.
  Screen::showEvent(event);
  game.sounds.ambience(Ambience::Town);
}

void frmTown::enter(QWidget& shop) {
  hide();
  bringforward(shop);
}

void frmTown::leave() {
  // A refusal ends the step before the sound and before anything is hidden, so the town stays
  // open.
  if (game.engine.leavetown().refused()) return;
  game.sounds.play(Sound::Gate);
  hide();
  game.nav.show(View::Gate);
}

void frmTown::exitgame() {
  // Only a yes reaches quit(); any other reply leaves the game as it is.
  if (game.dialogs.askYesNo(shown(texts::say(texts::kExitQuestion)), shown(texts::say(texts::kAreYouSure)))) {
    game.dialogs.quit(0);
  }
}

void frmTown::setdifficulty(Difficulty level) {
  game.engine.setdifficulty(level);
  // All three marks follow the level: for Hard, Easy and Normal go off and Hard on. setChecked()
  // does not send triggered, so the call does not come round again.
  mnueasyset->setChecked(level == Difficulty::Easy);
  mnunormset->setChecked(level == Difficulty::Normal);
  mnuhardset->setChecked(level == Difficulty::Hard);
}

}  // namespace ef
