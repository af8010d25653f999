// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is given: the roles, names and values of the controls, the
// window that takes the keyboard, the keys of every window, and the announcements
// each action makes, recorded through Qt's accessibility update handler.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "combat/encounter.h"
#include "story/frmAbout.h"
#include "story/frmDeath.h"
#include "story/frmStory.h"
#include "story/stories.h"
#include "support/GameFixture.h"
#include "support/VirtualPad.h"
#include "support/draws.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"
#include "ui/AccessibleInterfaces.h"
#include "ui/Controller.h"
#include "ui/Mnemonics.h"
#include "ui/Names.h"
#include "ui/QtDialogs.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// What a screen reader was told: every accessibility event, with the name of its
// object then.
struct Heard {
  QAccessible::Event type;
  QAccessible::Role role;
  QObject* object;
  QString name;
  QVariant value;
};
std::vector<Heard>* recording = nullptr;

void record(QAccessibleEvent* event) {
  if (!recording) return;
  QAccessibleInterface* i = event->accessibleInterface();
  Heard h{event->type(),
          i ? i->role() : QAccessible::NoRole,
          event->object(),
          i ? i->text(QAccessible::Name) : QString(),
          {}};
  if (event->type() == QAccessible::ValueChanged)
    h.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
  recording->push_back(h);
}

QAccessibleInterface* ui(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The offscreen platform asks no desktop whether a screen reader listens; tell it
// one does, or Qt passes on no event at all.
void listening(bool on) {
  if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration()) {
    if (QPlatformAccessibility* a = platform->accessibility()) a->setActive(on);
  }
}

class Accessible : public GameTest {
 protected:
  void SetUp() override {
    wasActive_ = QAccessible::isActive();
    listening(true);
    previous_ = QAccessible::installUpdateHandler(record);
    recording = &events;
  }
  void TearDown() override {
    recording = nullptr;
    QAccessible::installUpdateHandler(previous_);
    listening(wasActive_);
  }

  // Lets the handlers finish and the windows come up, then gives what was announced
  // since the last call, in order.
  QStringList said() {
    for (int waited = 0; waited < 3000 && !game.speech.idle(); waited += 10) QTest::qWait(10);
    QApplication::processEvents();
    QStringList texts;
    for (const Heard& h : events) {
      if (h.type != QAccessible::ObjectShow || h.role != QAccessible::Notification) continue;
      texts << h.name;
      lastwindow_ = static_cast<QWidget*>(h.object)->window();
    }
    events.clear();
    return texts;
  }
  // The window in which the last announcements were made.
  QWidget* saidIn() const { return lastwindow_; }
  // What was heard since the last call, in order: the notices, and each list row the
  // keyboard was told to be on ("> Rusty Knife").
  QStringList heard() {
    QTest::qWait(10);  // the lists tell their row once their own focus handling is done
    for (int waited = 0; waited < 3000 && !game.speech.idle(); waited += 10) QTest::qWait(10);
    QApplication::processEvents();
    QStringList texts;
    const QObject* rowOf = nullptr;  // the list whose row was told last
    for (const Heard& h : events) {
      if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) texts << h.name;
      if (h.type != QAccessible::Focus) continue;
      // The list taking the keyboard is said over a row it told just before.
      if (h.role == QAccessible::List && rowOf == h.object && !texts.isEmpty()) texts.removeLast();
      rowOf = nullptr;
      if (h.role == QAccessible::ListItem) {
        texts << QStringLiteral("> ") + h.name;
        rowOf = h.object;
      }
    }
    events.clear();
    return texts;
  }
  static void waitActive(QWidget& window) {
    for (int waited = 0; waited < 2000 && QApplication::activeWindow() != &window; waited += 10)
      QTest::qWait(10);
    ASSERT_EQ(QApplication::activeWindow(), &window);
  }
  // Tab, as often as it takes, until the list has the keyboard.
  static void tabInto(QListWidget* list) {
    for (int i = 0; i < 30 && !list->hasFocus(); ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(list->hasFocus());
  }

  // A hero in the town with the status panel up, as after a load.
  frmTown& intown() {
    frmTown& town = heroInTown();
    said();
    return town;
  }
  static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  static void alt(QWidget* window, char letter) { QTest::keyClick(window, letter, Qt::AltModifier); }

  std::vector<Heard> events;

 private:
  bool wasActive_ = false;
  QAccessible::UpdateHandler previous_ = nullptr;
  QWidget* lastwindow_ = nullptr;
};

QString page(int story, int frame) {
  return QString::fromStdString(
      storytexts()[static_cast<std::size_t>(story)][static_cast<std::size_t>(frame)]);
}

