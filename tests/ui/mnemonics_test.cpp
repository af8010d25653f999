// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Alt and a letter reach one control of a window, in every language the game speaks,
// and every control that has a letter in English has one in each translation.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>
#include <map>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "story/frmAbout.h"
#include "story/frmDeath.h"
#include "story/frmEntrance.h"
#include "story/frmStory.h"
#include "support/InLanguage.h"
#include "support/draws.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"
#include "ui/Language.h"
#include "ui/Names.h"
#include "world/frmMain.h"
#include "world/steps.h"

namespace ef::test {
namespace {

QStringList languages() {
  QStringList out{QStringLiteral("en")};
  out << QStringLiteral(EMBERFALL_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
  return out;
}

QString letterOf(const QString& caption) { return QKeySequence::mnemonic(caption).toString(); }

// What Alt and each letter reach in a window at one moment, and what shares one.
struct Keys {
  QString where;
  std::map<QString, QString> letters;  // control -> "Alt+X"; "" for a control without one
  QStringList clashes;
};

Keys keysOf(QWidget& window, const QString& where) {
  Keys keys{where, {}, {}};
  QMap<QString, QStringList> byKey;
  const auto add = [&](const QString& control, const QString& key, const QString& caption) {
    keys.letters[control] = key;
    if (!key.isEmpty()) byKey[key] << caption;
  };
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (b->isVisibleTo(&window)) add(b->objectName(), letterOf(b->text()), b->text());
  }
  for (const QLabel* l : window.findChildren<QLabel*>()) {
    if (l->buddy() && l->isVisibleTo(&window)) add(l->objectName(), letterOf(l->text()), l->text());
  }
  // Letters without an underline ("Heal($5)" has none).
  for (const QShortcut* k : window.findChildren<QShortcut*>()) {
    const QKeyCombination first = k->key()[0];
    if (k->isEnabled() && first.keyboardModifiers() == Qt::AltModifier) {
      add(QStringLiteral("shortcut ") + k->objectName(), k->key().toString(), k->key().toString());
    }
  }
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    for (const QAction* title : bar->actions()) {
      if (!title->isVisible() || !title->menu()) continue;
      add(title->menu()->objectName(), letterOf(title->text()), title->text());
      // Inside an open menu only its own items answer to their letters.
      QMap<QString, QStringList> inMenu;
      for (const QAction* a : title->menu()->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QString key = letterOf(a->text());
        keys.letters[a->objectName()] = key;
        if (!key.isEmpty()) inMenu[key] << a->text();
      }
      for (auto it = inMenu.cbegin(); it != inMenu.cend(); ++it) {
        if (it.value().size() > 1)
          keys.clashes << title->text() + QStringLiteral(" menu ") + it.key() + QStringLiteral(": ") +
                              it.value().join(QStringLiteral(", "));
      }
    }
  }
  for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
    if (it.value().size() > 1)
      keys.clashes << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
  }
  return keys;
}

// A game in one language, taken through every window and the states that change its
// keys.
class Tour : public GameTestIn {
 public:
  explicit Tour(const QString& code) : GameTestIn(code) {}
  void TestBody() override {}

  std::vector<Keys> visit() {
    start();
    look(game.screen<frmEntrance>(), "entrance");
    look(game.screen<frmCreation>(), "character creation");
    look(game.screen<frmStory>(), "story");
    look(game.screen<frmAbout>(), "about");
    frmTown& town = heroInTown();
    look(town, "town");
    auto& smith = game.screen<frmBlacksmith>();
    look(smith, "blacksmith buying");
    smith.entersellmode();
    look(smith, "blacksmith selling");
    look(game.screen<frmhealer>(), "healer");
    look(game.screen<frmGuild>(), "guild");
    backpack();
    map();
    battle();
    auto& end = game.screen<frmDeath>();
    end.showdeath();
    look(end, "death");
    end.showwin();
    look(end, "victory");
    return std::move(seen_);
  }

 private:
  void look(QWidget& window, const char* where) {
    seen_.push_back(keysOf(window, QString::fromLatin1(where)));
  }

  // Nothing chosen, then an item of each action: Wear, Wield and Use.
  void backpack() {
    auto& b = game.screen<frmInventory>();
    s.backpack = {};
    s.backpack[0] = "Leather Coif";
    s.backpack[1] = "Dagger";
    s.backpack[2] = "Healing potion";
    b.listrefresh();
    look(b, "backpack");
    const std::pair<int, const char*> rows[] = {
        {0, "backpack, Wear"}, {1, "backpack, Wield"}, {2, "backpack, Use"}};
    for (const auto& [row, where] : rows) {
      choose(b.List1, row);
      look(b, where);
    }
  }

  // The doors the map can show at once: the town gate, the mines' entrance, and the
  // mines' two ways on every level.
  void map() {
    auto& m = game.screen<frmMain>();
    const auto doors = [&](QPushButton* first, Words firstCaption, QPushButton* second, Words secondCaption) {
      for (QPushButton* d : {m.CmdTown, m.CmdCaves, m.cmdExitC}) d->hide();
      for (const auto& [door, words] : {std::pair{first, firstCaption}, std::pair{second, secondCaption}}) {
        if (!door) continue;
        if (words != Words::None) door->setText(frmMain::doorcaption(words));
        door->show();
      }
    };
    doors(m.CmdTown, Words::None, nullptr, Words::None);
    look(m, "fields at the town");
    doors(m.CmdCaves, Words::EnterMines, nullptr, Words::None);
    look(m, "fields at the mines");
    doors(m.CmdCaves, Words::DownStairs, m.cmdExitC, Words::ExitMines);
    look(m, "mines, first level");
    doors(m.CmdCaves, Words::DownStairs, m.cmdExitC, Words::ClimbUp);
    look(m, "mines, lower levels");
  }

  // Before a fight, during one with the Use screen open, and after a kill.
  void battle() {
    auto& b = game.screen<FrmBattle>();
    look(b, "battle before a fight");
    s.location = Location::Fields;
    rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
    startbattle(game);
    look(b, "battle");
    QTest::mouseClick(b.CmdUse, Qt::LeftButton);
    look(game.screen<FrmUse>(), "use");
    game.screen<FrmUse>().hide();
    s.monsterhp = 1;
    s.monsterdefense = 0;
    s.berserkbonus = 50;
    rng.script({0.5f, 0.5f, 0.5f, 0.5f});
    QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
    EXPECT_LE(s.monsterhp, 0) << "the fight must be won to see its Leave";
    look(b, "battle won");
  }

  std::vector<Keys> seen_;
};

TEST(Mnemonics, EveryWindowInEveryLanguageGivesEachLetterToOneControl) {
  std::vector<Keys> english;
  for (const QString& language : languages()) {
    SCOPED_TRACE(language.toStdString());
    std::vector<Keys> seen = Tour(language).visit();
    ASSERT_FALSE(seen.empty());
    for (const Keys& k : seen) EXPECT_EQ(k.clashes, QStringList()) << k.where.toStdString();
    if (language == QLatin1String("en")) {
      english = seen;
      continue;
    }
    ASSERT_EQ(seen.size(), english.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      QStringList lost;
      for (const auto& [control, key] : english[i].letters) {
        const auto it = seen[i].letters.find(control);
        if (!key.isEmpty() && (it == seen[i].letters.end() || it->second.isEmpty())) lost << control;
      }
      EXPECT_EQ(lost, QStringList()) << "without a letter in " << seen[i].where.toStdString();
    }
  }
}

}  // namespace
}  // namespace ef::test
