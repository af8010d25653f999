// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Widget tests in another language. A screen takes its texts when it is built, so
// the catalogues are installed before the Game and its screens exist and removed
// after them: a fixture derived from GameTestIn gets both in that order.
//
//   class DeathInGerman : public GameTestIn {
//    protected:
//     DeathInGerman() : GameTestIn(QStringLiteral("de")) {}
//   };
//
// Outside a game, an ef::Language on the stack does the same for its scope.

#include "support/GameFixture.h"
#include "ui/Language.h"

namespace ef::test {

struct LanguageFirst {
  explicit LanguageFirst(const QString& name) : language(QStringList{name}) {}
  Language language;
};

class GameTestIn : protected LanguageFirst, public GameTest {
 protected:
  explicit GameTestIn(const QString& name) : LanguageFirst(name) {}
};

}  // namespace ef::test
