// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The battle screen: one fight, exchange by exchange.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <optional>
#include <string>
#include <string_view>

#include "combat/battle.h"
#include "play/engine.h"
#include "ui/PictureBox.h"
#include "ui/Screen.h"
#include "ui/Shapes.h"

namespace ef {

class FrmBattle : public Screen {
  Q_OBJECT

 public:
  explicit FrmBattle(Game& game);

  // The fight the engine has begun (the monster of that name), random or the
  // dragon's, in place of the map window: Attack and Use enabled, the monster's bar
  // full, Run reading "Run!", the move list one empty line, the monster's name, and
  // its battle picture for the ground it is met on (without one the last stays),
  // which a screen reader reads as the monster's name.
  void beginfight(std::string_view name, std::optional<Ground> ground);

  // Shows what the engine's fight operation returned: its lines in the move list, its
  // message boxes, the bar, and the end of the fight when the monster died (the
  // dragon's death wins the game). Its status refresh is the caller's to show, after
  // whatever else the action brings.
  void render(const play::Outcome& outcome);
  // After a skill: what the next Attack brings, for a player who cannot read the
  // rule off the screen.
  void saynextattack();

  // The name of the monster fought (its key, which the label shows in the player's
  // language); every line of the fight names it.
  std::string monstername() const;
  // The monster's name and what its bar shows: "Spider, health 60 percent".
  QString monsterstate() const;

  PictureBox* PicMonster;
  QLabel* LblMonsterName;
  QFrame* Line1;
  QLabel* LblMonHp;
  Rectangle* HealthBarR;
  Rectangle* HealthBarG;
  QListWidget* lmovelist;
  QPushButton* CmdAttack;
  QPushButton* CmdRun;
  QPushButton* CmdUse;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void resetfight();
  void attack();
  void run();
  void use();
  void setbar(double twips);
  void leave(const play::Outcome& fled);
  void line(const BattleEvent& e, std::string_view item);
  // After the lines: the bar, the hit points heard (of `maxhp`), the newest line, and
  // the end of the fight when the monster was killed.
  void settle(const play::FightState& fight, int16 maxhp);

  int16 spokenhp_ = 0;  // the hero's hit points the player last heard in this fight
};

// A random battle: picks and scales a monster for the current level, has the engine
// fight it, resets the battle screen and shows it in place of the map window.
void startbattle(Game& game);
// A fight the engine began: with that monster, met on that ground.
void startbattle(Game& game, std::string_view monster, std::optional<Ground> ground);

// The dragon is dead: the play screens go and the victory story begins.
void wingame(Game& game);

}  // namespace ef