TEST_F(Accessible, EachActionSaysWhatItChanged) {
  auto& town = intown();
  const QTemporaryDir saves;
  s.gold = 100;
  refreshstatus(game);
  auto& smith = game.screen<frmBlacksmith>();
  auto& healer = game.screen<frmhealer>();
  auto& pack = game.screen<frmInventory>();
  auto& fields = game.screen<frmMain>();
  FrmBattle* battle = nullptr;
  const struct {
    const char* what;
    std::function<void()> act;
    QStringList heard;
  } steps[] = {
      {"the status panel, read out",
       [&] { QTest::keyClick(&town, Qt::Key_H, Qt::ControlModifier); },
       {"Brom's Status: HP 20/20, EP 10/10, Attack 6, Defense 5, Exp 0, 100 still needed, Level 0, Gold "
        "100"}},
      {"a save, with the file's name",
       [&] {
         dialogs.answerFile(saves.filePath(QStringLiteral("brom.efs")));
         town.mnuSave->trigger();
       },
       {"Game saved as brom.efs"}},
      {"a purchase",
       [&] {
         click(town.CmdBlack);
         said();
         smith.itemlistbox->setCurrentRow(1);  // the Dagger
         click(smith.CmdPay);
       },
       {"Bought Dagger; you have 85 gold"}},
      {"a sale",
       [&] {
         click(smith.OptSell);
         smith.itemlistbox->setCurrentRow(0);  // the Rusty Knife
         click(smith.CmdPay);
       },
       {"Sold Rusty Knife; you have 87 gold"}},
      {"a weapon wielded",
       [&] {
         click(smith.CmdLeaveShop);
         pack.show();
         pack.List1->setCurrentRow(2);  // the Dagger, after the knife and the breastplate
         click(pack.CmdWW);
       },
       {"Right hand: Dagger"}},
      {"taken off again", [&] { click(pack.bodypart[5]); }, {"Right hand: nothing"}},
      {"a healing potion drunk: the hit points with their maximum",
       [&] {
         s.hp = 5;
         s.backpack[5] = "Light healing potion";
         s.backpack[6] = "Restoring potion";
         refreshstatus(game);
         pack.listrefresh();
         pack.List1->setCurrentRow(5);
         click(pack.CmdWW);
       },
       {"Hit points 15 of 20", "not chosen"}},
      {"an energy potion, up to the maximum and no further",
       [&] {
         s.ep = 2;
         refreshstatus(game);
         pack.List1->setCurrentRow(6);
         click(pack.CmdWW);
       },
       {"Energy 10 of 10", "not chosen"}},
      {"a heal",
       [&] {
         click(pack.Cmdclose);
         s.hp = 12;
         refreshstatus(game);
         click(town.Cmdhealer);
         said();
         click(healer.CmdHeal);
       },
       {"Healed to 20 hit points; you have 84 gold"}},
      {"a heal at full health", [&] { click(healer.CmdHeal); }, {"Hit points 20 of 20"}},
      {"out of the town: the place, what lies around, the door button",
       [&] {
         click(healer.CmdLeaveChurch);
         click(town.CmdLeave);
       },
       {"Town gate. North Open ground, east Open ground, south Open ground, west Wall",
        "Enter Town button, Alt+T"}},
      {"a step",
       [&] {
         rng.script({0.5f});  // nothing met
         click(fields.CmdN);
       },
       {"Open ground. North Open ground, east Open ground, south Town gate, west Wall"}},
      {"a step into a wall goes nowhere, and says why", [&] { click(fields.CmdW); }, {"Wall"}},
      {"where he is, and the way to the doors",
       [&] { QTest::keyClick(&fields, Qt::Key_L, Qt::ControlModifier); },
       {"Fields.", "Town gate, 1 south.", "Mines entrance, 2 south, 3 west."}},
      {"a fight begins",
       [&] {
         click(fields.CmdS);  // back on the gate, where nothing is met
         said();
         rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
         startbattle(game);
         battle = &game.screen<FrmBattle>();
         s.monstermaxhp = s.monsterhp = 10;
         s.monsterattack = 4;
         s.monsterdefense = 3;
       },
       {"Spider, health 100 percent"}},
      {"an exchange: the lines in order, the monster's health, the hero's",
       [&] {
         rng.script({face(3, 6), face(3, 6), face(1, 3), face(1, 3), face(4, 4), face(3, 4), face(1, 5),
                     face(2, 5)});
         click(battle->CmdAttack);
       },
       {"You slice Spider for 4", "Spider hits you for 4", "Spider, health 60 percent",
        "Your hit points: 16 of 20"}},
      {"a failed flight",
       [&] {
         rng.script({face(5, 6), face(1, 4), face(1, 4), face(1, 5), face(1, 5)});
         click(battle->CmdRun);
       },
       {"You fail to get away!", "Spider missed you"}},
      {"the kill and the reward, and the level it gained; the monster's empty bar goes unsaid",
       [&] {
         s.nextlevel = 5;
         // The level's rises to the maximum hit points, energy, attack and defense.
         rng.script({face(6, 6), face(6, 6), face(1, 3), face(1, 3), 0.6f, 0.34f, 0.0f, 0.34f});
         click(battle->CmdAttack);
       },
       {"You slice Spider for 10", "You killed Spider", "You get 6 experience", "and 3 pieces of gold",
        "Level 1! Maximum hit points +2, maximum energy +1, attack +0, defense +1"}},
      {"back on the fields after the fight",
       [&] {
         rng.script({face(2, 6)});
         click(battle->CmdRun);
       },
       {"Town gate. North Open ground, east Open ground, south Open ground, west Wall",
        "Enter Town button, Alt+T"}},
      {"the barbed wire: the hit points it left, then the place",
       [&] {
         s.heropos = {7, 6};
         click(fields.CmdS);
       },
       {"Your hit points: 12 of 22",
        "Open ground. North Open ground, east Wall, south Wall, west Open ground"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(said(), step.heard);
  }
}

TEST_F(Accessible, AFightSaysWhatASkillAnItemAndAFlightLeft) {
  auto& town = intown();
  click(town.CmdLeave);
  s.hp = 8;
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  startbattle(game);
  auto& battle = game.screen<FrmBattle>();
  auto& use = game.screen<FrmUse>();
  s.monstermaxhp = s.monsterhp = 10;
  skilllevel(s, Skill::Pound) = skilllevel(s, Skill::Stun) = skilllevel(s, Skill::Bandage) = 1;
  s.backpack[3] = "Light healing potion";
  said();
  const auto skill = [&](QRadioButton* option, std::initializer_list<float> draws) {
    click(battle.CmdUse);
    said();
    option->click();
    rng.script(draws);
    click(use.Cmdok);
  };
  const struct {
    const char* what;
    std::function<void()> act;
    QStringList heard;
  } steps[] = {
      {"a blow: the monster answers at the next Attack",
       [&] {
         skill(use.optpound, {face(2, 3), 0.0f});
       },
       {"You pound for 2", "Spider answers at your next Attack"}},
      {"a bandage: the hit points it left",
       [&] {
         skill(use.optbandaid, {0.6f, 0.0f});
       },
       {"You are healed for 4", "Your hit points: 12 of 20", "Spider answers at your next Attack"}},
      {"a stun: the monster loses its strike",
       [&] { skill(use.Optstun, {}); },
       {"Spider loses its next strike"}},
      {"a potion: the hit points it left",
       [&] {
         click(battle.CmdUse);
         said();
         use.List1->setCurrentRow(0);
         click(use.useitem);
       },
       {"Your hit points: 20 of 20"}},
      {"a flight that works, then the place he is back on",
       [&] {
         click(use.Cmdcancel);
         said();
         rng.script({face(6, 6)});
         click(battle.CmdRun);
       },
       {"You got away!", "Town gate. North Open ground, east Open ground, south Open ground, west Wall",
        "Enter Town button, Alt+T"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(said(), step.heard);
  }

  // A blow that fells the monster: it dies at the next Attack, and answers nothing.
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  startbattle(game);
  s.monsterhp = 1;
  said();
  skill(use.optpound, {face(2, 3), 0.0f});
  EXPECT_EQ(said(), QStringList{"You pound for 2"});
}

TEST_F(Accessible, InfoOnAnItemWithoutADescriptionSaysSo) {
  auto& town = intown();
  s.backpack[3] = "Long Sword";
  auto& pack = game.screen<frmInventory>();
  pack.listrefresh();
  click(town.CmdBlack);
  auto& smith = game.screen<frmBlacksmith>();
  said();
  const auto choose = [](QListWidget* list, const char* key) {
    for (int row = 0; row < list->count(); ++row) {
      if (keyof(list->item(row)) == key) list->setCurrentRow(row);
    }
  };
  const struct {
    const char* where;
    std::function<void()> act;
  } infos[] = {
      {"the smith's wares",
       [&] {
         choose(smith.itemlistbox, "Long Sword");
         click(smith.CmdInfo);
       }},
      {"the backpack",
       [&] {
         click(smith.CmdLeaveShop);
         pack.show();
         said();
         choose(pack.List1, "Long Sword");
         click(pack.CmdInfo);
       }},
  };
  for (const auto& info : infos) {
    SCOPED_TRACE(info.where);
    info.act();
    EXPECT_EQ(said(), QStringList{"Long Sword has no description"});
  }
  EXPECT_TRUE(dialogs.calls.empty());
  choose(pack.List1, "Rusty Knife");  // one that has a description shows it, and says nothing more
  click(pack.CmdInfo);
  EXPECT_EQ(dialogs.calls.size(), 1U);
  EXPECT_EQ(said(), QStringList{});
}

TEST_F(Accessible, TheVictoryScreenStillReadsThePanel) {
  intown();
  wingame(game);
  auto& story = game.screen<frmStory>();
  click(story.Nextframe);
  click(story.Exitstory);
  auto& win = game.screen<frmDeath>();
  activate(win);
  said();
  QTest::keyClick(&win, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(said(), QStringList{"Brom's Status: HP 20/20, EP 10/10, Attack 6, Defense 5, Exp 0, 100 still "
                                "needed, Level 0, Gold 10"});
}

TEST_F(Accessible, AKillIsHeardBeforeWhereTheKeyboardGoes) {
  auto& town = intown();
  click(town.CmdLeave);
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  startbattle(game);
  auto& battle = game.screen<FrmBattle>();
  s.monstermaxhp = s.monsterhp = 1;
  activate(battle);
  said();
  ASSERT_TRUE(battle.CmdAttack->hasFocus());
  rng.script({face(6, 6), face(6, 6), face(1, 3), face(1, 3)});
  events.clear();
  QTest::keyClick(battle.CmdAttack, Qt::Key_Space);
  for (int waited = 0; waited < 3000 && !game.speech.idle(); waited += 10) QTest::qWait(10);
  QApplication::processEvents();
  std::vector<QString> order;  // the notices and the focus, as the screen reader had them
  for (const Heard& h : events) {
    if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) order.push_back(h.name);
    if (h.type == QAccessible::Focus) order.push_back(QStringLiteral("focus: ") + h.name);
  }
  ASSERT_FALSE(order.empty());
  // Clearing the focus off the disabled Attack tells its own focus, which moves nothing.
  EXPECT_EQ(order.front(), "focus: Attack");
  EXPECT_EQ(order.at(1), "You slice Spider for 10");
  EXPECT_EQ(order.back(), "focus: Leave");
  EXPECT_EQ(std::count_if(order.begin(), order.end(), [](const QString& o) { return o.startsWith("focus"); }),
            2);
  EXPECT_TRUE(battle.CmdRun->hasFocus());
}

// The blow that ends the game, the dragon's or the hero's, is heard in the fight,
// before the window it brings up says a word.
class LastBlow : public Accessible {
 protected:
  // What the screen reader had after the blow: the notices made in the fight, and
  // "brought" where the window the blow brings first told it something.
  std::vector<QString> heardafter(bool dragon) {
    auto& town = intown();
    click(town.CmdLeave);
    rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
    startbattle(game);
    auto& battle = game.screen<FrmBattle>();
    if (dragon) {
      game.engine.setfight(kDragon);
      battle.beginfight(kDragon, std::nullopt);
    }
    s.monstermaxhp = s.monsterhp = dragon ? 1 : 30;
    s.monsterattack = 4;
    s.monsterdefense = 3;
    if (!dragon) s.hp = 3;
    activate(battle);
    said();
    // The hero's 6 + 6 against the dragon's 1 + 1; the hero's 1 + 1 against the
    // Spider's, and its 4 + 4 against his 1 + 1.
    if (dragon)
      rng.script({face(6, 6), face(6, 6), face(1, 3), face(1, 3)});
    else
      rng.script(
          {face(1, 6), face(1, 6), face(1, 3), face(1, 3), face(4, 4), face(4, 4), face(1, 5), face(1, 5)});
    events.clear();
    click(battle.CmdAttack);
    for (int waited = 0; waited < 3000 && !game.speech.idle(); waited += 10) QTest::qWait(10);
    QApplication::processEvents();
    QWidget* brought = dragon ? static_cast<QWidget*>(&game.screen<frmStory>()) : &game.screen<frmDeath>();
    EXPECT_TRUE(brought->isVisible());
    std::vector<QString> order;
    bool told = false;
    for (const Heard& h : events) {
      auto* w = qobject_cast<QWidget*>(h.object);
      if (!w) continue;
      if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification && w->window() == &battle)
        order.push_back(h.name);
      if (w->window() == brought && !told) {
        told = true;
        order.push_back(QStringLiteral("brought"));
      }
    }
    last_ = battle.lmovelist->item(battle.lmovelist->count() - 1)->text().trimmed();
    return order;
  }
  QString last_;  // the fight's last line
};

TEST_F(LastBlow, TheDragonsDeathIsHeardBeforeTheStory) {
  const std::vector<QString> order = heardafter(true);
  ASSERT_GE(order.size(), 2U);
  EXPECT_EQ(last_, "and 3 pieces of gold");
  EXPECT_EQ(order.at(order.size() - 2), last_);
  EXPECT_EQ(order.back(), "brought");
}

TEST_F(LastBlow, TheHerosDeathIsHeardBeforeTheDeathScreen) {
  const std::vector<QString> order = heardafter(false);
  ASSERT_GE(order.size(), 3U);
  EXPECT_EQ(last_, "Spider hits you for 6");
  // The blow, then the hit points it left.
  EXPECT_EQ(order.at(order.size() - 3), last_);
  EXPECT_EQ(order.at(order.size() - 2), "Your hit points: 0 of 20");
  EXPECT_EQ(order.back(), "brought");
}

TEST_F(Accessible, EveryThirdLevelSaysItsSkillPoints) {
  intown();
  s.level = 2;
  s.nextlevel = -1;
  rng.script({0.6f, 0.0f, 0.0f, 0.6f, 0.6f});  // two skill points; attack and defense +2
  refreshstatus(game);
  EXPECT_EQ(said(), (QStringList{"Level 3! Maximum hit points +0, maximum energy +0, attack +2, defense +2",
                                 "Skill points +2"}));
  refreshstatus(game);  // nothing gained: nothing said
  EXPECT_EQ(said(), QStringList{});
}

TEST_F(Accessible, CreationAndTheStoriesAreRead) {
  start();
  auto& entrance = game.screen<frmEntrance>();
  EXPECT_EQ(said(), (QStringList{"Emberfall", "Version 2.0"}));

  click(entrance.CmdNew);
  auto& creation = game.screen<frmCreation>();
  said();
  click(creation.Diceroll);
  const QStringList heard = said();
  EXPECT_EQ(heard,
            QStringList{QStringLiteral("HP %1, EP %2, Attack %3, Defense %4, Gold %5")
                            .arg(creation.hptxt->text(), creation.eptxt->text(), creation.attacktxt->text(),
                                 creation.defensetxt->text(), creation.goldtxt->text())});

  dialogs.answerPrompt(QStringLiteral("Brom"));
  click(creation.savestat);
  auto& story = game.screen<frmStory>();
  EXPECT_EQ(said(), QStringList{page(0, 0)});
  click(story.Nextframe);
  EXPECT_EQ(said(), QStringList{page(0, 1)});

  auto& end = game.screen<frmDeath>();
  end.showdeath();
  EXPECT_EQ(said(), QStringList{"You Have Died!"});
}

TEST_F(Accessible, TheGuildReadsEveryRowAndWhatARaiseLeft) {
  auto& town = intown();
  s.level = 6;
  s.skillpoints = 2;
  skilllevel(s, Skill::Stun) = 1;
  refreshstatus(game);
  click(town.CmdGuild);
  auto& g = game.screen<frmGuild>();
  EXPECT_EQ(said(),
            QStringList{"Pound, level 1. Stun, level 1. Berserk, level 0. Double Hit, level 0. Smite, "
                        "level 0. Bandage, level 0. Skill Points: 2"});
  // A "+" is read after its label, the skill's name: "Pound", "level 1; ...".
  const struct {
    QPushButton* plus;
    QLabel* label;
    const char* name;
  } rows[] = {
      {g.poundcmd, g.Label6, "level 1; raise for one point, 2 points left"},
      {g.stuncmd, g.Label1, "level 1; learnt; it is taught once"},
      {g.berscmd, g.Label2, "level 0; raise for one point, 2 points left"},
      {g.dblhitcmd, g.Label3, "level 0; taught from level 10"},
  };
  for (const auto& r : rows) {
    QAccessibleInterface* plus = ui(r.plus);
    EXPECT_EQ(plus->text(QAccessible::Name), r.name);
    const auto labels = plus->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), r.label);
  }

  click(g.berscmd);
  EXPECT_EQ(said(), QStringList{"Berserk, level 1; raise for one point, 1 point left"});
  click(g.poundcmd);
  EXPECT_EQ(said(), QStringList{"Pound, level 2; no points left"});
}

TEST_F(Accessible, AGuildRowThatCannotBeRaisedIsReachedAndSaysWhy) {
  auto& town = intown();
  activate(town);
  s.level = 2;
  s.skillpoints = 0;
  skilllevel(s, Skill::Stun) = 1;
  refreshstatus(game);
  click(town.CmdGuild);
  auto& g = game.screen<frmGuild>();
  waitActive(g);
  said();
  // The window opens on the first row, and Tab goes round: every row is reached,
  // through its name.
  QStringList reached;
  for (int i = 0; i < 8 && QApplication::focusWidget() != g.CmdLeaveShop; ++i) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    reached << ui(QApplication::focusWidget())->text(QAccessible::Name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(
      reached,
      (QStringList{"Pound, level 1; no skill points to raise it", "Stun, level 1; learnt; it is taught once",
                   "Berserk, level 0; taught from level 6", "Double Hit, level 0; taught from level 10",
                   "Smite, level 0; taught from level 10", "Bandage, level 0; taught from level 10"}));
  // A row's letter takes the keyboard there and raises nothing.
  alt(&g, 'd');
  QTest::qWait(300);  // the time a letter's click would take
  EXPECT_EQ(QApplication::focusWidget(), g.Label3);
  EXPECT_EQ(skilllevel(s, Skill::DoubleHit), 0);
  EXPECT_EQ(s.skillpoints, 0);
  said();
  alt(&g, 'd');  // again, where the keyboard already is: the row is said again
  EXPECT_EQ(said(), QStringList{"Double Hit, level 0; taught from level 10"});

  // Offered, the row is the "+" again, and its letter raises it.
  click(g.CmdLeaveShop);
  s.skillpoints = 1;
  click(town.CmdGuild);
  waitActive(g);
  EXPECT_EQ(g.Label6->focusPolicy(), Qt::NoFocus);
  alt(&g, 'p');
  QTest::qWait(300);
  EXPECT_EQ(skilllevel(s, Skill::Pound), 2);
}

TEST_F(Accessible, WaresAreReadWithTheirFigures) {
  auto& town = intown();
  click(town.CmdBlack);
  auto& smith = game.screen<frmBlacksmith>();
  auto& healer = game.screen<frmhealer>();
  const auto row = [](QListWidget* list, int i) { return ui(list)->child(i)->text(QAccessible::Name); };
  EXPECT_EQ(row(smith.itemlistbox, 1), "Dagger, cost 15, power 2");
  click(smith.OptSell);
  EXPECT_EQ(row(smith.itemlistbox, 0), "Rusty Knife, cost 2, power 1");  // half its price
  EXPECT_EQ(smith.itemlistbox->item(0)->text(), "Rusty Knife");          // the eye reads the name only
  EXPECT_EQ(row(healer.Items, 0), "Light healing potion, price 12, power 10");
}

TEST_F(Accessible, TheGamesOwnWidgetsHaveTheirRoles) {
  auto& town = intown();
  click(town.CmdLeave);
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  startbattle(game);
  auto& battle = game.screen<FrmBattle>();
  auto& panel = game.screen<frmStatus>();
  auto& fields = game.screen<frmMain>();
  const struct {
    QWidget* widget;
    QAccessible::Role role;
    QString name;
  } cases[] = {
      {game.screen<frmEntrance>().Picture1, QAccessible::Graphic, "Dragon's head"},
      {battle.PicMonster, QAccessible::Graphic, "Spider"},
      {panel.Picture1, QAccessible::Graphic, "Backpack"},
      {panel.HPbargreen, QAccessible::ProgressBar, "HP"},
      {panel.EPbarGreen, QAccessible::ProgressBar, "EP"},
      {battle.HealthBarG, QAccessible::ProgressBar, "Health 100 percent"},
      {battle.lmovelist, QAccessible::List, "Moves"},
      {fields.mapsquare[12], QAccessible::Cell, "Town gate"},
      {fields.showhero, QAccessible::Graphic, "Hero, a knight with sword and shield"},
      {Announcer::of(&battle), QAccessible::StatusBar, ""},
      // A box around the Use screen's skills: a plain frame would read as a window of
      // its own, and the keyboard moving inside it would go unheard.
      {game.screen<FrmUse>().optpound->parentWidget(), QAccessible::Grouping, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widget->objectName().toStdString());
    QAccessibleInterface* i = ui(c.widget);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), c.role);
    EXPECT_EQ(i->text(QAccessible::Name), c.name);
  }

  // The bars hold what they show; the panel's is full for a hero at full health.
  QAccessibleValueInterface* hp = ui(panel.HPbargreen)->valueInterface();
  ASSERT_NE(hp, nullptr);
  EXPECT_DOUBLE_EQ(hp->currentValue().toDouble(), hp->maximumValue().toDouble());
  rng.script(
      {face(6, 6), face(6, 6), face(1, 3), face(1, 3), face(1, 4), face(1, 4), face(1, 5), face(1, 5)});
  s.monstermaxhp = s.monsterhp = 20;
  s.monsterdefense = 3;
  click(battle.CmdAttack);  // 10 of 20
  QAccessibleValueInterface* monster = ui(battle.HealthBarG)->valueInterface();
  ASSERT_NE(monster, nullptr);
  EXPECT_DOUBLE_EQ(monster->currentValue().toDouble() / monster->maximumValue().toDouble(), 0.5);
  const auto changed = std::find_if(events.rbegin(), events.rend(), [&](const Heard& h) {
    return h.type == QAccessible::ValueChanged && h.object == battle.HealthBarG;
  });
  ASSERT_NE(changed, events.rend());
  EXPECT_DOUBLE_EQ(changed->value.toDouble(), monster->currentValue().toDouble());
  // The move list scrolls to its newest line without choosing one on the way, which a
  // screen reader would take for the keyboard moving into it.
  EXPECT_TRUE(std::none_of(events.begin(), events.end(), [&](const Heard& h) {
    return h.object == battle.lmovelist &&
           (h.type == QAccessible::SelectionAdd || h.type == QAccessible::Focus);
  }));

  // The move list takes the keyboard from Tab only, and starts at the newest line.
  EXPECT_EQ(battle.lmovelist->focusPolicy(), Qt::TabFocus);
  activate(battle);
  battle.lmovelist->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(battle.lmovelist->currentRow(), battle.lmovelist->count() - 1);

  // The backpack's picture is pressed like a button.
  QAccessibleActionInterface* press = ui(panel.Picture1)->actionInterface();
  ASSERT_NE(press, nullptr);
  ASSERT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(game.screen<frmInventory>().isVisible());

  // Announcements take no room and stay out of the way of a reader going over the
  // window.
  EXPECT_TRUE(ui(Announcer::of(&battle))->state().invisible);
}

