// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SoundCues.h"

#include <array>

#include "world/view.h"

namespace ef {

namespace {

// Maps outcomes of the game rules to sounds without playing anything. The functions keep no state:
// each answer comes from the arguments alone, and an empty optional or an empty list means
// silence. Steps, doors, fight events and skills each have their own mapping, while landmark
// chimes are worked out from the map view around the hero. The caller has to play what is
// returned.
constexpr int16 kLairLevel = 4;

// A landmark's three chimes in the order of Sound: north, home pitch, south.
std::optional<Sound> chimebase(Sight sight) {
  switch (sight) {
    case Sight::Town:
      return Sound::ChimeGateNorth;
    case Sight::MinesEntrance:
      return Sound::ChimeMinesNorth;
    case Sight::WayUp:
    case Sight::StairsDown:
      return Sound::ChimeStairsNorth;
    case Sight::Lair:
      return Sound::ChimeLairNorth;
    default:
      return std::nullopt;
  }
}

// Relies on each landmark's three chimes standing together in Sound as north, home, south:
// ChimeMinesNorth shifted by 2 is ChimeMinesSouth. Reordering the enum breaks this without a
// compile error.
Sound shifted(Sound north, int by) { return static_cast<Sound>(static_cast<int>(north) + by); }

}  // namespace

Sound stepsound(const GameState& after, bool moved) {
  if (!moved) return Sound::Bump;
  return after.location == Location::Caves ? Sound::StepMine : Sound::StepGround;
}

std::optional<Sound> stepcue(const Event& e) {
  switch (e.kind) {
    case Event::Kind::Message:
      switch (e.words) {
        case Words::Gold:
          return Sound::Gold;
        case Words::KeyFound:
          return Sound::Key;
        case Words::Treasure:
          return Sound::Treasure;
        case Words::WireHurts:
        case Words::WireHarmless:
          return Sound::Wire;
        default:
          return std::nullopt;
      }
    case Event::Kind::Battle:
    case Event::Kind::DragonBattle:
      return Sound::Fight;
    default:
      return std::nullopt;
  }
}

Cues landmarkchimes(const GameState& s) {
  // The neighbours in the 5 x 5 view, north, east, south and west of the middle.
  struct Side {
    std::size_t cell;
    int pitch;  // 0 north, 1 home, 2 south
    Pan pan;
  };
  // Cells are numbered row by row, five to a row, so the middle is 12. North and south are 12 - 5
  // = 7 and 12 + 5 = 17; west and east are 11 and 13.
  static constexpr std::array<Side, 4> kSides = {
      {{7, 0, kMiddle}, {13, 1, kRight}, {17, 2, kMiddle}, {11, 1, kLeft}}};
  Cues cues;
  if (s.location != Location::Fields && s.location != Location::Caves) return cues;
  const MapView view = mapview(s);
  for (const Side& side : kSides) {
    if (const auto north = chimebase(view.cells[side.cell])) cues.add(shifted(*north, side.pitch), side.pan);
  }
  return cues;
}

// Compares the place before and after the press, so an unchanged place and level is silent.
// Leaving level 1 upwards gives the mines door, while climbing from level 3 gives the stairs.
std::optional<Sound> doorsound(Location from, int16 fromlevel, const GameState& now, bool down) {
  if (now.location == from && now.cavelevel == fromlevel) return std::nullopt;
  if (from != Location::Caves) return Sound::MinesDoor;
  if (down) return Sound::StairsDown;
  return fromlevel > 1 ? Sound::StairsUp : Sound::MinesDoor;
}

std::optional<Sound> battlecue(const BattleEvent& e) {
  using K = BattleEventKind;
  switch (e.kind) {
    case K::Miss:
      return Sound::HeroMiss;
    case K::Slice:
      return Sound::HeroHit;
    case K::MonsterMissed:
      return Sound::MonsterMiss;
    case K::MonsterHits:
      return Sound::MonsterHit;
    case K::Killed:
      return Sound::Kill;
    case K::FailedFlight:
      return Sound::FleeFail;
    case K::Toss:
      return Sound::Bomb;
    default:
      return std::nullopt;
  }
}

std::optional<Sound> skillsound(Skill skill, const BattleEvents& events, bool used) {
  if (!used) return std::nullopt;
  // A refusal for lack of energy can still come with `used` true, so the events have to be
  // searched for it.
  for (const BattleEvent& e : events) {
    if (e.kind == BattleEventKind::NeedEnergy) return std::nullopt;
  }
  // Returns before the table lookup, so None never reaches skillindex.
  if (skill == Skill::None) return std::nullopt;
  // Each skill's sound, in the order of the skills' table.
  constexpr std::array<Sound, kSkills> kSounds = {Sound::Pound,     Sound::Stun,  Sound::Berserk,
                                                  Sound::DoubleHit, Sound::Smite, Sound::Bandage};
  return kSounds[skillindex(skill)];
}

bool potion(std::string_view type) { return type == "heal" || type == "restore"; }

// Decided by exclusion: the hero acted, no item is named in the outcome, and no event says that
// health or energy was already full.
bool potiondrunk(const UseOutcome& out) {
  if (!out.acted || !out.item.empty()) return false;  // nothing used, or a bomb thrown
  for (const BattleEvent& e : out.battle.events) {
    if (e.kind == BattleEventKind::FullHealth || e.kind == BattleEventKind::FullEnergy) return false;
  }
  return true;
}

Ambience placeambience(const GameState& s) {
  switch (s.location) {
    case Location::Fields:
      return Ambience::Fields;
    case Location::Caves:
      // Level 3 still has the mines loop; level 4 and anything deeper has the lair's.
      return s.cavelevel >= kLairLevel ? Ambience::Lair : Ambience::Mines;
    default:
      return Ambience::None;
  }
}

}  // namespace ef
