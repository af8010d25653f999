// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sounds, made from nothing but arithmetic: a few oscillators, filtered
// noise, envelopes and an echo. Every run writes the same bytes.
//   cmake --build --preset default --target regenerate_sounds
// writes them into assets/sounds/ (or: soundgen DIRECTORY).
//
// Everything is in D major: the melodic sounds use D, E, F#, G, A, B and C#, so that
// a coin after a blow after a chime still sounds like one game. Effects and chimes are
// normalised to a peak that matches their weight (a step is soft, a fanfare loud);
// the loops are quiet and sit below everything else.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<double>;

int samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// A note of the scale: 0 is D4, 1 E4, ... 7 D5; semitones from D4 for the rest.
double semitone(double s) { return 293.6648 * std::pow(2.0, s / 12.0); }
double degree(int d) {
  static constexpr int kSteps[7] = {0, 2, 4, 5, 7, 9, 11};
  const int octave = d >= 0 ? d / 7 : -((-d + 6) / 7);
  const int within = d - 7 * octave;
  return semitone(12.0 * octave + kSteps[within]);
}

// A small linear congruential generator: the same noise on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// Attack, then an exponential decay with the given time constant, and a short
// release at the very end so that nothing stops on a click.
double envelope(int i, int n, double attack, double decay) {
  const double t = static_cast<double>(i) / kRate;
  const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  const double d = decay > 0 ? std::exp(-std::max(0.0, t - attack) / decay) : 1.0;
  const double release = 0.015;
  const double left = static_cast<double>(n - 1 - i) / kRate;
  const double r = std::min(1.0, left / release);
  return a * d * r;
}

// Adds a tone with a few harmonics at `start` seconds; `glide` is the octaves it
// slides over its length.
void tone(Mono& out, double start, double seconds, double freq, double gain, double attack, double decay,
          std::initializer_list<double> harmonics = {1.0}, double glide = 0.0) {
  const int n = samples(seconds);
  const int at = samples(start);
  if (static_cast<int>(out.size()) < at + n)
    out.resize(static_cast<std::size_t>(at) + static_cast<std::size_t>(n), 0.0);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double f = freq * std::pow(2.0, glide * i / n);
    phase += 2 * kPi * f / kRate;
    double v = 0;
    int h = 1;
    for (double w : harmonics) v += w * std::sin(phase * h++);
    out[static_cast<std::size_t>(at) + static_cast<std::size_t>(i)] +=
        gain * v * envelope(i, n, attack, decay);
  }
}

// Adds noise through a two-pole resonant band pass from `low` to `high` Hz over its
// length (a sweep when they differ).
void noise(Mono& out, double start, double seconds, double low, double high, double gain, double attack,
           double decay, std::uint32_t seed, double q = 1.2) {
  const int n = samples(seconds);
  const int at = samples(start);
  if (static_cast<int>(out.size()) < at + n)
    out.resize(static_cast<std::size_t>(at) + static_cast<std::size_t>(n), 0.0);
  Noise rnd(seed);
  double y1 = 0, y2 = 0;
  for (int i = 0; i < n; ++i) {
    const double f = low * std::pow(high / low, static_cast<double>(i) / n);
    const double w = 2 * kPi * f / kRate;
    const double r = std::exp(-w / (2 * q));
    const double x = rnd.next();
    const double y = (1 - r) * x + 2 * r * std::cos(w) * y1 - r * r * y2;
    y2 = y1;
    y1 = y;
    out[static_cast<std::size_t>(at) + static_cast<std::size_t>(i)] +=
        gain * y * envelope(i, n, attack, decay);
  }
}

void echo(Mono& out, double delay, double feedback, int repeats) {
  const auto d = static_cast<std::size_t>(samples(delay));
  const std::size_t n = out.size();
  out.resize(n + d * static_cast<std::size_t>(repeats), 0.0);
  for (std::size_t i = d; i < out.size(); ++i) out[i] += feedback * out[i - d];
}

double peak(const Mono& m) {
  double p = 0;
  for (double v : m) p = std::max(p, std::abs(v));
  return p;
}

// Scales to a peak of `dbfs` and fades the first 3 and last 15 ms.
void finish(Mono& m, double dbfs) {
  const double p = peak(m);
  const double g = p > 0 ? std::pow(10.0, dbfs / 20.0) / p : 0.0;
  const auto in = static_cast<std::size_t>(samples(0.003));
  const auto out = static_cast<std::size_t>(samples(0.015));
  for (std::size_t i = 0; i < m.size(); ++i) {
    double f = 1;
    if (i < in) f = static_cast<double>(i) / static_cast<double>(in);
    const std::size_t left = m.size() - 1 - i;
    if (left < out) f = std::min(f, static_cast<double>(left) / static_cast<double>(out));
    m[i] *= g * f;
  }
}

