// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator plays the real game: a strategy's choices, applied both to the
// engine and, by clicking the controls, to the game's own windows, with the
// same stream of draws on each side, leave the two states equal after every action,
// to the victory, in every language the game speaks: the windows hand the rules the
// keys of items and monsters, never the names they show.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "app/screens.h"
#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "core/catalog.h"
#include "sim/play.h"
#include "sim/strategy.h"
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
#include "ui/Names.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

using sim::Action;
using sim::Place;
using Kind = sim::Action::Kind;

// One side's copy of a shared stream of draws: the same seed gives the same draws,
// and the count tells how far a side has come. The creation screen's reseeding
// from the clock changes nothing.
class Stream : public RandomSource {
 public:
  explicit Stream(std::uint32_t seed) : engine_(seed) {}
  float draw() override {
    ++drawn;
    return unitfloat(static_cast<std::uint32_t>(engine_()));
  }
  void seedFromClock() override {}
  long drawn = 0;

 private:
  std::mt19937 engine_;
};

template <class T>
std::string str(const T& v) {
  std::ostringstream out;
  if constexpr (std::is_same_v<T, std::string>) {
    out << '"' << v << '"';
  } else if constexpr (std::is_same_v<T, Location>) {
    out << locationname(v);
  } else if constexpr (std::is_enum_v<T>) {
    out << +static_cast<std::underlying_type_t<T>>(v);
  } else if constexpr (std::is_arithmetic_v<T>) {
    out << +v;
  } else {
    for (const auto& e : v) out << str(e) << ' ';
  }
  return out.str();
}

// The first field in which the two states differ: everything a saved game holds,
// and the position, the fight and its flags.
std::optional<std::string> difference(const GameState& w, const GameState& h) {
  std::optional<std::string> found;
  const auto check = [&](const std::string& name, const auto& a, const auto& b) {
    if (!found && !(a == b)) found = name + ": windows " + str(a) + ", headless " + str(b);
  };
#define FIELD(f) check(#f, w.f, h.f)
  FIELD(backpack), FIELD(hat), FIELD(arms), FIELD(legs), FIELD(armor), FIELD(shield), FIELD(weapon);
  FIELD(weaponbonus), FIELD(armorbonus);
  FIELD(poundpractice), FIELD(stunpractice), FIELD(berserkpractice), FIELD(doublehitpractice);
  FIELD(smitepractice), FIELD(bandagepractice);
  FIELD(poundlevel), FIELD(stunlevel), FIELD(berserklevel), FIELD(doublehitlevel), FIELD(smitelevel);
  FIELD(bandagelevel);
  FIELD(heropos), FIELD(founditem), FIELD(heroname), FIELD(maxhp), FIELD(maxep), FIELD(hp), FIELD(ep);
  FIELD(attack), FIELD(defense), FIELD(cavelevel), FIELD(gold), FIELD(experience), FIELD(nextlevel);
  FIELD(level), FIELD(healprice), FIELD(skillpoints), FIELD(regencounter), FIELD(berserkbonus);
  FIELD(stunned), FIELD(doublehit), FIELD(skipattack), FIELD(location), FIELD(difficulty);
  FIELD(treasuretaken), FIELD(fieldmap), FIELD(cavemaps);
  FIELD(rundie), FIELD(monsterhp), FIELD(monsterexp), FIELD(monstermaxhp), FIELD(monsterattack);
  FIELD(monsterdefense), FIELD(monsterindex);
#undef FIELD
  // The catalogues, as the game's content built them.
  for (std::size_t i = 0; i < w.items.size(); ++i) {
    const ItemRecord& a = w.items[i];
    const ItemRecord& b = h.items[i];
    const std::string at = "items[" + std::to_string(i) + "].";
    check(at + "name", a.name, b.name), check(at + "type", a.type, b.type);
    check(at + "power", a.power, b.power), check(at + "cost", a.cost, b.cost);
    check(at + "desc", a.desc, b.desc), check(at + "special", a.special, b.special);
  }
  for (std::size_t i = 0; i < w.monsters.size(); ++i) {
    const MonsterRecord& a = w.monsters[i];
    const MonsterRecord& b = h.monsters[i];
    const std::string at = "monsters[" + std::to_string(i) + "].";
    check(at + "name", a.name, b.name), check(at + "hp", a.hp, b.hp);
    check(at + "attack", a.attack, b.attack), check(at + "defense", a.defense, b.defense);
    check(at + "fieldpic", a.fieldpic, b.fieldpic), check(at + "cavepic", a.cavepic, b.cavepic);
    check(at + "rating", a.rating, b.rating);
  }
  return found;
}

