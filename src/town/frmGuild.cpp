#include "town/frmGuild.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "character/frmStatus.h"
#include "core/Game.h"
#include "town/frmTown.h"
#include "town/shopscreen.h"
#include "ui/Window.h"

namespace ef {

frmGuild::frmGuild(Game& g)
    : Screen(g, "frmGuild", QStringLiteral("Guild"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* row = new QHBoxLayout(this);
  Picture1 = shoppicture(game, Picture::Sage, 2000, 3000, this);
  row->addWidget(Picture1);

  auto* right = new QVBoxLayout;
  auto* table = new QGridLayout;
  const struct {
    QLabel*& show;
    const char* showName;
    QPushButton*& plus;
    const char* plusName;
    QLabel*& label;
    const char* labelName;
    const char* text;
  } skills[kGuildSkills] = {
      {poundshow, "poundshow", poundcmd, "poundcmd", Label6, "Label6", "Pound"},
      {stunshow, "stunshow", stuncmd, "stuncmd", Label1, "Label1", "Stun"},
      {bersshow, "bersshow", berscmd, "berscmd", Label2, "Label2", "Berserk"},
      {dblhitshow, "dblhitshow", dblhitcmd, "dblhitcmd", Label3, "Label3", "Double Hit"},
      {smiteshow, "smiteshow", smitecmd, "smitecmd", Label7, "Label7", "Smite"},
      {showband, "showband", bandcmd, "bandcmd", Label5, "Label5", "Bandage"},
  };
  for (int i = 0; i < kGuildSkills; ++i) {
    const auto& k = skills[i];
    k.show = new QLabel(QStringLiteral("0"), this);
    k.show->setObjectName(QString::fromLatin1(k.showName));
    k.show->setAlignment(Qt::AlignCenter);
    k.show->setMinimumWidth(twipsToPixels(600));
    k.plus = new QPushButton(QStringLiteral("+"), this);
    k.plus->setObjectName(QString::fromLatin1(k.plusName));
    k.plus->setAccessibleName(QStringLiteral("Raise ") + QString::fromLatin1(k.text));
    k.plus->setFixedWidth(twipsToPixels(600));
    k.plus->setEnabled(false);
    k.label = new QLabel(QString::fromLatin1(k.text), this);
    k.label->setObjectName(QString::fromLatin1(k.labelName));
    k.label->setBuddy(k.plus);
    table->addWidget(k.show, i, 0);
    table->addWidget(k.plus, i, 1);
    table->addWidget(k.label, i, 2);
    const auto skill = static_cast<GuildSkill>(i);
    connect(k.plus, &QPushButton::clicked, this, [this, skill] { buy(skill); });
  }
  right->addLayout(table);

  Label4 = shopheading("Skill Points:", "Label4", this);
  LblSkillPoints = shopfigure("LblSkillPoints", this);
  right->addWidget(Label4);
  right->addWidget(LblSkillPoints);
  right->addStretch();
  CmdLeaveShop = shopbutton(QStringLiteral("&Leave Guild"), "CmdLeaveShop", this);
  right->addWidget(CmdLeaveShop);
  row->addLayout(right);
  setCancelButton(CmdLeaveShop);
  fixSize();
  connect(CmdLeaveShop, &QPushButton::clicked, this, [this] { leave(); });
}

std::array<frmGuild::Row, kGuildSkills> frmGuild::rows() const {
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
  for (int i = 0; i < kGuildSkills; ++i) {
    const auto& r = all[static_cast<std::size_t>(i)];
    r.plus->setEnabled(offer[static_cast<std::size_t>(i)]);
    r.show->setText(QString::number(skilllevel(game.state, static_cast<GuildSkill>(i))));
  }
  bringforward(*this);
}

void frmGuild::showskillpoints(const std::string& points) {
  LblSkillPoints->setText(QString::fromStdString(points));
}

void frmGuild::buy(GuildSkill skill) {
  if (buyskill(game.state, skill)) {
    rows()[static_cast<std::size_t>(skill)].show->setText(QString::number(skilllevel(game.state, skill)));
  }
  refreshstatus(game);
}

void frmGuild::leave() {
  hide();
  game.screen<frmTown>().show();
}

}  // namespace ef
