// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/ScriptedRandom.h"

#include <stdexcept>

namespace ef {

// Takes queued draws from the front; the range test is negated so that NaN throws too, and only
// draws that pass are counted as drawn.
float ScriptedRandom::draw() {
  if (queue_.empty()) throw std::out_of_range("ScriptedRandom: no draws left");
  const float r = queue_.front();
  queue_.pop_front();
  if (!(r >= 0.0f && r < 1.0f)) throw std::invalid_argument("ScriptedRandom: a draw must lie in [0, 1)");
  ++drawn_;
  return r;
}

}  // namespace ef
