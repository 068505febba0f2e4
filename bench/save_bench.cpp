// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading a full two-player slot, as the save and load screens do it.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "files/DataLoader.h"
#include "files/SavedGame.h"
#include "shell/NewGame.h"

using namespace vp;

namespace {
// A 1982 game for two players: player 1 founds a thirteenth team named Penkki and player 2 takes
// team index 4. It is saved once into slot 1 in its own folder, which the destructor removes.
struct BenchGame {
    AgreeingDialogs dialogs;
    Game game;
    std::filesystem::path dir;
    BenchGame() {
        dir = std::filesystem::temp_directory_path() / "vauhtipomo-bench-saves";
        // Clears saves left in the folder by an earlier run, so slot 1 holds only what this
        // constructor writes.
        std::filesystem::remove_all(dir);
        game = Game(VAUHTIPOMO_DATA_DIR, dir, &dialogs, Random::seeded(3));
        LoadNamePools(game);
        BeginNewGame(game);
        NewGameScreen s(game);
        s.activate();
        s.selectPlayers(1);
        s.selectYear(0); // 1982: twelve teams
        s.confirmOptions();
        s.selectTeam(1, 12); // a founded thirteenth team
        s.confirmManager(1);
        s.setOwnTeamName(1, "Penkki");
        s.confirmOwnTeam(1);
        s.selectTeam(2, 4);
        s.confirmManager(2);
        s.startGame();
        // Writes slot 1 once before any timed iteration, so LoadGame(game, 1) in the benchmarks
        // always finds a full slot.
        SaveGameAs(game, 1);
    }
    ~BenchGame() { std::filesystem::remove_all(dir); }
};
} // namespace

static void BM_SaveAndLoadTwoPlayerSlot(benchmark::State& state) {
    BenchGame b;
    for (auto _ : state) {
        // One timed round is a save followed by a load of that same slot, both through the folder
        // under the temp directory.
        SaveGame(b.game);
        LoadGame(b.game, 1);
    }
}
BENCHMARK(BM_SaveAndLoadTwoPlayerSlot)->Unit(benchmark::kMillisecond);

static void BM_LoadTwoPlayerSlot(benchmark::State& state) {
    BenchGame b;
    for (auto _ : state) LoadGame(b.game, 1);
}
BENCHMARK(BM_LoadTwoPlayerSlot)->Unit(benchmark::kMillisecond);

static void BM_WriteSaveDataText(benchmark::State& state) {
    BenchGame b;
    // Only builds the save text in memory, with no file written; DoNotOptimize keeps the unused
    // result from being dropped.
    for (auto _ : state) benchmark::DoNotOptimize(WriteSaveData(b.game.world()));
}
BENCHMARK(BM_WriteSaveDataText)->Unit(benchmark::kMicrosecond);

// Defines the main function that runs every benchmark registered in this program.
BENCHMARK_MAIN();
