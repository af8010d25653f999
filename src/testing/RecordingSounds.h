// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sound output that plays nothing and keeps what reached it, in order.

#include <vector>

#include "ui/Sounds.h"

namespace ef {

class RecordingSounds : public Sounds::Output {
 public:
  struct Played {
    Sound sound;
    Pan pan;
    float gain;
  };
  void start(Sound s, Pan pan, float gain) override { played.push_back({s, pan, gain}); }
  void loop(Ambience a, float gain) override {
    looping = a;
    loopgain = gain;
  }

  // Only the sounds, in the order they were started.
  std::vector<Sound> sounds() const {
    std::vector<Sound> out;
    for (const Played& p : played) out.push_back(p.sound);
    return out;
  }

  std::vector<Played> played;
  Ambience looping = Ambience::None;
  float loopgain = 0;
};

}  // namespace ef
