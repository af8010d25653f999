// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LanguageMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include "ui/Dialogs.h"
#include "ui/Language.h"

namespace ef {

namespace {

// Builds a menu whose actions carry a language name as data, and turns a click into a stored
// setting, not a change to the running game. A click goes to choose(), which writes the setting,
// has mark() set the checks again from it and shows a box worded by in(). The menu keeps no copy
// of the choice: it reads the settings again whenever it is about to open.
constexpr const char* kContext = "ef::LanguageMenu";
constexpr const char* kMenu = QT_TRANSLATE_NOOP("ef::LanguageMenu", "L&anguage");
constexpr const char* kSystem = QT_TRANSLATE_NOOP("ef::LanguageMenu", "System language");
constexpr const char* kNextStart =
    QT_TRANSLATE_NOOP("ef::LanguageMenu", "The game will speak this language the next time you start it.");
constexpr const char* kBoxTitle = QT_TRANSLATE_NOOP("ef::LanguageMenu", "Language");

// A text of this menu in `language`, whichever language the game speaks now.
QString in(const QString& language, const char* text) {
  QTranslator catalogue;
  // The catalogue is loaded here but not installed, so the running game's texts stay as they are.
  // English, a failed load and a text without a translation all end at the source text.
  if (language != QStringLiteral("en") && catalogue.load(QStringLiteral(":/i18n/emberfall_") + language)) {
    QString translated = catalogue.translate(kContext, text);
    if (!translated.isEmpty()) return translated;
  }
  return QString::fromUtf8(text);
}

// The mark on the choice the settings hold; another window may have changed it.
void mark(const QActionGroup* choices) {
  const QString chosen = Language::chosen();
  // setChecked() emits toggled(), not triggered(), so moving the mark can't start choose() again.
  for (QAction* a : choices->actions()) a->setChecked(a->data().toString() == chosen);
}

void choose(Dialogs& dialogs, const QActionGroup* choices, const QString& language) {
  if (language == Language::chosen()) return;
  Language::choose(language);
  mark(choices);
  // The system choice is an empty name, which names no catalogue, so the box needs the language it
  // leads to.
  const QString speaks = language.isEmpty() ? Language::match(QLocale::system().uiLanguages()) : language;
  dialogs.message(in(speaks, kNextStart), in(speaks, kBoxTitle));
}

}  // namespace

QMenu* addlanguagemenu(Dialogs& dialogs, QMenuBar* bar, QAction* before) {
  auto* menu = new QMenu(QCoreApplication::translate(kContext, kMenu), bar);
  menu->setObjectName(QStringLiteral("mnuLanguage"));
  bar->insertMenu(before, menu);
  auto* choices = new QActionGroup(menu);  // one mark at a time, shown as a radio choice
  const auto add = [&](const QString& text, const QString& language, const QString& name) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    a->setData(language);
    a->setCheckable(true);
    choices->addAction(a);
    // The handler holds a reference to dialogs, which must therefore outlive the menu.
    QObject::connect(a, &QAction::triggered, menu,
                     [&dialogs, choices, language] { choose(dialogs, choices, language); });
  };
  add(QCoreApplication::translate(kContext, kSystem), QString(), QStringLiteral("mnuLanguageSystem"));
  menu->addSeparator();
  for (const QString& language : Language::available())
    add(Language::ownName(language), language, QStringLiteral("mnuLanguage_") + language);
  mark(choices);
  QObject::connect(menu, &QMenu::aboutToShow, choices, [choices] { mark(choices); });
  return menu;
}

}  // namespace ef
