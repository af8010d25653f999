// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The same play in German and in English: the player reads German, and the game
// keeps the same state and writes the same saved game as in English, since the names
// of items and monsters stay English keys whatever the screens show.

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "core/catalog.h"
#include "save/loadsave.h"
#include "support/GameFixture.h"
#include "support/draws.h"
#include "support/savedfields.h"
#include "testing/samplehero.h"
#include "town/frmBlacksmith.h"
#include "ui/Language.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

// A game as main() builds it, in a language chosen before its first screen.
struct Session {
  explicit Session(const char* name) : language(QStringList{QString::fromLatin1(name)}) {
    registerscreens(game);
  }
  Language language;
  ScriptedDialogs dialogs;
  TestRandom rng;
  Game game{dialogs, rng};
  GameState& s = game.state;
};

// What the player read on the way, in the order of the play.
struct Seen {
  QString battletitle, monster;
  QStringList moves;  // the move list once the monster is dead
  QStringList useitems;
  QString leave;
  bool left = false;
  QString wield, wielded, description;
  QString ware;
  QString door, maptitle;
  ScriptedDialogs::Call locked;
};

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// The last dialog shown; none reads as an empty message.
ScriptedDialogs::Call lastcall(const ScriptedDialogs& d) {
  return d.last() ? *d.last() : ScriptedDialogs::Call{ScriptedDialogs::Kind::Message, {}, {}};
}

// A hero with a potion and a bomb meets a Spider on the fields and kills it (a
// strike each, then the bomb), wields his knife, buys the second ware of the
// blacksmith, and finds the mines' door locked.
Seen play(Session& g) {
  GameState& s = g.s;
  Seen seen;
  initgame(s);
  test::samplehero(s);
  s.gold = 40;
  s.backpack[0] = "Rusty Knife";
  s.backpack[1] = "Light healing potion";
  s.backpack[2] = "Poison bomb";
  refreshstatus(g.game);
  g.game.screen<frmStatus>().show();
  auto& backpack = g.game.screen<frmInventory>();
  backpack.listrefresh();
  s.location = Location::Fields;
  g.game.engine.setplace(play::Place::Map);
  g.game.screen<frmMain>().show();

  g.rng.script({drawfor(g.game.state, "Spider"), 0.0f, 0.0f, 0.0f});
  startbattle(g.game);
  s.monstermaxhp = s.monsterhp = 20;
  s.monsterattack = 4;
  s.monsterdefense = 3;
  auto& battle = g.game.screen<FrmBattle>();
  seen.battletitle = battle.windowTitle();
  seen.monster = battle.LblMonsterName->text();
  // 11 - 3 for the hero, 7 - 3 for the Spider.
  g.rng.script(
      {face(6, 6), face(5, 6), face(1, 3), face(2, 3), face(4, 4), face(3, 4), face(2, 5), face(1, 5)});
  click(battle.CmdAttack);
  click(battle.CmdUse);
  auto& use = g.game.screen<FrmUse>();
  seen.useitems = rows(use.List1);
  choose(use.List1, 1);
  click(use.useitem);
  seen.moves = rows(battle.lmovelist);
  seen.leave = battle.CmdRun->text();
  g.rng.script({face(1, 6)});  // an odd roll, which only a won fight leaves on
  click(battle.CmdRun);
  seen.left = !battle.isVisible();

  backpack.show();
  choose(backpack.List1, 0);
  seen.wield = backpack.CmdWW->text();
  click(backpack.CmdWW);
  seen.wielded = backpack.bodypart[5]->text();
  choose(backpack.List1, 1);
  click(backpack.CmdInfo);
  seen.description = lastcall(g.dialogs).text;

  g.game.engine.setplace(play::Place::Town);
  auto& smith = g.game.screen<frmBlacksmith>();
  smith.show();
  choose(smith.itemlistbox, 1);
  seen.ware = smith.itemlistbox->currentItem()->text();
  click(smith.CmdPay);
  smith.hide();

  auto& map = g.game.screen<frmMain>();
  g.game.engine.setplace(play::Place::Map);
  s.heropos = {1, 6};
  click(map.CmdN);  // onto the mines entrance
  seen.door = map.CmdCaves->text();
  seen.maptitle = map.windowTitle();
  click(map.CmdCaves);
  seen.locked = lastcall(g.dialogs);
  return seen;
}