TEST_F(Accessible, TheMapIsAFiveByFiveTableInReadingOrder) {
  auto& town = intown();
  click(town.CmdLeave);
  auto& fields = game.screen<frmMain>();
  QAccessibleInterface* map = ui(fields.findChild<QWidget*>(QStringLiteral("map")));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->role(), QAccessible::Table);
  EXPECT_EQ(map->text(QAccessible::Name), "Map");
  QAccessibleTableInterface* table = map->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 5);
  EXPECT_EQ(table->columnCount(), 5);
  EXPECT_EQ(map->childCount(), 25);
  for (int k = 0; k < 25; ++k) {
    SCOPED_TRACE(k);
    QAccessibleInterface* cell = table->cellAt(k / 5, k % 5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->object(), fields.mapsquare[static_cast<std::size_t>(k)]);
    EXPECT_EQ(map->child(k)->object(), cell->object());
    EXPECT_EQ(map->indexOfChild(cell), k);
    QAccessibleTableCellInterface* at = cell->tableCellInterface();
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->rowIndex(), k / 5);
    EXPECT_EQ(at->columnIndex(), k % 5);
    EXPECT_EQ(at->table()->object(), map->object());
  }
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "Wall");
  EXPECT_EQ(table->cellAt(5, 0), nullptr);
}

