// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "town/frmGuild.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "town/shopscreen.h"
#include "ui/Game.h"
#include "ui/Window.h"

namespace ef {

namespace {

// Lets the player spend skill points, one row to each skill. showguild() settles for the visit
// which "+" buttons are enabled and why the others are not, writes the levels and opens the
// window; buy() has the engine train a skill and then brings the row and its spoken text up to
// date. Spoken text is put together from what the widgets show, so labels and buttons must be set
// before describerows() or rowtext() runs. kRows, bars_ and kSkillTable share one index.
class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmGuild)
};

// The controls of each row, in the order of the skills' table: its level, its "+"
// button and the skill's name, which is the button's label, with the letter the
// translator gave it here.
struct SkillControls {
  // Pointers to members, so one constant table can name fields of a window that does not exist
  // yet; this->*k.show reaches the field in a given window.
  QLabel* frmGuild::*show;
  const char* showName;
  QPushButton* frmGuild::*plus;
  const char* plusName;
  QLabel* frmGuild::*label;
  const char* labelName;
  const char* caption;
};
// Must keep the order of kSkillTable: the constructor pairs the two by index, and
// rows()[skillindex(skill)] looks rows up the same way. The captions are only marked for
// translation here; tr(k.caption) translates them when the window is built.
constexpr std::array<SkillControls, kSkills> kRows = {{
    {&frmGuild::poundshow, "poundshow", &frmGuild::poundcmd, "poundcmd", &frmGuild::Label6, "Label6",
     QT_TRANSLATE_NOOP("ef::frmGuild", "&Pound")},
    {&frmGuild::stunshow, "stunshow", &frmGuild::stuncmd, "stuncmd", &frmGuild::Label1, "Label1",
     QT_TRANSLATE_NOOP("ef::frmGuild", "&Stun")},
    {&frmGuild::bersshow, "bersshow", &frmGuild::berscmd, "berscmd", &frmGuild::Label2, "Label2",
     QT_TRANSLATE_NOOP("ef::frmGuild", "&Berserk")},
    {&frmGuild::dblhitshow, "dblhitshow", &frmGuild::dblhitcmd, "dblhitcmd", &frmGuild::Label3, "Label3",
     QT_TRANSLATE_NOOP("ef::frmGuild", "&Double Hit")},
    {&frmGuild::smiteshow, "smiteshow", &frmGuild::smitecmd, "smitecmd", &frmGuild::Label7, "Label7",
     QT_TRANSLATE_NOOP("ef::frmGuild", "S&mite")},
    {&frmGuild::showband, "showband", &frmGuild::bandcmd, "bandcmd", &frmGuild::Label5, "Label5",
     QT_TRANSLATE_NOOP("ef::frmGuild", "B&andage")},
}};

}  // namespace

