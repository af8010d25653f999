// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/loadsave.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "save/savefile.h"
#include "story/frmDeath.h"
#include "support/GameFixture.h"
#include "support/savedfields.h"
#include "town/frmTown.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// Drives loading and saving through the real windows, with scripted answers in place of the file
// dialogs, and checks the game state, the windows shown and the files left on disk. A test brings
// up a screen, queues an answer, triggers a menu entry or button, and then reads the recorded
// calls: the file dialog comes first and a message, if there was one, second. The answer has to be
// queued before the trigger. Each test works in a temporary folder of its own, but the file-size
// limit and the umask belong to the whole process, so they are put back as soon as the save under
// test is over.
const QString kHeroName = QStringLiteral("Brom \"the Bold\", of Ashford");

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SavedGames : public GameTest {
 protected:
  SavedGames() { EXPECT_TRUE(dir.isValid()); }

  QString at(const QString& name) const { return dir.filePath(name); }
  // A copy of a fixture file in the test's own folder.
  QString fixture(const char* name) {
    QString path = at(QString::fromLatin1(name));
    // QFile::copy does not overwrite, so a fixture can be taken only once per test unless its copy
    // is removed first. The check is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(QFile::copy(QStringLiteral(EMBERFALL_TESTS_DIR "/save/") + QString::fromLatin1(name), path));
    return path;
  }
  // Replaces whatever the file held. A failed ASSERT leaves this helper only, and the calling test
  // goes on.
  void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QStringList entries() const {
    // Hidden and System bring in dot files, pipes, devices and links to nothing, so a stray file
    // of these kinds shows up in a comparison too.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  // The town with a hero, as a kept roll leaves it: the entrance gone.
  frmTown& intown() {
    frmTown& town = heroInTown();
    game.screen<frmEntrance>().hide();
    return town;
  }

  // Removes the folder and all it holds when the test ends.
  QTemporaryDir dir;
};

enum class From { Entrance, Town, Fields, DeathScreen };

class LoadFrom : public SavedGames, public ::testing::WithParamInterface<From> {
 protected:
  // Brings the player to the screen; returns its way to a saved game.
  std::function<void()> arrive(From from) {
    switch (from) {
      case From::Entrance:
        // The capture runs start() when the lambda is made, not when it is called, so the window
        // is already up on return; the town's case relies on the same.
        return [&e = start()] { QTest::mouseClick(e.CmdLoad, Qt::LeftButton); };
      case From::Town:
        return [&t = intown()] { t.mnuOpen->trigger(); };
      case From::Fields:
        QTest::mouseClick(intown().CmdLeave, Qt::LeftButton);
        return [&f = game.screen<frmMain>()] { f.mnuopen->trigger(); };
      case From::DeathScreen:
        intown();
        // The death comes from a refresh that finds negative hit points, not from opening the
        // window by hand.
        s.hp = -3;
        refreshstatus(game);
        return [&d = game.screen<frmDeath>()] { d.mnuOpen->trigger(); };
    }
    // Reached only with a value that is no enumerator; calling the empty function would throw.
    return {};
  }
};

TEST_P(LoadFrom, EndsInTheTownWithThePanelAndNothingElse) {
  const auto open = arrive(GetParam());
  // Read after arriving, since the way to the screen may itself move the hero.
  const Location location = s.location;
  // Planted to tell the two kinds of field apart: the load must reset the cave level from 3 to 0
  // but leave the difficulty at Easy.
  s.cavelevel = 3;
  s.difficulty = Difficulty::Easy;
  dialogs.answerFile(fixture("hero.efs"));
  open();

  // One call means the file dialog alone, with no message after it.
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, ScriptedDialogs::Kind::OpenFile);
  EXPECT_EQ(dialogs.calls[0].text, "Emberfall Files (*.efs)|*.efs|All Files (*.*)|*.*");
  // The name holds quotes and a comma, so it comes back whole only if reading does not take them
  // for the end of the field.
  EXPECT_EQ(QString::fromStdString(s.heroname), kHeroName);
  EXPECT_EQ(s.cavelevel, 0);
  EXPECT_EQ(s.location, location);  // until the hero leaves the town
  EXPECT_EQ(s.difficulty, Difficulty::Easy);

  EXPECT_TRUE(game.screen<frmTown>().isVisible());
  auto& panel = game.screen<frmStatus>();
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.windowTitle(), kHeroName + "'s Status");
  // 32767 is the most an int16 holds, so the largest amount must load without wrapping round.
  EXPECT_EQ(panel.Label10->text(), "32767");  // refreshed: the loaded gold
  EXPECT_FALSE(game.screen<frmEntrance>().isVisible());
  EXPECT_FALSE(game.screen<frmDeath>().isVisible());
  EXPECT_FALSE(game.screen<frmMain>().isVisible());
  // The third row; the comma belongs to the item's name and must not split it in two.
  EXPECT_EQ(game.screen<frmInventory>().List1->item(2)->text(), "Rope, 50 ft");
}

