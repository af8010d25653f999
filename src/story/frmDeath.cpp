#include "story/frmDeath.h"

#include <QVBoxLayout>

#include "character/frmCreation.h"
#include "core/Game.h"
#include "save/loadsave.h"
#include "story/frmAbout.h"

namespace ef {

frmDeath::frmDeath(Game& g)
    : Screen(g, "frmDeath", QString(), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);

  menubar = new QMenuBar(this);
  nmuFile = menubar->addMenu(QStringLiteral("&File"));
  nmuFile->setObjectName(QStringLiteral("nmuFile"));
  mnuNew = nmuFile->addAction(QStringLiteral("New Game"), this, [this] { asknewgame(game, *this); });
  mnuNew->setObjectName(QStringLiteral("mnuNew"));
  mnuNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuOpen = nmuFile->addAction(QStringLiteral("Open"), this, [this] { loadgame(game); });
  mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
  mnuExit = nmuFile->addAction(QStringLiteral("Exit"), this, [this] { game.dialogs.quit(0); });
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  mnuHelp = menubar->addMenu(QStringLiteral("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuStory = mnuHelp->addAction(QStringLiteral("Story"));
  mnuStory->setObjectName(QStringLiteral("mnuStory"));
  mnuStory->setShortcut(QKeySequence(Qt::Key_F1));
  mnuStory->setEnabled(false);
  mnuAbout = mnuHelp->addAction(QStringLiteral("About"), this, [this] { game.screen<frmAbout>().show(); });
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
  column->setMenuBar(menubar);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  QFont big = Label1->font();
  big.setPointSize(24);
  big.setBold(true);
  Label1->setFont(big);
  Label1->setMinimumWidth(twipsToPixels(5400));
  column->addWidget(Label1);

  Picture1 = new PictureBox(game.pictures, Picture::Skull, this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFixedSize(twipsToPixels(2400), twipsToPixels(2400));
  column->addWidget(Picture1, 0, Qt::AlignHCenter);
  sayOnShow({Label1});
  fixSize();
}

void frmDeath::showend(const QString& caption, const QString& text, bool skull) {
  setWindowTitle(caption);
  Label1->setText(text);
  Picture1->setVisible(skull);
  show();
  raise();
}

void frmDeath::showdeath() { showend(QStringLiteral("AHH......"), QStringLiteral("You Have Died!"), true); }

void frmDeath::showwin() { showend(QStringLiteral("Winner"), QStringLiteral("You Have Won!"), false); }

}  // namespace ef
