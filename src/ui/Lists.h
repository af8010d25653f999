// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lists the player chooses from or steps back through, as the keyboard and a
// screen reader meet them.

#include <QString>

class QListWidget;

namespace ef {

class Speech;

// A list of things the player chooses (wares, the backpack's slots). Nothing chooses a
// row but the player: a window coming up with the list focused chooses none, and the
// row the keyboard is on is told, then that it is not chosen. Tabbing in or the
// list's letter chooses the row the keyboard was last on (the first on a first
// visit) and tells it. Space chooses the row and says so; an arrow or Home at an end
// tells the row again.
void chooseOnEntry(QListWidget* list, Speech& speech);
// After a refill: the keyboard stays on `row` (or the last), chosen or not as the
// refill left it, and is told there if the list has the keyboard.
void keepRow(QListWidget* list, int row);
// Tells a screen reader that the keyboard is on `row`, as an arrow key tells it.
void tellRow(QListWidget* list, int row);
// What a button that acts on a chosen row says when none is.
QString nothingChosen();
// Tabbing into the list starts at its newest line, to step back from there.
void startAtNewest(QListWidget* list);

}  // namespace ef
