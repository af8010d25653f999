// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Language menu: what it offers, what a choice keeps and says, and the language
// the game starts in, with the choice and with the desktop's.

#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "story/frmDeath.h"
#include "support/GameFixture.h"
#include "ui/Language.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

QStringList titles(const QMenuBar* bar) {
  QStringList out;
  for (const QAction* a : bar->actions()) out << a->text();
  return out;
}

// The menu's entries as they read, and the ones marked.
QStringList entries(const QMenu* menu) {
  QStringList out;
  for (const QAction* a : menu->actions()) {
    if (!a->isSeparator()) out << a->text();
  }
  return out;
}
QStringList marked(const QMenu* menu) {
  QStringList out;
  for (const QAction* a : menu->actions()) {
    if (a->isChecked()) out << a->text();
  }
  return out;
}

// The player's settings in a folder of the test's own, never the real ~/.config.
class LanguageMenu : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
  }
  void TearDown() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  // The file as another program (the sound's settings) reads it.
  QVariant stored() const {
    return QSettings(config.filePath(QStringLiteral("Emberfall/Emberfall.conf")), QSettings::IniFormat)
        .value(QStringLiteral("language"));
  }

  QTemporaryDir config;
};

TEST_F(LanguageMenu, EveryWindowWithAMenuBarOffersEveryLanguageByItsOwnName) {
  auto& town = game.screen<frmTown>();
  auto& map = game.screen<frmMain>();
  auto& death = game.screen<frmDeath>();
  EXPECT_EQ(titles(town.menubar), (QStringList{"&File", "&Difficulty", "S&ound", "L&anguage", "&Help"}));
  EXPECT_EQ(titles(map.menubar), (QStringList{"&File", "S&ound", "L&anguage"}));
  EXPECT_EQ(titles(death.menubar), (QStringList{"&File", "S&ound", "L&anguage", "&Help"}));

  for (const QMenu* menu : {town.mnuLanguage, map.mnuLanguage, death.mnuLanguage}) {
    SCOPED_TRACE(menu->parentWidget()->window()->objectName().toStdString());
    const QStringList offered = entries(menu);
    ASSERT_EQ(offered.size(), Language::available().size() + 1);
    EXPECT_EQ(offered.mid(0, 6),
              (QStringList{"System language", "English", "Deutsch", "Español", "Français", "Italiano"}));
    EXPECT_TRUE(offered.contains(QStringLiteral("Português (Brasil)")));
    EXPECT_EQ(marked(menu), QStringList{"System language"});
  }
}

TEST_F(LanguageMenu, AChoiceIsKeptAndSaidToApplyAtTheNextStartInTheLanguageChosen) {
  auto& town = game.screen<frmTown>();
  auto& map = game.screen<frmMain>();
  const struct {
    const char* entry;
    const char* name;
    const char* text;
    const char* title;
  } cases[] = {
      {"Deutsch", "de", "Das Spiel spricht diese Sprache, sobald du es das nächste Mal startest.", "Sprache"},
      {"Português (Brasil)", "pt_BR", "O jogo vai falar este idioma da próxima vez que você o abrir.",
       "Idioma"},
      {"English", "en", "The game will speak this language the next time you start it.", "Language"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    QAction* entry = nullptr;
    for (QAction* a : town.mnuLanguage->actions()) {
      if (a->text() == QString::fromUtf8(c.entry)) entry = a;
    }
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_NE(dialogs.last(), nullptr);
    EXPECT_EQ(dialogs.last()->text, QString::fromUtf8(c.text));
    EXPECT_EQ(dialogs.last()->title, QString::fromUtf8(c.title));
    EXPECT_EQ(stored(), QString::fromLatin1(c.name));
    EXPECT_EQ(Language::atStart(), QStringList{c.name});
    EXPECT_EQ(marked(town.mnuLanguage), QStringList{QString::fromUtf8(c.entry)});
    // Another window's menu shows the choice when it opens.
    emit map.mnuLanguage->aboutToShow();
    EXPECT_EQ(marked(map.mnuLanguage), QStringList{QString::fromUtf8(c.entry)});
    // Until the next start the windows keep the language they were built in.
    EXPECT_EQ(town.CmdBlack->text(), "&Blacksmith");

    const std::size_t boxes = dialogs.calls.size();
    entry->trigger();  // the choice already made: nothing to say
    EXPECT_EQ(dialogs.calls.size(), boxes);
  }

  const std::size_t boxes = dialogs.calls.size();
  map.mnuLanguage->findChild<QAction*>(QStringLiteral("mnuLanguageSystem"))->trigger();
  EXPECT_EQ(dialogs.calls.size(), boxes + 1);
  EXPECT_FALSE(stored().isValid());
  EXPECT_EQ(Language::atStart(), QLocale::system().uiLanguages());
  emit town.mnuLanguage->aboutToShow();
  EXPECT_EQ(marked(town.mnuLanguage), QStringList{"System language"});
}

// The language a fresh game starts in, in a process of its own: the desktop's
// variables are read once, when the program starts.
// A test that chooses a language or a sound level never changes the player's own
// game: the test programs keep the settings in a folder of their own.
TEST(LanguageAtStart, NoTestWritesThePlayersOwnSettings) {
  const QString file = QSettings(QStringLiteral("Emberfall"), QStringLiteral("Emberfall")).fileName();
  EXPECT_FALSE(file.startsWith(QDir::homePath() + QStringLiteral("/.config/"))) << file.toStdString();
}

TEST(LanguageAtStart, TheChoiceElseTheDesktopsVariablesDecide) {
  const struct {
    const char* language;  // LANGUAGE
    const char* lcall;     // LC_ALL
    const char* lang;      // LANG
    const char* chosen;    // in the settings; "" for System language
    const char* speaks;
  } cases[] = {
      {"it", "", "de_DE.UTF-8", "", "it"},   {"", "pt_BR.UTF-8", "fr_FR.UTF-8", "", "pt_BR"},
      {"", "", "es_ES.UTF-8", "", "es"},     {"nl", "", "nl_NL.UTF-8", "", "en"},
      {"it", "", "it_IT.UTF-8", "fr", "fr"}, {"de", "", "de_DE.UTF-8", "en", "en"},
      {"it", "", "it_IT.UTF-8", "xx", "it"},  // a language no longer built
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + "/" + c.lcall + "/" + c.lang + " chosen " + c.chosen);
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    if (*c.chosen != '\0') {
      QSettings file(config.filePath(QStringLiteral("Emberfall/Emberfall.conf")), QSettings::IniFormat);
      file.setValue(QStringLiteral("language"), QString::fromLatin1(c.chosen));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      env.remove(QString::fromLatin1(name));
    const std::pair<const char*, const char*> set[] = {
        {"LANGUAGE", c.language}, {"LC_ALL", c.lcall}, {"LANG", c.lang}};
    for (const auto& [name, value] : set) {
      if (*value != '\0') env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(EMBERFALL_LANGUAGE_PROBE), QStringList());
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), QString::fromLatin1(c.speaks));
  }
}

}  // namespace
}  // namespace ef::test
