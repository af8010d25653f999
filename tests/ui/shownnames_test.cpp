// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a trade or a drop says names the item as the player's language shows it inside
// a sentence, never by its English key.

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>

#include "character/frmInventory.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "support/InLanguage.h"
#include "support/draws.h"
#include "town/frmBlacksmith.h"
#include "town/frmhealer.h"

namespace ef::test {
namespace {

// Plays trades, a throw and a drop through the game's real windows in a chosen language and checks
// the sentence that is announced. The fixture puts the hero in town with 100 gold; its action
// methods pick an item and click the button, and heard() then gathers what was said. The test
// builds one fixture per case, so language, purse and backpack start afresh each time.
class Spoken : public GameTestIn {
 public:
  explicit Spoken(const QString& code) : GameTestIn(code) {
    heroInTown();
    s.gold = 100;
  }
  // Defined only so that the class can be created as a plain object inside a test; gtest leaves
  // this method pure virtual.
  void TestBody() override {}

  // Everything the windows announce once speech has caught up.
  QStringList heard() {
    // Polls in steps of 10 ms and gives up after about three seconds, so speech that never falls
    // idle cannot hang the test.
    for (int waited = 0; waited < 3000 && !game.speech.idle(); waited += 10) QTest::qWait(10);
    QApplication::processEvents();
    QStringList out;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // An announcement is a notification whose name is its text.
      for (QWidget* w : window->findChildren<QWidget*>()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (w->isVisible() && i && i->role() == QAccessible::Notification) out << i->text(QAccessible::Name);
      }
    }
    // A battle tells its events in its move list, so those rows count as said too.
    if (auto* battle = game.existing<FrmBattle>()) out << rows(battle->lmovelist);
    return out;
  }
  void buyAtSmith(const char* shown) {
    auto& smith = game.screen<frmBlacksmith>();
    smith.show();
    choose(smith.itemlistbox, QString::fromUtf8(shown));
    QTest::mouseClick(smith.CmdPay, Qt::LeftButton);
  }
  void sellAtSmith(const char* shown) {
    auto& smith = game.screen<frmBlacksmith>();
    smith.show();
    // Must come before the choice and the click, because CmdPay serves both buying and selling.
    smith.entersellmode();
    choose(smith.itemlistbox, QString::fromUtf8(shown));
    QTest::mouseClick(smith.CmdPay, Qt::LeftButton);
  }
  void buyAtHealer(const char* shown) {
    auto& healer = game.screen<frmhealer>();
    healer.show();
    choose(healer.Items, QString::fromUtf8(shown));
    QTest::mouseClick(healer.buyitem, Qt::LeftButton);
  }
  void toss(const char* item) {
    s.backpack[2] = item;
    s.location = Location::Fields;
    // The first draw picks the Spider, so the battle does not depend on chance.
    rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
    startbattle(game);
    QTest::mouseClick(game.screen<FrmBattle>().CmdUse, Qt::LeftButton);
    auto& use = game.screen<FrmUse>();
    // The item lies in backpack slot 2 but is picked as row 0, so it has to be the first row the
    // Use screen lists.
    choose(use.List1, 0);
    QTest::mouseClick(use.useitem, Qt::LeftButton);
  }
  void drop(int row) {
    auto& pack = game.screen<frmInventory>();
    pack.show();
    choose(pack.List1, row);
    QTest::mouseClick(pack.CmdDrop, Qt::LeftButton);
  }
};

TEST(ShownNames, TradesAndDropsSayTheItemAsTheSentenceShowsIt) {
  // The names passed in are those the lists show; the sentence may need another form. German
  // "Kleiner Schild" becomes "Kleinen Schild" as the object, and French "Dague" loses its capital.
  // The sums start from 100 gold: a shield at 20 leaves 80, and a knife sold for 2 makes 102.
  const struct {
    const char* language;
    std::function<void(Spoken&)> act;
    const char* said;
  } cases[] = {
      {"de", [](Spoken& t) { t.buyAtSmith("Kleiner Schild"); }, "Kleinen Schild gekauft; du hast 80 Gold"},
      {"fr", [](Spoken& t) { t.buyAtSmith("Dague"); },
       "Achat\u00a0: dague\u00a0; il vous reste 85 pi\u00e8ces d\u2019or"},
      {"fr", [](Spoken& t) { t.sellAtSmith("Couteau rouill\u00e9"); },
       "Vente\u00a0: couteau rouill\u00e9\u00a0; vous avez 102 pi\u00e8ces d\u2019or"},
      {"fr", [](Spoken& t) { t.buyAtHealer("Potion revigorante"); },
       "Achat\u00a0: potion revigorante\u00a0; il vous reste 90 pi\u00e8ces d\u2019or"},
      {"fr", [](Spoken& t) { t.drop(1); }, "Jet\u00e9\u00a0: plastron de cuir"},
      {"fr", [](Spoken& t) { t.toss("Poison bomb"); }, "Vous lancez une bombe empoisonn\u00e9e"},
      {"en", [](Spoken& t) { t.buyAtSmith("Small Shield"); }, "Bought Small Shield; you have 80 gold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    Spoken tour(QString::fromLatin1(c.language));
    // Lets anything still being announced finish before the action; the result is dropped.
    tour.heard();
    c.act(tour);
    const QStringList heard = tour.heard();
    // One whole entry must equal the sentence; a part of a longer one does not count.
    EXPECT_TRUE(heard.contains(QString::fromUtf8(c.said))) << heard.join(QStringLiteral(" | ")).toStdString();
  }
}

}  // namespace
}  // namespace ef::test
