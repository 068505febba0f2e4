// SPDX-License-Identifier: GPL-3.0-or-later
// The change of season and the TOP-20 rebuild, on a world that has played a season.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "files/DataLoader.h"
#include "files/SavedGame.h"
#include "shell/NewGame.h"
#include "shell/Rollover.h"
#include "stats/Records.h"

using namespace vp;

namespace {
// A one-player game of the starting year at index 3, with team index 2, saved into slot 1 in a
// folder of its own that the destructor removes.
struct SeasonGame {
    AgreeingDialogs dialogs;
    Game game;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "vauhtipomo-bench-season";
    SeasonGame() {
        std::filesystem::remove_all(dir);
        game = Game(VAUHTIPOMO_DATA_DIR, dir, &dialogs, Random::seeded(5));
        LoadNamePools(game);
        BeginNewGame(game);
        NewGameScreen s(game);
        s.activate();
        s.selectYear(3);
        s.confirmOptions();
        s.selectTeam(1, 2);
        s.confirmManager(1);
        s.startGame();
        SaveGameAs(game, 1);
    }
    ~SeasonGame() { std::filesystem::remove_all(dir); }
};
} // namespace

static void BM_StartNewSeason(benchmark::State& state) {
    SeasonGame b;
    // Copied once so that each iteration starts from the same world; the season change would
    // otherwise run on the previous iteration's result.
    const World start = b.game.world();
    for (auto _ : state) {
        state.PauseTiming();
        b.game.adoptWorld(std::make_unique<World>(start));
        // Set on each fresh copy while timing is paused, so every timed call starts from week 53.
        b.game.world().Week = 53;
        state.ResumeTiming();
        StartNewSeason(b.game);
    }
}
BENCHMARK(BM_StartNewSeason)->Unit(benchmark::kMicrosecond);

static void BM_UpdateRecordTables(benchmark::State& state) {
    SeasonGame b;
    // No reset between iterations, so every round after the first rebuilds tables on a world it
    // has already updated.
    for (auto _ : state) UpdateRecordTables(b.game.world());
}
BENCHMARK(BM_UpdateRecordTables)->Unit(benchmark::kMicrosecond);