// What a play left: the state, and how many draws and dialogs it took.
struct Left {
  GameState state;
  int drawn = 0;
  std::size_t dialogs = 0;
  int unanswered = 0;
};

// Plays in one language, and saves the game when `saveto` is given. A language is
// the application's while its session lives, so sessions never overlap.
Left playin(const char* language, Seen* seen = nullptr, const QString& saveto = {}) {
  Session g(language);
  const Seen read = play(g);
  if (seen) *seen = read;
  if (!saveto.isEmpty()) {
    g.dialogs.answerFile(saveto);
    savegame(g.game);
  }
  return {g.s, g.rng.drawn, g.dialogs.calls.size(), g.dialogs.unanswered};
}

TEST(InGerman, ThePlayerReadsGermanAndTheGameKeepsTheEnglishState) {
  Seen de;
  const Left german = playin("de", &de);
  EXPECT_EQ(de.battletitle, "Kampf!");
  EXPECT_EQ(de.monster, "Spinne");
  EXPECT_EQ(de.useitems, (QStringList{"Leichter Heiltrank", "Giftbombe"}));
  EXPECT_EQ(de.moves,
            (QStringList{"", "Deine Klinge trifft die Spinne: 8 Schaden", "Die Spinne trifft dich: 4 Schaden",
                         "Du wirfst eine Giftbombe", "Du hast die Spinne erschlagen",
                         "Du erhältst 9 Erfahrungspunkte", "   und 3 Goldstücke"}));
  EXPECT_EQ(de.leave, "&Verlassen");
  EXPECT_TRUE(de.left);
  EXPECT_EQ(de.wield, "&Führen");
  EXPECT_EQ(de.wielded, "Rostiges Messer");
  EXPECT_EQ(de.description, "Die heilende Flüssigkeit schwappt im Fläschchen hin und her");
  EXPECT_EQ(de.ware, "Dolch");
  EXPECT_EQ(de.door, "&Mine betreten");
  EXPECT_EQ(de.maptitle, "Felder");
  EXPECT_EQ(de.locked.title, "Such weiter auf den Feldern");
  EXPECT_TRUE(de.locked.text.startsWith("Du erspähst ein Schild")) << de.locked.text.toStdString();

  Seen en;
  const Left english = playin("en", &en);
  EXPECT_EQ(en.monster, "Spider");
  EXPECT_EQ(en.moves.size(), de.moves.size());
  EXPECT_EQ(en.moves[1], "You slice Spider for 8");

  EXPECT_EQ(savedfields(german.state), savedfields(english.state));
  EXPECT_EQ(german.state.weapon, "Rusty Knife");
  EXPECT_EQ(german.state.backpack[0], "Dagger");
  EXPECT_EQ(german.state.experience, 9);
  EXPECT_EQ(german.state.gold, 28);  // 40 and the Spider's 3, less the Dagger's 15
  EXPECT_EQ(german.state.location, english.state.location);
  EXPECT_EQ(german.drawn, english.drawn);
  EXPECT_EQ(german.dialogs, english.dialogs);
  EXPECT_EQ(german.unanswered, english.unanswered);
}

TEST(InFrench, ALineLongerThanTheMoveListGoesOnToASecondLine) {
  Session french("fr");
  initgame(french.s);
  auto& battle = french.game.screen<FrmBattle>();
  french.game.engine.setfight("Cave Bear");
  battle.beginfight("Cave Bear", std::nullopt);
  play::Outcome out;
  out.parts.emplace_back(BattleEvent{BattleEventKind::Slice, int16{12}});
  battle.render(out);
  QApplication::processEvents();
  QListWidget* list = battle.lmovelist;
  QListWidgetItem* line = list->item(1);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "Vous tailladez l’ours des cavernes et lui ôtez 12 PV");
  const QRect shown = list->visualItemRect(line);
  EXPECT_LE(shown.right(), list->viewport()->width());
  EXPECT_GT(shown.height(), 3 * list->fontMetrics().height() / 2);
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A saved game loaded in a language: the state, and the weapon as the backpack shows it.
std::pair<GameState, QString> loadin(const char* language, const QString& path) {
  Session g(language);
  g.dialogs.answerFile(path);
  loadgame(g.game);
  return {g.s, g.game.screen<frmInventory>().bodypart[5]->text()};
}

