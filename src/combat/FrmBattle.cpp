// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/FrmBattle.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "combat/encounter.h"
#include "ui/AccessibleInterfaces.h"
#include "ui/Controls.h"
#include "ui/Game.h"
#include "ui/Lists.h"
#include "ui/Looks.h"
#include "ui/Names.h"
#include "ui/SoundCues.h"
#include "ui/Window.h"

namespace ef {

namespace {

// The battle picture of a fight met on that ground: the dragon's in its lair, else
// the one the monster's record names for the fields or the mines.
std::optional<Picture> fightpicture(const GameState& s, std::string_view name, Ground ground) {
  if (ground == Ground::Lair) return Picture::BattleDragon;
  for (const MonsterRecord& m : s.monsters) {
    if (m.name == name) return battlePicture(ground == Ground::Mines ? m.cavepic : m.fieldpic);
  }
  return std::nullopt;
}

constexpr double kBarBackTwips = 1995;
constexpr double kBarHeightTwips = 255;

class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::FrmBattle)
};

// What a sighted player reads off the monster's bar, in percent.
int healthpercent(double twips) {
  return std::isfinite(twips)
             ? static_cast<int>(std::clamp(nearest(twips / kFullHealthBarTwips * 100), 0.0, 100.0))
             : 0;
}

}  // namespace

