// SPDX-FileCopyrightText: 2026 The Emberfall developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The step: rules only, and through the map window (rules, the status refresh and
// the redraw of the view, painted offscreen). See bench/README.md.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <atomic>
#include <cstdlib>
#include <new>

#include "app/screens.h"
#include "character/frmStatus.h"
#include "core/catalog.h"
#include "core/status.h"
#include "testing/ScriptedDialogs.h"
#include "testing/samplehero.h"
#include "ui/Game.h"
#include "world/frmMain.h"
#include "world/steps.h"

namespace {

std::atomic<long> allocations{0};

// Every draw lands on open ground's "nothing happens".
class Quiet : public ef::RandomSource {
 public:
  float draw() override { return 0.5f; }
  void seedFromClock() override {}
};

void hero(ef::GameState& s) {
  ef::initgame(s);
  ef::test::samplehero(s);
  ef::leavetown(s);
  s.heropos = {4, 3};  // open ground, with open ground to the north
}

// Back and forth between two cells of open ground.
void BM_StepRules(benchmark::State& state) {
  ef::GameState s;
  hero(s);
  Quiet rng;
  bool north = true;
  const long before = allocations.load();
  for (auto _ : state) {
    ef::Steps out = ef::walk(s, rng, north ? ef::Direction::North : ef::Direction::South);
    benchmark::DoNotOptimize(out);
    north = !north;
  }
  state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                     benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepRules);

// The bonuses of the status refresh, run after nearly every action, with every body
// slot filled: what is worn looked up in the catalogue.
void BM_Bonuses(benchmark::State& state) {
  ef::GameState s;
  hero(s);
  s.weapon = "Flame Sword";
  s.hat = "Reinforced Helmet";
  s.arms = "Chainmail Sleeves";
  s.legs = "Chainmail Leggings";
  s.armor = "Dragon Breastplate";
  s.shield = "Tower Shield";
  const long before = allocations.load();
  for (auto _ : state) {
    ef::computebonuses(s);
    benchmark::DoNotOptimize(s.armorbonus);
  }
  state.counters["allocs/refresh"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                        benchmark::Counter::kAvgIterations);
  if (s.armorbonus != 25 || s.weaponbonus != 12) state.SkipWithError("wrong bonuses");
}
BENCHMARK(BM_Bonuses);

void BM_StepWindow(benchmark::State& state) {
  ef::ScriptedDialogs dialogs;
  Quiet rng;
  ef::Game game(dialogs, rng);
  ef::registerscreens(game);
  hero(game.state);
  game.engine.setplace(ef::play::Place::Map);
  ef::refreshstatus(game);
  game.screen<ef::frmStatus>().show();
  auto& map = game.screen<ef::frmMain>();
  map.show();
  map.showlocation();
  QApplication::processEvents();
  for (int i = 0; i < 4; ++i) {  // both views painted once, so every picture is cached
    (i % 2 ? map.CmdS : map.CmdN)->click();
    map.repaint();
  }
  const auto from = game.state.heropos;
  map.CmdN->click();
  const bool moved = game.state.heropos != from;
  map.CmdS->click();
  if (!moved) state.SkipWithError("the step was refused: the hero is not on the map");
  const int rendered = game.pictures.rendered();
  bool north = true;
  for (auto _ : state) {
    (north ? map.CmdN : map.CmdS)->click();
    if (state.range(0)) QApplication::processEvents();  // paints what the step changed
    north = !north;
  }
  state.counters["renders"] = game.pictures.rendered() - rendered;
  if (!dialogs.calls.empty() || !map.isVisible()) state.SkipWithError("the walk met an event");
}
BENCHMARK(BM_StepWindow)->ArgName("painted")->Arg(0)->Arg(1)->UseRealTime();

}  // namespace

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