// The windows the player sees, by name.
QStringList shownwindows() {
  QStringList names;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) names << w->objectName();
  }
  // Qt promises no order for its top-level widgets, so the names are sorted to let two lists be
  // compared.
  names.sort();
  return names;
}

TEST_P(LoadFrom, AFileOfWhichNothingReadsIsRefusedAsNoSavedGame) {
  const auto open = arrive(GetParam());
  // The snapshots are taken after arriving and before the load, so any difference is the load's
  // doing.
  const auto saved = savedfields(s);
  const QStringList windows = shownwindows();
  const QString empty = at(QStringLiteral("empty.efs"));
  // The header is the one a good save carries, so the refusal has to come from the empty lines
  // after it and not from the version.
  write(empty, "\"EF2.0\"\r\n\r\n\r\n");
  dialogs.answerFile(empty);
  open();
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(dialogs.calls[1].text,
            "Unable to load file. May be an old file, be corrupted,or not a proper save file.");
  EXPECT_EQ(dialogs.calls[1].title, "Emberfall");
  EXPECT_EQ(savedfields(s), saved);
  EXPECT_EQ(shownwindows(), windows);
}

// Runs both LoadFrom tests from each of the four screens, eight runs in all.
INSTANTIATE_TEST_SUITE_P(Screens, LoadFrom,
                         ::testing::Values(From::Entrance, From::Town, From::Fields, From::DeathScreen));

// A suite of its own, so that its test can run from two screens only; the tests of LoadFrom are
// not repeated for it.
class LoadDeadFrom : public LoadFrom {};

TEST_P(LoadDeadFrom, ShowsTheDeathScreenAlone) {
  const auto open = arrive(GetParam());
  QList<QByteArray> lines = contents(fixture("hero.efs")).split('\n');
  // The fourth line holds the hit points. Splitting at the line feed leaves a carriage return on
  // the line, which is kept so that the file's line ends stay as they were. Zero already counts as
  // dead.
  lines[3] = lines[3].endsWith('\r') ? "0\r" : "0";  // hp
  const QString dead = at(QStringLiteral("dead.efs"));
  write(dead, lines.join('\n'));
  dialogs.answerFile(dead);
  open();
  QStringList shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) shown << w->objectName();
  }
  // Comparing the whole list proves that the death screen is up and also that no other window is.
  EXPECT_EQ(shown, QStringList{"frmDeath"});
  EXPECT_EQ(game.screen<frmDeath>().windowTitle(), "AHH......");
  EXPECT_EQ(s.location, Location::Death);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadDeadFrom, ::testing::Values(From::Entrance, From::Town));

TEST_F(SavedGames, LoadPutsTheFieldWindowBackToTheFields) {
  auto& town = intown();
  auto& fields = game.screen<frmMain>();
  // As the mines leave it: the caption, the stairs button, the way up.
  fields.setWindowTitle(QStringLiteral("Caves"));
  fields.CmdCaves->setText(QStringLiteral("Down Stairs"));
  fields.CmdCaves->show();
  fields.cmdExitC->show();
  fields.CmdTown->hide();
  fields.show();
  // The stairs of level 1 seen, by the hero of the game before.
  GameState below = s;
  below.location = Location::Caves;
  below.cavelevel = 1;
  below.heropos = {1, 4};
  // showlocation takes no state, so the cave game is swapped in for that one call and swapped out
  // again. Afterwards the copy again describes level 1 and can be used to ask what is known there.
  std::swap(s, below);
  fields.showlocation();
  std::swap(s, below);
  ASSERT_EQ(fields.wayfinding().known(below).size(), 2U);
  dialogs.answerFile(fixture("hero.efs"));
  town.mnuOpen->trigger();
  // The same question gave 2 before the load; the drop to 1 shows that the earlier hero's
  // discoveries were forgotten.
  EXPECT_EQ(fields.wayfinding().known(below).size(), 1U);  // this hero knows only the way up
  EXPECT_FALSE(fields.isVisible());
  EXPECT_EQ(fields.windowTitle(), "Fields");
  EXPECT_EQ(shown(fields.CmdCaves->text()), "Enter Mines");
  // isHidden asks about the button's own setting. isVisible would be false for each child here,
  // because the window itself is hidden.
  EXPECT_TRUE(fields.CmdCaves->isHidden());
  EXPECT_TRUE(fields.cmdExitC->isHidden());
  EXPECT_TRUE(fields.PictureCaveDoor->isHidden());
  EXPECT_FALSE(fields.CmdTown->isHidden());
}

