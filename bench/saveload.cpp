// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and loading one game, the rules alone: the 52 lines written from a
// GameState, and read back into one. No file system, no window.

#include <benchmark/benchmark.h>

#include <string>

#include "core/gamestate.h"
#include "save/savefile.h"

namespace {

// A hero some way into the game: a full set of equipment and a part-filled backpack.
ef::GameState veteran() {
  ef::GameState s;
  s.maxhp = 64, s.maxep = 30, s.hp = 41, s.ep = 12, s.attack = 15, s.defense = 13;
  s.experience = 2710, s.nextlevel = 5, s.level = 7, s.gold = 1204, s.skillpoints = 1;
  // Pound, Stun, Berserk, Double Hit, Smite, Bandage.
  s.skillpractice = {3.5f, 0, 0.125f, 0, 7.25f, 1.5e-05f};
  s.skilllevels = {4, 2, 3, 1, 5, 2};
  s.heroname = "Ysolde, the Grey";
  s.treasuretaken = ef::kTrue;
  s.hat = "Great Helm", s.arms = "Iron Gauntlets", s.legs = "Chain Leggings", s.armor = "Plate Mail";
  s.shield = "Tower Shield", s.weapon = "Claymore";
  s.backpack[0] = s.backpack[1] = "Healing Potion";
  s.backpack[2] = "Bomb";
  s.backpack[4] = "Restoring potion";
  return s;
}

void BM_Save(benchmark::State& state) {
  const ef::GameState s = veteran();
  for (auto _ : state) benchmark::DoNotOptimize(ef::writesave(s));
}
BENCHMARK(BM_Save);

void BM_Load(benchmark::State& state) {
  const std::string file = ef::writesave(veteran());
  ef::GameState s;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ef::readsave(file, s));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Load);

}  // namespace

BENCHMARK_MAIN();
