// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game in the player's language: the game's own catalogue and Qt's (the buttons
// of the message boxes and file dialogs), installed on the application for as long
// as a Language lives. Screens take their texts when they are built, so the
// language is chosen before the first screen exists.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace ef {

class Language {
 public:
  // The first of `preferred` (most wanted first, as QLocale::uiLanguages() lists
  // them: "de-AT", "fr", "en-GB") that the game speaks. English is the language the
  // game is written in: an English entry ends the search, and when no entry has a
  // catalogue the game stays English. Needs the QCoreApplication.
  explicit Language(const QStringList& preferred = QLocale::system().uiLanguages());
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

  // The language the game speaks now, as its catalogue is named: "de", "pt_BR", or
  // "en".
  const QString& name() const { return name_; }
  // Whether Qt's own texts speak it too (Debian's qt6-translations-l10n has them).
  bool qtTranslated() const { return !qt_.isEmpty(); }

  // The languages the game speaks: "en", then each catalogue built into the game.
  static QStringList available();
  // A language as its own speakers name it: "Deutsch", "Português (Brasil)".
  static QString ownName(const QString& name);
  // The language `preferred` leads to, as name() would give it.
  static QString match(const QStringList& preferred);

  // The player's choice in the Language menu, kept in the game's settings: a
  // language's name, or empty for the desktop's language.
  static QString chosen();
  static void choose(const QString& name);
  // What the game starts in: the language chosen, else the desktop's (LANGUAGE,
  // LC_ALL, LC_MESSAGES, LANG).
  static QStringList atStart();

 private:
  // A translator leaves the application when it is destroyed.
  QTranslator game_;
  QTranslator qt_;
  QString name_ = QStringLiteral("en");
};

}  // namespace ef