TEST_F(SavedGames, CancelOrAnUnreadableFileChangesNothing) {
  auto& entrance = start();
  const auto saved = savedfields(s);
  dialogs.cancelFile();
  QTest::mouseClick(entrance.CmdLoad, Qt::LeftButton);
  EXPECT_EQ(dialogs.calls.size(), 1u);
  // Cancelling must not even create the other windows.
  EXPECT_EQ(game.screenCount(), 1);

  const QString wrong = at(QStringLiteral("wrong.efs"));
  // Only the version differs from a good save, so nothing else can be the cause of the refusal.
  write(wrong, contents(fixture("hero.efs")).replace("\"EF2.0\"", "\"EF2.1\""));
  dialogs.answerFile(wrong);
  QTest::mouseClick(entrance.CmdLoad, Qt::LeftButton);
  // The calls add up over the test: one for the cancelled dialog, then a dialog and a message for
  // the wrong file.
  ASSERT_EQ(dialogs.calls.size(), 3u);
  EXPECT_EQ(dialogs.calls[2].text,
            "Unable to load file. May be an old file, be corrupted,or not a proper save file.");
  EXPECT_EQ(dialogs.calls[2].title, "Emberfall");
  EXPECT_EQ(savedfields(s), saved);
  EXPECT_TRUE(entrance.isVisible());
  EXPECT_EQ(game.existing<frmTown>(), nullptr);

  QTest::mouseClick(entrance.CmdNew, Qt::LeftButton);  // the way into a new game still works
  EXPECT_TRUE(game.screen<frmCreation>().isVisible());
}

