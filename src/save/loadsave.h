// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Saving and loading a game from the menus: the File menu itself, the file dialogs,
// the file on disk, and the town the player lands in after a load.

#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ef {

class Game;

// What the parts of a File menu are named on their screen; a menu without a save
// name has no Save.
struct FileMenuNames {
  const char* menu;
  const char* newgame;
  const char* open;
  const char* save;
  const char* exit;
};
struct FileMenu {
  QMenu* menu = nullptr;
  QAction* newgame = nullptr;
  QAction* open = nullptr;
  QAction* save = nullptr;
  QAction* exit = nullptr;
};

// The File menu of the town, the map window and the death screen: New Game
// (Ctrl+N) asks and leaves `screen` for the creation of a hero, Open loads a game,
// Save saves it, and Exit (Ctrl+X) runs `exit`, or without one ends the program.
FileMenu addfilemenu(Game& game, QWidget& screen, QMenuBar* bar, const FileMenuNames& names,
                     std::function<void()> exit = {});

// New Game from a menu: asks first; on Yes hides `leaving` and every play screen and
// opens character creation.
void asknewgame(Game& game, QWidget& leaving);

// Asks for a file and loads it. A cancelled dialog, or a path that is not a regular
// file that can be read, changes nothing.
void loadgame(Game& game);

// Asks for a file name and writes the hero to it, replacing a regular file of that
// name (its permissions kept) only once every byte is on disk; anything else there (a
// pipe, a device, a folder) is refused. A failure leaves the old file as it was and
// is reported.
void savegame(Game& game);

}  // namespace ef