class Parity : public ::testing::TestWithParam<const char*> {
 protected:
  // A seed whose game of the cautious player goes through every map, heals, trains,
  // uses a skill and a potion, and ends at the dragon.
  static constexpr std::uint32_t kSeed = 30;
  static constexpr int kDifficulty = 2;

  // The language first: a screen takes its texts when it is built.
  Parity()
      : language(QStringList{QString::fromLatin1(GetParam())}),
        windowdraws(kSeed),
        headlessdraws(kSeed),
        game(dialogs, windowdraws) {
    ef::registerscreens(game);
  }

  // A click on a control the player can see and use; false (with a failure) if the
  // windows do not offer it.
  bool press(QAbstractButton* b, const std::string& doing) {
    if (!b->isVisible() || !b->isEnabled()) {
      ADD_FAILURE() << doing << ": the windows do not offer " << b->objectName().toStdString();
      return false;
    }
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
  }
  // The row of the item `name`, whatever it reads in the language, chosen; false if
  // the list holds none.
  static bool choose(QListWidget* list, const std::string& name) {
    for (int row = 0; row < list->count(); ++row) {
      if (keyof(list->item(row)) != name) continue;
      list->setCurrentRow(row);
      return true;
    }
    return false;
  }

  // The entrance, the creation screen's Roll and Keep, and the difficulty from the
  // town's menu, as a player starts a game.
  void startwindows() {
    auto& entrance = game.screen<frmEntrance>();
    entrance.show();
    ASSERT_TRUE(press(entrance.CmdNew, "new game"));
    auto& creation = game.screen<frmCreation>();
    ASSERT_TRUE(press(creation.Diceroll, "roll"));
    dialogs.answerPrompt(QStringLiteral("Hero"));
    ASSERT_TRUE(press(creation.savestat, "keep"));
    QAction* levels[] = {nullptr, town().mnueasyset, town().mnunormset, town().mnuhardset};
    levels[kDifficulty]->trigger();
  }

  frmTown& town() { return game.screen<frmTown>(); }
  frmMain& map() { return game.screen<frmMain>(); }
  FrmBattle& battle() { return game.screen<FrmBattle>(); }

  static bool athealer(const GameState& s, const std::string& item) {
    const std::string type = itemtype(s, itemindex(s, item));
    return type == "heal" || type == "bomb" || type == "restore";
  }

  void buyorsell(const Action& a, const std::string& doing) {
    if (a.kind == Kind::Buy && athealer(game.state, a.item)) {
      if (!press(town().Cmdhealer, doing)) return;
      auto& healer = game.screen<frmhealer>();
      if (choose(healer.Items, a.item)) press(healer.buyitem, doing);
      press(healer.CmdLeaveChurch, doing);
      return;
    }
    if (!press(town().CmdBlack, doing)) return;
    auto& smith = game.screen<frmBlacksmith>();
    press(a.kind == Kind::Buy ? static_cast<QAbstractButton*>(smith.OptBuy) : smith.OptSell, doing);
    if (choose(smith.itemlistbox, a.item)) press(smith.CmdPay, doing);
    press(smith.CmdLeaveShop, doing);
  }

