// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ef {

Language::Language(const QStringList& preferred) {
  for (const QString& entry : preferred) {
    const QLocale locale(entry);
    if (locale.language() == QLocale::English) break;
    if (!game_.load(locale, QStringLiteral("emberfall"), QStringLiteral("_"), QStringLiteral(":/i18n")))
      continue;
    name_ = QLocale::languageToCode(locale.language());
    QCoreApplication::installTranslator(&game_);
    // Qt's texts in the game's language only: a language the game does not speak
    // would leave English windows with buttons in another tongue.
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qt_);
    break;
  }
}

}  // namespace ef
