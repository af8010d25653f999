// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module's mixer: where a sound stands, how sounds add up, and that a
// sound asked for again before it was heard does not double.

#include "ui/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ef::test {
namespace {

struct Peaks {
  int left = 0, right = 0;
};

Peaks mixed(Mixer& m, std::size_t frames = 4000) {
  std::vector<std::int16_t> out(2 * frames);
  m.mix(out.data(), frames);
  Peaks p;
  for (std::size_t i = 0; i < frames; ++i) {
    p.left = std::max(p.left, std::abs(static_cast<int>(out[2 * i])));
    p.right = std::max(p.right, std::abs(static_cast<int>(out[2 * i + 1])));
  }
  return p;
}

TEST(Mixer, SidesSumsAndRepeats) {
  const Mixer::Samples a(3000, 10000), b(3000, 4000);
  struct Case {
    const char* what;
    void (*play)(Mixer&, const Mixer::Samples&, const Mixer::Samples&);
    Peaks want;
  };
  const Case cases[] = {
      {"the middle", [](Mixer& m, auto& x, auto&) { m.start(x, 0, 0.5f); }, {5000, 5000}},
      {"the far left", [](Mixer& m, auto& x, auto&) { m.start(x, -1, 0.5f); }, {7071, 0}},
      {"the far right", [](Mixer& m, auto& x, auto&) { m.start(x, 1, 0.5f); }, {0, 7071}},
      {"two sounds add up",
       [](Mixer& m, auto& x, auto& y) {
         m.start(x, 0, 1);
         m.start(y, 0, 1);
       },
       {14000, 14000}},
      {"past full scale, clipped, not wrapped",
       [](Mixer& m, auto& x, auto& y) {
         m.start(x, 0, 3);
         m.start(y, 0, 1);
       },
       {32767, 32767}},
      {"asked twice before heard: once",
       [](Mixer& m, auto& x, auto&) {
         m.start(x, 0, 1);
         m.start(x, 0, 1);
         m.start(x, 0, 1);
       },
       {10000, 10000}},
      {"with the loop under it",
       [](Mixer& m, auto& x, auto& y) {
         m.loop(&y, 0.5f);
         m.start(x, 0, 1);
       },
       {12000, 12000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer m;
    c.play(m, a, b);
    const Peaks p = mixed(m);
    EXPECT_NEAR(p.left, c.want.left, 2);
    EXPECT_NEAR(p.right, c.want.right, 2);
  }
}

TEST(Mixer, ASoundEndsAndALoopGoesRound) {
  const Mixer::Samples a(1000, 10000), loop(700, 2000);
  Mixer m;
  m.start(a, 0, 1);
  EXPECT_NEAR(mixed(m, 500).left, 10000, 2);
  mixed(m, 600);     // the sound's end
  m.start(a, 0, 1);  // after its end it plays again
  EXPECT_NEAR(mixed(m, 2000).left, 10000, 2);
  EXPECT_NEAR(mixed(m, 100).left, 0, 2);
  m.loop(&loop, 1);
  EXPECT_NEAR(mixed(m, 5000).left, 2000, 2);  // past its end, seven times over
  m.loop(nullptr, 1);
  EXPECT_NEAR(mixed(m, 100).left, 0, 2);
}

// Once the same sound has been heard for a moment, a new one is a second voice.
TEST(Mixer, ARepeatAfterItWasHeardIsASecondVoice) {
  const Mixer::Samples a(6000, 10000);
  Mixer m;
  m.start(a, 0, 1);
  mixed(m, Mixer::kFresh);
  m.start(a, 0, 1);
  EXPECT_NEAR(mixed(m, 100).left, 20000, 2);
}

}  // namespace
}  // namespace ef::test
