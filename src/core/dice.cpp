// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dice.h"

#include <cmath>

namespace ef {

int16 rolldice(RandomSource& rng, int16& size, const int16& count, const int16& modifier) {
  if (size < 1) size = 1;
  const int n = count;
  long long sum = 0;
  for (int i = 1; i <= n; ++i) {
    // Exact in a double: a 24-bit fraction times a 16-bit size.
    const double face = nearest(static_cast<double>(rng.draw()) * size);
    sum += static_cast<long long>(std::fmod(face, size)) + modifier;
  }
  return sat16(sum);
}

}  // namespace ef
