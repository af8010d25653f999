#include "core/dice.h"

#include <algorithm>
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

std::string lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return out;
}

int16 findinbackpack(GameState& s, std::string_view name) {
  const std::string wanted = lowercase(name);
  for (int i = 0; i < kBackpackSlots; ++i) {
    if (lowercase(s.backpack[i]) == wanted) {
      s.founditem = static_cast<int16>(i);
      return s.founditem;
    }
  }
  s.founditem = -1;
  return -1;
}

}  // namespace ef
