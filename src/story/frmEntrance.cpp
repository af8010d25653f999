// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/frmEntrance.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/version.h"
#include "save/loadsave.h"
#include "ui/Game.h"
#include "ui/Looks.h"

namespace ef {

// Opens the program with the title, the version, a picture and three buttons. New Game resets the
// engine and moves on to the Creation view, Load Game hands over to loadgame(), and Exit asks the
// dialogs to quit with code 0. The constructor only builds widgets and connections; the engine is
// started in load().
frmEntrance::frmEntrance(Game& g)
    : Screen(g, Role::Other, "frmEntrance", tr("Emberfall by Quillmoor"),
             WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);

  Label2 = new QLabel(tr("Version %1").arg(QStringLiteral(EMBERFALL_VERSION)), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
  column->addWidget(Label2);

  Label1 = new QLabel(tr("Emberfall"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  // "serif" is a generic family name. The style hint tells Qt which kind of font to fall back on
  // where no family of that name is found.
  QFont title(QStringLiteral("serif"));
  title.setStyleHint(QFont::Serif);
  title.setPointSize(36);
  title.setBold(true);
  Label1->setFont(title);
  column->addWidget(Label1);

  Picture1 = new PictureBox(game.pictures, Picture::EntranceDragon, this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setKeepAspect(true);
  Picture1->setFixedSize(twipsToPixels(4800), twipsToPixels(5400));
  // The stretch factor of 1 gives spare height to the picture's cell, so the labels and the
  // buttons keep their natural height.
  column->addWidget(Picture1, 1, Qt::AlignHCenter);

  auto* buttons = new QHBoxLayout;
  CmdNew = new QPushButton(tr("&New Game"), this);
  CmdNew->setObjectName(QStringLiteral("CmdNew"));
  CmdLoad = new QPushButton(tr("&Load Game"), this);
  CmdLoad->setObjectName(QStringLiteral("CmdLoad"));
  exitprog = new QPushButton(tr("E&xit"), this);
  exitprog->setObjectName(QStringLiteral("exitprog"));
  buttons->addWidget(CmdNew);
  buttons->addStretch();
  buttons->addWidget(CmdLoad);
  buttons->addStretch();
  buttons->addWidget(exitprog);
  column->addLayout(buttons);
  // The widths are evened out before fixSize(), so that the final size takes them into account.
  // With equal widths and a stretch on either side, Load Game sits in the middle of the row.
  sameWidth({CmdNew, CmdLoad, exitprog});
  setDefaultButton(CmdNew);
  sayOnShow({Label1, Label2});
  fixSize();

  connect(CmdNew, &QPushButton::clicked, this, [this] { newgame(); });
  // This window is not hidden here, unlike in newgame().
  connect(CmdLoad, &QPushButton::clicked, this, [this] { loadgame(game); });
  connect(exitprog, &QPushButton::clicked, this, [this] { game.dialogs.quit(0); });
}

void frmEntrance::load() { game.engine.start(); }

// The engine begins the new game before the Creation view is shown, so that view opens on the new
// state and not on what was there before. No question is asked first.
void frmEntrance::newgame() {
  game.engine.newgame();
  hide();
  game.nav.show(View::Creation);
}

}  // namespace ef