std::int16_t pcm(double v) {
  const double c = std::clamp(v, -1.0, 1.0);
  return static_cast<std::int16_t>(std::lround(c * 32767.0));
}

void put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
  put16(f, static_cast<std::uint16_t>(v & 0xffff));
  put16(f, static_cast<std::uint16_t>(v >> 16));
}

std::filesystem::path dir;

void write(const std::string& name, const Mono& m) {
  const std::uint16_t channels = 1;
  const auto frames = static_cast<std::uint32_t>(m.size());
  const std::uint32_t bytes = frames * channels * 2;
  std::ofstream f(dir / (name + ".wav"), std::ios::binary);
  f.write("RIFF", 4);
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);
  put16(f, channels);
  put32(f, kRate);
  put32(f, kRate * channels * 2u);
  put16(f, static_cast<std::uint16_t>(channels * 2));
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (double v : m) put16(f, static_cast<std::uint16_t>(pcm(v)));
}

void effect(const std::string& name, double dbfs, Mono m) {
  finish(m, dbfs);
  write(name, m);
}

// A short arpeggio of scale degrees, `gap` seconds apart.
Mono arpeggio(std::initializer_list<int> degrees, double gap, double length, double decay,
              std::initializer_list<double> harmonics = {1.0, 0.3, 0.12}) {
  Mono m;
  double t = 0;
  for (int d : degrees) {
    tone(m, t, length, degree(d), 1.0, 0.004, decay, harmonics);
    t += gap;
  }
  return m;
}

