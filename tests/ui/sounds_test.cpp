// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player hears of each action: the screens played through a recording
// output, the settings that silence it, and the Sound menu that keeps them.

#include <QAccessible>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "character/frmInventory.h"
#include "character/frmStatus.h"
#include "combat/FrmBattle.h"
#include "combat/FrmUse.h"
#include "story/frmDeath.h"
#include "support/GameFixture.h"
#include "support/draws.h"
#include "testing/RecordingSounds.h"
#include "town/frmGuild.h"
#include "town/frmhealer.h"
#include "ui/SoundCues.h"
#include "ui/SoundMenu.h"
#include "world/frmMain.h"

namespace ef::test {
namespace {

using S = Sound;
using Sounds_ = std::vector<Sound>;

// Fixture that puts a recording output behind the game's sound module, so a test can click real
// buttons and read back which effects were played, in order, and which ambience is looping.
class Heard : public GameTest {
 protected:
  Heard() { game.sounds.setoutput(&out); }
  // The recorder is a member of this class and is destroyed before the base class's game, so the
  // game must let go of it first.
  ~Heard() override { game.sounds.setoutput(nullptr); }
  // The hero out of the town's gate; what that sounded is forgotten.
  frmMain& onthefields() {
    activate(heroInTown());
    QTest::mouseClick(game.screen<frmTown>().CmdLeave, Qt::LeftButton);
    out.played.clear();
    return game.screen<frmMain>();
  }
  // Takes one step per letter by clicking the matching direction button. Any letter other than N,
  // E or S goes west.
  void walk(const char* moves) {
    auto& m = game.screen<frmMain>();
    for (const char* c = moves; *c; ++c) {
      QPushButton* b = *c == 'N' ? m.CmdN : *c == 'E' ? m.CmdE : *c == 'S' ? m.CmdS : m.CmdW;
      QTest::mouseClick(b, Qt::LeftButton);
    }
  }
  // Hands over the effects since the last call and forgets them, so each check covers just the
  // action before it. The looping ambience is left as it is.
  Sounds_ heard() {
    Sounds_ sounds = out.sounds();
    out.played.clear();
    return sounds;
  }
  RecordingSounds out;
};

TEST_F(Heard, LeavingTheTownOpensTheGateAndTheFieldsLoop) {
  activate(heroInTown());
  EXPECT_EQ(out.looping, Ambience::Town);
  QTest::mouseClick(game.screen<frmTown>().CmdLeave, Qt::LeftButton);
  // Nothing was cleared before the click, so the lone Gate also shows that opening the town played
  // no effect.
  EXPECT_EQ(heard(), Sounds_{S::Gate});
  EXPECT_EQ(out.looping, Ambience::Fields);
  QTest::mouseClick(game.screen<frmMain>().CmdTown, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{S::Gate});
  EXPECT_EQ(out.looping, Ambience::Town);
}

// Each step sounds once, then what it found in the order the boxes come, then the
// landmarks beside the hero from their side.
TEST_F(Heard, AStepSoundsItsGroundItsFindsAndItsLandmarks) {
  onthefields();
  // A draw of 0.5 is a step that finds nothing; the tests below use 0.1 for gold and 0.05 for a
  // fight.
  rng.script({0.5f});
  walk("N");  // off the gate, which is now south of the hero
  // Guards the indexing below. The entries are read directly here, because heard() gives the
  // sounds without their pan, and so they are cleared by hand.
  ASSERT_EQ(out.played.size(), 2u);
  EXPECT_EQ(out.played[0].sound, S::StepGround);
  EXPECT_EQ(out.played[1].sound, S::ChimeGateSouth);
  EXPECT_EQ(out.played[1].pan, kMiddle);
  out.played.clear();

  rng.script({0.5f});
  walk("S");  // back onto the gate: nothing beside it is a landmark
  EXPECT_EQ(heard(), Sounds_{S::StepGround});
  walk("W");  // the town's wall
  EXPECT_EQ(heard(), Sounds_{S::Bump});
  // The bump left the hero where he was, on the gate.
  EXPECT_EQ(s.heropos, (std::array<int16, 2>{4, 4}));

  rng.script({0.5f});
  walk("E");  // the gate west of the hero now: the chime comes from the left
  ASSERT_EQ(out.played.size(), 2u);
  EXPECT_EQ(out.played[1].sound, S::ChimeGate);
  EXPECT_EQ(out.played[1].pan, kLeft);
  out.played.clear();
}

TEST_F(Heard, AFindOrAFightComesAfterTheStep) {
  onthefields();
  rng.script({0.1f});
  walk("N");
  // The gate still chimes after the find, being one step south. After the second step it is no
  // longer beside the hero, and the fight is the last sound.
  EXPECT_EQ(heard(), (Sounds_{S::StepGround, S::Gold, S::ChimeGateSouth}));
  rng.script({0.05f});
  walk("N");
  EXPECT_EQ(heard(), (Sounds_{S::StepGround, S::Fight}));
}

TEST_F(Heard, TheMinesHaveTheirDoorTheirFloorAndTheirLoop) {
  onthefields();
  // One step south of the mines' entrance, so the walk north ends on it.
  s.heropos = {1, 6};
  rng.script({0.5f});
  walk("N");
  // Drops the sounds of the step, so that the next check sees only the button.
  heard();
  QTest::mouseClick(game.screen<frmMain>().CmdCaves, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{});  // locked: the box says so
  s.backpack[5] = "KEY";
  QTest::mouseClick(game.screen<frmMain>().CmdCaves, Qt::LeftButton);
  // Only the first sound is checked, so whatever follows the door does not matter here.
  EXPECT_EQ(heard().front(), S::MinesDoor);
  EXPECT_EQ(out.looping, Ambience::Mines);
  rng.script({0.5f});
  walk("E");
  EXPECT_EQ(heard(), (Sounds_{S::StepMine, S::ChimeStairs}));  // the way up, to the west
  walk("W");
  heard();
  QTest::mouseClick(game.screen<frmMain>().cmdExitC, Qt::LeftButton);
  EXPECT_EQ(heard().front(), S::MinesDoor);
  EXPECT_EQ(out.looping, Ambience::Fields);
}

// Which door a button was: by where the hero stood and where he stands now.
TEST(DoorSound, TheDoorOrTheStairs) {
  struct Case {
    Location from;
    int16 fromlevel;
    Location to;
    int16 tolevel;
    bool down;
    std::optional<Sound> want;
  };
  // Crossing between fields and caves is the door, whatever the level: the fourth row keeps level
  // 1 outside and still gives MinesDoor. A change of level within the caves is the stairs. The
  // last row is a button that moved the hero nowhere, as with a locked door, and makes no sound.
  const Case cases[] = {
      {Location::Fields, 0, Location::Caves, 1, true, Sound::MinesDoor},
      {Location::Caves, 1, Location::Caves, 2, true, Sound::StairsDown},
      {Location::Caves, 3, Location::Caves, 2, false, Sound::StairsUp},
      {Location::Caves, 1, Location::Fields, 1, false, Sound::MinesDoor},
      {Location::Fields, 0, Location::Fields, 0, true, std::nullopt},
  };
  for (const Case& c : cases) {
    GameState now;
    now.location = c.to;
    now.cavelevel = c.tolevel;
    EXPECT_EQ(doorsound(c.from, c.fromlevel, now, c.down), c.want) << locationname(c.from) << c.fromlevel;
  }
}

// Adds a battle against a Spider with fixed strength, and scripted dice for both sides' blows.
class HeardInBattle : public Heard {
 protected:
  FrmBattle& fight(int hp = 10) {
    start();
    giveHero();
    refreshstatus(game);
    s.location = Location::Fields;
    game.screen<frmMain>().show();
    rng.script({drawfor(game.state, "Spider"), 0.0f, 0.0f, 0.0f});
    startbattle(game);
    // Set after startbattle() so that these figures stand in place of the Spider's own. The
    // default of 10 outlasts a light blow, while a test that wants a kill passes 1.
    s.monstermaxhp = s.monsterhp = static_cast<int16>(hp);
    s.monsterattack = 4;
    s.monsterdefense = 3;
    // Forgets what the start of the battle sounded.
    out.played.clear();
    return game.screen<FrmBattle>();
  }
  // The hero's blow: two six-sided dice for the attack, then two three-sided ones for the
  // monster's defence. The three sides match the monsterdefense set in fight(), so change them
  // together.
  void strikes(int a, int b, int c, int d) { rng.script({face(a, 6), face(b, 6), face(c, 3), face(d, 3)}); }
  // The monster's blow in return: two four-sided dice, matching monsterattack, against two
  // five-sided ones for the hero. Call it after strikes(), since the hero's draws are used first.
  void answers(int a, int b, int c, int d) { rng.script({face(a, 4), face(b, 4), face(c, 5), face(d, 5)}); }
};

TEST_F(HeardInBattle, EachStrikeInTheOrderOfTheMoveList) {
  auto& b = fight();
  // High attack faces against low defence make a hit, here on both sides; the next round turns
  // them round so that both miss.
  strikes(3, 3, 1, 1);
  answers(4, 3, 1, 2);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  EXPECT_EQ(heard(), (Sounds_{S::HeroHit, S::MonsterHit}));
  strikes(1, 1, 3, 3);
  answers(1, 1, 5, 5);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  EXPECT_EQ(heard(), (Sounds_{S::HeroMiss, S::MonsterMiss}));
  // Running takes a single die. A 5 fails and the monster then gets its blow, so its dice are
  // scripted as well; the 2 further down gets away and needs no answer.
  rng.script({face(5, 6)});
  answers(1, 1, 5, 5);
  QTest::mouseClick(b.CmdRun, Qt::LeftButton);
  EXPECT_EQ(heard(), (Sounds_{S::FleeFail, S::MonsterMiss}));
  rng.script({face(2, 6)});
  QTest::mouseClick(b.CmdRun, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{S::Flee});
}

TEST_F(HeardInBattle, AKillAndTheLevelItBrings) {
  auto& b = fight(1);
  // Puts the next level within reach of this one kill. No answering blow is scripted, as the
  // monster is dead after the hero's.
  s.nextlevel = 1;
  strikes(6, 6, 1, 1);
  QTest::mouseClick(b.CmdAttack, Qt::LeftButton);
  EXPECT_EQ(heard(), (Sounds_{S::HeroHit, S::Kill, S::LevelUp}));
}

TEST_F(HeardInBattle, ASkillSoundsOnlyWhenItActs) {
  auto& b = fight(30);
  QTest::mouseClick(b.CmdUse, Qt::LeftButton);
  auto& use = game.screen<FrmUse>();
  // The test makes the skill usable itself: it enables the option and sets its level to 1.
  use.Optstun->setEnabled(true);
  skilllevel(s, Skill::Stun) = 1;
  use.Optstun->setChecked(true);
  QTest::mouseClick(use.Cmdok, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{S::Stun});
  s.ep = 0;
  use.optpound->setChecked(true);
  QTest::mouseClick(use.Cmdok, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{});  // no energy: a box, no blow
}

TEST(SkillSounds, EachSkillThatActsHasItsOwnSound) {
  const std::pair<Skill, Sound> cases[] = {{Skill::Pound, S::Pound},     {Skill::Stun, S::Stun},
                                           {Skill::Berserk, S::Berserk}, {Skill::DoubleHit, S::DoubleHit},
                                           {Skill::Smite, S::Smite},     {Skill::Bandage, S::Bandage}};
  for (const auto& [skill, sound] : cases)
    EXPECT_EQ(skillsound(skill, {}, true), sound) << skillrow(skill).name;
  // Choosing no skill gives no sound, even when the call says that it acted.
  EXPECT_EQ(skillsound(Skill::None, {}, true), std::nullopt);
}

TEST_F(HeardInBattle, ThePotionAndTheBombOfTheUseScreen) {
  auto& b = fight(30);
  s.backpack[4] = "Restoring potion";
  s.backpack[5] = "Light healing potion";
  s.backpack[6] = "Poison bomb";
  QTest::mouseClick(b.CmdUse, Qt::LeftButton);
  auto& use = game.screen<FrmUse>();
  // Picks an item by its exact shown name. With no match, value(0) gives a null item instead of
  // reading outside the list.
  const auto item = [&](const QString& name) {
    use.List1->setCurrentItem(use.List1->findItems(name, Qt::MatchExactly).value(0));
    QTest::mouseClick(use.useitem, Qt::LeftButton);
  };
  item("Restoring potion");  // at full energy: refused
  EXPECT_EQ(heard(), Sounds_{});
  // Below full health, so that the healing potion has something to do and is not refused.
  s.hp = 15;
  item("Light healing potion");
  EXPECT_EQ(heard(), Sounds_{S::Potion});
  item("Poison bomb");
  // The bomb alone finishes a monster with 30 hit points, hence the kill straight after it.
  EXPECT_EQ(heard(), (Sounds_{S::Bomb, S::Kill}));
}

// A potion drunk sounds wherever it is drunk; one refused at full health does not.
TEST_F(Heard, APotionSoundsWhenDrunkNotWhenRefused) {
  activate(heroInTown());
  out.played.clear();
  auto& backpack = game.screen<frmInventory>();
  s.backpack[3] = "Light healing potion";
  // The slot was written directly, so the list has to be rebuilt before row 3 can be chosen.
  backpack.listrefresh();
  choose(backpack.List1, 3);
  QTest::mouseClick(backpack.CmdWW, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{});
  ASSERT_EQ(dialogs.calls.size(), 1u);  // "you are at full health"

  s.hp = 5;
  choose(backpack.List1, 3);
  QTest::mouseClick(backpack.CmdWW, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{S::Potion});
}

TEST_F(Heard, TheTownsTradesAndTheEndings) {
  activate(heroInTown());
  out.played.clear();
  // Enough gold for the healer and the gift, and a wound to heal; without the wound the first
  // click would be as silent as the second.
  s.gold = 500;
  s.hp = 5;
  auto& healer = game.screen<frmhealer>();
  QTest::mouseClick(healer.CmdHeal, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{S::Heal});
  QTest::mouseClick(healer.CmdHeal, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{});  // nothing left to heal
  QTest::mouseClick(healer.CmdDonate, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{S::Donate});

  s.level = 6;
  // Just one point, so the first click spends it and the second has nothing to spend.
  s.skillpoints = 1;
  refreshstatus(game);
  auto& guild = game.screen<frmGuild>();
  guild.showguild();
  QTest::mouseClick(guild.berscmd, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{S::SkillRaised});
  QTest::mouseClick(guild.berscmd, Qt::LeftButton);
  EXPECT_EQ(heard(), Sounds_{});  // no points left

  s.hp = 0;
  // Refreshing the status with no health left is enough to sound the death and stop the loop; no
  // battle is needed.
  refreshstatus(game);
  EXPECT_EQ(heard(), Sounds_{S::Death});
  EXPECT_EQ(out.looping, Ambience::None);
}

// What the player switched off or --mute silenced reaches no output at all.
TEST(SoundSettings, OnlyWhatIsOnReachesTheOutput) {
  struct Case {
    SoundSettings settings;
    bool muted;
    bool effect;
    Ambience loop;
    float gain;
  };
  // Soft, Medium and Loud stand for gains of 0.25, 0.5 and 1.0. Each switch silences its own kind
  // and leaves the other playing, while muting stops both even with the two switches on.
  const Case cases[] = {
      {{true, true, Volume::Medium}, false, true, Ambience::Mines, 0.5f},
      {{true, true, Volume::Soft}, false, true, Ambience::Mines, 0.25f},
      {{true, true, Volume::Loud}, false, true, Ambience::Mines, 1.0f},
      {{false, true, Volume::Medium}, false, false, Ambience::Mines, 0.5f},
      {{true, false, Volume::Medium}, false, true, Ambience::None, 0.5f},
      {{true, true, Volume::Loud}, true, false, Ambience::None, 1.0f},
  };
  for (const Case& c : cases) {
    Sounds sounds;
    sounds.setsettings(c.settings);
    sounds.setmuted(c.muted);
    // The loop is asked for while there is no output, so setoutput() has to start it on the
    // recorder.
    sounds.ambience(Ambience::Mines);  // before any output, as at the start
    RecordingSounds out;
    sounds.setoutput(&out);
    sounds.play(Sound::Gold, kLeft);
    SCOPED_TRACE(testing::Message() << "effects " << c.settings.effects << ", ambience "
                                    << c.settings.ambience << ", muted " << c.muted);
    ASSERT_EQ(out.played.size(), c.effect ? 1u : 0u);
    if (c.effect) {
      EXPECT_EQ(out.played[0].sound, Sound::Gold);
      EXPECT_EQ(out.played[0].pan, kLeft);
      EXPECT_FLOAT_EQ(out.played[0].gain, c.gain);
    }
    EXPECT_EQ(out.looping, c.loop);
    if (c.loop != Ambience::None) {
      // The loop plays at the volume's gain times kAmbienceGain, whereas an effect gets the
      // volume's gain alone.
      EXPECT_FLOAT_EQ(out.loopgain, c.gain * kAmbienceGain);
    }
  }
}

// The menu of one window changes what every window's menu shows, and the next start
// finds what the player chose; nothing he left alone is written.
TEST_F(Heard, TheSoundMenuSetsAndKeepsTheSettings) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  // Sends the settings to an empty folder, so the test neither reads nor changes the user's own.
  // It affects QSettings objects made from here on, so it must come before the first load.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
  ASSERT_EQ(loadsoundsettings(), SoundSettings{});

