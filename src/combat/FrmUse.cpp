#include "combat/FrmUse.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>

#include "character/frmInventory.h"
#include "combat/FrmBattle.h"
#include "core/Game.h"
#include "core/catalog.h"
#include "core/frmStatus.h"
#include "ui/Accessible.h"
#include "ui/Controls.h"

namespace ef {

namespace {

QFrame* framed(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::Box);
  f->setFrameShadow(QFrame::Sunken);
  // A box around controls; to a screen reader a plain frame would be a window of
  // its own, and it would ignore the keyboard moving about inside it.
  setAccessibleRole(f, QAccessible::Grouping);
  return f;
}

}  // namespace

FrmUse::FrmUse(Game& g)
    : Screen(g, "FrmUse", QStringLiteral("Use"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  column->addLayout(row);

  QFrame* left = framed(this);
  auto* skillcolumn = new QVBoxLayout(left);
  LblSkill = heading("Warrior Skill", "LblSkill", left, 2);
  skillcolumn->addWidget(LblSkill);
  auto* grid = new QGridLayout;
  skills = new QButtonGroup(this);
  const struct {
    QRadioButton*& option;
    const char* name;
    const char* caption;
    const char* cost;
  } options[] = {
      {optpound, "optpound", "Pound", "1 EP"},       {Optstun, "Optstun", "Stun", "2 EP"},
      {Optberserk, "Optberserk", "Berserk", "3 EP"}, {Opt2hit, "Opt2hit", "Double Hit", "3 EP"},
      {optsmite, "optsmite", "Smite", "4 EP"},       {optbandaid, "optbandaid", "Bandage", "4 EP"},
  };
  int i = 0;
  for (const auto& o : options) {
    o.option = new QRadioButton(QString::fromLatin1(o.caption), left);
    o.option->setObjectName(QString::fromLatin1(o.name));
    auto* cost = new QLabel(QString::fromLatin1(o.cost), left);
    cost->setBuddy(o.option);
    skills->addButton(o.option);
    grid->addWidget(cost, (i / 2) * 2, i % 2);
    grid->addWidget(o.option, (i / 2) * 2 + 1, i % 2);
    ++i;
  }
  skillcolumn->addLayout(grid);
  skillcolumn->addStretch();
  Cmdok = button("&Use", "Cmdok", left);
  skillcolumn->addWidget(Cmdok);
  row->addWidget(left);

  QFrame* right = framed(this);
  auto* itemcolumn = new QVBoxLayout(right);
  LblInv = heading("Inventory", "LblInv", right, 2);
  itemcolumn->addWidget(LblInv);
  List1 = new QListWidget(right);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setAccessibleName(QStringLiteral("Inventory"));
  List1->setFixedSize(twipsToPixels(2700), twipsToPixels(2400));
  LblInv->setBuddy(List1);
  itemcolumn->addWidget(List1);
  useitem = button("&Activate", "useitem", right);
  itemcolumn->addWidget(useitem);
  row->addWidget(right);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  Cmdcancel = button("&Cancel", "Cmdcancel", this);
  bottom->addWidget(Cmdcancel);
  column->addLayout(bottom);
  fixSize();

  setDefaultButton(Cmdok);
  setCancelButton(Cmdcancel);
  setTabOrder(Cmdok, List1);
  // Keys for the skills, apart from the buttons' U, A and C. A screen reader reads a
  // skill after its cost, the label that names it.
  const std::pair<QRadioButton*, char> keys[] = {{optpound, 'P'}, {Optstun, 'S'},  {Optberserk, 'B'},
                                                 {Opt2hit, 'D'},  {optsmite, 'M'}, {optbandaid, 'N'}};
  for (const auto& [option, letter] : keys) {
    setMnemonic(option, QLatin1Char(letter));
    chooseOnMnemonic(option);
  }
  setMnemonic(LblInv, QLatin1Char('I'));

  connect(Cmdok, &QPushButton::clicked, this, [this] { useskill(); });
  connect(useitem, &QPushButton::clicked, this, [this] { activate(); });
  connect(Cmdcancel, &QPushButton::clicked, this, [this] { hide(); });
}

void FrmUse::form_load() {
  const GameState& s = game.state;
  List1->clear();
  for (const std::string& slot : s.backpack) {
    if (!slot.empty() && usableinbattle(itemtype(s, itemindex(s, slot)))) {
      List1->addItem(QString::fromStdString(slot));
    }
  }
  const std::array<std::pair<QRadioButton*, int16>, 6> levels = {{{optpound, s.poundlevel},
                                                                  {Optstun, s.stunlevel},
                                                                  {Optberserk, s.berserklevel},
                                                                  {Opt2hit, s.doublehitlevel},
                                                                  {optsmite, s.smitelevel},
                                                                  {optbandaid, s.bandagelevel}}};
  for (const auto& [option, level] : levels) option->setEnabled(level > 0);
}

Skill FrmUse::chosenskill() const {
  if (optpound->isChecked()) return Skill::Pound;
  if (Optstun->isChecked()) return Skill::Stun;
  if (Optberserk->isChecked()) return Skill::Berserk;
  if (Opt2hit->isChecked()) return Skill::DoubleHit;
  if (optsmite->isChecked()) return Skill::Smite;
  if (optbandaid->isChecked()) return Skill::Bandage;
  return Skill::None;
}

void FrmUse::useskill() {
  const UseOutcome out = ef::useskill(game.state, game.rng, chosenskill());
  game.screen<FrmBattle>().apply(out.battle);
  if (out.hideuse) hide();
  refreshstatus(game);
}

void FrmUse::activate() {
  const QListWidgetItem* line = List1->currentItem();
  if (!line || !line->isSelected()) return;
  const int row = List1->currentRow();
  const std::string name = line->text().toStdString();
  auto& battle = game.screen<FrmBattle>();
  const UseOutcome out = usebattleitem(game.state, name, battle.monstername());
  if (out.hideuse) hide();
  battle.apply(out.battle, out.item);
  if (out.removeline) delete List1->takeItem(row);
  if (!out.acted) return;
  refreshstatus(game);
  if (auto* backpack = game.existing<frmInventory>()) backpack->listrefresh();
}

}  // namespace ef