TEST_F(Accessible, NothingActsOnARowThePlayerDidNotChoose) {
  auto& town = intown();
  activate(town);
  const auto backpack = s.backpack;
  const int16 gold = s.gold;
  const auto unchanged = [&] {
    EXPECT_EQ(s.backpack, backpack);
    EXPECT_EQ(s.gold, gold);
    EXPECT_TRUE(dialogs.calls.empty());
  };

  // The backpack comes up from the panel's picture with the keyboard on its list.
  auto& pack = game.screen<frmInventory>();
  QTest::mouseClick(game.screen<frmStatus>().Picture1, Qt::LeftButton);
  waitActive(pack);
  EXPECT_EQ(QApplication::focusWidget(), pack.List1);
  EXPECT_EQ(heard(), (QStringList{"> Rusty Knife", "not chosen"}));
  EXPECT_TRUE(pack.List1->selectedItems().isEmpty());
  EXPECT_TRUE(pack.CmdWW->isHidden());
  for (QPushButton* b : {pack.CmdDrop, pack.CmdInfo}) {
    SCOPED_TRACE(b->objectName().toStdString());
    click(b);
    EXPECT_EQ(heard(), QStringList{"No item chosen"});
    unchanged();
  }
  click(pack.Cmdclose);

  // Sell mode, then the Sell list rebuilt while the keyboard is on a chosen row.
  click(town.CmdBlack);
  auto& smith = game.screen<frmBlacksmith>();
  waitActive(smith);
  click(smith.OptSell);
  click(smith.CmdPay);
  EXPECT_EQ(heard(), QStringList{"No item chosen"});
  unchanged();
  tabInto(smith.itemlistbox);
  QTest::keyClick(smith.itemlistbox, Qt::Key_Down);
  ASSERT_EQ(smith.itemlistbox->selectedItems().size(), 1);
  heard();
  pack.listrefresh();
  EXPECT_TRUE(smith.itemlistbox->selectedItems().isEmpty());
  EXPECT_EQ(smith.itemlistbox->currentRow(), 1);
  EXPECT_EQ(heard(), (QStringList{"> Leather Breastplate, cost 12, power 2", "not chosen"}));
  alt(&smith, 'e');   // Sell
  QTest::qWait(300);  // a letter presses its button as a click drawn out
  EXPECT_EQ(heard(),
            (QStringList{"No item chosen", "> Leather Breastplate, cost 12, power 2", "not chosen"}));
  unchanged();
  click(smith.CmdLeaveShop);

  // The healer's window comes up with its list focused: its row is told, not chosen.
  auto& healer = game.screen<frmhealer>();
  healer.Items->setFocus();
  click(town.Cmdhealer);
  waitActive(healer);
  EXPECT_EQ(QApplication::focusWidget(), healer.Items);
  EXPECT_EQ(heard().mid(0, 2), (QStringList{"> Light healing potion, price 12, power 10", "not chosen"}));
  click(healer.buyitem);
  EXPECT_EQ(heard(), QStringList{"No item chosen"});
  unchanged();
  click(healer.CmdLeaveChurch);

  // The Use screen's Activate.
  s.backpack[2] = "Light healing potion";
  pack.listrefresh();
  const auto withPotion = s.backpack;
  startbattle(game);
  click(game.screen<FrmBattle>().CmdUse);
  auto& use = game.screen<FrmUse>();
  waitActive(use);
  heard();
  click(use.useitem);
  EXPECT_EQ(heard(), QStringList{"No item chosen"});
  EXPECT_EQ(s.backpack, withPotion);
  EXPECT_TRUE(use.isVisible());
}

