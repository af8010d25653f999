// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sound module's mixer: a few voices and one loop, mixed into 16-bit stereo.
// Starting a voice only points it at samples decoded beforehand; nothing is
// allocated or decoded then.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ef {

class Mixer {
 public:
  using Samples = std::vector<std::int16_t>;  // mono, at the game's rate
  static constexpr std::size_t kVoices = 16;
  static constexpr std::size_t kFresh = 22050 / 20;

  // Starts a sound; when every voice is busy, the one nearest its end gives way.
  // The same sound asked for again before the server took its first 50 ms (a
  // stream that has not started yet, the arrow key held) starts over instead of
  // doubling: quicker steps pile up into one, never into a roar.
  // `pan` from -1 (left) to 1 (right); the samples must outlive their playing.
  void start(const Samples& samples, float pan, float gain);
  // The loop that plays under the sounds, from its start when it changes; nullptr
  // for none.
  void loop(const Samples* samples, float gain);
  // The next `frames` stereo frames, interleaved.
  void mix(std::int16_t* out, std::size_t frames);

 private:
  struct Voice {
    const Samples* samples = nullptr;  // nullptr: the voice is free
    std::size_t at = 0;
    float left = 0, right = 0;
  };
  Voice& voicefor(const Samples& samples);
  void add(Voice& v, std::int32_t* sum, std::size_t frames, bool loops);

  std::array<Voice, kVoices> voices_;
  Voice loop_;
  std::vector<std::int32_t> sum_;
};

}  // namespace ef
