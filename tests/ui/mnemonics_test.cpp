// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Alt and a letter reach one control of a window, in every language the game speaks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QShortcut>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "story/frmAbout.h"
#include "story/frmDeath.h"
#include "story/frmEntrance.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
#include "testing/ScriptedDialogs.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"
#include "ui/Language.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// The captions of a window that share an Alt key, as "Alt+S: &Schmied, &Spenden";
// only what the window shows at once counts, and the keys it has without an
// underline ("Alt+H: (hidden)").
QStringList clashes(QWidget& window) {
  QMap<QString, QStringList> byKey;
  const auto add = [&](const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty()) byKey[key.toString()] << caption;
  };
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (b->isVisibleTo(&window)) add(b->text());
  }
  for (const QLabel* l : window.findChildren<QLabel*>()) {
    if (l->buddy() && l->isVisibleTo(&window)) add(l->text());
  }
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    for (const QAction* a : bar->actions()) {
      if (a->isVisible()) add(a->text());
    }
  }
  for (const QShortcut* s : window.findChildren<QShortcut*>()) {
    const QKeySequence key = s->key();
    if (s->isEnabled() && key.count() == 1 && key[0].keyboardModifiers() == Qt::AltModifier)
      byKey[key.toString()] << QStringLiteral("(hidden)");
  }
  QStringList out;
  for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
    if (it.value().size() > 1) out << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
  }
  return out;
}

TEST(Mnemonics, UniqueInEachWindowInEveryLanguage) {
  for (const QString& spoken : Language::available()) {
    SCOPED_TRACE(spoken.toStdString());
    const Language language(QStringList{spoken});
    ScriptedDialogs dialogs;
    TestRandom rng;
    Game game(dialogs, rng);
    game.screen<frmEntrance>();  // the catalogue the shops list
    auto& smith = game.screen<frmBlacksmith>();
    const std::pair<QWidget*, const char*> windows[] = {
        {&game.screen<frmEntrance>(), "entrance"},
        {&game.screen<frmCreation>(), "creation"},
        {&game.screen<frmStory>(), "story"},
        {&game.screen<frmTown>(), "town"},
        {&smith, "blacksmith buying"},
        {&game.screen<frmhealer>(), "healer"},
        {&game.screen<frmGuild>(), "guild"},
        {&game.screen<frmDeath>(), "death"},
        {&game.screen<frmAbout>(), "about"},
        {&game.screen<frmMain>(), "map"},
        {&game.screen<FrmBattle>(), "fight"},
        {&game.screen<FrmUse>(), "use"},
        {&game.screen<frmInventory>(), "backpack"},
    };
    for (const auto& [window, name] : windows) EXPECT_EQ(clashes(*window), QStringList()) << name;
    smith.entersellmode();
    EXPECT_EQ(clashes(smith), QStringList()) << "blacksmith selling";
    // The backpack's one button reads Wield, Wear or Use by the row chosen, beside
    // the body parts' keys.
    auto& backpack = game.screen<frmInventory>();
    game.state.backpack[0] = "Dagger";
    game.state.backpack[1] = "Helmet";
    game.state.backpack[2] = "Light healing potion";
    backpack.listrefresh();
    for (int row = 0; row < 3; ++row) {
      choose(backpack.List1, row);
      EXPECT_EQ(clashes(backpack), QStringList()) << "backpack, " << backpack.CmdWW->text().toStdString();
    }
  }
}

}  // namespace
}  // namespace ef::test
