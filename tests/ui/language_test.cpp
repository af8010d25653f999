// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

#include "story/frmDeath.h"
#include "support/InLanguage.h"

namespace ef::test {
namespace {

// Debian's qt6-translations-l10n, which the game's set-up installs.
bool qtSpeaks(const char* language) {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                       QLatin1String(language) + QStringLiteral(".qm"));
}

QString died() { return QCoreApplication::translate("ef::frmDeath", "You Have Died!"); }
QString qtYes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

TEST(Language, TheFirstPreferredLanguageTheGameSpeaksWins) {
  const struct {
    QStringList preferred;
    const char* name;
    const char* died;
    const char* yes;  // Qt's own button, from Qt's catalogue
  } cases[] = {
      {{"de"}, "de", "Du bist gestorben!", "&Ja"},
      {{"de-AT", "de-Latn-AT", "de"}, "de", "Du bist gestorben!", "&Ja"},
      {{"fr-CA"}, "fr", "Vous êtes mort\u00a0!", "&Oui"},
      {{"pl-PL"}, "pl", "Nie żyjesz!", "&Tak"},
      {{"ru-RU"}, "ru", "Вы погибли!", "&Да"},
      {{"es-MX"}, "es", "¡Has muerto!", "&Sí"},
      {{"it-CH"}, "it", "Sei morto!", "&Sì"},
      {{"pt-BR"}, "pt_BR", "Você morreu!", "&Sim"},
      // Portuguese of Portugal reads the Brazilian catalogue before English, and
      // before a language further down the list.
      {{"pt-PT", "fr"}, "pt_BR", "Você morreu!", "&Sim"},
      // Dutch has no catalogue of the game's: French comes next, Qt speaks French too.
      {{"nl", "fr"}, "fr", "Vous êtes mort\u00a0!", "&Oui"},
      // Qt speaks Dutch, the game does not: everything stays English.
      {{"nl"}, "en", "You Have Died!", "&Yes"},
      {{"en-GB", "de"}, "en", "You Have Died!", "&Yes"},
      {{"C"}, "en", "You Have Died!", "&Yes"},
      {{}, "en", "You Have Died!", "&Yes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preferred.join(QLatin1Char(':')).toStdString());
    {
      const Language language(c.preferred);
      EXPECT_EQ(language.name(), c.name);
      EXPECT_EQ(died(), QString::fromUtf8(c.died));
      EXPECT_EQ(language.qtTranslated(), language.name() != "en" && qtSpeaks(c.name));
      if (language.name() == "en" || qtSpeaks(c.name)) {
        EXPECT_EQ(qtYes(), c.yes);
      }
    }
    EXPECT_EQ(died(), "You Have Died!");  // gone with the Language
    EXPECT_EQ(qtYes(), "&Yes");
  }
}

class DeathInGerman : public GameTestIn {
 protected:
  DeathInGerman() : GameTestIn(QStringLiteral("de")) {}
};

TEST_F(DeathInGerman, TheEndOfAGameSpeaksGerman) {
  auto& d = game.screen<frmDeath>();
  d.showdeath();
  EXPECT_EQ(d.windowTitle(), "ARGH......");
  EXPECT_EQ(d.Label1->text(), "Du bist gestorben!");
  EXPECT_EQ(d.nmuFile->title(), "&Datei");
  EXPECT_EQ(d.mnuNew->text(), "&Neues Spiel");
  d.showwin();
  EXPECT_EQ(d.windowTitle(), "Sieger");
  EXPECT_EQ(d.Label1->text(), "Du hast gewonnen!");
}

}  // namespace
}  // namespace ef::test
