// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include <QTest>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "core/catalog.h"

namespace ef::test {

// Counts scripted and default draws alike. Scripted ones leave the default sequence where it was:
// after script({0.5f}) the first draw gives 0.5 and the second the first default number.
float TestRandom::draw() {
  ++drawn;
  if (next.empty()) return fallback_.draw();
  const float r = next.front();
  next.pop_front();
  return r;
}

QStringList rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// A failed assertion leaves only this function, and the calling test runs on. The item's rectangle
// is in viewport coordinates, so the viewport gets the click.
void choose(QListWidget* list, int row) {
  ASSERT_LT(row, list->count());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void choose(QListWidget* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  choose(list, list->row(found.first()));
}

// Polls every 10 ms for about 3 seconds at most, with events running meanwhile. A timeout is not
// reported here, so the caller's own checks have to notice it.
void waitforspeech(Game& game) {
  for (int waited = 0; waited < 3000 && !game.speech.idle(); waited += 10) QTest::qWait(10);
}

void GameTest::activate(QWidget& window) {
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

frmEntrance& GameTest::start() {
  auto& entrance = game.screen<frmEntrance>();
  entrance.show();
  return entrance;
}

frmTown& GameTest::heroInTown() {
  start();
  giveHero();
  refreshstatus(game);
  game.screen<frmInventory>().listrefresh();
  game.screen<frmStatus>().show();
  auto& town = game.screen<frmTown>();
  town.show();
  return town;
}

void GameTest::giveHero(int hp, int ep, int attack, int defense, int gold) {
  // Content already loaded, as after start(), is kept, along with whatever a test changed in it.
  if (s.items[0].name.empty()) initgame(s);
  s.heroname = "Brom";
  // Current hit points start at the maximum. Arguments must fit in 16 bits, as they are narrowed
  // here.
  s.maxhp = s.hp = static_cast<int16>(hp);
  s.maxep = s.ep = static_cast<int16>(ep);
  s.attack = static_cast<int16>(attack);
  s.defense = static_cast<int16>(defense);
  s.gold = static_cast<int16>(gold);
  s.backpack = {};
  s.backpack[0] = "Rusty Knife";
  s.backpack[1] = "Leather Breastplate";
  skilllevel(s, Skill::Pound) = 1;
  s.nextlevel = 100;
  game.engine.setplace(play::Place::Town);  // a kept roll leaves him in the town
}

}  // namespace ef::test
