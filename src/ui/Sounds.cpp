// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Sounds.h"

namespace ef {

namespace {

// Holds the sound state and passes it on to an output, if one is set. Effects are checked and sent
// off one by one, whereas the ambience is remembered, and each change to it, the settings, the
// mute or the output goes through updateloop. File names are looked up by enum value.
constexpr std::array<std::string_view, kSoundCount> kSoundFiles = {
    "step-ground.wav",
    "step-mine.wav",
    "bump.wav",
    "gate.wav",
    "door.wav",
    "stairs-down.wav",
    "stairs-up.wav",
    "gold.wav",
    "key.wav",
    "treasure.wav",
    "wire.wav",
    "fight.wav",
    "hero-hit.wav",
    "hero-miss.wav",
    "monster-hit.wav",
    "monster-miss.wav",
    "pound.wav",
    "stun.wav",
    "berserk.wav",
    "double-hit.wav",
    "smite.wav",
    "bandage.wav",
    "potion.wav",
    "bomb.wav",
    "flee.wav",
    "flee-fail.wav",
    "kill.wav",
    "level-up.wav",
    "buy.wav",
    "sell.wav",
    "donate.wav",
    "heal.wav",
    "skill-raised.wav",
    "death.wav",
    "victory.wav",
    "chime-gate-north.wav",
    "chime-gate.wav",
    "chime-gate-south.wav",
    "chime-mines-north.wav",
    "chime-mines.wav",
    "chime-mines-south.wav",
    "chime-stairs-north.wav",
    "chime-stairs.wav",
    "chime-stairs-south.wav",
    "chime-lair-north.wav",
    "chime-lair.wav",
    "chime-lair-south.wav",
};

constexpr std::array<std::string_view, kAmbienceCount> kAmbienceFiles = {
    "", "ambience-town.wav", "ambience-fields.wav", "ambience-mines.wav", "ambience-lair.wav",
};

}  // namespace

// The enum value is the index, so both tables must follow their enum's order: Bump is 2 and finds
// the third name. A name left out still compiles, shifting those after it and leaving the last
// entry empty.
std::string_view soundfile(Sound s) { return kSoundFiles[static_cast<std::size_t>(s)]; }
std::string_view ambiencefile(Ambience a) { return kAmbienceFiles[static_cast<std::size_t>(a)]; }

float volumegain(Volume v) {
  switch (v) {
    case Volume::Soft:
      return 0.25f;
    case Volume::Medium:
      return 0.5f;
    case Volume::Loud:
      return 1.0f;
  }
  return 0.5f;
}

void Sounds::play(Sound s, Pan pan) {
  if (output_ && settings_.effects && !muted_) output_->start(s, pan, volumegain(settings_.volume));
}

void Sounds::ambience(Ambience a) {
  // Naming the same place again does not reach the output.
  if (a == ambience_) return;
  ambience_ = a;
  updateloop();
}

void Sounds::setsettings(const SoundSettings& s) {
  settings_ = s;
  updateloop();
}

void Sounds::setmuted(bool muted) {
  muted_ = muted;
  updateloop();
}

void Sounds::setoutput(Output* output) {
  output_ = output;
  updateloop();
}

void Sounds::updateloop() {
  // Without an output the state is still kept, and setoutput comes back here to start the
  // remembered loop.
  if (!output_) return;
  const bool on = settings_.ambience && !muted_;
  // At Medium the loop's gain is 0.5 * 0.4 = 0.2. When switched off, None is sent but ambience_
  // stays, so switching on again resumes the right place.
  output_->loop(on ? ambience_ : Ambience::None, volumegain(settings_.volume) * kAmbienceGain);
}

}  // namespace ef
