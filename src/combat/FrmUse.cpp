// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/FrmUse.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>

#include "core/catalog.h"
#include "ui/AccessibleInterfaces.h"
#include "ui/Controls.h"
#include "ui/Game.h"
#include "ui/Lists.h"
#include "ui/Mnemonics.h"
#include "ui/Names.h"
#include "ui/SoundCues.h"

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

// The option of each skill, in the order of the skills' table, under its cost. Its
// caption is the skill's name with the letter the translator gave it here.
struct SkillOption {
  QRadioButton* FrmUse::*option;
  const char* name;
  const char* caption;
};
constexpr std::array<SkillOption, kSkills> kOptions = {{
    {&FrmUse::optpound, "optpound", QT_TRANSLATE_NOOP("ef::FrmUse", "&Pound")},
    {&FrmUse::Optstun, "Optstun", QT_TRANSLATE_NOOP("ef::FrmUse", "&Stun")},
    {&FrmUse::Optberserk, "Optberserk", QT_TRANSLATE_NOOP("ef::FrmUse", "&Berserk")},
    {&FrmUse::Opt2hit, "Opt2hit", QT_TRANSLATE_NOOP("ef::FrmUse", "&Double Hit")},
    {&FrmUse::optsmite, "optsmite", QT_TRANSLATE_NOOP("ef::FrmUse", "S&mite")},
    {&FrmUse::optbandaid, "optbandaid", QT_TRANSLATE_NOOP("ef::FrmUse", "Ba&ndage")},
}};

}  // namespace

FrmUse::FrmUse(Game& g)
    : Screen(g, Role::Play, "FrmUse", tr("Use"), WindowOption::NoCloseBox | WindowOption::NoMinMax) {
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  column->addLayout(row);

  QFrame* left = framed(this);
  auto* skillcolumn = new QVBoxLayout(left);
  LblSkill = heading(tr("Warrior Skill"), "LblSkill", left, 2);
  skillcolumn->addWidget(LblSkill);
  auto* grid = new QGridLayout;
  skills = new QButtonGroup(this);
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
    const SkillOption& k = kOptions[i];
    QRadioButton*& option = this->*k.option;
    option = new QRadioButton(tr(k.caption), left);
    option->setObjectName(QString::fromLatin1(k.name));
    auto* cost = new QLabel(tr("%1 EP").arg(kSkillTable[i].cost), left);
    // Heard after the skill's name, not before it as the label of a buddy would be.
    option->setAccessibleDescription(cost->text());
    skills->addButton(option);
    const int at = static_cast<int>(i);
    grid->addWidget(cost, (at / 2) * 2, at % 2);
    grid->addWidget(option, (at / 2) * 2 + 1, at % 2);
  }
  skillcolumn->addLayout(grid);
  skillcolumn->addStretch();
  Cmdok = button(tr("&Use"), "Cmdok", left);
  skillcolumn->addWidget(Cmdok);
  row->addWidget(left);

  QFrame* right = framed(this);
  auto* itemcolumn = new QVBoxLayout(right);
  LblInv = heading(tr("&Inventory"), "LblInv", right, 2);
  itemcolumn->addWidget(LblInv);
  List1 = new QListWidget(right);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setAccessibleName(tr("Inventory"));
  List1->setFixedSize(twipsToPixels(2700), twipsToPixels(2400));
  LblInv->setBuddy(List1);
  chooseOnEntry(List1, game.speech);
  itemcolumn->addWidget(List1);
  useitem = button(tr("&Activate"), "useitem", right);
  itemcolumn->addWidget(useitem);
  row->addWidget(right);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  Cmdcancel = button(tr("&Cancel"), "Cmdcancel", this);
  bottom->addWidget(Cmdcancel);
  column->addLayout(bottom);
  fixSize();

  // Enter acts on the panel the player is in: the item in the list on the right,
  // else the skill.
  setDefaultButton(Cmdok);
  setDefaultButton(useitem, right);
  setCancelButton(Cmdcancel);
  setTabOrder(Cmdok, List1);
  // An option's letter chooses it at once, as it takes the keyboard.
  for (QRadioButton* option : options()) chooseOnMnemonic(option);

  connect(Cmdok, &QPushButton::clicked, this, [this] { useskill(); });
  connect(useitem, &QPushButton::clicked, this, [this] { activate(); });
  connect(Cmdcancel, &QPushButton::clicked, this, [this] { hide(); });
  game.changed.on<change::FightReady>(this, [this](const change::FightReady&) { form_load(); });
}

void FrmUse::form_load() {
  const GameState& s = game.state;
  List1->clear();
  for (const std::string& slot : s.backpack) {
    if (!slot.empty() && usableinbattle(itemtype(s, itemindex(s, slot)))) {
      List1->addItem(itemrow(slot));
    }
  }
  const auto all = options();
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) all[i]->setEnabled(s.skilllevels[i] > 0);
}

std::array<QRadioButton*, kSkills> FrmUse::options() const {
  std::array<QRadioButton*, kSkills> all{};
  for (std::size_t i = 0; i < kOptions.size(); ++i) all[i] = this->*kOptions[i].option;
  return all;
}

Skill FrmUse::chosenskill() const {
  const auto all = options();
  for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
    if (all[i]->isChecked()) return kSkillTable[i].skill;
  }
  return Skill::None;
}

namespace {

// The fight's lines and boxes of an engine's outcome, as the sound cues read them.
UseOutcome asused(const play::Outcome& out) {
  UseOutcome u;
  for (const play::Part& p : out.parts) {
    if (const auto* e = std::get_if<BattleEvent>(&p)) u.battle.events.add(*e);
  }
  if (const auto* used = out.find<play::Used>()) {
    u.item = used->item;
    u.acted = used->acted;
    u.hideuse = used->hideuse;
    u.removeline = used->removeline;
  }
  return u;
}

}  // namespace

void FrmUse::useskill() {
  const Skill skill = chosenskill();
  game.nav.screen(View::Battle);
  const play::Outcome& out = game.engine.useskill(skill);
  const UseOutcome used = asused(out);
  if (const auto sound = skillsound(skill, used.battle.events, used.hideuse)) game.sounds.play(*sound);
  game.changed.notify(change::Fought{out, used.acted});
  if (used.hideuse) hide();
  showrefresh(game, out);
}

void FrmUse::activate() {
  const QListWidgetItem* line = List1->currentItem();
  if (!line || !line->isSelected()) {
    game.speech.say(nothingChosen());
    return;
  }
  const int row = List1->currentRow();
  const std::string name = keyof(line);
  game.nav.screen(View::Battle);
  const play::Outcome& out = game.engine.useitem(name);
  const UseOutcome used = asused(out);
  if (potiondrunk(used)) game.sounds.play(Sound::Potion);
  if (used.hideuse) hide();
  game.changed.notify(change::Fought{out, false});
  if (used.removeline) {
    delete List1->takeItem(row);
    // The list would make the next line the chosen one; the player has chosen none.
    List1->setCurrentItem(nullptr);
  }
  if (!used.acted) return;
  showrefresh(game, out);
  game.changed.notify(change::Backpack{});
}

}  // namespace ef
