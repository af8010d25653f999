// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character/frmCreation.h"

#include <QCoreApplication>
#include <QGridLayout>

#include "character/newhero.h"
#include "save/loadsave.h"
#include "town/texts.h"
#include "ui/Game.h"
#include "ui/Names.h"

namespace ef {

namespace {

// Builds one box for a rolled figure. It is disabled, not just read-only, so the keyboard passes
// it by and goes to the buttons.
QLineEdit* rollbox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEnabled(false);
  box->setAlignment(Qt::AlignCenter);
  // Not for typing into, but for reading: keep the text at full contrast.
  QPalette palette = box->palette();
  // A disabled box draws its text with the palette's Disabled group, so that group is given the
  // colour of the Active one.
  palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
  box->setPalette(palette);
  box->setFixedWidth(twipsToPixels(1200));
  return box;
}

// The buddy ties the label to its box, which lets a screen reader name the box by the label's
// text. The box must therefore exist before its label.
QLabel* rowlabel(const QString& text, const char* name, QLineEdit* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setBuddy(buddy);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// Gives the spoken sentence a tr() in the same translation context as the screen's own texts.
class Spoken {
  Q_DECLARE_TR_FUNCTIONS(ef::frmCreation)
};

}  // namespace

frmCreation::frmCreation(Game& g)
    : Screen(g, Role::Other, "frmCreation", tr("Character Creation"),
             WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  QFont font(QStringLiteral("sans-serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(12);
  setFont(font);

  hptxt = rollbox("hptxt", this);
  eptxt = rollbox("eptxt", this);
  attacktxt = rollbox("attacktxt", this);
  defensetxt = rollbox("defensetxt", this);
  goldtxt = rollbox("goldtxt", this);
  Label3 = rowlabel(tr("HP ="), "Label3", hptxt, this);
  Label4 = rowlabel(tr("EP = "), "Label4", eptxt, this);
  Label5 = rowlabel(tr("Attack = "), "Label5", attacktxt, this);
  Label6 = rowlabel(tr("Defense = "), "Label6", defensetxt, this);
  Label1 = rowlabel(tr("Gold = "), "Label1", goldtxt, this);

  Diceroll = new QPushButton(tr("&Roll"), this);
  Diceroll->setObjectName(QStringLiteral("Diceroll"));
  savestat = new QPushButton(tr("&Keep"), this);
  savestat->setObjectName(QStringLiteral("savestat"));

  auto* grid = new QGridLayout(this);
  const std::pair<QLabel*, QLineEdit*> rows[] = {
      {Label3, hptxt}, {Label4, eptxt}, {Label5, attacktxt}, {Label6, defensetxt}, {Label1, goldtxt}};
  int row = 0;
  for (const auto& [label, box] : rows) {
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    ++row;
  }
  grid->addWidget(Diceroll, 0, 2);
  // The loop leaves `row` at 5, the number of rows, so Keep sits in row 4 beside Gold, while Roll
  // sits in row 0 beside HP.
  grid->addWidget(savestat, row - 1, 2);
  grid->setColumnMinimumWidth(2, twipsToPixels(1200));
  // Enter rolls; keeping a roll takes a deliberate press of the other button.
  setDefaultButton(Diceroll);
  fixSize();

  connect(Diceroll, &QPushButton::clicked, this, [this] { roll(); });
  connect(savestat, &QPushButton::clicked, this, [this] { keep(); });
}

void asknewgame(Game& game, QWidget& leaving) {
  // Any answer but yes returns before the engine is told of a new hero, so the game under way and
  // its windows stay as they are.
  if (!game.dialogs.askYesNo(shown(texts::say(texts::kNewGameQuestion)),
                             shown(texts::say(texts::kAreYouSure))))
    return;
  game.engine.newhero();
  leaving.hide();
  game.nav.hideplay();  // the last hero's backpack is not the new one's
  game.nav.show(View::Creation);
}

// Loading and starting over share form_load(), so both begin with empty boxes.
void frmCreation::load() { form_load(); }

void frmCreation::form_load() {
  // Only the boxes are emptied. Whether a roll can be kept is the engine's to say: keep() asks
  // engine.rolled() and does not look at these texts.
  for (QLineEdit* box : {hptxt, eptxt, attacktxt, defensetxt, goldtxt}) box->clear();
  bringforward(*this);
}

void frmCreation::roll() {
  // An outcome that carries no roll gives nullptr here; the boxes then keep their figures and
  // nothing is spoken.
  const auto* rolled = game.engine.roll().find<play::Rolled>();
  if (!rolled) return;
  const HeroRoll& r = rolled->roll;
  hptxt->setText(QString::number(r.hp));
  eptxt->setText(QString::number(r.ep));
  attacktxt->setText(QString::number(r.attack));
  defensetxt->setText(QString::number(r.defense));
  goldtxt->setText(QString::number(r.gold));
  // The sentence is put together from the boxes just filled, so what is heard and what is seen
  // cannot differ.
  game.speech.say(
      Spoken::tr("HP %1, EP %2, Attack %3, Defense %4, Gold %5")
          .arg(hptxt->text(), eptxt->text(), attacktxt->text(), defensetxt->text(), goldtxt->text()));
}

void frmCreation::keep() {
  // Refused before the name is asked for.
  if (!game.engine.rolled()) {
    game.dialogs.message(tr("Roll the dice first!"), tr("DUH!"));
    return;
  }
  const QString name = game.dialogs.prompt(tr("Warrior Name: "), tr("Choose your name"));
  // The name goes to the engine as typed, and the engine decides whether to take it. On a refusal
  // the screen stays open with its figures, and nobody is told of a new hero.
  const play::Outcome& out = game.engine.keep(name.toStdString());
  if (out.refused()) return;
  game.changed.notify(change::NewHero{});  // a new hero knows no mines

  // The panel and the backpack are refreshed for the new hero before the play windows are shown
  // below.
  showrefresh(game, out);
  refreshbackpack(game);
  hide();
  game.nav.show(View::Status);
  game.nav.show(View::Town);
  game.nav.show(View::Story);
}

}  // namespace ef