TEST_F(Accessible, TabbingIntoAListChoosesAndTellsTheRowTheKeyboardWasOn) {
  auto& town = intown();
  s.backpack[2] = "Light healing potion";
  s.backpack[3] = "Healing potion";
  game.screen<frmInventory>().listrefresh();
  click(town.CmdBlack);
  auto& smith = game.screen<frmBlacksmith>();
  auto& healer = game.screen<frmhealer>();
  auto& pack = game.screen<frmInventory>();
  auto& use = game.screen<FrmUse>();
  use.form_load();
  const struct {
    QWidget* window;
    QListWidget* list;
    QString first, second;
  } lists[] = {
      {&smith, smith.itemlistbox, "Rusty Knife, cost 5, power 1", "Dagger, cost 15, power 2"},
      {&healer, healer.Items, "Light healing potion, price 12, power 10",
       "Healing potion, price 20, power 25"},
      {&pack, pack.List1, "Rusty Knife", "Leather Breastplate"},
      {&use, use.List1, "Light healing potion", "Healing potion"},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.window->objectName().toStdString());
    activate(*l.window);
    l.list->clearFocus();
    heard();
    QTest::keyClick(l.window, Qt::Key_Tab);
    tabInto(l.list);
    EXPECT_EQ(heard(), QStringList{"> " + l.first});
    ASSERT_EQ(l.list->selectedItems().size(), 1);
    EXPECT_EQ(l.list->currentRow(), 0);
    QTest::keyClick(l.list, Qt::Key_Down);  // not skipping the first row
    EXPECT_EQ(heard(), QStringList{"> " + l.second});

    // Away, a refill, and back with Shift+Tab: the row the keyboard was last on.
    QTest::keyClick(l.list, Qt::Key_Tab);
    l.list->clearSelection();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(l.list->hasFocus());
    EXPECT_EQ(heard(), QStringList{"> " + l.second});
    EXPECT_EQ(l.list->currentRow(), 1);
    EXPECT_EQ(l.list->selectedItems().size(), 1);

    // A click chooses the row clicked, nothing more.
    l.list->clearSelection();
    l.list->clearFocus();
    QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {},
                      l.list->visualItemRect(l.list->item(0)).center());
    EXPECT_EQ(l.list->currentRow(), 0);
    EXPECT_EQ(l.list->selectedItems().size(), 1);
    l.window->hide();
    heard();
  }
}

