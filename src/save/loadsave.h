#pragma once
// Saving and loading a game from the menus: the file dialogs, the file on disk, and
// the town the player lands in after a load.

#include <QString>

namespace ef {

class Game;

inline const QString kSaveFilter = QStringLiteral("Emberfall Files (*.efs)|*.efs|All Files (*.*)|*.*");
inline const QString kUnreadableSave =
    QStringLiteral("Unable to load file. May be an old file, be corrupted,or not a proper save file.");
inline const QString kSaveFailedTitle = QStringLiteral("Save failed");

// Asks for a file and loads it. A cancelled dialog, or a path that is not a regular
// file that can be read, changes nothing.
void loadgame(Game& game);

// Asks for a file name and writes the hero to it, replacing any file of that name
// only once every byte is on disk; a failure leaves the old file as it was and is
// reported.
void savegame(Game& game);

}  // namespace ef
