// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one random source of the game: draws are floats uniform in [0, 1).

#include <cstdint>
#include <random>

namespace ef {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A float uniform in [0, 1); never 1.0.
  virtual float draw() = 0;
  // Starts a new sequence from the clock (only character creation asks for this).
  virtual void seedFromClock() = 0;
};

// A draw from 32 random bits: the top 24 over 2^24, exactly representable in a float,
// so the largest pattern gives 1 - 2^-24 and never 1.0.
float unitfloat(std::uint32_t bits);

// The game's generator: a fixed sequence until it is seeded from the clock, so a run
// that never rolls a hero repeats the same draws every time.
class Rng : public RandomSource {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;
  Rng() : engine_(kDefaultSeed) {}
  float draw() override;
  void seedFromClock() override;

 private:
  std::mt19937 engine_;
};

}  // namespace ef