TEST_F(Accessible, TheBackpackListSaysWhatTheKeysDo) {
  auto& town = intown();
  activate(town);
  s.backpack[19] = "Key";
  auto& pack = game.screen<frmInventory>();
  pack.listrefresh();
  QTest::keyClick(&town, Qt::Key_B, Qt::ControlModifier);
  waitActive(pack);
  heard();
  QTest::keyClick(&pack, Qt::Key_K, Qt::AltModifier);  // the list's own letter
  EXPECT_EQ(heard(), QStringList{});                   // it had the keyboard already
  QListWidget* list = pack.List1;
  const struct {
    Qt::Key key;
    QStringList heard;
  } keys[] = {
      {Qt::Key_Up, {"> Rusty Knife"}},  // at the top: the row again
      {Qt::Key_Home, {"> Rusty Knife"}},
      {Qt::Key_Space, {"Chosen: Rusty Knife"}},
      {Qt::Key_Down, {"> Leather Breastplate"}},
      {Qt::Key_Down, {"> empty"}},  // a free slot
      {Qt::Key_End, {"> Key"}},
      {Qt::Key_Down, {"> Key"}},  // at the bottom
      {Qt::Key_Space, {"Chosen: Key"}},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
    QTest::keyClick(list, k.key);
    EXPECT_EQ(heard(), k.heard);
  }
  EXPECT_EQ(list->selectedItems().value(0), list->item(19));
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(heard(), QStringList{"Chosen: Key"});  // a chosen row stays chosen
  EXPECT_EQ(list->selectedItems().size(), 1);

  // Wear from the keyboard: the button goes with the choice, and the keyboard goes
  // back to the slot it was on, with nothing chosen.
  list->setCurrentRow(1);
  heard();
  pack.CmdWW->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pack.CmdWW, Qt::Key_Space);
  EXPECT_EQ(s.armor, "Leather Breastplate");
  EXPECT_TRUE(list->hasFocus());
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(heard(), (QStringList{"Body: Leather Breastplate", "> empty", "not chosen"}));

  // Closed with the keyboard on a slot button, it opens again on its list.
  pack.bodypart[1]->setFocus(Qt::TabFocusReason);
  click(pack.Cmdclose);
  waitActive(town);
  QTest::keyClick(&town, Qt::Key_B, Qt::ControlModifier);
  waitActive(pack);
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_EQ(heard(), (QStringList{"> empty", "not chosen"}));
}

