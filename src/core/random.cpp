// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/random.h"

#include <chrono>

namespace ef {

float unitfloat(std::uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f); }

// The engine's draws are 32 bits wide, in a wider type.
float Rng::draw() { return unitfloat(static_cast<std::uint32_t>(engine_())); }

void Rng::seedFromClock() {
  // The high-resolution clock, so that two seeds within one second still differ.
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  engine_.seed(seq);
}

}  // namespace ef
