// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The town, its shops and the File menu's dialogs in German: the texts with their
// numbers and names filled in, and the screens behaving as they do in English.

#include <QMenuBar>
#include <QTest>

#include "character/frmStatus.h"
#include "support/InLanguage.h"
#include "town/frmBlacksmith.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"

namespace ef::test {
namespace {

class TownInGerman : public GameTestIn {
 protected:
  TownInGerman() : GameTestIn(QStringLiteral("de")) { heroInTown(); }
  frmTown& town() { return game.screen<frmTown>(); }
  static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

TEST_F(TownInGerman, TheTownAndThePanelSpeakGerman) {
  frmTown& t = town();
  EXPECT_EQ(t.windowTitle(), "                 Stadt");
  EXPECT_EQ(t.CmdBlack->text(), "&Schmied");
  EXPECT_EQ(t.CmdLeave->text(), "Stadt &verlassen");
  EXPECT_EQ(t.mnudiff->title(), "Sch&wierigkeit");
  // Every menu title in view, none behind the bar's extension button.
  EXPECT_GE(t.menubar->width(), t.menubar->sizeHint().width());
  EXPECT_EQ(game.screen<frmStatus>().windowTitle(), "Status von Brom");
  EXPECT_EQ(game.screen<frmStatus>().Label1->text(), "LP");
}

TEST_F(TownInGerman, TheShopsTellTheirPricesAndMessagesInGerman) {
  s.hp = 5;  // 15 missing: a heal costs 6
  refreshstatus(game);
  click(town().Cmdhealer);
  auto& healer = game.screen<frmhealer>();
  EXPECT_EQ(healer.windowTitle(), "Beim Heiler");
  EXPECT_EQ(healer.CmdHeal->text(), "Heilen($6)");
  s.gold = 5;
  click(healer.CmdHeal);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Komm wieder, wenn du Geld für die Armen hast.");
  EXPECT_EQ(dialogs.calls[0].title, "Hilf den Bedürftigen");
  rng.script({0.2f, 2.5f / 6, 0.0f});  // a blessing, of attack, by 1
  click(healer.CmdDonate);
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(dialogs.calls[1].text, "Du fühlst dich stärker");
  EXPECT_EQ(dialogs.calls[1].title, "Angriff");
  click(healer.CmdLeaveChurch);

  // Selling and buying again: the mode follows the German captions.
  click(town().CmdBlack);
  auto& smith = game.screen<frmBlacksmith>();
  click(smith.OptSell);
  EXPECT_EQ(smith.windowTitle(), "Schmied - Verkaufen");
  EXPECT_EQ(smith.CmdPay->text(), "V&erkaufen");
  choose(smith.itemlistbox, 0);  // the Rusty Knife, for 2
  click(smith.CmdPay);
  EXPECT_EQ(s.gold, 2);
  EXPECT_EQ(s.backpack[0], "");
  click(smith.OptBuy);
  EXPECT_EQ(smith.CmdPay->text(), "&Bezahlen");
  choose(smith.itemlistbox, 1);  // a Dagger costs 15
  click(smith.CmdPay);
  ASSERT_EQ(dialogs.calls.size(), 3u);
  EXPECT_EQ(dialogs.calls[2].text, "Du bist zu arm. Komm wieder, wenn du mehr Gold hast.");
  EXPECT_EQ(dialogs.calls[2].title, "Kein Kredit!");
  EXPECT_EQ(s.gold, 2);
}

TEST_F(TownInGerman, TheFileDialogNamesItsTypesInGermanAndKeepsThePatterns) {
  dialogs.cancelFile();
  town().mnuOpen->trigger();
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].text, "Emberfall-Spielstände (*.efs)|*.efs|Alle Dateien (*.*)|*.*");
}

}  // namespace
}  // namespace ef::test
