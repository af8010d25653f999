#include "town/frmTown.h"

#include <QActionGroup>
#include <QVBoxLayout>

#include "character/frmCreation.h"
#include "core/Game.h"
#include "save/loadsave.h"
#include "story/frmAbout.h"
#include "story/frmStory.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmhealer.h"
#include "town/texts.h"
#include "world/frmMain.h"

namespace ef {

namespace {

QPushButton* townbutton(const char* text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(QString::fromLatin1(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMinimumSize(twipsToPixels(2400), twipsToPixels(600));
  return b;
}

QAction* item(QMenu* menu, const char* text, const char* name) {
  QAction* a = menu->addAction(QString::fromLatin1(text));
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

}  // namespace

frmTown::frmTown(Game& g)
    : Screen(g, "frmTown", QString(17, QLatin1Char(' ')) + QStringLiteral("Town"),
             WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);

  menubar = new QMenuBar(this);
  mnuFile = menubar->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuNew = item(mnuFile, "New Game", "mnuNew");
  mnuNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuOpen = item(mnuFile, "Open", "mnuOpen");
  mnuSave = item(mnuFile, "Save", "mnuSave");
  mnuExit = item(mnuFile, "Exit", "mnuExit");
  mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

  mnudiff = menubar->addMenu(QStringLiteral("&Difficulty"));
  mnudiff->setObjectName(QStringLiteral("mnudiff"));
  mnueasyset = item(mnudiff, "Easy", "mnueasyset");
  mnunormset = item(mnudiff, "Normal", "mnunormset");
  mnuhardset = item(mnudiff, "Hard", "mnuhardset");
  auto* levels = new QActionGroup(this);  // one mark at a time, shown as a radio choice
  for (QAction* a : {mnueasyset, mnunormset, mnuhardset}) {
    a->setCheckable(true);
    levels->addAction(a);
  }
  mnunormset->setChecked(true);  // while the difficulty is still unset, which plays as Normal

  mnuhelp1 = menubar->addMenu(QStringLiteral("&Help"));
  mnuhelp1->setObjectName(QStringLiteral("mnuhelp1"));
  mnuhelp = item(mnuhelp1, "Help", "mnuhelp");
  mnuhelp->setVisible(false);
  mnuhelp->setEnabled(false);
  mnuStory = item(mnuhelp1, "Story", "mnuStory");
  mnuStory->setShortcut(QKeySequence(Qt::Key_F1));
  mnuAbout = item(mnuhelp1, "About", "mnuAbout");
  column->setMenuBar(menubar);

  CmdBlack = townbutton("&Blacksmith", "CmdBlack", this);
  CmdGuild = townbutton("&Guild", "CmdGuild", this);
  Cmdhealer = townbutton("H&ealer", "Cmdhealer", this);
  CmdLeave = townbutton("&Leave Town", "CmdLeave", this);
  for (QPushButton* b : {CmdBlack, CmdGuild, Cmdhealer, CmdLeave}) column->addWidget(b);
  fixSize();

  connect(CmdLeave, &QPushButton::clicked, this, [this] { leavetown(game, *this); });
  connect(CmdBlack, &QPushButton::clicked, this, [this] { enter(game.screen<frmBlacksmith>()); });
  connect(Cmdhealer, &QPushButton::clicked, this, [this] { enter(game.screen<frmhealer>()); });
  connect(CmdGuild, &QPushButton::clicked, this, [this] {
    hide();
    game.screen<frmGuild>().showguild();
  });
  connect(mnuNew, &QAction::triggered, this, [this] { asknewgame(game, *this); });
  connect(mnuOpen, &QAction::triggered, this, [this] { loadgame(game); });
  connect(mnuSave, &QAction::triggered, this, [this] { savegame(game); });
  connect(mnuExit, &QAction::triggered, this, [this] { exitgame(); });
  connect(mnueasyset, &QAction::triggered, this, [this] { setdifficulty(1); });
  connect(mnunormset, &QAction::triggered, this, [this] { setdifficulty(2); });
  connect(mnuhardset, &QAction::triggered, this, [this] { setdifficulty(3); });
  connect(mnuStory, &QAction::triggered, this, [this] { game.screen<frmStory>().startstory(0); });
  connect(mnuAbout, &QAction::triggered, this, [this] { game.screen<frmAbout>().show(); });
}

void frmTown::enter(QWidget& shop) {
  hide();
  shop.show();
  shop.raise();
  shop.activateWindow();
}

void frmTown::exitgame() {
  if (game.dialogs.askYesNo(QStringLiteral("Are you sure you want to exit?"), texts::kAreYouSure)) {
    game.dialogs.quit(0);
  }
}

void frmTown::setdifficulty(std::uint8_t level) {
  game.state.difficulty = level;
  mnueasyset->setChecked(level == 1);
  mnunormset->setChecked(level == 2);
  mnuhardset->setChecked(level == 3);
}

}  // namespace ef