  void atthehealer(QAbstractButton* button, const std::string& doing) {
    if (!press(town().Cmdhealer, doing)) return;
    auto& healer = game.screen<frmhealer>();
    press(button, doing);
    press(healer.CmdLeaveChurch, doing);
  }

  void wear(const Action& a, const std::string& doing) {
    QTest::mouseClick(game.screen<frmStatus>().Picture1, Qt::LeftButton);
    auto& backpack = game.screen<frmInventory>();
    if (!backpack.isVisible()) {
      ADD_FAILURE() << doing << ": the backpack does not open";
      return;
    }
    if (choose(backpack.List1, a.item)) press(backpack.CmdWW, doing);
    press(backpack.Cmdclose, doing);
  }

  void train(const Action& a, const std::string& doing) {
    if (!press(town().CmdGuild, doing)) return;
    auto& guild = game.screen<frmGuild>();
    QPushButton* plus[] = {guild.poundcmd,  guild.stuncmd,  guild.berscmd,
                           guild.dblhitcmd, guild.smitecmd, guild.bandcmd};
    press(plus[skillindex(a.skill)], doing);
    press(guild.CmdLeaveShop, doing);
  }

  void use(const Action& a, const std::string& doing) {
    if (!press(battle().CmdUse, doing)) return;
    auto& screen = game.screen<FrmUse>();
    if (a.kind == Kind::Skill) {
      QAbstractButton* options[] = {nullptr,        screen.optpound, screen.Optstun,   screen.Optberserk,
                                    screen.Opt2hit, screen.optsmite, screen.optbandaid};
      press(options[static_cast<int>(a.skill)], doing);
      press(screen.Cmdok, doing);
    } else if (choose(screen.List1, a.item)) {
      press(screen.useitem, doing);
    }
    if (screen.isVisible()) press(screen.Cmdcancel, doing);
  }

  // The same action by the windows' controls.
  void click(const Action& a) {
    const std::string doing = sim::describe(a);
    frmMain& fields = map();
    switch (a.kind) {
      case Kind::Buy:
      case Kind::Sell:
        return buyorsell(a, doing);
      case Kind::Wear:
        return wear(a, doing);
      case Kind::Heal:
        return atthehealer(game.screen<frmhealer>().CmdHeal, doing);
      case Kind::Donate:
        return atthehealer(game.screen<frmhealer>().CmdDonate, doing);
      case Kind::Train:
        return train(a, doing);
      case Kind::LeaveTown:
        press(town().CmdLeave, doing);
        return;
      case Kind::EnterTown:
        press(fields.CmdTown, doing);
        return;
      case Kind::Move: {
        QAbstractButton* pad[] = {fields.CmdN, fields.CmdE, fields.CmdS, fields.CmdW};
        press(pad[static_cast<int>(a.direction)], doing);
        return;
      }
      case Kind::Caves:
        press(fields.CmdCaves, doing);
        return;
      case Kind::ExitCaves:
        press(fields.cmdExitC, doing);
        return;
      case Kind::EnterLair:
      case Kind::AvoidLair:
        ADD_FAILURE() << "the lair's answer belongs to the step before it";
        return;
      case Kind::Attack:
        press(battle().CmdAttack, doing);
        return;
      case Kind::Run:
        press(battle().CmdRun, doing);
        return;
      case Kind::Skill:
      case Kind::UseItem:
        return use(a, doing);
    }
  }

