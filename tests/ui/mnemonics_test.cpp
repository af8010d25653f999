// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Alt and a letter reach one control of a window, in every language the game speaks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeySequence>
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

// The captions of a window that share an Alt key, as "Alt+S: &Schmied, &Spenden",
// and the keys it gives a control without a caption, as "(hidden)"; only what the
// window shows at once counts.
QStringList clashes(QWidget& window) {
  QMap<QString, QStringList> byKey;
  const auto add = [&](const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty()) byKey[key.toString()] << caption;
  };
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (b->isVisibleTo(&window)) add(b->text());
  }
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    for (const QAction* a : bar->actions()) {
      if (a->isVisible()) add(a->text());
    }
  }
  // The keys a window adds without a caption to show them (the healer's Alt+H).
  for (const QShortcut* hidden : window.findChildren<QShortcut*>()) {
    if (hidden->key()[0].keyboardModifiers() == Qt::AltModifier)
      byKey[hidden->key().toString()] << QStringLiteral("(hidden)");
  }
  QStringList out;
  for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
    if (it.value().size() > 1) out << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
  }
  return out;
}

TEST(Mnemonics, UniqueInEachWindowInEveryLanguage) {
  for (const char* code : {"en", "de", "fr", "pl", "ru"}) {
    SCOPED_TRACE(code);
    const Language language(QStringList{QString::fromLatin1(code)});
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
        {&game.screen<frmInventory>(), "backpack"},
        {&game.screen<FrmBattle>(), "fight"},
        {&game.screen<FrmUse>(), "use"},
        {&game.screen<frmMain>(), "fields"},
    };
    for (const auto& [window, name] : windows) EXPECT_EQ(clashes(*window), QStringList()) << name;
    smith.entersellmode();
    EXPECT_EQ(clashes(smith), QStringList()) << "blacksmith selling";
  }
}

}  // namespace
}  // namespace ef::test
