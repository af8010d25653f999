// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole-number helpers shared by every rule. The game's counters are 16-bit; any
// arithmetic that could leave that range saturates at its ends instead of wrapping.

#include <cmath>
#include <cstdint>
#include <limits>

namespace ef {

using int16 = std::int16_t;

inline constexpr int16 kTrue = -1;  // flags store true as -1
inline constexpr int16 kFalse = 0;

constexpr int16 sat16(long long v) {
  constexpr long long lo = std::numeric_limits<int16>::min();
  constexpr long long hi = std::numeric_limits<int16>::max();
  return static_cast<int16>(v < lo ? lo : (v > hi ? hi : v));
}

constexpr int16 add16(long long a, long long b) { return sat16(a + b); }
constexpr int16 sub16(long long a, long long b) { return sat16(a - b); }
constexpr int16 mul16(long long a, long long b) { return sat16(a * b); }

// A real number to a counter: saturating, and 0 for a value that is not a number.
inline int16 toInt16(double v) {
  if (std::isnan(v)) return 0;
  if (v <= std::numeric_limits<int16>::min()) return std::numeric_limits<int16>::min();
  if (v >= std::numeric_limits<int16>::max()) return std::numeric_limits<int16>::max();
  return static_cast<int16>(v);
}

// Rounds to the nearest whole number, a half going to the even neighbour.
inline double nearest(double x) {
  if (!std::isfinite(x)) return x;
  const double f = std::floor(x);
  const double d = x - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// The whole part of x, rounded down (Int(-1.5) is -2).
inline double Int(double x) { return std::floor(x); }

constexpr bool isset(int16 flag) { return flag == kTrue; }

}  // namespace ef
