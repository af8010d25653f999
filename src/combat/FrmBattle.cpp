#include "combat/FrmBattle.h"

#include "core/Game.h"
#include "world/frmMain.h"

namespace ef {

FrmBattle::FrmBattle(Game& g)
    : Screen(g, "FrmBattle", QStringLiteral("Fight!"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  PicMonster = new PictureBox(game.pictures, Picture::BattleKnights, this);
  PicMonster->setObjectName(QStringLiteral("PicMonster"));
  LblMonsterName = new QLabel(QStringLiteral("Name"), this);
  LblMonsterName->setObjectName(QStringLiteral("LblMonsterName"));
  HealthBarG = new Rectangle(Qt::green, this);
  HealthBarG->setObjectName(QStringLiteral("HealthBarG"));
  lmovelist = new QListWidget(this);
  lmovelist->setObjectName(QStringLiteral("lmovelist"));
  CmdAttack = new QPushButton(QStringLiteral("&Attack"), this);
  CmdAttack->setObjectName(QStringLiteral("CmdAttack"));
  CmdRun = new QPushButton(QStringLiteral("&Run"), this);
  CmdRun->setObjectName(QStringLiteral("CmdRun"));
  CmdUse = new QPushButton(QStringLiteral("&Use"), this);
  CmdUse->setObjectName(QStringLiteral("CmdUse"));
  CmdUse->setEnabled(false);
}

void FrmBattle::resetfight() {
  CmdAttack->setEnabled(true);
  CmdUse->setEnabled(true);
  HealthBarG->setWidthTwips(2000);
  CmdRun->setText(QStringLiteral("Run!"));
  lmovelist->clear();
  lmovelist->addItem(QString());
}

void startbattle(Game& game) {
  game.hide<frmMain>();
  game.screen<FrmBattle>().show();
}

}  // namespace ef
