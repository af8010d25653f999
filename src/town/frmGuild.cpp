#include "town/frmGuild.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Game.h"
#include "core/frmStatus.h"
#include "town/frmTown.h"
#include "town/shopscreen.h"
#include "ui/Accessible.h"

namespace ef {

namespace {

class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmGuild)
};

}  // namespace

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
  // A row is reached through its skill's name, which is the "+" button's label.
  const std::pair<QLabel*, char> keys[] = {{Label6, 'P'}, {Label1, 'S'}, {Label2, 'B'},
                                           {Label3, 'D'}, {Label7, 'M'}, {Label5, 'A'}};
  for (const auto& [label, letter] : keys) setMnemonic(label, QLatin1Char(letter));
  fixSize();
  connect(CmdLeaveShop, &QPushButton::clicked, this, [this] { leave(); });
}

QString frmGuild::rowtext(GuildSkill skill, bool offer) const {
  const QLabel* names[kGuildSkills] = {Label6, Label1, Label2, Label3, Label7, Label5};
  const QString name = names[static_cast<std::size_t>(skill)]->text().remove(QLatin1Char('&'));
  return Spoken::tr("%1, %2", "a skill's name and its figures").arg(name, figures(skill, offer));
}

QString frmGuild::figures(GuildSkill skill, bool offer) const {
  const Row row = rows()[static_cast<std::size_t>(skill)];
  const QString level = row.show->text();
  if (!offer || !row.plus->isEnabled()) return Spoken::tr("level %1").arg(level);
  const int16 points = game.state.skillpoints;
  if (points <= 0) return Spoken::tr("level %1; no points left").arg(level);
  const QString left = points == 1 ? Spoken::tr("1 point left") : Spoken::tr("%1 points left").arg(points);
  return Spoken::tr("level %1; raise for one point, %2").arg(level, left);
}

void frmGuild::describerows() {
  for (int i = 0; i < kGuildSkills; ++i) {
    // The skill's name is the button's label, which a screen reader reads first.
    rows()[static_cast<std::size_t>(i)].plus->setAccessibleName(figures(static_cast<GuildSkill>(i)));
  }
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
  describerows();
  // Every row at once: the focus reaches only those that can be raised.
  game.speech.say([this] {
    QStringList all;
    for (int i = 0; i < kGuildSkills; ++i) all << rowtext(static_cast<GuildSkill>(i), false);
    all << Spoken::tr("%1 %2", "the skill points' heading and figure")
               .arg(Label4->text(), LblSkillPoints->text());
    return all.join(Spoken::tr(". ", "between two rows"));
  });
  show();
  raise();
  activateWindow();
}

void frmGuild::buy(GuildSkill skill) {
  if (buyskill(game.state, skill)) {
    rows()[static_cast<std::size_t>(skill)].show->setText(QString::number(skilllevel(game.state, skill)));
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
