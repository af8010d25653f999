// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/frmGuild.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "character/frmStatus.h"
#include "core/Game.h"
#include "town/frmTown.h"
#include "town/shopscreen.h"
#include "ui/Accessible.h"
#include "ui/Window.h"

namespace ef {

namespace {

class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmGuild)
};

}  // namespace

frmGuild::frmGuild(Game& g)
    : Screen(g, "frmGuild", tr("Guild"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* row = new QHBoxLayout(this);
  Picture1 = shoppicture(game, Picture::Sage, 2000, 3000, this);
  row->addWidget(Picture1);

  auto* right = new QVBoxLayout;
  auto* table = new QGridLayout;
  // The controls of each row, in the order of the skills' table.
  const struct {
    QLabel*& show;
    const char* showName;
    QPushButton*& plus;
    const char* plusName;
    QLabel*& label;
    const char* labelName;
  } controls[kSkills] = {
      {poundshow, "poundshow", poundcmd, "poundcmd", Label6, "Label6"},
      {stunshow, "stunshow", stuncmd, "stuncmd", Label1, "Label1"},
      {bersshow, "bersshow", berscmd, "berscmd", Label2, "Label2"},
      {dblhitshow, "dblhitshow", dblhitcmd, "dblhitcmd", Label3, "Label3"},
      {smiteshow, "smiteshow", smitecmd, "smitecmd", Label7, "Label7"},
      {showband, "showband", bandcmd, "bandcmd", Label5, "Label5"},
  };
  for (int i = 0; i < kSkills; ++i) {
    const auto& k = controls[i];
    const SkillRow& skill = kSkillTable[static_cast<std::size_t>(i)];
    const QString name = QCoreApplication::translate(kSkillNames, skill.name.data());
    k.show = new QLabel(QStringLiteral("0"), this);
    k.show->setObjectName(QString::fromLatin1(k.showName));
    k.show->setAlignment(Qt::AlignCenter);
    k.show->setMinimumWidth(twipsToPixels(600));
    k.plus = new QPushButton(QStringLiteral("+"), this);
    k.plus->setObjectName(QString::fromLatin1(k.plusName));
    k.plus->setAccessibleName(tr("Raise %1").arg(name));
    k.plus->setFixedWidth(twipsToPixels(600));
    k.plus->setEnabled(false);
    k.label = new QLabel(name, this);
    k.label->setObjectName(QString::fromLatin1(k.labelName));
    k.label->setBuddy(k.plus);
    table->addWidget(k.show, i, 0);
    table->addWidget(k.plus, i, 1);
    table->addWidget(k.label, i, 2);
    connect(k.plus, &QPushButton::clicked, this, [this, s = skill.skill] { buy(s); });
  }
  right->addLayout(table);

  Label4 = shopheading(tr("Skill Points:"), "Label4", this);
  LblSkillPoints = shopfigure("LblSkillPoints", this);
  right->addWidget(Label4);
  right->addWidget(LblSkillPoints);
  right->addStretch();
  CmdLeaveShop = shopbutton(tr("&Leave Guild"), "CmdLeaveShop", this);
  right->addWidget(CmdLeaveShop);
  row->addLayout(right);
  setCancelButton(CmdLeaveShop);
  // A row is reached through its skill's name, which is the "+" button's label.
  const std::pair<QLabel*, char> keys[] = {{Label6, 'P'}, {Label1, 'S'}, {Label2, 'B'},
                                           {Label3, 'D'}, {Label7, 'M'}, {Label5, 'A'}};
  for (const auto& [label, letter] : keys) setMnemonic(label, QLatin1Char(letter));
  fixSize();
  connect(CmdLeaveShop, &QPushButton::clicked, this, [this] { leave(); });
}

QString frmGuild::rowtext(Skill skill, bool offer) const {
  const QLabel* names[kSkills] = {Label6, Label1, Label2, Label3, Label7, Label5};
  const QString name = names[skillindex(skill)]->text().remove(QLatin1Char('&'));
  return Spoken::tr("%1, %2", "a skill's name and its figures").arg(name, figures(skill, offer));
}

QString frmGuild::figures(Skill skill, bool offer) const {
  const Row row = rows()[skillindex(skill)];
  const QString level = row.show->text();
  if (!offer || !row.plus->isEnabled()) return Spoken::tr("level %1").arg(level);
  const int16 points = game.state.skillpoints;
  if (points <= 0) return Spoken::tr("level %1; no points left").arg(level);
  const QString left = points == 1 ? Spoken::tr("1 point left") : Spoken::tr("%1 points left").arg(points);
  return Spoken::tr("level %1; raise for one point, %2").arg(level, left);
}

void frmGuild::describerows() {
  const auto all = rows();
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
    // The skill's name is the button's label, which a screen reader reads first.
    all[i].plus->setAccessibleName(figures(kSkillTable[i].skill));
  }
}

std::array<frmGuild::Row, kSkills> frmGuild::rows() const {
  return {{{poundshow, poundcmd},
           {stunshow, stuncmd},
           {bersshow, berscmd},
           {dblhitshow, dblhitcmd},
           {smiteshow, smitecmd},
           {showband, bandcmd}}};
}

void frmGuild::showguild() {
  const auto offer = guildoffer(game.state);
  const auto all = rows();
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
    all[i].plus->setEnabled(offer[i]);
    all[i].show->setText(QString::number(game.state.*kSkillTable[i].level));
  }
  describerows();
  // Every row at once: the focus reaches only those that can be raised.
  game.speech.say([this] {
    QStringList lines;
    for (const SkillRow& row : kSkillTable) lines << rowtext(row.skill, false);
    lines << Spoken::tr("%1 %2", "the skill points' heading and figure")
                 .arg(Label4->text(), LblSkillPoints->text());
    return lines.join(Spoken::tr(". ", "between two rows"));
  });
  bringforward(*this);
}

void frmGuild::showskillpoints(const std::string& points) {
  LblSkillPoints->setText(QString::fromStdString(points));
}

void frmGuild::buy(Skill skill) {
  if (buyskill(game.state, skill)) {
    game.sounds.play(Sound::SkillRaised);
    rows()[skillindex(skill)].show->setText(QString::number(skilllevel(game.state, skill)));
  }
  refreshstatus(game);
  describerows();
  game.speech.say(rowtext(skill));
}

void frmGuild::leave() {
  hide();
  game.screen<frmTown>().show();
}

}  // namespace ef