FrmBattle::FrmBattle(Game& g)
    : Screen(g, Role::Play, "FrmBattle", tr("Fight!"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* row = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  PicMonster = new PictureBox(game.pictures, Picture::BattleKnights, this);
  PicMonster->setObjectName(QStringLiteral("PicMonster"));
  PicMonster->setFixedSize(twipsToPixels(2700), twipsToPixels(3300));
  CmdUse = button(tr("&Use"), "CmdUse", this);
  CmdUse->setEnabled(false);
  left->addWidget(PicMonster);
  left->addWidget(CmdUse);
  left->addStretch();
  row->addLayout(left);

  auto* right = new QVBoxLayout;
  LblMonsterName = new QLabel(tr("Name"), this);
  LblMonsterName->setObjectName(QStringLiteral("LblMonsterName"));
  LblMonsterName->setAlignment(Qt::AlignCenter);
  QFont big = LblMonsterName->font();
  big.setPointSize(big.pointSize() + 8);
  big.setBold(true);
  LblMonsterName->setFont(big);
  right->addWidget(LblMonsterName);
  Line1 = new QFrame(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
  right->addWidget(Line1);

  auto* health = new QHBoxLayout;
  LblMonHp = new QLabel(tr("HP"), this);
  LblMonHp->setObjectName(QStringLiteral("LblMonHp"));
  health->addWidget(LblMonHp);
  // The green bar is drawn over the red one from the same left edge; full, it is a
  // little wider than the red.
  auto* bar = new QWidget(this);
  const QSize size(twipsToPixels(kFullHealthBarTwips), twipsToPixels(kBarHeightTwips));
  bar->setFixedSize(size);
  HealthBarR = new Rectangle(QColor(200, 0, 0), bar);
  HealthBarR->setObjectName(QStringLiteral("HealthBarR"));
  HealthBarR->setGeometry(QRect(QPoint(0, 0), size));
  HealthBarR->setWidthTwips(kBarBackTwips);
  HealthBarG = new Rectangle(QColor(0, 170, 0), bar);
  HealthBarG->setObjectName(QStringLiteral("HealthBarG"));
  HealthBarG->setGeometry(QRect(QPoint(0, 0), size));
  HealthBarG->setBarFull(kFullHealthBarTwips);
  setAccessibleRole(bar, QAccessible::StatusBar);  // the bar's news comes with the move-list lines
  health->addWidget(bar);
  health->addStretch();
  right->addLayout(health);

  lmovelist = new QListWidget(this);
  lmovelist->setObjectName(QStringLiteral("lmovelist"));
  lmovelist->setAccessibleName(tr("Moves"));
  lmovelist->setFixedSize(twipsToPixels(4200), twipsToPixels(2400));
  // A line longer than the list is wide (a long monster's name in French, say)
  // goes on to a second line rather than under a scroll bar.
  lmovelist->setWordWrap(true);
  lmovelist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHangingIndent(lmovelist);
  // Tab reaches it, to step back through the fight; a click leaves the keyboard on the
  // buttons.
  lmovelist->setFocusPolicy(Qt::TabFocus);
  startAtNewest(lmovelist);
  right->addWidget(lmovelist);

  auto* buttons = new QHBoxLayout;
  CmdAttack = button(tr("&Attack"), "CmdAttack", this);
  CmdRun = button(tr("&Run"), "CmdRun", this);
  buttons->addWidget(CmdAttack);
  buttons->addWidget(CmdRun);
  right->addLayout(buttons);
  row->addLayout(right);
  fixSize();

  setbar(kFullHealthBarTwips);
  CmdRun->setText(tr("&Run!"));

  // A failed flight gives the monster a free blow: Esc only ever runs at its second press.
  setCancelButton(CmdRun, true);
  connect(CmdAttack, &QPushButton::clicked, this, [this] { attack(); });
  connect(CmdRun, &QPushButton::clicked, this, [this] { run(); });
  connect(CmdUse, &QPushButton::clicked, this, [this] { use(); });
  game.changed.on<change::FightBegun>(this, [this](const change::FightBegun& c) {
    if (c.dragon) {
      beginfight(c.fight.monster, c.fight.ground);  // nothing else is made ready for the lair's
    } else {
      startbattle(game, c.fight.monster, c.fight.ground);
    }
  });
  game.changed.on<change::Fought>(this, [this](const change::Fought& c) {
    render(c.outcome);
    if (c.saynextattack) saynextattack();
  });
}

void FrmBattle::resetfight() {
  CmdAttack->setEnabled(true);
  CmdUse->setEnabled(true);
  setbar(kFullHealthBarTwips);
  CmdRun->setText(tr("&Run!"));
  lmovelist->clear();
  lmovelist->addItem(QString());
  lmovelist->setAccessibleDescription(QString());  // no line of the last fight
  CmdAttack->setFocus();
  spokenhp_ = game.state.hp;
}

QString FrmBattle::monsterstate() const {
  return Spoken::tr("%1, health %2 percent")
      .arg(LblMonsterName->text())
      .arg(healthpercent(HealthBarG->widthTwips()));
}

void FrmBattle::beginfight(std::string_view name, std::optional<Ground> ground) {
  resetfight();
  LblMonsterName->setText(shownmonster(name));
  if (ground) {
    if (const auto shown = fightpicture(game.state, name, *ground)) PicMonster->setPicture(*shown);
  }
  PicMonster->setAccessibleName(LblMonsterName->text());
  game.nav.hide(View::Fields);
  bringforward(*this);
}

std::string FrmBattle::monstername() const { return game.engine.monster(); }

void FrmBattle::setbar(double twips) {
  HealthBarG->setWidthTwips(twips);
  // What a sighted player reads off the bar, for a screen reader.
  const QString text = tr("Health %1 percent").arg(healthpercent(twips));
  HealthBarR->setAccessibleName(text);
  HealthBarG->setAccessibleName(text);
}

void FrmBattle::line(const BattleEvent& e, std::string_view item) {
  if (const auto sound = battlecue(e)) game.sounds.play(*sound);
  const QString text = ef::shown(eventtext(e, game.engine.monster(), item));
  if (isline(e.kind)) {
    lmovelist->addItem(text);
    game.speech.say(text.trimmed());
  } else {
    game.dialogs.message(text, ef::shown(eventtitle(e)));
  }
}

void FrmBattle::settle(const play::FightState& fight, int16 maxhp) {
  const double before = HealthBarG->widthTwips();
  if (fight.setbar) setbar(fight.bar);
  const bool killed = fight.killed;
  // After a hit; a miss or a flight leaves the bar as it was, and a kill says itself.
  if (HealthBarG->widthTwips() != before && !killed) game.speech.say(monsterstate());
  if (game.state.hp != spokenhp_) {
    spokenhp_ = game.state.hp;
    game.speech.say(Spoken::tr("Your hit points: %1 of %2").arg(std::max<int>(0, spokenhp_)).arg(maxhp));
  }
  if (fight.scroll) scrollToLast(lmovelist);
  if (lmovelist->count() > 0) {
    // A screen reader announces the newest line of the fight.
    lmovelist->setAccessibleDescription(lmovelist->item(lmovelist->count() - 1)->text());
  }
  if (killed) {
    CmdRun->setText(tr("&Leave"));
    // A disabled button with the keyboard would hand it on at once, and the screen
    // reader would say where before what the kill brought.
    if (QWidget* f = focusWidget(); f == CmdAttack || f == CmdUse) f->clearFocus();
    CmdAttack->setEnabled(false);
    CmdUse->setEnabled(false);
    game.nav.hide(View::Use);  // nothing is left to use it on
    if (fight.victory) {
      // The blow and the reward are heard in the fight before the story comes up.
      game.speech.after([&g = game] {
        if (g.engine.place() == play::Place::Won) wingame(g);  // unless a new game came first
      });
    } else {
      // What the kill brought is heard before the button the keyboard moves to.
      game.speech.after([this] {
        if (isVisible() && game.engine.fightwon()) CmdRun->setFocus();
      });
    }
  }
}

void FrmBattle::render(const play::Outcome& out) {
  const auto* used = out.find<play::Used>();
  const std::string_view item = used ? std::string_view(used->item) : std::string_view();
  for (const play::Part& p : out.parts) {
    if (const auto* e = std::get_if<BattleEvent>(&p)) line(*e, item);
  }
  // The hit points are heard as the fight left them, before a level the refresh
  // after it gains.
  int16 maxhp = game.state.maxhp;
  if (const auto* r = out.find<play::Refreshed>(); r && r->status.levelled)
    maxhp = sub16(maxhp, r->status.gained.maxhp);
  if (const auto* f = out.find<play::FightState>()) settle(*f, maxhp);
}

void FrmBattle::saynextattack() {
  const GameState& s = game.state;
  if (s.monsterhp <= 0) return;  // it falls at the next Attack without a strike
  const QString monster = shownmonster(game.engine.monster(), Fill::MonsterSubject);
  game.speech.say(s.stunned ? Spoken::tr("%1 loses its next strike").arg(monster)
                            : Spoken::tr("%1 answers at your next Attack").arg(monster));
}

void FrmBattle::attack() {
  const play::Outcome& out = game.engine.attack();
  render(out);
  showrefresh(game, out);
}

void FrmBattle::run() {
  const bool won = game.engine.fightwon();
  const play::Outcome& out = game.engine.run();
  if (const auto* f = out.find<play::FightState>(); f && f->fled) {
    game.sounds.play(Sound::Flee);
    if (!won) game.speech.say(Spoken::tr("You got away!"));  // before the place he is back on
    leave(out);
    return;
  }
  render(out);
  showrefresh(game, out);
}

void FrmBattle::leave(const play::Outcome& fled) {
  hide();
  showrefresh(game, fled);
  game.nav.show(View::Fields);
}

void FrmBattle::use() { game.nav.show(View::Use); }

void FrmBattle::showEvent(QShowEvent* event) {
  Screen::showEvent(event);
  // Worked out once the fight is set up.
  game.speech.say([this] { return isVisible() ? monsterstate() : QString(); });
}

void FrmBattle::hideEvent(QHideEvent* event) {
  // Flight, death or victory: the Use screen goes with the fight.
  game.nav.hide(View::Use);
  Screen::hideEvent(event);
}

void startbattle(Game& game) {
  const auto* met = game.engine.encounter().find<play::FightStarted>();
  startbattle(game, met->monster, met->ground);
}

void startbattle(Game& game, std::string_view monster, std::optional<Ground> ground) {
  auto& battle = game.screen<FrmBattle>();
  battle.beginfight(monster, ground);
  // The Use screen is made ready for this monster, though it stays hidden.
  game.nav.screen(View::Use);
  game.changed.notify(change::FightReady{});
  battle.CmdAttack->setFocus();
}

void wingame(Game& game) {
  game.sounds.ambience(Ambience::None);
  game.sounds.play(Sound::Victory);
  game.nav.hideplay();  // the game is over: nothing is left to wear or drink
  game.nav.show(View::Victory);
}

}  // namespace ef