TEST(InGerman, AGameSavedInGermanIsTheGameSavedInEnglish) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString inGerman = dir.filePath(QStringLiteral("de.efs"));
  const QString inEnglish = dir.filePath(QStringLiteral("en.efs"));
  const Left german = playin("de", nullptr, inGerman);
  const Left english = playin("en", nullptr, inEnglish);
  const QByteArray saved = contents(inGerman);
  ASSERT_FALSE(saved.isEmpty());
  EXPECT_EQ(saved, contents(inEnglish));

  // Each loads into the other language as it was.
  const auto [fromGerman, shownInEnglish] = loadin("en", inGerman);
  EXPECT_EQ(savedfields(fromGerman), savedfields(german.state));
  EXPECT_EQ(shownInEnglish, "Rusty Knife");
  const auto [fromEnglish, shownInGerman] = loadin("de", inEnglish);
  EXPECT_EQ(savedfields(fromEnglish), savedfields(english.state));
  EXPECT_EQ(shownInGerman, "Rostiges Messer");
}

// The fight's lines put the monster in the form each sentence needs: the subject
// opening a line, the object inside one (with Spanish's personal "a").
TEST(InEveryLanguage, TheFightReadsInTheFormsOfItsLanguage) {
  const struct {
    const char* language;
    QStringList moves;
  } cases[] = {
      {"es",
       {"", "Cortas a la araña y le quitas 8 PV", "La araña te golpea y te quita 4 PV",
        "Lanzas una bomba venenosa", "Has matado a la araña", "Ganas 9 puntos de experiencia",
        "   y 3 monedas de oro"}},
      {"it",
       {"", "Colpisci il ragno di taglio: perde 8 PV", "Il ragno ti colpisce: perdi 4 PV",
        "Lanci una bomba velenosa", "Hai ucciso il ragno", "Ottieni 9 punti esperienza",
        "   e 3 monete d’oro"}},
      {"pt_BR",
       {"", "Você corta a aranha e tira 8 PV", "A aranha acerta você e tira 4 PV",
        "Você arremessa uma bomba de veneno", "Você matou a aranha", "Você ganha 9 pontos de experiência",
        "   e 3 moedas de ouro"}},
      {"pl",
       {"", "Tniesz pająka i zadajesz 8 pkt obrażeń", "Pająk trafia cię i zadaje 4 pkt obrażeń",
        "Rzucasz bombę trującą", "Zabijasz pająka", "Zdobywasz 9 punktów doświadczenia",
        "   i 3 sztuki złota"}},
      {"ru",
       {"", "Вы рубите паука, урон: 8", "Паук бьёт вас, урон: 4", "Вы бросаете ядовитую бомбу",
        "Вы убили паука", "Вы получаете 9 очков опыта", "   и 3 золотые монеты"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Seen seen;
    playin(c.language, &seen);
    EXPECT_EQ(seen.moves, c.moves);
  }
}

TEST(InEveryLanguage, APlaySavesTheSameBytesAsInEnglish) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString inEnglish = dir.filePath(QStringLiteral("en.efs"));
  Seen en;
  const Left english = playin("en", &en, inEnglish);
  const QByteArray saved = contents(inEnglish);
  ASSERT_FALSE(saved.isEmpty());
  for (const QString& name : Language::available()) {
    if (name == QStringLiteral("en")) continue;
    SCOPED_TRACE(name.toStdString());
    const QString path = dir.filePath(name + QStringLiteral(".efs"));
    Seen seen;
    const Left left = playin(name.toLatin1().constData(), &seen, path);
    EXPECT_NE(seen.moves, en.moves);  // played in that language indeed
    EXPECT_EQ(contents(path), saved);
    EXPECT_EQ(left.drawn, english.drawn);
    EXPECT_EQ(left.dialogs, english.dialogs);
  }
}

}  // namespace
}  // namespace ef::test