void effects() {
  // Steps: a soft thud on grass, and a harder tap on stone with the mine's echo.
  Mono m;
  noise(m, 0, 0.12, 900, 250, 1.0, 0.006, 0.03, 11, 0.8);
  tone(m, 0, 0.10, 90, 0.5, 0.003, 0.025);
  effect("step-ground", -14, m);
  m = {};
  noise(m, 0, 0.08, 2600, 1400, 1.0, 0.001, 0.012, 12, 2.5);
  tone(m, 0, 0.06, 180, 0.4, 0.001, 0.012);
  echo(m, 0.085, 0.35, 3);
  effect("step-mine", -14, m);
  // The bump: a dull knock, low and short.
  m = {};
  tone(m, 0, 0.16, 70, 1.0, 0.002, 0.04, {1.0, 0.5}, -0.4);
  noise(m, 0, 0.06, 500, 300, 0.6, 0.001, 0.015, 13);
  effect("bump", -8, m);
  // The town gate: wood creaking open and a latch.
  m = {};
  tone(m, 0, 0.45, 150, 0.5, 0.05, 0.5, {1.0, 0.6, 0.4, 0.3}, 0.35);
  noise(m, 0.40, 0.06, 1800, 1200, 0.8, 0.001, 0.015, 14, 2.0);
  effect("gate", -6, m);
  // The mines door: heavy iron, a low boom.
  m = {};
  tone(m, 0, 0.55, 55, 1.0, 0.005, 0.18, {1.0, 0.6, 0.35});
  noise(m, 0, 0.30, 400, 120, 0.7, 0.003, 0.08, 15);
  effect("door", -5, m);
  // Stairs: three footfalls going down in pitch, or up.
  m = {};
  for (int k = 0; k < 3; ++k)
    noise(m, 0.11 * k, 0.09, 1500 - 350 * k, 700 - 150 * k, 1.0, 0.002, 0.02, 16u + static_cast<unsigned>(k),
          1.5);
  for (int k = 0; k < 3; ++k) tone(m, 0.11 * k, 0.09, degree(4 - 2 * k) / 2, 0.4, 0.002, 0.02);
  effect("stairs-down", -8, m);
  m = {};
  for (int k = 0; k < 3; ++k)
    noise(m, 0.11 * k, 0.09, 800 + 350 * k, 400 + 150 * k, 1.0, 0.002, 0.02, 19u + static_cast<unsigned>(k),
          1.5);
  for (int k = 0; k < 3; ++k) tone(m, 0.11 * k, 0.09, degree(2 * k) / 2, 0.4, 0.002, 0.02);
  effect("stairs-up", -8, m);
  // Finds: gold glints, the key rings, the treasure sparkles upward.
  effect("gold", -6, arpeggio({7, 9, 11}, 0.05, 0.22, 0.07, {1.0, 0.0, 0.2}));
  m = {};
  tone(m, 0, 0.5, degree(11), 0.7, 0.002, 0.15, {1.0, 0.0, 0.0, 0.25});
  tone(m, 0.08, 0.45, degree(14), 0.5, 0.002, 0.14, {1.0, 0.0, 0.0, 0.25});
  effect("key", -6, m);
  effect("treasure", -4, arpeggio({7, 9, 11, 14, 16, 18}, 0.06, 0.35, 0.12, {1.0, 0.0, 0.25}));
  // The wire: a sharp scratch and a twang.
  m = {};
  noise(m, 0, 0.18, 5000, 2500, 0.8, 0.001, 0.05, 22, 3.0);
  tone(m, 0, 0.3, 740, 0.5, 0.001, 0.07, {1.0, 0.4, 0.3, 0.2}, -0.1);
  effect("wire", -6, m);
  // A fight starts: a low drum and a minor-sounding rise (B to D).
  m = {};
  tone(m, 0, 0.25, 65, 1.0, 0.002, 0.08, {1.0, 0.4});
  tone(m, 0.12, 0.35, degree(-2), 0.6, 0.01, 0.15, {1.0, 0.5, 0.3});
  tone(m, 0.22, 0.35, degree(0), 0.6, 0.01, 0.15, {1.0, 0.5, 0.3});
  effect("fight", -4, m);
  // Blows: the hero's a bright slash, the monster's a duller thump.
  m = {};
  noise(m, 0, 0.16, 4000, 900, 1.0, 0.004, 0.04, 23, 1.0);
  tone(m, 0, 0.12, 160, 0.6, 0.002, 0.03);
  effect("hero-hit", -4, m);
  m = {};
  noise(m, 0, 0.18, 600, 3000, 0.8, 0.03, 0.05, 24, 0.7);
  effect("hero-miss", -10, m);
  m = {};
  tone(m, 0, 0.18, 85, 1.0, 0.002, 0.05, {1.0, 0.7, 0.3}, -0.3);
  noise(m, 0, 0.10, 700, 300, 0.8, 0.001, 0.03, 25);
  effect("monster-hit", -4, m);
  m = {};
  noise(m, 0, 0.20, 1800, 400, 0.8, 0.03, 0.06, 26, 0.7);
  effect("monster-miss", -9, m);
  // The six skills, each its own gesture.
  m = {};
  tone(m, 0, 0.22, 60, 1.0, 0.002, 0.06, {1.0, 0.6, 0.4});
  noise(m, 0, 0.1, 800, 200, 0.8, 0.001, 0.03, 27);
  effect("pound", -3, m);
  m = {};
  tone(m, 0, 0.3, degree(7), 0.8, 0.002, 0.06, {1.0, 0.0, 0.5, 0.0, 0.3});
  tone(m, 0.02, 0.3, degree(7) * 1.06, 0.5, 0.002, 0.06, {1.0, 0.0, 0.5});
  effect("stun", -5, m);
  m = {};
  noise(m, 0, 0.35, 200, 1200, 1.0, 0.05, 0.15, 28, 1.5);
  tone(m, 0, 0.35, 110, 0.7, 0.03, 0.15, {1.0, 0.8, 0.6, 0.4}, 0.5);
  effect("berserk", -4, m);
  m = {};
  noise(m, 0, 0.1, 4000, 1000, 1.0, 0.003, 0.03, 29);
  noise(m, 0.12, 0.1, 4500, 1100, 1.0, 0.003, 0.03, 30);
  effect("double-hit", -4, m);
  m = {};
  noise(m, 0, 0.2, 3000, 600, 0.8, 0.003, 0.05, 31);
  tone(m, 0, 0.4, degree(11), 0.6, 0.003, 0.12, {1.0, 0.0, 0.3});
  tone(m, 0, 0.4, degree(14), 0.4, 0.003, 0.12, {1.0, 0.0, 0.3});
  effect("smite", -3, m);
  m = {};
  noise(m, 0, 0.18, 2500, 2500, 0.6, 0.02, 0.05, 32, 0.6);
  noise(m, 0.15, 0.18, 2200, 2200, 0.6, 0.02, 0.05, 33, 0.6);
  tone(m, 0.05, 0.35, degree(4), 0.4, 0.03, 0.15);
  effect("bandage", -5, m);
  // Items: the potion bubbles up, the bomb bursts.
  m = {};
  for (int k = 0; k < 5; ++k) tone(m, 0.05 * k, 0.07, degree(2 + k) * 1.5, 0.6, 0.003, 0.02, {1.0}, 0.6);
  effect("potion", -6, m);
  m = {};
  noise(m, 0, 0.6, 1500, 80, 1.0, 0.002, 0.16, 34, 0.6);
  tone(m, 0, 0.5, 50, 0.8, 0.002, 0.15, {1.0, 0.5}, -0.5);
  effect("bomb", -3, m);
  // Flight: quick steps away, or a stumble with a falling note.
  m = {};
  for (int k = 0; k < 4; ++k)
    noise(m, 0.07 * k, 0.06, 1200, 700, 1.0 - 0.2 * k, 0.002, 0.015, 35u + static_cast<unsigned>(k), 1.3);
  effect("flee", -8, m);
  m = {};
  noise(m, 0, 0.06, 1200, 700, 1.0, 0.002, 0.015, 40, 1.3);
  tone(m, 0.06, 0.35, degree(2), 0.6, 0.01, 0.15, {1.0, 0.4}, -0.4);
  effect("flee-fail", -7, m);
  // The kill: a falling thud and a short resolving chord.
  m = {};
  tone(m, 0, 0.2, 120, 0.8, 0.002, 0.06, {1.0, 0.5}, -0.8);
  tone(m, 0.12, 0.4, degree(0), 0.4, 0.005, 0.15, {1.0, 0.3});
  tone(m, 0.12, 0.4, degree(4), 0.4, 0.005, 0.15, {1.0, 0.3});
  effect("kill", -4, m);
  // Rewards and the town.
  effect("level-up", -3, arpeggio({0, 2, 4, 7, 9, 11, 14}, 0.07, 0.45, 0.18));
  m = {};
  for (int k = 0; k < 3; ++k)
    tone(m, 0.06 * k, 0.15, degree(9 + (k % 2)) * 2, 0.6, 0.001, 0.035, {1.0, 0.0, 0.0, 0.4});
  effect("buy", -7, m);
  m = {};
  for (int k = 0; k < 2; ++k)
    tone(m, 0.07 * k, 0.16, degree(11 - k) * 2, 0.6, 0.001, 0.035, {1.0, 0.0, 0.0, 0.4});
  effect("sell", -7, m);
  m = {};
  tone(m, 0, 0.2, degree(11) * 2, 0.6, 0.001, 0.04, {1.0, 0.0, 0.0, 0.4});
  tone(m, 0.12, 0.5, degree(4), 0.5, 0.02, 0.2, {1.0, 0.3, 0.1});
  effect("donate", -7, m);
  m = {};
  tone(m, 0, 0.7, degree(0), 0.5, 0.08, 0.4, {1.0, 0.2});
  tone(m, 0.05, 0.65, degree(2), 0.5, 0.08, 0.4, {1.0, 0.2});
  tone(m, 0.1, 0.6, degree(4), 0.5, 0.08, 0.4, {1.0, 0.2});
  effect("heal", -5, m);
  effect("skill-raised", -5, arpeggio({4, 7}, 0.09, 0.3, 0.1, {1.0, 0.4, 0.2}));
  // The two endings: a slow falling line, and a fanfare.
  effect("death", -4, arpeggio({4, 2, 0, -3}, 0.24, 0.6, 0.25, {1.0, 0.5, 0.3, 0.2}));
  m = arpeggio({0, 4, 7}, 0.12, 0.3, 0.15, {1.0, 0.5, 0.3});
  tone(m, 0.36, 0.9, degree(7), 0.7, 0.01, 0.5, {1.0, 0.5, 0.3});
  tone(m, 0.36, 0.9, degree(9), 0.5, 0.01, 0.5, {1.0, 0.5, 0.3});
  tone(m, 0.36, 0.9, degree(11), 0.5, 0.01, 0.5, {1.0, 0.5, 0.3});
  effect("victory", -3, m);
}

