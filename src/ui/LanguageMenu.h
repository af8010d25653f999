// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Language menu of the windows with a menu bar: "System language", then every
// language the game speaks by its own name ("Deutsch", "Русский"), a mark on the
// one chosen. The choice is kept in the settings and applies at the next start: a
// window takes its texts when it is built and keeps what it already shows (a
// fight's lines, a story page), so a switch while the game runs would mix two
// languages in one window. A box says so, in the language chosen.

class QAction;
class QMenu;
class QMenuBar;

namespace ef {

class Dialogs;

// Adds the menu to `bar`, before `before` (a menu's action) or at the end.
QMenu* addlanguagemenu(Dialogs& dialogs, QMenuBar* bar, QAction* before = nullptr);

}  // namespace ef
