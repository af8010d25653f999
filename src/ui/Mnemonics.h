// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The letters Alt presses: the underlined letter of a caption, and the keys the game
// adds where a caption carries none.

#include <QChar>
#include <QString>

class QAbstractButton;
class QWidget;

namespace ef {

// Alt+`letter` in `window` does what a mnemonic does: the target is focused and, if
// `press` and it is a button, pressed (as for a button's own underlined letter; a
// label's letter only focuses its buddy). For a caption that must not carry an
// underline ("Heal($5)") or a label whose text is compared elsewhere.
void addMnemonic(QWidget* window, QChar letter, QWidget* target, bool press = true);
// An option button's letter chooses it at once, as it takes the focus, so that a
// screen reader reads it chosen (Qt's own letter chooses it a moment later, unheard).
void chooseOnMnemonic(QAbstractButton* option);
// The letter Alt presses for a caption, or a null QChar.
QChar mnemonicOf(const QString& caption);

}  // namespace ef
