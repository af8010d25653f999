// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Mixer.h"

#include <algorithm>
#include <cmath>

namespace ef {

// Mixes by moving a cursor through samples that belong to the caller. start() places a sound in
// the voice that voicefor() picks, loop() sets the one underneath, and each mix() call adds them
// into a 32-bit buffer, moves their cursors on and clips the sum to 16 bits.
Mixer::Voice& Mixer::voicefor(const Samples& samples) {
  for (Voice& v : voices_) {
    if (v.samples == &samples && v.at < kFresh) return v;
  }
  Voice* nearest = &voices_[0];
  for (Voice& v : voices_) {
    if (!v.samples) return v;
    // Compares the samples left to play. A free voices_[0] has returned before its null samples
    // could be read here.
    if (v.samples->size() - v.at < nearest->samples->size() - nearest->at) nearest = &v;
  }
  return *nearest;
}

void Mixer::start(const Samples& samples, float pan, float gain) {
  if (samples.empty()) return;
  // Equal loudness wherever the sound stands: the middle gives each side the gain.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.785398163f;
  // At pan 0 both factors are 0.7071 * 1.4142, about 1; at -1 the left gets 1.41 times the gain
  // and the right nothing.
  voicefor(samples) =
      Voice{&samples, 0, gain * std::cos(angle) * 1.41421356f, gain * std::sin(angle) * 1.41421356f};
}

void Mixer::loop(const Samples* samples, float gain) {
  if (samples && samples->empty()) samples = nullptr;
  // The same samples keep their place, so a call can change the gain alone.
  if (samples != loop_.samples) loop_.at = 0;
  loop_.samples = samples;
  loop_.left = loop_.right = gain;
}

void Mixer::add(Voice& v, std::int32_t* sum, std::size_t frames, bool loops) {
  for (std::size_t i = 0; i < frames && v.samples; ++i) {
    const float x = (*v.samples)[v.at];
    sum[2 * i] += static_cast<std::int32_t>(x * v.left);
    sum[2 * i + 1] += static_cast<std::int32_t>(x * v.right);
    if (++v.at == v.samples->size()) {
      v.at = 0;
      if (!loops) v.samples = nullptr;
    }
  }
}

void Mixer::mix(std::int16_t* out, std::size_t frames) {
  sum_.assign(2 * frames, 0);
  add(loop_, sum_.data(), frames, true);
  for (Voice& v : voices_) add(v, sum_.data(), frames, false);
  for (std::size_t i = 0; i < sum_.size(); ++i) {
    // Loud sums are clipped, not wrapped: 30000 + 10000 gives 32767.
    out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum_[i], -32768, 32767));
  }
}

}  // namespace ef
