// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound files as committed: every sound the game names is there, in the one
// format the sound module reads, unclipped, starting and ending at rest (no click),
// the loops without a seam, and all of them small.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ui/Sounds.h"

namespace ef::test {
namespace {

// Reads the committed .wav files and checks their names, format, loudness, ends and size. named()
// lists the effects first and the loops after them, and the second test tells the two apart by
// that order alone. readwave() reports a file it cannot read by returning no samples, which the
// test's check on the sample count then catches.
const std::filesystem::path kDir = std::filesystem::path(EMBERFALL_TESTS_DIR) / ".." / "assets" / "sounds";

struct Wave {
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::vector<int> samples;
};

// Builds a little-endian number from its highest byte down: the bytes 0x22 0x56 give 0x5622, which
// is 22050. The caller must make sure the bytes lie inside b.
int le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  int v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

// The chunks the generator writes: RIFF, "fmt " then "data".
Wave readwave(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  const std::vector<unsigned char> b{std::istreambuf_iterator<char>(f), {}};
  Wave w;
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF") return w;
  w.format = le(b, 20, 2);
  w.channels = le(b, 22, 2);
  w.rate = le(b, 24, 4);
  w.bits = le(b, 34, 2);
  const auto bytes = static_cast<std::size_t>(le(b, 40, 4));
  // The data chunk has to start at byte 36, and its stated length must fit in the file, or the
  // loop below would read past the end.
  if (std::string(b.begin() + 36, b.begin() + 40) != "data" || 44 + bytes > b.size()) return w;
  // Steps by whole 16-bit samples and ignores an odd last byte. The cast restores the sign: 0xFFFF
  // becomes -1, not 65535.
  for (std::size_t i = 0; i + 1 < bytes; i += 2)
    w.samples.push_back(static_cast<std::int16_t>(le(b, 44 + i, 2)));
  return w;
}

std::vector<std::string> named() {
  std::vector<std::string> out;
  out.reserve(kSoundCount + kAmbienceCount);
  for (int i = 0; i < kSoundCount; ++i) out.emplace_back(soundfile(static_cast<Sound>(i)));
  // Starts at 1, leaving out the first ambience, so there are kAmbienceCount - 1 loops.
  for (int i = 1; i < kAmbienceCount; ++i) out.emplace_back(ambiencefile(static_cast<Ambience>(i)));
  return out;
}

TEST(SoundFiles, EveryNamedSoundIsThereAndNothingElse) {
  std::set<std::string> present;
  for (const auto& entry : std::filesystem::directory_iterator(kDir)) {
    if (entry.path().extension() == ".wav") present.insert(entry.path().filename().string());
  }
  const std::vector<std::string> names = named();
  // Equal sets fail both on a missing file and on one that nothing names.
  EXPECT_EQ(present, std::set<std::string>(names.begin(), names.end()));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a file named twice";
}

TEST(SoundFiles, EachIsCleanAndTheyAreSmall) {
  std::uintmax_t total = 0;
  int long_effects = 0;
  for (int i = 0; i < kSoundCount + kAmbienceCount - 1; ++i) {
    const bool loop = i >= kSoundCount;
    const std::string name = named()[static_cast<std::size_t>(i)];
    SCOPED_TRACE(name);
    total += std::filesystem::file_size(kDir / name);
    const Wave w = readwave(kDir / name);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.bits, 16);
    // Stops the test on a short or unread file, since the lines below dereference the extremes and
    // take front() and back().
    ASSERT_GT(w.samples.size(), 1000u);
    const auto [lo, hi] = std::minmax_element(w.samples.begin(), w.samples.end());
    EXPECT_LT(std::max(-*lo, *hi), 32000) << "clipped";
    EXPECT_GT(std::max(-*lo, *hi), 3000) << "silent";
    if (loop) {
      // The last sample runs into the first as any two neighbours do.
      double steps = 0;
      for (std::size_t k = 1; k < w.samples.size(); ++k)
        steps += std::pow(w.samples[k] - w.samples[k - 1], 2);
      // The root mean square of the steps between neighbours. With a typical step of 300, the jump
      // from the last sample to the first may be up to 1200.
      const double typical = std::sqrt(steps / static_cast<double>(w.samples.size() - 1));
      EXPECT_LE(std::abs(w.samples.back() - w.samples.front()), 4 * typical) << "a seam";
    } else {
      EXPECT_LE(std::abs(w.samples.front()), 100) << "a click at the start";
      EXPECT_LE(std::abs(w.samples.back()), 100) << "a click at the end";
      // Half a second is 11025 samples at this rate.
      if (w.samples.size() > 22050 / 2) ++long_effects;
      EXPECT_LT(w.samples.size(), 22050u * 2) << "an effect of two seconds or more";
    }
  }
  EXPECT_LT(2 * long_effects, kSoundCount) << "most effects last under half a second";
  EXPECT_LT(total, 1'500'000u);
}

}  // namespace
}  // namespace ef::test
