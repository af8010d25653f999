// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The guild: skill points spent on the six warrior skills.

#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "town/guild.h"
#include "ui/PictureBox.h"
#include "ui/Screen.h"

namespace ef {

class frmGuild : public Screen {
  Q_OBJECT

 public:
  explicit frmGuild(Game& game);

  // Decides what may be bought on this visit, shows each skill's level, and opens.
  void showguild();
  // The skill points to spend; the status refresh tells them.
  void showskillpoints(const std::string& points);

  // One row per skill, top to bottom: its level, its "+" button, its name.
  QLabel* poundshow;
  QPushButton* poundcmd;
  QLabel* Label6;  // "Pound"
  QLabel* stunshow;
  QPushButton* stuncmd;
  QLabel* Label1;  // "Stun"
  QLabel* bersshow;
  QPushButton* berscmd;
  QLabel* Label2;  // "Berserk"
  QLabel* dblhitshow;
  QPushButton* dblhitcmd;
  QLabel* Label3;  // "Double Hit"
  QLabel* smiteshow;
  QPushButton* smitecmd;
  QLabel* Label7;  // "Smite"
  QLabel* showband;
  QPushButton* bandcmd;
  QLabel* Label5;  // "Bandage"
  QLabel* Label4;  // "Skill Points:"
  QLabel* LblSkillPoints;
  QPushButton* CmdLeaveShop;
  PictureBox* Picture1;  // the old man with the staff

 private:
  // What a screen reader reads for a row: "Pound, level 1; raise for one point, 2 points left".
  // `offer` false: the name and level only.
  QString rowtext(Skill skill, bool offer = true) const;
  // The row without the skill's name: "level 1; raise for one point, 2 points left".
  QString figures(Skill skill, bool offer = true) const;
  void describerows();
  struct Row {
    QLabel* show;
    QPushButton* plus;
    QLabel* name;
  };
  std::array<Row, kSkills> rows() const;
  void buy(Skill skill);
  void leave();
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Why each row is offered or not on this visit.
  std::array<GuildBar, kSkills> bars_{};
};

}  // namespace ef
