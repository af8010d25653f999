#pragma once
// The battle screen: one fight, exchange by exchange.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/PictureBox.h"
#include "ui/Screen.h"
#include "ui/Shapes.h"

namespace ef {

class FrmBattle : public Screen {
 public:
  explicit FrmBattle(Game& game);

  // Ready for a new fight, random or the dragon's: Attack and Use enabled, the
  // monster's bar full, Run reading "Run!", the move list one empty line.
  void resetfight();

  PictureBox* PicMonster;
  QLabel* LblMonsterName;
  Rectangle* HealthBarG;
  QListWidget* lmovelist;
  QPushButton* CmdAttack;
  QPushButton* CmdRun;
  QPushButton* CmdUse;
};

// A random battle: picks and scales a monster for the current level, resets the
// battle screen and shows it in place of the map window.
void startbattle(Game& game);

}  // namespace ef