TEST_F(SavedGames, APathThatIsNoRegularFileIsNotOpened) {
  auto& town = intown();
  const QString fifo = at(QStringLiteral("pipe.efs"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Should the load open the pipe and wait, this feeds it a game and lets it go on,
  // so the test fails rather than hangs.
  std::atomic<bool> done = false;
  const QByteArray hero = contents(fixture("hero.efs"));
  std::thread unblock([&] {
    while (!done) {
      // Opening a pipe to write without blocking fails while nobody reads it, so this succeeds
      // only once a load has opened the other end. Until then the thread tries again every 5
      // milliseconds.
      const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        (void)!::write(fd, hero.constData(), static_cast<size_t>(hero.size()));
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const QString folder = at(QStringLiteral("folder.efs"));
  ASSERT_TRUE(QDir().mkdir(folder));
  // Opened and read, the pipe would wait for a writer and /dev/zero would never end; the folder
  // and the missing file have nothing to read.
  for (const QString& path : {fifo, folder, QStringLiteral("/dev/zero"), at(QStringLiteral("missing.efs"))}) {
    SCOPED_TRACE(path.toStdString());
    dialogs.calls.clear();
    dialogs.answerFile(path);
    town.mnuOpen->trigger();
    EXPECT_EQ(dialogs.calls.size(), 1u);  // the dialog only, no message
    EXPECT_EQ(s.heroname, "Brom");
  }
  // Must come before the join, or a thread that never found a reader would loop for ever.
  done = true;
  unblock.join();
}

TEST_F(SavedGames, SaveReplacesAFileWithoutAQuestionAndCancelWritesNothing) {
  auto& town = intown();
  // Puts the fixture's game straight into the state, so that saving it should give back the
  // fixture byte for byte.
  ASSERT_EQ(readsave(contents(fixture("hero.efs")).toStdString(), s), SaveFormat::Current);
  const QString typed = at(QStringLiteral("mygame"));  // no extension is added
  write(typed, "an older game");
  dialogs.answerFile(typed);
  town.mnuSave->trigger();
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, ScriptedDialogs::Kind::SaveFile);
  EXPECT_EQ(dialogs.calls[0].text, "Emberfall Files (*.efs)|*.efs|All Files (*.*)|*.*");
  EXPECT_EQ(contents(typed), contents(at(QStringLiteral("hero.efs"))));

  // Taken after the first save, so the cancelled one is measured on its own.
  const QStringList before = entries();
  dialogs.cancelFile();
  town.mnuSave->trigger();
  EXPECT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(entries(), before);
}

// Lowers the file-size limit of the whole process while it lives; it stops root too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit is lowered, and it may not pass the hard one. With no hard limit, 100
    // gives a soft limit of 100, while RLIM_INFINITY comes down to whatever the hard limit is.
    // Keeping the hard limit is what lets the destructor raise the soft one again without
    // privileges.
    const rlimit low{std::min(bytes, old_.rlim_max), old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &low);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
  // A copy would put the limit back a second time, perhaps while another object still needs it
  // low.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
};

// Makes a file read-only while it lives. Root writes to any file whatever its mode,
// so for root the file is made immutable as well, where the system lets it.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const QString& path) : path_(QFile::encodeName(path)) {
    ::chmod(path_.constData(), 0444);
    // For an ordinary user the mode is enough and the work ends here; going on means the process
    // can write despite it, as root can.
    if (::access(path_.constData(), W_OK) != 0) return;
    const int fd = ::open(path_.constData(), O_RDONLY);
    int flags = 0;
    // The present flags are read first so that only the immutable bit changes. A file system
    // without such flags fails here, and the file stays writable.
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
  }
  ~ReadOnlyFile() {
    // The flag has to go before the mode is changed: an immutable file refuses chmod, and it could
    // not be deleted with the folder either.
    if (immutable_) {
      const int fd = ::open(path_.constData(), O_RDONLY);
      int flags = 0;
      if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      ::close(fd);
    }
    ::chmod(path_.constData(), 0644);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  // Asks the system afresh, since neither the mode nor the flag is certain to have worked; the
  // test skips itself when this is false.
  bool holds() const { return ::access(path_.constData(), W_OK) != 0; }

 private:
  QByteArray path_;
  // Set only when the flag was really put on, so the destructor clears no flag it did not set.
  bool immutable_ = false;
};

TEST_F(SavedGames, AReadOnlyFileIsKeptAndTheMessageNamesItOnce) {
  auto& town = intown();
  const QString old = at(QStringLiteral("old.efs"));
  write(old, "the game saved last week");
  // Declared in the test body, so it is unlocked before the fixture removes the folder.
  const ReadOnlyFile locked(old);
  if (!locked.holds()) GTEST_SKIP() << "this system lets the test write to any file";
  dialogs.answerFile(old);
  town.mnuSave->trigger();
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(dialogs.calls[1].text, "Unable to save the game to " + old + ": Existing file is not writable");
  EXPECT_EQ(dialogs.calls[1].title, "Save failed");
  EXPECT_EQ(contents(old), "the game saved last week");
  // The refused save must leave no copy of its own beside the old file.
  EXPECT_EQ(entries(), QStringList{QStringLiteral("old.efs")});
}

TEST_F(SavedGames, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  auto& town = intown();
  const QString old = at(QStringLiteral("old.efs"));
  write(old, "the game saved last week");
  // Most file systems allow names of 255 bytes. A name of 300 is too long by itself; one of 240
  // fits, but its copy would need 240 + 22 = 262. The two paths beneath old.efs fail because a
  // regular file stands where a folder is needed.
  const struct {
    const char* how;
    QString path;
    // The save has to be longer than 100 bytes for the first case to cut it off.
    rlim_t limit;
    int reason;
  } cases[] = {
      {"cut off in the middle by a file-size limit", old, 100, EFBIG},
      {"a file where its folder should be", old + QStringLiteral("/game.efs"), RLIM_INFINITY, ENOTDIR},
      // The name stands in the message as it is, whatever it holds.
      {"a name that reads like the message's own places", old + QStringLiteral("/%1 %2.efs"), RLIM_INFINITY,
       ENOTDIR},
      {"a name too long", at(QString(300, QLatin1Char('n'))), RLIM_INFINITY, ENAMETOOLONG},
      // The copy beside it takes a name 22 characters longer.
      {"a name too long for its copy", at(QString(240, QLatin1Char('n'))), RLIM_INFINITY, ENAMETOOLONG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    dialogs.calls.clear();
    dialogs.answerFile(c.path);
    {
      // Lives for the save alone, because the limit would also stop the test program's other
      // writing. Past the limit the system sends SIGXFSZ, and the write returns EFBIG only where
      // that signal does not end the process.
      const FileSizeLimit limit(c.limit);
      town.mnuSave->trigger();
    }
    ASSERT_EQ(dialogs.calls.size(), 2u);
    // Built by joining strings, so that a path with %1 in it is compared as it stands.
    EXPECT_EQ(dialogs.calls[1].text, "Unable to save the game to " + c.path + ": " +
                                         QString::fromLocal8Bit(std::strerror(c.reason)));
    EXPECT_EQ(dialogs.calls[1].title, "Save failed");
    EXPECT_EQ(contents(old), "the game saved last week");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("old.efs")});  // no temporary file left
  }

  // After all the failures an ordinary save must still work, with no message.
  const QString elsewhere = at(QStringLiteral("new.efs"));
  dialogs.calls.clear();
  dialogs.answerFile(elsewhere);
  town.mnuSave->trigger();
  EXPECT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(contents(elsewhere).toStdString(), writesave(s));
}

// What is at a path, without following a link: its type and permission bits.
mode_t modeat(const QString& path) {
  struct stat st {};
  // Zero stands for nothing there; an existing entry has type bits, so its mode is not zero.
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

TEST_F(SavedGames, OnlyARegularFileOrNothingIsSavedOver) {
  auto& town = intown();
  const QString fifo = at(QStringLiteral("pipe.efs"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString folder = at(QStringLiteral("folder.efs"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString tofolder = at(QStringLiteral("tofolder.efs"));
  ASSERT_TRUE(QFile::link(folder, tofolder));
  const QString tonothing = at(QStringLiteral("tonothing.efs"));
  ASSERT_TRUE(QFile::link(at(QStringLiteral("missing.efs")), tonothing));
  QStringList targets{fifo, folder, tofolder, tonothing};
  // A device of its own, as /dev/null is, where the system lets the test make one.
  const QString device = at(QStringLiteral("null.efs"));
  // Making a device needs privileges, so this target joins the list only when mknod succeeds.
  if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) targets << device;
  // Listed once all the targets exist, so each save is held to the same entries.
  const QStringList before = entries();

  for (const QString& path : targets) {
    SCOPED_TRACE(path.toStdString());
    const mode_t mode = modeat(path);
    dialogs.calls.clear();
    dialogs.answerFile(path);
    town.mnuSave->trigger();
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].text,
              "Unable to save the game to " + path + ": Existing file is not a regular file");
    EXPECT_EQ(dialogs.calls[1].title, "Save failed");
    // The mode includes the type, so this also fails if a pipe, link or device was replaced by a
    // regular file.
    EXPECT_EQ(modeat(path), mode);
    EXPECT_EQ(entries(), before);
  }
  // Two targets lead here, the folder and the link to it; neither may have had a file put inside.
  EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(SavedGames, ASavedOverFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
  auto& town = intown();
  // Root writes to any file, so a read-only one is saved over; its mode stays.
  std::vector<mode_t> modes{0600, 0604, 0640, 0660};
  if (::geteuid() == 0) modes.push_back(0444);
  for (const mode_t mode : modes) {
    SCOPED_TRACE(mode);
    // The mode goes into the name in octal, so 0600 gives kept600.efs and each mode has its own
    // file.
    const QString path = at(QStringLiteral("kept%1.efs").arg(mode, 0, 8));
    write(path, "an older game");
    // Set explicitly after writing, so the umask in force has no say in the starting mode.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    dialogs.answerFile(path);
    town.mnuSave->trigger();
    EXPECT_EQ(contents(path).toStdString(), writesave(s));
    EXPECT_EQ(modeat(path), S_IFREG | mode);
  }

  // A new file starts from 0666, and 027 takes away the group's write and all of the others'
  // rights, which leaves 0640.
  const mode_t old = ::umask(027);
  const QString fresh = at(QStringLiteral("fresh.efs"));
  dialogs.answerFile(fresh);
  town.mnuSave->trigger();
  ::umask(old);
  EXPECT_EQ(modeat(fresh), S_IFREG | 0640);
  // Calls are not cleared between saves: four modes and the new file make 5, or 6 for root.
  EXPECT_EQ(dialogs.calls.size(), modes.size() + 1);  // the dialogs and no message
}

TEST_F(SavedGames, SavingThroughALinkReplacesTheFileItNames) {
  auto& town = intown();
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("games")));
  const QString file = at(QStringLiteral("games/game.efs"));
  write(file, "an older game");
  const QString link = at(QStringLiteral("game.efs"));
  ASSERT_TRUE(QFile::link(file, link));
  dialogs.answerFile(link);
  town.mnuSave->trigger();
  EXPECT_EQ(dialogs.calls.size(), 1u);
  // The link itself must survive; a save that renamed its copy onto the link would leave a regular
  // file here.
  EXPECT_TRUE(S_ISLNK(modeat(link)));
  EXPECT_EQ(contents(file).toStdString(), writesave(s));
  EXPECT_EQ(
      QDir(at(QStringLiteral("games"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      QStringList{QStringLiteral("game.efs")});
}

TEST_F(SavedGames, AnEarlierSavesLeftoverCopyGoesAndNoFileOfThePlayers) {
  auto& town = intown();
  const QByteArray saved = contents(fixture("hero.efs"));
  // The fixture was needed only for its bytes; removed, it does not turn up in the final listing.
  QFile::remove(at(QStringLiteral("hero.efs")));
  write(at(QStringLiteral("game.efs")), saved);
  // Copies a save cut off by a kill left behind, of this file and holding a game.
  for (const char* gone : {"game.efs.emberfall-save-AbC123", "game.efs.emberfall-save-zzzzzz"})
    write(at(QString::fromLatin1(gone)), saved);
  // The player's own files, another file's copy, near misses of the name, a copy
  // that holds no game, a link to a game.
  const QStringList kept{QStringLiteral("game.efs.backup"),
                         QStringLiteral("game.efs.Backup"),
                         QStringLiteral("game.efs.ciUEQW"),
                         QStringLiteral("other.efs.emberfall-save-AbC123"),
                         QStringLiteral("game.efs.emberfall-save-AbC12"),
                         QStringLiteral("game.efs.emberfall-save-AbC1234"),
                         QStringLiteral("game.efs.emberfall-save-AbC12-"),
                         QStringLiteral("game.efs.emberfall-copy-AbC123"),
                         QStringLiteral("game.efsx.emberfall-save-AbC123"),
                         QStringLiteral("xgame.efs.emberfall-save-AbC123")};
  // These hold a real game, so only their names can spare them. A leftover has the saved file's
  // exact name, then .emberfall-save- and exactly six letters or digits.
  for (const QString& name : kept) write(at(name), saved);
  // Here the name fits, with six letters at its end, and only the contents spare the file. The
  // link and the folder below also have fitting names and are spared for not being regular files.
  write(at(QStringLiteral("game.efs.emberfall-save-notone")), "a letter to the player's aunt");
  ASSERT_TRUE(QFile::link(at(QStringLiteral("game.efs.backup")),
                          at(QStringLiteral("game.efs.emberfall-save-linked"))));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("game.efs.emberfall-save-folder")));

  dialogs.answerFile(at(QStringLiteral("game.efs")));
  town.mnuSave->trigger();
  EXPECT_EQ(dialogs.calls.size(), 1u);
  QStringList expected = kept;
  expected << QStringLiteral("game.efs") << QStringLiteral("game.efs.emberfall-save-notone")
           << QStringLiteral("game.efs.emberfall-save-linked")
           << QStringLiteral("game.efs.emberfall-save-folder");
  // Both lists are sorted the same way, since QDir's own order ignores case and would place backup
  // and Backup differently.
  expected.sort();
  QStringList left = entries();
  left.sort();
  // Ten kept names and four more make 14 entries; the two leftovers are the only ones gone.
  EXPECT_EQ(left, expected);
  for (const QString& name : kept) EXPECT_EQ(contents(at(name)), saved) << name.toStdString();
}

}  // namespace
}  // namespace ef::test
