#include "support/GameFixture.h"

#include <QTest>

#include "core/catalog.h"

namespace ef::test {

float TestRandom::draw() {
  ++drawn;
  if (next.empty()) return fallback_.draw();
  const float r = next.front();
  next.pop_front();
  return r;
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

void GameTest::giveHero(int hp, int ep, int attack, int defense, int gold) {
  if (s.items[0].name.empty()) initgame(s);
  s.heroname = "Brom";
  s.maxhp = s.hp = static_cast<int16>(hp);
  s.maxep = s.ep = static_cast<int16>(ep);
  s.attack = static_cast<int16>(attack);
  s.defense = static_cast<int16>(defense);
  s.gold = static_cast<int16>(gold);
  s.backpack = {};
  s.backpack[0] = "Rusty Knife";
  s.backpack[1] = "Leather Breastplate";
  s.poundlevel = 1;
  s.nextlevel = 100;
}

}  // namespace ef::test