  // The window the player faces shows what the headless game says he is at.
  std::optional<std::string> screenmismatch(const sim::SimulatedGame& h) {
    const bool shown[] = {town().isVisible(), map().isVisible(), battle().isVisible()};
    const bool expected[] = {h.engine.place() == Place::Town, h.engine.place() == Place::Map,
                             h.engine.place() == Place::Battle};
    const char* names[] = {"town", "map", "battle"};
    for (int i = 0; i < 3; ++i) {
      if (shown[i] != expected[i])
        return std::string("the ") + names[i] + " window is " + (shown[i] ? "shown" : "hidden");
    }
    if (h.engine.place() == Place::Battle && battle().monstername() != h.engine.monster())
      return "the monster: windows " + battle().monstername() + ", headless " + h.engine.monster();
    if (h.engine.place() == Place::Battle &&
        (battle().CmdRun->text() == FrmBattle::tr("&Leave")) != h.engine.fightwon())
      return std::string("the fight's end");
    if (h.engine.place() == Place::Died && !game.screen<frmDeath>().isVisible())
      return std::string("the death screen");
    return std::nullopt;
  }

  Language language;
  ScriptedDialogs dialogs;
  Stream windowdraws;
  Stream headlessdraws;
  Game game;
};

TEST_P(Parity, TheSimulatorAndTheWindowsReachTheSameStateStepByStepToTheVictory) {
  startwindows();
  sim::SimulatedGame h(headlessdraws, kDifficulty, "Hero");
  const auto player = sim::findstrategy("cautious")->start();

  std::set<Kind> kinds;
  std::set<std::string> places;
  int battles = 0;
  const int kActions = 6000;  // more than the whole game takes
  int done = 0;
  std::string last = "the creation of the hero";
  for (;; ++done) {
    if (const auto d = difference(game.state, h.state)) FAIL() << "after " << last << ": " << *d;
    ASSERT_EQ(windowdraws.drawn, headlessdraws.drawn) << "draws taken, after " << last;
    if (const auto m = screenmismatch(h)) FAIL() << "after " << last << ": " << *m;
    if (done == kActions || h.engine.place() == Place::Won || h.engine.place() == Place::Died) break;

    const Action a = player->next(h.engine);
    last = "action " + std::to_string(done + 1) + " (" + sim::describe(a) + ")";
    const bool fighting = h.engine.place() == Place::Battle;
    h.apply(a);
    if (h.engine.place() == Place::Lair) {
      // The windows ask during the step itself: the answer goes in before the click.
      const Action answer = player->next(h.engine);
      h.apply(answer);
      dialogs.answer(answer.kind == Kind::EnterLair ? Answer::Yes : Answer::No);
      last += " and " + sim::describe(answer);
      kinds.insert(answer.kind);
    }
    click(a);
    ASSERT_EQ(dialogs.unanswered, 0) << "after " << last;
    if (!fighting && h.engine.place() == Place::Battle) ++battles;
    kinds.insert(a.kind);
    places.insert(h.state.location == Location::Caves ? "mines " + std::to_string(h.state.cavelevel)
                                                      : std::string(locationname(h.state.location)));
  }
  // The run went through the town, the fields, fights and every level of the mines
  // to the dragon's lair.
  EXPECT_GE(done, 3000);
  EXPECT_GE(battles, 200);
  for (const Kind k : {Kind::Buy, Kind::Sell, Kind::Wear, Kind::Heal, Kind::Train, Kind::LeaveTown,
                       Kind::EnterTown, Kind::Move, Kind::Caves, Kind::ExitCaves, Kind::EnterLair,
                       Kind::Attack, Kind::Run, Kind::Skill, Kind::UseItem}) {
    Action a;
    a.kind = k;
    EXPECT_TRUE(kinds.count(k)) << "no " << sim::describe(a);
  }
  EXPECT_TRUE(places.count("mines 4"));
  ASSERT_EQ(h.engine.place(), Place::Won);
  auto& story = game.screen<frmStory>();
  EXPECT_TRUE(story.isVisible());
  EXPECT_EQ(story.currentstory, Story::Victory);
  press(story.Exitstory, "the end of the victory story");
  EXPECT_TRUE(game.screen<frmDeath>().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, Parity, ::testing::Values("en", "de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& run) {
                           return std::string(run.param);
                         });

}  // namespace
}  // namespace ef::test