frmGuild::frmGuild(Game& g)
    : Screen(g, Role::Play, "frmGuild", tr("Guild"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* row = new QHBoxLayout(this);
  Picture1 = shoppicture(game, Picture::Sage, 2000, 3000, this);
  row->addWidget(Picture1);

  auto* right = new QVBoxLayout;
  auto* table = new QGridLayout;
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
    const SkillControls& k = kRows[i];
    const SkillRow& skill = kSkillTable[i];
    const QString name = QCoreApplication::translate(kSkillNames, skill.name.data());
    QLabel*& show = this->*k.show;
    show = new QLabel(QStringLiteral("0"), this);
    show->setObjectName(QString::fromLatin1(k.showName));
    show->setAlignment(Qt::AlignCenter);
    show->setMinimumWidth(twipsToPixels(600));
    QPushButton*& plus = this->*k.plus;
    plus = new QPushButton(QStringLiteral("+"), this);
    plus->setObjectName(QString::fromLatin1(k.plusName));
    plus->setAccessibleName(tr("Raise %1").arg(name));
    plus->setFixedWidth(twipsToPixels(600));
    // Off until showguild() has asked what is offered on this visit.
    plus->setEnabled(false);
    QLabel*& label = this->*k.label;
    label = new QLabel(tr(k.caption), this);
    label->setObjectName(QString::fromLatin1(k.labelName));
    label->setBuddy(plus);
    // A row is reached through its skill's name, which is the "+" button's label.
    label->installEventFilter(this);
    const int at = static_cast<int>(i);
    table->addWidget(show, at, 0);
    table->addWidget(plus, at, 1);
    table->addWidget(label, at, 2);
    connect(plus, &QPushButton::clicked, this, [this, s = skill.skill] { buy(s); });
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
  fixSize();
  connect(CmdLeaveShop, &QPushButton::clicked, this, [this] { leave(); });
  game.changed.on<change::Status>(this, [this](const change::Status& c) {
    // A refresh marked died leaves the shown figure as it was.
    if (!c.refresh.died) showskillpoints(statuspaneltext(game.state).skillpoints);
  });
}

QString frmGuild::rowtext(Skill skill, bool offer) const {
  // The name comes from the label without its letter mark: "S&mite" is read as "Smite".
  const QString name = rows()[skillindex(skill)].name->text().remove(QLatin1Char('&'));
  // Both parts go in with one arg() call, so a percent sign and digit inside the name cannot be
  // taken for the second place.
  return Spoken::tr("%1, %2", "a skill's name and its figures").arg(name, figures(skill, offer));
}

QString frmGuild::figures(Skill skill, bool offer) const {
  const Row row = rows()[skillindex(skill)];
  const QString level = row.show->text();
  if (!offer) return Spoken::tr("level %1").arg(level);
  // A disabled button means the skill was barred when the visit began, and bars_ still holds that
  // reason.
  if (!row.plus->isEnabled()) {
    switch (bars_[skillindex(skill)]) {
      case GuildBar::Learnt:
        return Spoken::tr("level %1; learnt; it is taught once").arg(level);
      case GuildBar::NotYet:
        return Spoken::tr("level %1; taught from level %2").arg(level).arg(skillrow(skill).guildfrom);
      case GuildBar::PastTop:
        return Spoken::tr("level %1; taught up to level 999").arg(level);
      case GuildBar::NoPoints:
        return Spoken::tr("level %1; no skill points to raise it").arg(level);
      case GuildBar::None:
        break;
    }
    return Spoken::tr("level %1").arg(level);
  }
  const int16 points = game.state.skillpoints;
  // Reached when points run out during the visit: buying does not disable the buttons, so an
  // enabled one can have nothing left to spend.
  if (points <= 0) return Spoken::tr("level %1; no points left").arg(level);
  // English has its own words for one point; the other languages count with %n.
  const QString left =
      points == 1 ? Spoken::tr("1 point left") : Spoken::tr("%n points left", nullptr, points);
  return Spoken::tr("level %1; raise for one point, %2").arg(level, left);
}

void frmGuild::describerows() {
  const auto all = rows();
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
    // The skill's name is the button's label, which a screen reader reads first.
    all[i].plus->setAccessibleName(figures(kSkillTable[i].skill));
    // A row that cannot be raised is reached through its name, which says why.
    const bool barred = !all[i].plus->isEnabled();
    // A disabled button cannot take the focus, so the name stands in for it in the Tab order; a
    // row that can be raised gives that place back.
    all[i].name->setFocusPolicy(barred ? Qt::TabFocus : Qt::NoFocus);
    all[i].name->setAccessibleName(barred ? rowtext(kSkillTable[i].skill) : QString());
  }
}

std::array<frmGuild::Row, kSkills> frmGuild::rows() const {
  std::array<Row, kSkills> all{};
  for (std::size_t i = 0; i < kRows.size(); ++i)
    all[i] = {this->*kRows[i].show, this->*kRows[i].plus, this->*kRows[i].label};
  return all;
}

void frmGuild::showguild() {
  const auto offer = guildoffer(game.state);
  const auto all = rows();
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
    // The offer decides the button; the bar is kept only to explain a disabled one.
    bars_[i] = guildbar(game.state, i);
    all[i].plus->setEnabled(offer[i]);
    all[i].show->setText(QString::number(game.state.skilllevels[i]));
  }
  // Reads back the levels and button states just set, so it must follow the loop.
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
  intown(game);
  const play::Outcome& out = game.engine.train(skill);
  if (out.done) {
    game.sounds.play(Sound::SkillRaised);
    // The level label is written before describerows() and rowtext(), which take the level from
    // it; otherwise the old level would be spoken.
    rows()[skillindex(skill)].show->setText(QString::number(skilllevel(game.state, skill)));
  }
  showrefresh(game, out);
  // Run after a refused training too, and for every row, since one point spent changes the points
  // left in each row that can be raised.
  describerows();
  game.speech.say(rowtext(skill));
}

bool frmGuild::eventFilter(QObject* watched, QEvent* event) {
  // A name's letter raises the skill through its "+"; where that cannot be raised,
  // the letter takes the keyboard to the name, which says why.
  if (event->type() == QEvent::Shortcut) {
    // Only a barred row's name is caught here. For a row that can be raised, the event goes on to
    // the label, whose buddy is the button.
    for (const Row& row : rows()) {
      if (watched != row.name || row.plus->isEnabled()) continue;
      // Already there, the focus does not move, and nothing would be heard.
      if (row.name->hasFocus()) game.speech.say(row.name->accessibleName());
      row.name->setFocus(Qt::ShortcutFocusReason);
      // The event stops here, or the label would pass the letter on to its disabled button.
      return true;
    }
  }
  return Screen::eventFilter(watched, event);
}

void frmGuild::leave() {
  hide();
  // The town opened the guild's counter before this window; it is closed before the town returns.
  game.engine.open(play::Counter::None);
  game.nav.show(View::Town);
}

}  // namespace ef
