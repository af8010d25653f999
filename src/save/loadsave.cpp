// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/loadsave.h"

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "core/Game.h"
#include "core/status.h"
#include "save/savefile.h"
#include "story/frmDeath.h"
#include "story/frmEntrance.h"
#include "town/frmTown.h"
#include "ui/Names.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "world/frmMain.h"

namespace ef {

namespace {

// What loading and saving say, with the File menu's own words below.
constexpr const char* kFileMenu = "ef::FileMenu";
constexpr const char* kSavedGames = QT_TRANSLATE_NOOP("ef::FileMenu", "Emberfall Files (*.efs)");
constexpr const char* kAllFiles = QT_TRANSLATE_NOOP("ef::FileMenu", "All Files (*.*)");
constexpr const char* kUnreadableSave = QT_TRANSLATE_NOOP(
    "ef::FileMenu", "Unable to load file. May be an old file, be corrupted,or not a proper save file.");
constexpr const char* kSaveFailed = QT_TRANSLATE_NOOP("ef::FileMenu", "Unable to save the game to %1: %2");
constexpr const char* kSaveFailedTitle = QT_TRANSLATE_NOOP("ef::FileMenu", "Save failed");
// After a save, with the file's name.
constexpr const char* kSaved = QT_TRANSLATE_NOOP("ef::FileMenu", "Game saved as %1");
constexpr const char* kNotWritable = QT_TRANSLATE_NOOP("ef::FileMenu", "Existing file is not writable");

QString said(const char* text) { return QCoreApplication::translate(kFileMenu, text); }

// The file dialogs' types: the names in the player's language, the patterns as they are.
QString savefilter() {
  return said(kSavedGames) + QStringLiteral("|*.efs|") + said(kAllFiles) + QStringLiteral("|*.*");
}

// A saved game is a few hundred bytes and the reader wants only its first lines;
// this much is plenty for any file a player could mean.
constexpr qint64 kMostRead = qint64(64) << 20;

// The whole of a regular file, or nothing when it cannot be read. A pipe would hold
// the game until something wrote into it and a device may never end, so neither
// is opened.
std::optional<QByteArray> readfile(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.read(std::min(file.size(), kMostRead));
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

// Past a file-size limit the system would end the program in the middle of a
// write; with the signal ignored the write fails and the player is told.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() : old_(std::signal(SIGXFSZ, SIG_IGN)) {}
  ~FileSizeSignalIgnored() {
    if (old_ != SIG_ERR) std::signal(SIGXFSZ, old_);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  void (*old_)(int);
};

bool writeall(QSaveFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const qint64 n = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return file.flush();
}

// Writes the file beside its old self and renames it over the old one only when
// every byte is written; returns the system's reason when it could not. Unbuffered,
// so that a write cut short (a full disk, a size limit) shows in its count: a
// buffered QSaveFile has been seen to commit a partial file after a failed flush.
std::optional<QString> writefile(const QString& path, std::string_view bytes) {
  // Checked here, as the save file would check it, because its own reason names the
  // path a second time in the message.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isWritable()) return said(kNotWritable);
  const FileSizeSignalIgnored guard;
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeall(file, bytes) && file.commit()) {
    return std::nullopt;
  }
  return file.errorString();  // the temporary file goes with `file`
}

}  // namespace

void loadgame(Game& game) {
  const auto path = game.dialogs.openFile(savefilter());
  if (!path || path->isEmpty()) return;
  const auto bytes = readfile(*path);
  if (!bytes) return;
  GameState& s = game.state;
  if (readsave(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), s) ==
      SaveFormat::Unrecognised) {
    game.dialogs.message(said(kUnreadableSave));
    return;
  }

  s.cavelevel = 0;
  game.screen<frmStatus>().setWindowTitle(shown(statuscaption(s.heroname)));
  game.hide<frmDeath>();
  game.hide<frmEntrance>();
  game.hide<frmMain>();
  // The field window would otherwise still show the mines' caption and doors of the
  // game before when the hero next leaves the town.
  if (auto* fields = game.existing<frmMain>()) {
    fields->resetdoors();
    fields->forgetway();  // this hero has seen nothing of the mines yet
  }
  auto& town = game.screen<frmTown>();
  town.show();
  game.screen<frmStatus>().show();
  game.screen<frmInventory>().listrefresh();
  refreshstatus(game);  // a dead hero goes to the death screen instead
  // Once the file dialog has gone the window manager gives the keyboard to no
  // window, nor to a town that was up all along (loaded from its own File menu) or
  // is shown again (from the map's): it comes up as a new window, which is given it.
  if (town.isVisible()) {
    letgoofmenubar(town);
    town.hide();
    if (QWindow* native = town.windowHandle()) native->destroy();
    town.show();
  }
}

void savegame(Game& game) {
  const auto path = game.dialogs.saveFile(savefilter());
  if (!path || path->isEmpty()) return;
  if (const auto reason = writefile(*path, writesave(game.state))) {
    game.dialogs.message(said(kSaveFailed).arg(QDir::toNativeSeparators(*path), *reason),
                         said(kSaveFailedTitle));
    return;
  }
  refreshstatus(game);
  game.speech.say(said(kSaved).arg(QFileInfo(*path).fileName()));
}

FileMenu addfilemenu(Game& game, QWidget& screen, QMenuBar* bar, const FileMenuNames& names,
                     std::function<void()> exit) {
  FileMenu m;
  m.menu = bar->addMenu(QCoreApplication::translate("ef::FileMenu", "&File"));
  m.menu->setObjectName(QString::fromLatin1(names.menu));
  const auto add = [&](const char* text, const char* name, auto&& handler) {
    QAction* a = m.menu->addAction(QCoreApplication::translate("ef::FileMenu", text), &screen,
                                   std::forward<decltype(handler)>(handler));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  m.newgame = add(QT_TRANSLATE_NOOP("ef::FileMenu", "New Game"), names.newgame,
                  [&game, &screen] { asknewgame(game, screen); });
  m.newgame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  m.open = add(QT_TRANSLATE_NOOP("ef::FileMenu", "Open"), names.open, [&game] { loadgame(game); });
  if (names.save)
    m.save = add(QT_TRANSLATE_NOOP("ef::FileMenu", "Save"), names.save, [&game] { savegame(game); });
  if (!exit) exit = [&game] { game.dialogs.quit(0); };
  m.exit = add(QT_TRANSLATE_NOOP("ef::FileMenu", "Exit"), names.exit, std::move(exit));
  m.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  return m;
}

}  // namespace ef
