// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Developer tool: writes a PNG of every screen of the game with a sample hero, for
// reviewing the layout without playing to each screen.
// usage: QT_QPA_PLATFORM=offscreen screenshots [--language de] [--scale 2] OUTDIR
// The language is the desktop's, as in the game, unless --language names one
// ("en", "de", "pl", "pt_BR"); the scale is the device pixel ratio (1, 2, "2x", 1.5).
// "screenshots OUTDIR 2" is the older spelling of --scale 2.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <optional>

#include "app/screens.h"
#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "character/newhero.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "story/frmAbout.h"
#include "story/frmDeath.h"
#include "story/frmEntrance.h"
#include "story/frmStory.h"
#include "testing/ScriptedDialogs.h"
#include "town/frmBlacksmith.h"
#include "town/frmGuild.h"
#include "town/frmTown.h"
#include "town/frmhealer.h"
#include "ui/Game.h"
#include "ui/Language.h"
#include "world/frmMain.h"

namespace {

bool save(QWidget& screen, const QDir& dir, const QString& suffix = {}) {
  screen.show();
  QApplication::processEvents();
  const QString path = dir.filePath(screen.objectName() + suffix + QStringLiteral(".png"));
  const bool ok = screen.grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

struct Options {
  QString outdir;
  QByteArray scale;
  std::optional<QString> language;
};

// Read before the QApplication exists, which takes the scale from the environment.
std::optional<Options> parse(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("code"));
  const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("ratio"));
  parser.addOptions({language, scale});
  const QStringList positional = parser.parse(arguments) ? parser.positionalArguments() : QStringList();
  if (positional.isEmpty() || positional.size() > 2) return std::nullopt;
  Options options{positional[0], parser.value(scale).toLocal8Bit(), std::nullopt};
  if (positional.size() == 2) options.scale = positional[1].toLocal8Bit();
  if (options.scale.endsWith('x')) options.scale.chop(1);
  bool number = true;
  if (!options.scale.isEmpty() && (options.scale.toDouble(&number) <= 0 || !number)) return std::nullopt;
  if (parser.isSet(language)) options.language = parser.value(language);
  return options;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: screenshots [--language de|fr|pl|ru|en] [--scale 1|2] OUTDIR\n");
    return 2;
  }
  if (!options->scale.isEmpty()) qputenv("QT_SCALE_FACTOR", options->scale);
  QApplication app(argc, argv);
  const ef::Language language(options->language ? QStringList{*options->language}
                                                : QLocale::system().uiLanguages());
  if (options->language && QLocale(*options->language).language() != QLocale(language.name()).language()) {
    std::fprintf(stderr, "screenshots: the game does not speak \"%s\"\n", qPrintable(*options->language));
    return 2;
  }
  const QDir dir(options->outdir);
  if (!dir.exists() && !QDir().mkpath(dir.path())) return 1;

  ef::ScriptedDialogs dialogs;
  ef::Rng rng;
  ef::Game game(dialogs, rng);
  ef::registerscreens(game);
  bool ok = save(game.screen<ef::frmEntrance>(), dir);

  auto& creation = game.screen<ef::frmCreation>();
  creation.Diceroll->click();
  ok &= save(creation, dir);

  ef::GameState& s = game.state;
  ef::startnewhero(s, "Brom", ef::HeroRoll{18, 12, 7, 6, 11});
  s.hp = 11;
  s.ep = 9;
  s.weapon = "Dagger";
  s.backpack[2] = "Light healing potion";
  s.backpack[3] = "Key";
  ef::refreshstatus(game);
  game.screen<ef::frmInventory>().listrefresh();
  ok &= save(game.screen<ef::frmStatus>(), dir);
  ok &= save(game.screen<ef::frmInventory>(), dir);
  ok &= save(game.screen<ef::frmTown>(), dir);
  s.location = ef::Location::Fields;
  skilllevel(s, ef::Skill::Pound) = skilllevel(s, ef::Skill::Stun) = skilllevel(s, ef::Skill::Berserk) = 1;
  s.backpack[4] = "Poison bomb";
  ef::startbattle(game);
  auto& battle = game.screen<ef::FrmBattle>();
  battle.CmdAttack->click();
  battle.CmdAttack->click();
  ok &= save(battle, dir);
  battle.CmdUse->click();
  game.screen<ef::FrmUse>().optpound->setChecked(true);
  ok &= save(game.screen<ef::FrmUse>(), dir);
  battle.hide();
  auto& map = game.screen<ef::frmMain>();
  game.engine.setplace(ef::play::Place::Town);  // back from the fight set up by hand
  game.screen<ef::frmTown>().CmdLeave->click();
  ok &= save(map, dir);
  s.heropos = {1, 6};
  map.CmdN->click();  // onto the mines entrance
  ok &= save(map, dir, QStringLiteral("-entrance"));
  map.CmdCaves->click();  // the sample hero carries the Key
  ok &= save(map, dir, QStringLiteral("-mines"));
  s.cavelevel = 4;
  s.heropos = {3, 5};
  map.showlocation();  // beside the dragon's lair
  ok &= save(map, dir, QStringLiteral("-lair"));
  auto& smith = game.screen<ef::frmBlacksmith>();
  smith.itemlistbox->setCurrentRow(2);
  ok &= save(smith, dir);
  auto& healer = game.screen<ef::frmhealer>();
  healer.Items->setCurrentRow(1);
  ok &= save(healer, dir);
  s.level = 6;
  s.skillpoints = 2;
  skilllevel(s, ef::Skill::Pound) = 1;
  ef::refreshstatus(game);
  game.screen<ef::frmGuild>().showguild();
  ok &= save(game.screen<ef::frmGuild>(), dir);
  // Every page of both stories, the longest texts of the game: "frmStory" is the
  // opening's first page, "frmStory-opening-2" its second, "frmStory-victory-1" ...
  auto& story = game.screen<ef::frmStory>();
  for (const ef::Story which : {ef::Story::Opening, ef::Story::Victory}) {
    story.startstory(which);
    const QString name = which == ef::Story::Opening ? QStringLiteral("opening") : QStringLiteral("victory");
    for (int page = 1;; ++page) {
      const bool first = which == ef::Story::Opening && page == 1;
      ok &= save(story, dir, first ? QString() : QStringLiteral("-%1-%2").arg(name).arg(page));
      if (!story.Nextframe->isEnabled()) break;
      story.Nextframe->click();
    }
  }
  game.screen<ef::frmDeath>().showdeath();
  ok &= save(game.screen<ef::frmDeath>(), dir);
  ok &= save(game.screen<ef::frmAbout>(), dir);
  return ok ? 0 : 1;
}
