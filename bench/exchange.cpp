// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole exchange of a fight, rules only: the hero's strike, the monster's answer
// and the reward check, as a headless simulator runs it. A monster that dies is
// revived at once, so every iteration is a full exchange.

#include <benchmark/benchmark.h>

#include "combat/battle.h"
#include "core/catalog.h"

namespace {

void Exchange(benchmark::State& state) {
  ef::GameState s;
  ef::initgame(s);
  s.maxhp = s.hp = 30000;
  s.attack = 8;
  s.defense = 6;
  s.nextlevel = 100;
  s.monstermaxhp = s.monsterhp = 30;
  s.monsterattack = 7;
  s.monsterdefense = 3;
  ef::Rng rng;
  long long kills = 0;
  for (auto _ : state) {
    const ef::BattleOutcome out = ef::exchange(s, rng, "Snake");
    benchmark::DoNotOptimize(out);
    if (out.monsterdied) {
      ++kills;
      s.monsterhp = s.monstermaxhp;
      s.experience = 0;
      s.gold = 0;
      s.nextlevel = 100;
    }
    if (s.hp < 100) s.hp = s.maxhp;
  }
  state.counters["kills"] = benchmark::Counter(static_cast<double>(kills));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Exchange);

}  // namespace

BENCHMARK_MAIN();
