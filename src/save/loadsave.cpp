// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/loadsave.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/status.h"
#include "save/savefile.h"
#include "ui/Game.h"
#include "ui/Names.h"
#include "ui/Screen.h"
#include "ui/Window.h"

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
constexpr const char* kNotRegular = QT_TRANSLATE_NOOP("ef::FileMenu", "Existing file is not a regular file");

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

// The system's reason for the last failure, as the system words it.
QString systemreason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A save is written beside its file under this name and six letters or digits, then
// renamed over it. The name tells the game's own copies from any file of the player.
constexpr std::string_view kCopyMark = ".emberfall-save-";
constexpr std::size_t kCopyLetters = 6;
constexpr std::string_view kCopyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Far more than any saved game the game writes (the longest name is 96 KiB).
constexpr off_t kLargestCopy = off_t(1) << 20;

bool iscopyof(std::string_view entry, std::string_view file) {
  if (!entry.starts_with(file)) return false;
  entry.remove_prefix(file.size());
  if (!entry.starts_with(kCopyMark)) return false;
  entry.remove_prefix(kCopyMark.size());
  return entry.size() == kCopyLetters && entry.find_first_not_of(kCopyAlphabet) == std::string_view::npos;
}

// Whether a regular file holds a saved game; a link, a pipe or a large file does not.
// Opened before it is looked at, so that nothing put in its place meanwhile is read.
bool holdssave(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  std::string bytes;
  bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestCopy;
  if (read) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    read = got == bytes.size();
  }
  ::close(fd);
  const auto scratch = std::make_unique<GameState>();
  return read && readsave(bytes, *scratch) != SaveFormat::Unrecognised;
}

// A save that was cut off (the game killed, the machine off) before its rename leaves
// its copy behind; on a nearly full disk such copies would make every later save
// fail. Only the game's own copies of this very file, holding a saved game, go.
void removeleftovers(const QByteArray& folder, const QByteArray& file) {
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!iscopyof(entry->d_name, std::string_view(file.constData(), static_cast<std::size_t>(file.size()))))
      continue;
    const QByteArray path = folder + '/' + entry->d_name;
    if (holdssave(path)) ::unlink(path.constData());
  }
  ::closedir(dir);
}

bool writeall(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A new file beside `target`, open for writing, made as any new file is (0666 under
// the umask); -1 with errno set when it cannot be made.
int createcopy(const QByteArray& target, QByteArray& copy) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    copy = target + QByteArray(kCopyMark.data(), static_cast<qsizetype>(kCopyMark.size()));
    for (std::size_t i = 0; i < kCopyLetters; ++i)
      copy += kCopyAlphabet[QRandomGenerator::global()->bounded(static_cast<quint32>(kCopyAlphabet.size()))];
    const int fd = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes sure the folder's entry for the renamed file is on disk too; a folder that
// cannot be synced has lost nothing the rename did not already risk.
void syncfolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the file beside its old self and renames it over the old one only once every
// byte is on disk; returns the reason when it could not. Only a regular file is
// replaced (through a link, the file it names), keeping its permissions: a pipe, a
// device, a folder is refused, or saving onto /dev/null as root would replace it.
std::optional<QString> writefile(const QString& path, std::string_view bytes) {
  QByteArray target = QFile::encodeName(path);
  struct stat existing {};
  const bool exists = ::stat(target.constData(), &existing) == 0;
  if (exists) {
    if (!S_ISREG(existing.st_mode)) return said(kNotRegular);
    if (::access(target.constData(), W_OK) != 0) return said(kNotWritable);
    if (char* real = ::realpath(target.constData(), nullptr)) {
      target = real;
      std::free(real);
    }
  } else if (errno == ENOENT) {
    struct stat link {};
    if (::lstat(target.constData(), &link) == 0) return said(kNotRegular);  // a link to nothing
  }
  const QFileInfo where(QFile::decodeName(target));
  const QByteArray folder = QFile::encodeName(where.absolutePath());
  removeleftovers(folder, QFile::encodeName(where.fileName()));

  const FileSizeSignalIgnored guard;
  QByteArray copy;
  const int fd = createcopy(target, copy);
  if (fd < 0) return systemreason(errno);
  int reason = 0;
  if (exists) {
    // Root may give the file back to its owner; anyone else owns what he writes.
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())
      (void)!::fchown(fd, existing.st_uid, existing.st_gid);
    if (::fchmod(fd, existing.st_mode & 07777) != 0) reason = errno;
  }
  if (!reason && !writeall(fd, bytes)) reason = errno;
  if (!reason && ::fsync(fd) != 0) reason = errno;
  if (::close(fd) != 0 && !reason) reason = errno;
  if (!reason && ::rename(copy.constData(), target.constData()) != 0) reason = errno;
  if (!reason) {
    syncfolder(folder);
    return std::nullopt;
  }
  ::unlink(copy.constData());
  return systemreason(reason);
}

}  // namespace

void loadgame(Game& game) {
  const auto path = game.dialogs.openFile(savefilter());
  if (!path || path->isEmpty()) return;
  const auto bytes = readfile(*path);
  if (!bytes) return;
  // A copy: the engine's own lasts only until its next operation, and the screens
  // below are shown before its refresh is.
  const play::Outcome out =
      game.engine.load(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
  if (out.refused()) {
    game.dialogs.message(said(kUnreadableSave));
    return;
  }

  game.nav.screen(View::Status).setWindowTitle(shown(statuscaption(game.state.heroname)));
  game.nav.hide(View::Death);
  game.nav.hide(View::Entrance);
  game.nav.hide(View::Fields);
  // The map forgets the last game's doors and mines.
  game.changed.notify(change::Loaded{});
  QWidget& town = game.nav.screen(View::Town);
  town.show();
  game.nav.show(View::Status);
  refreshbackpack(game);
  showrefresh(game, out);  // a dead hero goes to the death screen instead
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
  std::optional<QString> reason;
  const play::Outcome& out = game.engine.save([&](std::string_view bytes) {
    reason = writefile(*path, bytes);
    return !reason;
  });
  if (reason) {
    game.dialogs.message(said(kSaveFailed).arg(QDir::toNativeSeparators(*path), *reason),
                         said(kSaveFailedTitle));
    return;
  }
  showrefresh(game, out);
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
  m.newgame = add(QT_TRANSLATE_NOOP("ef::FileMenu", "&New Game"), names.newgame,
                  [&game, &screen] { asknewgame(game, screen); });
  m.newgame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  m.open = add(QT_TRANSLATE_NOOP("ef::FileMenu", "&Open"), names.open, [&game] { loadgame(game); });
  if (names.save)
    m.save = add(QT_TRANSLATE_NOOP("ef::FileMenu", "&Save"), names.save, [&game] { savegame(game); });
  if (!exit) exit = [&game] { game.dialogs.quit(0); };
  m.exit = add(QT_TRANSLATE_NOOP("ef::FileMenu", "E&xit"), names.exit, std::move(exit));
  m.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  return m;
}

}  // namespace ef
