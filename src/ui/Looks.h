// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the game's windows look beyond their layouts, in every language: room around
// captions, menu bars with room after their last title, buttons of one width, and
// list lines that wrap with a hanging indent.

#include <QList>

class QListWidget;
class QWidget;

namespace ef {

// The application's style, with half a line's height of room on each side of every
// button's caption (Qt's own dialogs included) and a line's height after the last
// title of a menu bar. Safe to call more than once; every screen calls it.
void installLooks();

// The room the style keeps on each side of a button's caption: half the height of a
// line of the game's text.
int captionRoom();

// Every widget at least as wide as the widest of them.
void sameWidth(const QList<QWidget*>& widgets);

// A line that wraps goes on indented under its first line, so that it reads as one
// entry of the list and not as two.
void setHangingIndent(QListWidget* list);

}  // namespace ef