  auto& town = game.screen<frmTown>();
  const QList<QAction*> items = town.mnusound->actions();
  // Stops here if the count is off, because the items are indexed below.
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "Sound effects");
  EXPECT_EQ(items[1]->text(), "Ambience");
  EXPECT_EQ(items[2]->text(), "Volume");
  // The ampersand marks the letter o as the menu's keyboard shortcut.
  EXPECT_EQ(town.mnusound->title(), "S&ound");
  EXPECT_TRUE(items[0]->isCheckable());
  EXPECT_TRUE(items[0]->isChecked());

  items[0]->trigger();  // effects off
  town.findChild<QAction*>(QStringLiteral("mnuloud"))->trigger();
  EXPECT_EQ(game.sounds.settings(), (SoundSettings{false, true, Volume::Loud}));
  game.sounds.play(Sound::Gold);
  EXPECT_TRUE(out.played.empty());

  auto& fields = game.screen<frmMain>();
  // Emitted by hand in place of opening the menu. The fields' menu is a different object from the
  // town's and takes over the changed settings at this signal.
  emit fields.mnusound->aboutToShow();
  EXPECT_FALSE(fields.findChild<QAction*>(QStringLiteral("mnueffects"))->isChecked());
  EXPECT_TRUE(fields.findChild<QAction*>(QStringLiteral("mnuloud"))->isChecked());