// Every letter that Alt presses in a window: the buttons' and labels' underlined
// letters, the menus', and the window's own Alt shortcuts.
std::multimap<QChar, QString> letters(QWidget* window) {
  std::multimap<QChar, QString> out;
  const auto add = [&](const QString& text) {
    if (const QChar c = mnemonicOf(text); !c.isNull()) out.emplace(c, QString(text).remove(QLatin1Char('&')));
  };
  for (auto* b : window->findChildren<QAbstractButton*>()) add(b->text());
  for (auto* l : window->findChildren<QLabel*>()) {
    if (l->buddy()) add(l->text());
  }
  for (auto* bar : window->findChildren<QMenuBar*>()) {
    for (QAction* a : bar->actions()) add(a->text());
  }
  for (auto* key : window->findChildren<QShortcut*>()) {
    const QKeyCombination k = key->key()[0];
    if (k.keyboardModifiers() == Qt::AltModifier) out.emplace(QChar(k.key()), QStringLiteral("a shortcut"));
  }
  return out;
}

TEST_F(Accessible, EveryButtonHasALetterOfItsOwnInItsWindow) {
  intown();
  skilllevel(s, Skill::Pound) = 1;
  QWidget* windows[] = {
      &game.screen<frmEntrance>(),   &game.screen<frmCreation>(), &game.screen<frmTown>(),
      &game.screen<frmBlacksmith>(), &game.screen<frmhealer>(),   &game.screen<frmGuild>(),
      &game.screen<frmMain>(),       &game.screen<FrmBattle>(),   &game.screen<FrmUse>(),
      &game.screen<frmInventory>(),  &game.screen<frmStory>(),    &game.screen<frmDeath>(),
      &game.screen<frmAbout>(),
  };
  for (QWidget* w : windows) {
    SCOPED_TRACE(w->objectName().toStdString());
    const auto all = letters(w);
    for (auto it = all.begin(); it != all.end(); ++it) {
      EXPECT_EQ(all.count(it->first), 1u)
          << "Alt+" << QString(it->first).toStdString() << " for " << it->second.toStdString();
    }
    for (auto* b : w->findChildren<QAbstractButton*>()) {
      if (b->objectName().startsWith(QLatin1String("qt_"))) continue;  // the menu bar's own
      const bool own = !mnemonicOf(b->text()).isNull();
      bool labelled = false;
      for (auto* l : w->findChildren<QLabel*>())
        labelled |= l->buddy() == b && !mnemonicOf(l->text()).isNull();
      const bool listed = b == game.screen<frmhealer>().CmdHeal || b->objectName().startsWith("bodypart") ||
                          b == game.screen<frmInventory>().CmdWW;  // CmdWW takes its letter with its action
      EXPECT_TRUE(own || labelled || listed) << b->objectName().toStdString();
    }
  }
}

TEST_F(Accessible, AltLettersDoAtOnceWhatIsRead) {
  auto& town = intown();
  s.hp = 10;
  s.gold = 50;
  refreshstatus(game);
  click(town.Cmdhealer);
  auto& healer = game.screen<frmhealer>();
  activate(healer);
  alt(&healer, 'h');  // the caption reads "Heal($4)"
  EXPECT_EQ(s.hp, 20);
  EXPECT_TRUE(healer.CmdHeal->hasFocus());

  auto& pack = game.screen<frmInventory>();
  s.weapon = "Dagger";
  pack.listrefresh();
  activate(pack);
  alt(&pack, 'r');  // a body part's letter focuses its button and takes nothing off
  EXPECT_TRUE(pack.bodypart[5]->hasFocus());
  EXPECT_EQ(s.weapon, "Dagger");

  // A skill's letter chooses it as it takes the focus, so it is read chosen.
  auto& use = game.screen<FrmUse>();
  skilllevel(s, Skill::Berserk) = 1;
  use.form_load();
  activate(use);
  alt(&use, 'b');
  EXPECT_TRUE(use.Optberserk->hasFocus());
  EXPECT_TRUE(use.Optberserk->isChecked());
}

