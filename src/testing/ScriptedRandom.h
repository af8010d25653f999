// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Draws given in advance, for tests. Running out of draws, or a draw outside
// [0, 1), is a fault of the test and throws. seedFromClock() only counts.

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "core/random.h"

namespace ef {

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
