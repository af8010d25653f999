// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator plays the real game: a strategy's choices, applied both to the
// engine and, by clicking the controls, to the game's own windows, with the
// same stream of draws on each side, leave the two states equal after every action,
// to the end of the game, for every seed tried, in every language the game speaks:
// the windows hand the rules the keys of items and monsters, never the names they
// show.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/screens.h"
#include "character/frmCreation.h"
#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "combat/skills.h"
#include "core/catalog.h"
#include "save/savefile.h"
#include "sim/play.h"
#include "sim/strategy.h"
#include "story/frmDeath.h"
#include "story/frmEntrance.h"
#include "story/frmStory.h"
#include "support/GameFixture.h"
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

// Where two states that are not equal differ: the first line of the saved game
// that differs, or else the first field the saved game does not hold.
std::string difference(const GameState& w, const GameState& h) {
  const std::string a = writesave(w);
  const std::string b = writesave(h);
  if (a != b) {
    std::size_t at = 0;
    int line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
      if (a[i] == '\n') at = i + 1, ++line;
    }
    const auto rest = [&](const std::string& t) { return t.substr(at, t.find('\r', at) - at); };
    return "line " + std::to_string(line) + " of the saved game: windows " + rest(a) + ", headless " +
           rest(b);
  }
  std::optional<std::string> found;
  const auto check = [&](const std::string& name, const auto& x, const auto& y) {
    if (!found && !(x == y)) found = name + ": windows " + str(x) + ", headless " + str(y);
  };
#define FIELD(f) check(#f, w.f, h.f)
  FIELD(weaponbonus), FIELD(armorbonus), FIELD(wornentries), FIELD(heropos), FIELD(founditem);
  FIELD(cavelevel), FIELD(healprice), FIELD(regencounter), FIELD(berserkbonus), FIELD(stunned);
  FIELD(doublehit), FIELD(skipattack), FIELD(location), FIELD(difficulty), FIELD(fieldmap), FIELD(cavemaps);
  FIELD(rundie), FIELD(monsterhp), FIELD(monsterexp), FIELD(monstermaxhp), FIELD(monsterattack);
  FIELD(monsterdefense), FIELD(monsterindex);
#undef FIELD
  // The catalogues, as the game's content built them.
  for (std::size_t i = 0; i < w.items.size(); ++i) {
    const ItemRecord& x = w.items[i];
    const ItemRecord& y = h.items[i];
    const std::string at = "items[" + std::to_string(i) + "].";
    check(at + "name", x.name, y.name), check(at + "type", x.type, y.type);
    check(at + "power", x.power, y.power), check(at + "cost", x.cost, y.cost);
    check(at + "desc", x.desc, y.desc), check(at + "special", x.special, y.special);
  }
  for (std::size_t i = 0; i < w.monsters.size(); ++i) {
    const MonsterRecord& x = w.monsters[i];
    const MonsterRecord& y = h.monsters[i];
    const std::string at = "monsters[" + std::to_string(i) + "].";
    check(at + "name", x.name, y.name), check(at + "hp", x.hp, y.hp);
    check(at + "attack", x.attack, y.attack), check(at + "defense", x.defense, y.defense);
    check(at + "fieldpic", x.fieldpic, y.fieldpic), check(at + "cavepic", x.cavepic, y.cavepic);
    check(at + "rating", x.rating, y.rating);
  }
  return found.value_or("a field this list does not name");
}

// The cautious player, who also opens each fight with a skill he has learnt and has
// the energy for, the next of them fight by fight: he learns skills early but uses
// them only when nearly dead, which too few games come to.
class Opener : public sim::Player {
 public:
  Action next(const play::Engine& game) override {
    Action a = cautious_->next(game);
    if (game.place() != Place::Battle) {
      opened_ = false;
      return a;
    }
    if (a.kind != Kind::Attack || opened_) return a;
    opened_ = true;
    for (std::size_t i = 0; i < kSkillTable.size(); ++i) {
      const SkillRow& k = kSkillTable[(next_ + i) % kSkillTable.size()];
      if (skilllevel(game.state, k.skill) > 0 && game.state.ep >= k.cost) {
        next_ = skillindex(k.skill) + 1;
        a.kind = Kind::Skill;
        a.skill = k.skill;
        break;
      }
    }
    return a;
  }

 private:
  std::unique_ptr<sim::Player> cautious_ = sim::findstrategy("cautious")->start();
  bool opened_ = false;
  std::size_t next_ = 0;
};

// The game of one seed on both sides: the windows, driven by clicks, and the
// engine, driven by the strategy, each with its own copy of the seed's draws.
class Sides {
 public:
  static constexpr int kDifficulty = 2;

  explicit Sides(std::uint32_t seed) : windowdraws(seed), headlessdraws(seed), game(dialogs, windowdraws) {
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

  ScriptedDialogs dialogs;
  Stream windowdraws;
  Stream headlessdraws;
  Game game;
};

// What the games played so far went through, and the least the test asks of them:
// the town, the fields, fights and every level of the mines to the dragon's lair.
struct Coverage {
  long actions = 0;
  int battles = 0;
  int victories = 0;
  std::set<Kind> kinds;
  std::set<std::string> places;