// The landmark chimes: each landmark its own short motif, north 5 semitones up and
// south 7 down. East and west share the home pitch; the game pans them to their
// side as it plays them, so they need no file of their own.
void chimes() {
  struct Landmark {
    const char* name;
    int first, second;
    std::initializer_list<double> harmonics;
  };
  const Landmark landmarks[] = {
      {"gate", 7, 11, {1.0, 0.0, 0.3}},
      {"mines", 4, 7, {1.0, 0.5, 0.3, 0.2}},
      {"stairs", 9, 7, {1.0, 0.0, 0.2, 0.0, 0.1}},
      {"lair", 0, -2, {1.0, 0.7, 0.5, 0.3}},
  };
  struct Pitch {
    const char* suffix;
    double semitones;
  };
  const Pitch pitches[] = {{"-north", 5}, {"", 0}, {"-south", -7}};
  for (const Landmark& l : landmarks) {
    for (const Pitch& p : pitches) {
      const double shift = std::pow(2.0, p.semitones / 12.0);
      Mono m;
      tone(m, 0, 0.20, degree(l.first) * shift, 0.7, 0.003, 0.07, l.harmonics);
      tone(m, 0.08, 0.22, degree(l.second) * shift, 0.7, 0.003, 0.08, l.harmonics);
      effect(std::string("chime-") + l.name + p.suffix, -6, m);
    }
  }
}

