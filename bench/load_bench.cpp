// SPDX-License-Identifier: GPL-3.0-or-later
// How long the data loaders take: the name pools at start-up and one season at a new game.

#include <benchmark/benchmark.h>

#include "files/DataLoader.h"

using namespace vp;

static void BM_LoadNamePools(benchmark::State& state) {
    Game g(VAUHTIPOMO_DATA_DIR, {}, nullptr, Random::seeded(1));
    for (auto _ : state) {
        LoadNamePools(g);
        benchmark::DoNotOptimize(g.world().SurnameCount[10]);
    }
}
BENCHMARK(BM_LoadNamePools)->Unit(benchmark::kMicrosecond);

static void BM_LoadSeasonData(benchmark::State& state) {
    Game g(VAUHTIPOMO_DATA_DIR, {}, nullptr, Random::seeded(1));
    LoadNamePools(g);
    g.world().SeasonYear = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LoadSeasonData(g);
        benchmark::DoNotOptimize(g.world().TeamCount);
    }
}
BENCHMARK(BM_LoadSeasonData)->Arg(1982)->Arg(2003)->Unit(benchmark::kMicrosecond);
