// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/frmDeath.h"

#include <QShortcut>
#include <QVBoxLayout>

#include "save/loadsave.h"
#include "ui/Controller.h"
#include "ui/Game.h"
#include "ui/LanguageMenu.h"
#include "ui/SoundMenu.h"

namespace ef {

// Shows the end of a game, lost or won, in one window with a menu bar. The constructor builds the
// menus, an empty label and the skull, and subscribes to status changes; a change that reports a
// death leads to showdeath(). Both showdeath() and showwin() go through showend(), which fills in
// the caption, the text and the picture before the window appears.
frmDeath::frmDeath(Game& g)
    : Screen(g, Role::Other, "frmDeath", QString(), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);

  menubar = new QMenuBar(this);
  const FileMenu file =
      addfilemenu(game, *this, menubar, {"nmuFile", "mnuNew", "mnuOpen", nullptr, "mnuExit"});
  nmuFile = file.menu;
  mnuNew = file.newgame;
  mnuOpen = file.open;
  mnuExit = file.exit;
  mnusound = addsoundmenu(game.sounds, menubar).menu;
  mnuHelp = menubar->addMenu(tr("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuStory = mnuHelp->addAction(tr("&Story"));
  mnuStory->setObjectName(QStringLiteral("mnuStory"));
  mnuStory->setShortcut(QKeySequence(Qt::Key_F1));
  // The entry stays visible but greyed out, and a disabled action does not answer its shortcut, so
  // F1 does nothing through it here.
  mnuStory->setEnabled(false);
  mnuControls = mnuHelp->addAction(tr("&Controls"), this,
                                   [this] { game.dialogs.message(controlshelp(), tr("Controls")); });
  mnuControls->setObjectName(QStringLiteral("mnuControls"));
  mnuAbout = mnuHelp->addAction(tr("&About"), this, [this] { game.nav.show(View::About); });
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
  mnuLanguage = addlanguagemenu(game.dialogs, menubar, mnuHelp->menuAction());
  column->setMenuBar(menubar);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  QFont big = Label1->font();
  big.setPointSize(24);
  big.setBold(true);
  Label1->setFont(big);
  // The label has no text yet when fixSize() is called below, so this minimum keeps room for the
  // words showend() sets later. 5400 twips are 3.75 inches, at 1440 to the inch.
  Label1->setMinimumWidth(twipsToPixels(5400));
  column->addWidget(Label1);

  Picture1 = new PictureBox(game.pictures, Picture::Skull, this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFixedSize(twipsToPixels(2400), twipsToPixels(2400));
  column->addWidget(Picture1, 0, Qt::AlignHCenter);
  sayOnShow({Label1});
  fixSize();

  // Nothing here takes the keyboard but the menus: Tab opens File, Shift+Tab Help.
  const auto open = [this](QMenu* menu) {
    // The inner function holds its own copy of the menu pointer, because the shortcut runs it long
    // after the constructor has returned.
    return [this, menu] { menubar->setActiveAction(menu->menuAction()); };
  };
  new QShortcut(QKeySequence(Qt::Key_Tab), this, open(nmuFile));
  // Qt reports Tab with Shift held as Key_Backtab, so the sequence names that key and not Key_Tab.
  new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Backtab), this, open(mnuHelp));
  // The status panel is gone with the game, and its Ctrl+H with it; the figures it
  // last showed are still read out.
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this, [this] {
    // The panel may never have been created, so the pointer is tested first. A visible panel is
    // left out: the key speaks here only while it is hidden.
    if (const Screen* panel = game.nav.existing(View::Status); panel && !panel->isVisible())
      game.speech.say(panel->readout());
  });
  // Status changes of every kind arrive here, and those without the died flag are ignored.
  game.changed.on<change::Status>(this, [this](const change::Status& c) {
    if (c.refresh.died) showdeath();
  });
}

// The contents are set before show(), so the window does not open with the words or skull of an
// earlier ending. If it is already open, show() changes nothing and raise() brings it to the
// front.
void frmDeath::showend(const QString& caption, const QString& text, bool skull) {
  setWindowTitle(caption);
  Label1->setText(text);
  Picture1->setVisible(skull);
  show();
  raise();
}

// The ambience is stopped first, so that the death sound does not play over it.
void frmDeath::showdeath() {
  game.sounds.ambience(Ambience::None);
  game.sounds.play(Sound::Death);
  showend(tr("AHH......"), tr("You Have Died!"), true);
}

// Unlike showdeath(), this leaves the sounds as they are.
void frmDeath::showwin() { showend(tr("Winner"), tr("You Have Won!"), false); }

}  // namespace ef
