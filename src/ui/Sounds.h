// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the player hears: every sound of the game by what it tells, the player's
// sound settings, and the one door the screens play through (game.sounds).
// Where the sound comes out is an Output: none at first, the real one once the
// sound module has loaded, a recording one in the tests. The settings are applied
// here, so that no output plays what the player switched off.

#include <array>
#include <cstdint>
#include <string_view>

namespace ef {

enum class Sound : std::uint8_t {
  StepGround,
  StepMine,
  Bump,
  Gate,
  MinesDoor,
  StairsDown,
  StairsUp,
  Gold,
  Key,
  Treasure,
  Wire,
  Fight,
  HeroHit,
  HeroMiss,
  MonsterHit,
  MonsterMiss,
  Pound,
  Stun,
  Berserk,
  DoubleHit,
  Smite,
  Bandage,
  Potion,
  Bomb,
  Flee,
  FleeFail,
  Kill,
  LevelUp,
  Buy,
  Sell,
  Donate,
  Heal,
  SkillRaised,
  Death,
  Victory,
  // The landmark chimes, each at three pitches: north higher, south lower, and the
  // home pitch for east and west, which are told apart by the side they come from.
  ChimeGateNorth,
  ChimeGate,
  ChimeGateSouth,
  ChimeMinesNorth,
  ChimeMines,
  ChimeMinesSouth,
  ChimeStairsNorth,
  ChimeStairs,
  ChimeStairsSouth,
  ChimeLairNorth,
  ChimeLair,
  ChimeLairSouth,
};
inline constexpr int kSoundCount = static_cast<int>(Sound::ChimeLairSouth) + 1;

// The ambient loops; None is silence.
enum class Ambience : std::uint8_t { None, Town, Fields, Mines, Lair };
inline constexpr int kAmbienceCount = static_cast<int>(Ambience::Lair) + 1;

// The file of a sound ("step-ground.wav") and of a loop (empty for None).
std::string_view soundfile(Sound s);
std::string_view ambiencefile(Ambience a);

// Where a sound comes from: -1 the far left, 0 the middle, 1 the far right.
using Pan = float;
inline constexpr Pan kLeft = -0.8f;
inline constexpr Pan kMiddle = 0.0f;
inline constexpr Pan kRight = 0.8f;

enum class Volume : std::uint8_t { Soft, Medium, Loud };
// The gain of the effects at each volume; the loop plays at kAmbienceGain of that,
// so that it stays under the effects and a screen reader's voice.
float volumegain(Volume v);
inline constexpr float kAmbienceGain = 0.4f;

struct SoundSettings {
  bool effects = true;
  bool ambience = true;
  Volume volume = Volume::Medium;
  bool operator==(const SoundSettings&) const = default;
};

class Sounds {
 public:
  class Output {
   public:
    virtual ~Output() = default;
    // Starts a sound at once; everything it needs is loaded already.
    virtual void start(Sound s, Pan pan, float gain) = 0;
    // Replaces the loop playing (None stops it) or changes its gain.
    virtual void loop(Ambience a, float gain) = 0;
  };

  // The effects, unless they are off or the run is muted.
  void play(Sound s, Pan pan = kMiddle);
  // The loop of the place the hero is in, unless the ambience is off or the run is
  // muted; remembered, so that switching the ambience on or a late output plays it.
  void ambience(Ambience a);
  Ambience currentambience() const { return ambience_; }

  const SoundSettings& settings() const { return settings_; }
  void setsettings(const SoundSettings& s);
  // --mute: silent for this run, whatever the settings say.
  void setmuted(bool muted);
  bool muted() const { return muted_; }

  // nullptr for none. The output must outlive its use here.
  void setoutput(Output* output);

 private:
  void updateloop();

  Output* output_ = nullptr;
  SoundSettings settings_;
  bool muted_ = false;
  Ambience ambience_ = Ambience::None;
};

}  // namespace ef
