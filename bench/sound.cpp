// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// From a step's outcome to its sounds' start being requested: the cues chosen for
// the step and its events, the landmarks beside the hero looked up, the settings
// applied, and each voice of the sound module's mixer pointed at its samples,
// decoded long before. See bench/README.md.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/catalog.h"
#include "testing/samplehero.h"
#include "ui/Mixer.h"
#include "ui/SoundCues.h"
#include "ui/Sounds.h"
#include "world/steps.h"

namespace {

std::atomic<long> allocations{0};

class Quiet : public ef::RandomSource {
 public:
  float draw() override { return 0.5f; }
  void seedFromClock() override {}
};

// The module's output without its sound server: the same mixer, the same samples.
class MixerOutput : public ef::Sounds::Output {
 public:
  MixerOutput() {
    for (auto& s : samples) s.assign(4000, 1000);
  }
  void start(ef::Sound s, ef::Pan pan, float gain) override {
    mixer.start(samples[static_cast<std::size_t>(s)], pan, gain);
    ++started;
  }
  void loop(ef::Ambience, float) override {}
  std::array<ef::Mixer::Samples, ef::kSoundCount> samples;
  ef::Mixer mixer;
  long started = 0;
};

// A step off the town's gate and back onto it: the step, then the gate's chime on
// one of the two.
void BM_StepToSound(benchmark::State& state) {
  ef::GameState s;
  ef::initgame(s);
  ef::test::samplehero(s);
  ef::leavetown(s);
  Quiet rng;
  const ef::Steps north = ef::walk(s, rng, ef::Direction::North);
  MixerOutput out;
  ef::Sounds sounds;
  sounds.setoutput(&out);
  const long before = allocations.load();
  for (auto _ : state) {
    sounds.play(ef::stepsound(s, !north.empty()));
    for (const ef::Event& e : north) {
      if (const auto sound = ef::stepcue(e)) sounds.play(*sound);
      if (e.kind == ef::Event::Kind::Redraw) {
        for (const ef::Cue& cue : ef::landmarkchimes(s)) sounds.play(cue.sound, cue.pan);
      }
    }
  }
  state.counters["requests/step"] =
      benchmark::Counter(static_cast<double>(out.started), benchmark::Counter::kAvgIterations);
  state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepToSound);

}  // namespace

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