// A loop of `seconds`: its tail is cross-faded into its head, so that the last sample
// runs on into the first without a seam.
void loop(const std::string& name, double seconds, double dbfs, Mono m) {
  const auto n = static_cast<std::size_t>(samples(seconds));
  const std::size_t x = m.size() - n;
  for (std::size_t i = 0; i < x; ++i) {
    const double w = static_cast<double>(i) / static_cast<double>(x);
    m[i] = m[i] * w + m[n + i] * (1 - w);
  }
  m.resize(n);
  const double p = peak(m);
  for (double& v : m) v *= std::pow(10.0, dbfs / 20.0) / p;
  write(name, m);
}

// Each loop is built half a second too long; `loop` folds that into its start.
void ambience() {
  constexpr double kLength = 3.0;
  constexpr double kBuilt = kLength + 0.5;
  // The town: a low hum of voices (filtered noise) and a distant bell now and then.
  Mono m;
  noise(m, 0, kBuilt, 300, 300, 1.0, 0, 0, 41, 0.5);
  tone(m, 1.0, 2.5, degree(7), 0.08, 0.005, 0.6, {1.0, 0.0, 0.4, 0.0, 0.2});
  tone(m, 3.1, 1.3, degree(4), 0.05, 0.005, 0.5, {1.0, 0.0, 0.4, 0.0, 0.2});
  loop("ambience-town", kLength, -12, m);
  // The fields: wind rising and falling, and a few bird calls.
  m = {};
  noise(m, 0, kBuilt, 500, 500, 1.0, 0, 0, 42, 0.7);
  for (std::size_t i = 0; i < m.size(); ++i)
    m[i] *= 0.6 + 0.4 * std::sin(2 * kPi * static_cast<double>(i) / (kLength * kRate));
  tone(m, 0.6, 0.12, degree(21), 0.05, 0.01, 0.05, {1.0}, 0.2);
  tone(m, 0.8, 0.12, degree(23), 0.05, 0.01, 0.05, {1.0}, -0.2);
  tone(m, 2.7, 0.15, degree(22), 0.04, 0.01, 0.05, {1.0}, 0.3);
  loop("ambience-fields", kLength, -12, m);
  // The mines: a deep drone and water dripping.
  m = {};
  noise(m, 0, kBuilt, 90, 90, 1.0, 0, 0, 43, 1.5);
  tone(m, 0, kBuilt, degree(-14), 0.15, 0, 0, {1.0, 0.3});
  for (double t : {0.4, 1.7, 2.3, 3.5}) tone(m, t, 0.1, degree(16), 0.15, 0.001, 0.02, {1.0}, 0.4);
  loop("ambience-mines", kLength, -12, m);
  // The lair: slow breathing, two breaths to the loop.
  m = {};
  noise(m, 0, kBuilt, 160, 160, 1.0, 0, 0, 44, 0.8);
  for (std::size_t i = 0; i < m.size(); ++i) {
    const double b = std::sin(2 * kPi * static_cast<double>(i) / (kLength / 2 * kRate));
    m[i] *= 0.15 + 0.85 * b * b;
  }
  tone(m, 0, kBuilt, degree(-14) / 2 * 1.5, 0.1, 0, 0, {1.0, 0.6});
  loop("ambience-lair", kLength, -12, m);
}

}  // namespace

int main(int argc, char** argv) {
  dir = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(".");
  std::filesystem::create_directories(dir);
  effects();
  chimes();
  ambience();
  std::printf("sounds written to %s\n", dir.string().c_str());
  return 0;
}