  static constexpr long kActions = 3000;
  static constexpr int kBattles = 200;
  static constexpr Kind kKinds[] = {Kind::Buy,   Kind::Sell,      Kind::Wear,      Kind::Heal,
                                    Kind::Train, Kind::LeaveTown, Kind::EnterTown, Kind::Move,
                                    Kind::Caves, Kind::ExitCaves, Kind::EnterLair, Kind::Attack,
                                    Kind::Run,   Kind::Skill,     Kind::UseItem};

  // The minimums not met yet, named; empty when every one is.
  std::vector<std::string> unmet() const {
    std::vector<std::string> missing;
    if (actions < kActions)
      missing.push_back(std::to_string(kActions) + " actions (" + std::to_string(actions) + ")");
    if (battles < kBattles)
      missing.push_back(std::to_string(kBattles) + " fights (" + std::to_string(battles) + ")");
    for (const Kind k : kKinds) {
      Action a;
      a.kind = k;
      if (!kinds.count(k)) missing.push_back("an action: " + sim::describe(a));
    }
    if (!places.count("mines 4")) missing.emplace_back("mines 4");
    if (victories == 0) missing.emplace_back("a victory");
    return missing;
  }
};

class Parity : public ::testing::TestWithParam<const char*> {
 protected:
  // The language first: a screen takes its texts when it is built.
  Parity() : language(QStringList{QString::fromLatin1(GetParam())}) {}

  // Plays the opener's game of `seed` on both sides, comparing the two
  // after every action, and adds what it went through to `seen`.
  static void play(std::uint32_t seed, Coverage& seen) {
    Sides sides(seed);
    Game& game = sides.game;
    ASSERT_NO_FATAL_FAILURE(sides.startwindows());
    sim::SimulatedGame h(sides.headlessdraws, Sides::kDifficulty, "Hero");
    Opener player;

    const int kActions = 6000;  // more than a whole game takes
    int done = 0;
    std::string last = "the creation of the hero";
    for (;; ++done) {
      if (!(game.state == h.state))
        FAIL() << "seed " << seed << ", after " << last << ": " << difference(game.state, h.state);
      ASSERT_EQ(sides.windowdraws.drawn, sides.headlessdraws.drawn)
          << "seed " << seed << ", draws taken, after " << last;
      if (const auto m = sides.screenmismatch(h))
        FAIL() << "seed " << seed << ", after " << last << ": " << *m;
      if (done == kActions || h.engine.place() == Place::Won || h.engine.place() == Place::Died) break;

      const Action a = player.next(h.engine);
      last = "action " + std::to_string(done + 1) + " (" + sim::describe(a) + ")";
      const bool fighting = h.engine.place() == Place::Battle;
      h.apply(a);
      if (h.engine.place() == Place::Lair) {
        // The windows ask during the step itself: the answer goes in before the click.
        const Action answer = player.next(h.engine);
        h.apply(answer);
        sides.dialogs.answer(answer.kind == Kind::EnterLair ? Answer::Yes : Answer::No);
        last += " and " + sim::describe(answer);
        seen.kinds.insert(answer.kind);
      }
      sides.click(a);
      // The death screen and the victory's story come up once the blow has been heard.
      if (h.engine.place() == Place::Won || h.engine.place() == Place::Died) waitforspeech(game);
      ASSERT_EQ(sides.dialogs.unanswered, 0) << "seed " << seed << ", after " << last;
      if (!fighting && h.engine.place() == Place::Battle) ++seen.battles;
      seen.kinds.insert(a.kind);
      seen.places.insert(h.state.location == Location::Caves ? "mines " + std::to_string(h.state.cavelevel)
                                                             : std::string(locationname(h.state.location)));
    }
    seen.actions += done;
    if (h.engine.place() != Place::Won) return;
    // The victory's story, and after it the last screen.
    ++seen.victories;
    auto& story = game.screen<frmStory>();
    EXPECT_TRUE(story.isVisible()) << "seed " << seed;
    EXPECT_EQ(story.currentstory, Story::Victory) << "seed " << seed;
    sides.press(story.Exitstory, "the end of the victory story");
    EXPECT_TRUE(game.screen<frmDeath>().isVisible()) << "seed " << seed;
  }

  Language language;
};

// Seeds are tried in order until the games together meet the minimums, so that
// new content, which changes what each seed's game meets, fails the test only
// when no game within the bound meets them.
TEST_P(Parity, TheSimulatorAndTheWindowsReachTheSameStateStepByStepToTheVictory) {
  constexpr std::uint32_t kSeeds = 64;
  Coverage seen;
  std::uint32_t seed = 1;
  for (; seed <= kSeeds && !seen.unmet().empty(); ++seed) {
    play(seed, seen);
    if (HasFailure()) return;
  }
  std::string missing;
  for (const std::string& m : seen.unmet()) missing += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << "the games of seeds 1 to " << kSeeds
                               << " together did not reach:" << missing;
  RecordProperty("seeds", static_cast<int>(seed - 1));
}

INSTANTIATE_TEST_SUITE_P(Languages, Parity, ::testing::Values("en", "de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& run) {
                           return std::string(run.param);
                         });

}  // namespace
}  // namespace ef::test
