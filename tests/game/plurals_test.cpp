// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts that count something take the form their number needs: Polish and Russian
// have three ("1 punkt", "2 punkty", "5 punktów"), and 21 is "one" in Russian only.

#include <gtest/gtest.h>

#include "combat/battle.h"
#include "core/catalog.h"
#include "support/GameFixture.h"
#include "testing/samplehero.h"
#include "town/frmGuild.h"
#include "ui/Language.h"
#include "ui/Names.h"
#include "world/steps.h"

namespace ef::test {
namespace {

struct Counted {
  const char* language;
  int n;
  const char* left;   // the guild's row with n skill points to spend
  const char* gold;   // the battle's last line when the dead monster left n gold
  const char* found;  // a find on the fields
};

// How the guild reads the Pound row with `points` left to spend.
QString guildrow(Game& game, int points) {
  GameState& s = game.state;
  initgame(s);
  samplehero(s);
  s.level = 6;
  s.skillpoints = static_cast<int16>(points);
  auto& guild = game.screen<frmGuild>();
  guild.showguild();
  return guild.poundcmd->accessibleName();
}

TEST(Plurals, CountedTextsTakeTheFormOfTheirNumber) {
  const Counted cases[] = {
      {"pl", 1, "poziom 0; podniesienie kosztuje jeden punkt, został 1 punkt", "   i 1 sztukę złota",
       "Znajdujesz 1 sztukę złota!"},
      {"pl", 2, "poziom 0; podniesienie kosztuje jeden punkt, zostały 2 punkty", "   i 2 sztuki złota",
       "Znajdujesz 2 sztuki złota!"},
      {"pl", 5, "poziom 0; podniesienie kosztuje jeden punkt, zostało 5 punktów", "   i 5 sztuk złota",
       "Znajdujesz 5 sztuk złota!"},
      {"pl", 21, "poziom 0; podniesienie kosztuje jeden punkt, zostało 21 punktów", "   i 21 sztuk złota",
       "Znajdujesz 21 sztuk złota!"},
      {"pl", 22, "poziom 0; podniesienie kosztuje jeden punkt, zostały 22 punkty", "   i 22 sztuki złota",
       "Znajdujesz 22 sztuki złota!"},
      {"pl", 25, "poziom 0; podniesienie kosztuje jeden punkt, zostało 25 punktów", "   i 25 sztuk złota",
       "Znajdujesz 25 sztuk złota!"},
      {"ru", 1, "уровень 0; повышение стоит одно очко, осталось 1 очко", "   и 1 золотую монету",
       "Вы нашли 1 золотую монету!"},
      {"ru", 2, "уровень 0; повышение стоит одно очко, осталось 2 очка", "   и 2 золотые монеты",
       "Вы нашли 2 золотые монеты!"},
      {"ru", 5, "уровень 0; повышение стоит одно очко, осталось 5 очков", "   и 5 золотых монет",
       "Вы нашли 5 золотых монет!"},
      {"ru", 21, "уровень 0; повышение стоит одно очко, осталось 21 очко", "   и 21 золотую монету",
       "Вы нашли 21 золотую монету!"},
      {"ru", 22, "уровень 0; повышение стоит одно очко, осталось 22 очка", "   и 22 золотые монеты",
       "Вы нашли 22 золотые монеты!"},
      {"ru", 25, "уровень 0; повышение стоит одно очко, осталось 25 очков", "   и 25 золотых монет",
       "Вы нашли 25 золотых монет!"},
      // English reads as it always has; German has two forms.
      {"en", 1, "level 0; raise for one point, 1 point left", "   and 1 pieces of gold",
       "You found 1 pieces of gold!"},
      {"en", 22, "level 0; raise for one point, 22 points left", "   and 22 pieces of gold",
       "You found 22 pieces of gold!"},
      {"de", 1, "Stufe 0; für einen Punkt steigern, noch 1 Punkt", "   und 1 Goldstück",
       "Du hast 1 Goldstück gefunden!"},
      {"de", 21, "Stufe 0; für einen Punkt steigern, noch 21 Punkte", "   und 21 Goldstücke",
       "Du hast 21 Goldstücke gefunden!"},
  };
  for (const Counted& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
    const Language language(QStringList{QString::fromLatin1(c.language)});
    ScriptedDialogs dialogs;
    TestRandom rng;
    Game game(dialogs, rng);
    registerscreens(game);
    EXPECT_EQ(guildrow(game, c.n), QString::fromUtf8(c.left));
    const BattleEvent gold{BattleEventKind::Gold, static_cast<int16>(c.n)};
    EXPECT_EQ(shown(eventtext(gold, "Spider", "")), QString::fromUtf8(c.gold));
    const Event find{Event::Kind::Message, Feature::Place, Words::Gold, static_cast<int16>(c.n)};
    EXPECT_EQ(shown(messagebox(find).text), QString::fromUtf8(c.found));
  }
}

}  // namespace
}  // namespace ef::test
