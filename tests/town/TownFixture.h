// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
  InTown() { heroInTown(); }  // 20 hp, 10 gold, a Rusty Knife and a Leather Breastplate
  frmTown& town() { return game.screen<frmTown>(); }
  frmStatus& panel() { return game.screen<frmStatus>(); }
  frmInventory& backpack() { return game.screen<frmInventory>(); }

  static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  static bool nothingchosen(const QListWidget* list) { return list->selectedItems().isEmpty(); }
};

}  // namespace ef::test
