// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <utility>

namespace ef {

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("emberfall_");
const QString kEnglish = QStringLiteral("en");
// The settings file the game shares with its sound: ~/.config/Emberfall/Emberfall.conf.
const QString kLanguageKey = QStringLiteral("language");

QSettings settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Emberfall"),
                   QStringLiteral("Emberfall"));
}

// "pt_BR" of ":/i18n/emberfall_pt_BR.qm".
QString nameOf(const QString& catalogue) {
  return QFileInfo(catalogue).completeBaseName().mid(kPrefix.size());
}

// The game's catalogue for `locale` (its own, or its language's), if the game has one;
// else the game's catalogue of that language for another country (Portuguese of
// Portugal reads the Brazilian one), which its speakers read better than English.
bool loadCatalogue(QTranslator& translator, const QLocale& locale) {
  if (locale.language() == QLocale::English) return false;
  if (translator.load(locale, QStringLiteral("emberfall"), QStringLiteral("_"), kCatalogues)) return true;
  const QStringList names = QDir(kCatalogues).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
  for (const QString& file : names) {
    if (QLocale(nameOf(file)).language() == locale.language() && translator.load(file, kCatalogues))
      return true;
  }
  return false;
}

}  // namespace

Language::Language(const QStringList& preferred) {
  for (const QString& entry : preferred) {
    const QLocale locale(entry);
    if (locale.language() == QLocale::English) break;
    if (!loadCatalogue(game_, locale)) continue;
    name_ = nameOf(game_.filePath());
    QCoreApplication::installTranslator(&game_);
    // Qt's texts in the game's language only: a language the game does not speak
    // would leave English windows with buttons in another tongue.
    if (qt_.load(QLocale(name_), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qt_);
    break;
  }
}

QStringList Language::available() {
  QStringList names;
  for (const QString& file : QDir(kCatalogues).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files))
    names << nameOf(file);
  names.sort();
  names.prepend(kEnglish);
  return names;
}

QString Language::ownName(const QString& name) {
  // As the menus of their speakers write them: Qt's names for the locales would say
  // "español de España" for a Spanish the game means for every Spanish speaker.
  static const std::pair<const char*, const char*> kOwnNames[] = {
      {"de", "Deutsch"},
      {"en", "English"},
      {"es", "Español"},
      {"fr", "Français"},
      {"it", "Italiano"},
      {"pl", "Polski"},
      {"pt_BR", "Português (Brasil)"},
      {"ru", "Русский"},
  };
  for (const auto& [code, own] : kOwnNames) {
    if (name == QLatin1String(code)) return QString::fromUtf8(own);
  }
  QString own = QLocale(name).nativeLanguageName();
  if (!own.isEmpty()) own[0] = own[0].toUpper();
  return own;
}

QString Language::match(const QStringList& preferred) {
  for (const QString& entry : preferred) {
    const QLocale locale(entry);
    if (locale.language() == QLocale::English) break;
    QTranslator catalogue;
    if (loadCatalogue(catalogue, locale)) return nameOf(catalogue.filePath());
  }
  return kEnglish;
}

QString Language::chosen() { return settings().value(kLanguageKey).toString(); }

void Language::choose(const QString& name) {
  QSettings s = settings();
  if (name.isEmpty())
    s.remove(kLanguageKey);
  else
    s.setValue(kLanguageKey, name);
}

QStringList Language::atStart() {
  // A choice the game no longer speaks falls back to the desktop's language.
  const QString name = chosen();
  return available().contains(name) ? QStringList{name} : QLocale::system().uiLanguages();
}

}  // namespace ef