TEST_F(Accessible, TheWindowThatComesUpTakesTheKeyboard) {
  auto& town = intown();
  activate(town);
  auto& smith = game.screen<frmBlacksmith>();
  auto& panel = game.screen<frmStatus>();
  auto& pack = game.screen<frmInventory>();
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  const struct {
    const char* what;
    std::function<void()> act;
    std::function<QWidget*()> keyboard;
  } steps[] = {
      {"a shop", [&] { click(town.CmdBlack); }, [&] { return &smith; }},
      {"back in the town", [&] { click(smith.CmdLeaveShop); }, [&] { return &town; }},
      {"the backpack", [&] { QTest::keyClick(&town, Qt::Key_B, Qt::ControlModifier); },
       [&] { return &pack; }},
      {"the backpack closed: the town again", [&] { click(pack.Cmdclose); }, [&] { return &town; }},
      {"the story", [&] { game.screen<frmStory>().startstory(Story::Opening); },
       [&] { return &game.screen<frmStory>(); }},
      {"the story closed", [&] { click(game.screen<frmStory>().Exitstory); }, [&] { return &town; }},
      {"the fields", [&] { click(town.CmdLeave); }, [&] { return &game.screen<frmMain>(); }},
      {"a fight", [&] { startbattle(game); }, [&] { return &game.screen<FrmBattle>(); }},
      {"the Use screen", [&] { click(game.screen<FrmBattle>().CmdUse); },
       [&] { return &game.screen<FrmUse>(); }},
      {"its Cancel: the fight again", [&] { click(game.screen<FrmUse>().Cmdcancel); },
       [&] { return &game.screen<FrmBattle>(); }},
      {"death",
       [&] {
         s.hp = 0;
         refreshstatus(game);
       },
       [&] { return &game.screen<frmDeath>(); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    QWidget* expected = step.keyboard();
    for (int waited = 0; waited < 2000 && QApplication::activeWindow() != expected; waited += 10)
      QTest::qWait(10);
    EXPECT_EQ(QApplication::activeWindow(), expected);
    EXPECT_NE(QApplication::activeWindow(), &panel);
  }
  // The panel stands beside the window the player is in: a window manager never
  // gives it the keyboard, not even for the moment between two windows of the game
  // (which this platform, having no window manager, cannot show).
  EXPECT_TRUE(panel.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_FALSE(town.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

TEST_F(Accessible, WhatIsSaidWaitsForTheWindowComingUpAndIsSaidOnce) {
  auto& town = intown();
  activate(town);
  auto& smith = game.screen<frmBlacksmith>();

  // Said while the next window comes up: heard there once it has the keyboard, and
  // worked out only then.
  int state = 1;
  smith.show();  // the town is still up, and has the keyboard until the shop has it
  game.speech.say(QStringLiteral("first"));
  game.speech.say(QStringLiteral("first"));  // twice over at once: once
  game.speech.say([&] { return QStringLiteral("state %1").arg(state); });
  game.speech.say(QString());  // nothing
  state = 2;
  EXPECT_EQ(said(), (QStringList{"first", "state 2"}));
  EXPECT_EQ(saidIn(), &smith);
  EXPECT_EQ(QApplication::activeWindow(), &smith);
  town.hide();

  // A window shown again does not say again what it said before.
  game.speech.say(QStringLiteral("in the shop"));
  EXPECT_EQ(said(), QStringList{"in the shop"});
  smith.hide();
  smith.show();
  EXPECT_EQ(said(), QStringList{});
}

}  // namespace
}  // namespace ef::test

namespace ef::test {
namespace {

// The saved game that tools/orca/victory.keys plays to the dragon: it must load, and
// hold what the script counts on.
TEST_F(Accessible, TheKeyScriptsChampionLoads) {
  auto& entrance = start();
  dialogs.answerFile(QStringLiteral(EMBERFALL_TESTS_DIR "/../tools/orca/champion.efs"));
  click(entrance.CmdLoad);
  EXPECT_TRUE(game.screen<frmTown>().isVisible());
  EXPECT_EQ(s.heroname, "Brannoc");
  EXPECT_EQ(s.backpack[0], "Key");  // the mines open
  EXPECT_EQ(s.weapon, "Long Sword");
  EXPECT_EQ(s.skillpoints, 2);  // for the guild
  EXPECT_GE(s.gold, 250);       // for a Claymore
  EXPECT_LT(s.hp, s.maxhp);     // for a heal
}

}  // namespace
}  // namespace ef::test

namespace ef::test {
namespace {

// The game's own message box, not the scripted one: what a handler said before it
// opened waits until the player has closed it, however long it stays up, and is then
// said in the window the keyboard goes back to.
TEST_F(Accessible, WhatIsSaidWaitsForARealMessageBoxToClose) {
  auto& town = intown();
  activate(town);
  QtDialogs real;  // not the fixture's scripted ones
  Dialogs& shown = real;
  QWidget* modal = nullptr;
  bool wasbox = false;
  QStringList heardWhileOpen;
  // From inside the box's own event loop: once it is up, keeps it up longer than
  // speech waits for a window coming up, then closes it as a player would.
  QElapsedTimer open;
  QTimer player;
  QObject::connect(&player, &QTimer::timeout, [&] {
    if (!modal && (modal = QApplication::activeModalWidget())) open.start();
    if (!modal || open.elapsed() < 1800) return;
    player.stop();
    wasbox = qobject_cast<QMessageBox*>(modal) != nullptr;
    for (const Heard& h : events) {
      if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) heardWhileOpen << h.name;
    }
    QTest::keyClick(modal, Qt::Key_Return);
    // The keyboard back to the town, as a window manager gives it back; this platform
    // has none.
    town.activateWindow();
    QApplication::setActiveWindow(&town);
  });
  player.start(10);
  game.speech.say(QStringLiteral("Bought Dagger; you have 85 gold"));
  EXPECT_EQ(shown.message(QStringLiteral("Thanks for your business")), Answer::Ok);
  EXPECT_TRUE(wasbox);
  EXPECT_EQ(heardWhileOpen, QStringList{});
  EXPECT_EQ(said(), QStringList{"Bought Dagger; you have 85 gold"});
  EXPECT_EQ(saidIn(), &town);
}

TEST_F(Accessible, AMenuBarLeftWithTheKeyboardDoesNotKeepIt) {
  auto& town = intown();
  activate(town);
  town.menubar->setFocus();  // as a menu closed with Esc leaves it
  town.CmdBlack->click();    // as its letter does, which leaves the focus where it is
  auto& smith = game.screen<frmBlacksmith>();
  click(smith.CmdLeaveShop);
  for (int waited = 0; waited < 2000 && QApplication::activeWindow() != &town; waited += 10) QTest::qWait(10);
  EXPECT_NE(town.focusWidget(), town.menubar);
  EXPECT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget()), town.CmdBlack);
}

}  // namespace
}  // namespace ef::test

namespace ef::test {
namespace {

// A controller's press is heard as its key is: Y reads the panel out as Ctrl+H does,
// and a fight's first B is heard as the keyboard on Run!.
TEST_F(Accessible, APadIsHeardAsItsKeys) {
  Controller controller;
  ASSERT_TRUE(controller.start());
  VirtualPad pad(controller);
  auto& town = intown();
  activate(town);
  said();
  pad.press(SDL_CONTROLLER_BUTTON_Y);
  const QStringList read = said();
  QTest::keyClick(&town, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(read, said());
  EXPECT_EQ(read, QStringList{"Brom's Status: HP 20/20, EP 10/10, Attack 6, Defense 5, Exp 0, 100 still "
                              "needed, Level 0, Gold 10"});

  s.location = Location::Fields;
  rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  startbattle(game);
  auto& battle = game.screen<FrmBattle>();
  activate(battle);
  said();
  events.clear();
  pad.press(SDL_CONTROLLER_BUTTON_B);
  const auto run = std::find_if(events.begin(), events.end(), [&](const Heard& h) {
    return h.type == QAccessible::Focus && h.object == battle.CmdRun;
  });
  ASSERT_NE(run, events.end());
  EXPECT_EQ(run->name, "Run!");
  EXPECT_TRUE(battle.isVisible());
}

// A menu item that opens a window (About) leaves the bar with the keyboard; back in
// the town, a screen reader would hear only its caption.
TEST_F(Accessible, AfterTheAboutBoxAButtonOfTheTownHasTheKeyboard) {
  auto& town = intown();
  activate(town);
  town.menubar->setFocus();
  town.mnuAbout->trigger();
  auto& about = game.screen<frmAbout>();
  for (int waited = 0; waited < 2000 && QApplication::activeWindow() != &about; waited += 10)
    QTest::qWait(10);
  click(about.cmdOK);
  for (int waited = 0; waited < 2000 && QApplication::activeWindow() != &town; waited += 10) QTest::qWait(10);
  EXPECT_NE(town.focusWidget(), town.menubar);
  EXPECT_NE(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);
}

}  // namespace
}  // namespace ef::test
