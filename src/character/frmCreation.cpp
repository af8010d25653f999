#include "character/frmCreation.h"

#include <QGridLayout>

#include "core/Game.h"

namespace ef {

frmCreation::frmCreation(Game& g)
    : Screen(g, "frmCreation", QStringLiteral("Character Creation"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* grid = new QGridLayout(this);
  Label3 = new QLabel(QStringLiteral("HP ="), this);
  hptxt = new QLineEdit(this);
  Label4 = new QLabel(QStringLiteral("EP = "), this);
  eptxt = new QLineEdit(this);
  Label5 = new QLabel(QStringLiteral("Attack = "), this);
  attacktxt = new QLineEdit(this);
  Label6 = new QLabel(QStringLiteral("Defense = "), this);
  defensetxt = new QLineEdit(this);
  Label1 = new QLabel(QStringLiteral("Gold = "), this);
  goldtxt = new QLineEdit(this);
  Diceroll = new QPushButton(QStringLiteral("Roll"), this);
  savestat = new QPushButton(QStringLiteral("Keep"), this);
  fixSize();
}

void frmCreation::load() { form_load(); }

void frmCreation::form_load() {
  for (QLineEdit* box : {hptxt, eptxt, attacktxt, defensetxt, goldtxt}) box->clear();
  show();
}

void frmCreation::roll() {}
void frmCreation::keep() {}

}  // namespace ef