  EXPECT_EQ(loadsoundsettings(), (SoundSettings{false, true, Volume::Loud}));
  const QSettings file(QStringLiteral("Emberfall"), QStringLiteral("Emberfall"));
  // Ambience was never touched, so it has no key in the file.
  EXPECT_EQ(file.allKeys(), (QStringList{"sound/effects", "sound/volume"}));
  // The path holds for the whole process, so it is set back before the temporary folder goes;
  // later tests would otherwise look for their settings there.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// A screen reader reads the two switches as check items with their state.
TEST_F(Heard, TheSwitchesReadAsCheckItems) {
  auto& town = game.screen<frmTown>();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(town.mnusound);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->childCount(), 3);
  QAccessibleInterface* effects = menu->child(0);
  EXPECT_EQ(effects->role(), QAccessible::MenuItem);  // checkable: a check menu item to the desktop
  EXPECT_EQ(effects->text(QAccessible::Name), "Sound effects");
  EXPECT_TRUE(effects->state().checkable);
  EXPECT_TRUE(effects->state().checked);
  // Changes the settings behind the menu's back; the signal on the next line brings the check
  // marks up to date before they are read.
  game.sounds.setsettings({false, true, Volume::Medium});
  emit town.mnusound->aboutToShow();
  EXPECT_FALSE(menu->child(0)->state().checked);
  EXPECT_TRUE(menu->child(1)->state().checked);
}

TEST_F(Heard, MutedPlaysNothing) {
  game.sounds.setmuted(true);
  onthefields();
  // The same draw finds gold in an earlier test, so the silence comes from muting and not from an
  // uneventful step.
  rng.script({0.1f});
  walk("NW");
  EXPECT_TRUE(out.played.empty());
  EXPECT_EQ(out.looping, Ambience::None);
}

}  // namespace
}  // namespace ef::test
