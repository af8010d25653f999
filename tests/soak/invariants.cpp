// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soak/invariants.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "core/catalog.h"
#include "ui/Game.h"
#include "ui/PictureBox.h"
#include "ui/Screen.h"

namespace ef::soak {
namespace {

bool anyEnabledAction(const QList<QAction*>& actions) {
  for (QAction* a : actions) {
    if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
    if (!a->menu() || anyEnabledAction(a->menu()->actions())) return true;
  }
  return false;
}

bool offersSomething(const QWidget& screen) {
  for (const QAbstractButton* b : screen.findChildren<QAbstractButton*>()) {
    if (b->isVisible() && b->isEnabled()) return true;
  }
  for (const QListWidget* l : screen.findChildren<QListWidget*>()) {
    if (l->isVisible() && l->isEnabled() && l->count() > 0) return true;
  }
  for (const PictureBox* p : screen.findChildren<PictureBox*>()) {
    if (p->isVisible() && p->isEnabled() && p->focusPolicy() != Qt::NoFocus) return true;
  }
  const QMenuBar* bar = screen.findChild<QMenuBar*>();
  return bar && anyEnabledAction(bar->actions());
}

bool nameOk(const GameState& s, const std::string& name) { return name.empty() || itemindex(s, name) >= 0; }

}  // namespace

std::string checkInvariants(Game& game, bool damagedFile) {
  QStringList shown;
  bool stuck = true;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* screen = dynamic_cast<Screen*>(w);
    if (!screen || !screen->isVisible()) continue;
    shown << screen->objectName();
    if (offersSomething(*screen)) stuck = false;
  }
  if (stuck)
    return "stuck: no shown window offers an enabled control (shown: " + shown.join(", ").toStdString() + ")";

  int places = 0;
  for (const char* place : {"frmTown", "frmMain", "FrmBattle", "frmDeath"})
    places += shown.contains(QLatin1String(place));
  if (places > 1)
    return "more than one of the town, the map, the battle and the death screen: " +
           shown.join(", ").toStdString();

  bool inPlay = false;
  for (const char* play :
       {"frmTown", "frmMain", "FrmBattle", "frmBlacksmith", "frmhealer", "frmHealer", "frmGuild"}) {
    inPlay = inPlay || shown.contains(QLatin1String(play));
  }
  const bool panel = shown.contains(QStringLiteral("frmStatus"));
  if (!inPlay && shown.contains(QStringLiteral("frmInventory"))) {
    return "the backpack is open with no hero in play (shown: " + shown.join(", ").toStdString() + ")";
  }
  if (panel != inPlay) {
    return std::string(panel ? "the status panel is shown with no hero in play"
                             : "a hero is in play without the status panel") +
           " (shown: " + shown.join(", ").toStdString() + ")";
  }

  const GameState& s = game.state;
  if (inPlay && s.hp > s.maxhp && !damagedFile) {
    return "hp " + std::to_string(s.hp) + " above maxhp " + std::to_string(s.maxhp);
  }
  for (std::size_t i = 0; i < s.backpack.size() && !damagedFile; ++i) {
    if (!nameOk(s, s.backpack[i]))
      return "backpack slot " + std::to_string(i) + " holds \"" + s.backpack[i] + "\"";
  }
  for (const std::string* slot : {&s.hat, &s.arms, &s.legs, &s.armor, &s.shield, &s.weapon}) {
    if (!damagedFile && !nameOk(s, *slot)) return "an equipment slot holds \"" + *slot + "\"";
  }
  if (const frmInventory* backpack = game.existing<frmInventory>();
      backpack && backpack->List1->count() != kBackpackSlots) {
    return "the backpack list shows " + std::to_string(backpack->List1->count()) + " rows";
  }
  return {};
}

}  // namespace ef::soak
