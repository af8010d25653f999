#pragma once
// A hero standing in the town, with the status panel up and the backpack drawn.

#include <QAbstractButton>
#include <QListWidget>
#include <QStringList>
#include <QTest>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "support/GameFixture.h"
#include "town/frmTown.h"

namespace ef::test {

class InTown : public GameTest {
 protected:
  InTown() {
    start();
    giveHero();  // 20 hp, 10 gold, a Rusty Knife and a Leather Breastplate
    refreshstatus(game);
    backpack().listrefresh();
    panel().show();
    town().show();
  }
  frmTown& town() { return game.screen<frmTown>(); }
  frmStatus& panel() { return game.screen<frmStatus>(); }
  frmInventory& backpack() { return game.screen<frmInventory>(); }

  static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  static void choose(QListWidget* list, int row) {
    ASSERT_LT(row, list->count());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  static QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  static bool nothingchosen(const QListWidget* list) { return list->selectedItems().isEmpty(); }
};

}  // namespace ef::test
