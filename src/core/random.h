#pragma once
// The one random source of the game: draws are floats uniform in [0, 1).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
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

// Draws given in advance, for tests. Running out of draws, or a draw outside
// [0, 1), is a fault of the test and throws. seedFromClock() only counts.
class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<float> draws) : queue_(draws) {}
  void push(float r) { queue_.push_back(r); }
  float draw() override;
  void seedFromClock() override { ++seeds_; }
  std::size_t drawn() const { return drawn_; }
  std::size_t left() const { return queue_.size(); }
  int seeds() const { return seeds_; }

 private:
  std::deque<float> queue_;
  std::size_t drawn_ = 0;
  int seeds_ = 0;
};

}  // namespace ef
