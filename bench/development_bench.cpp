// SPDX-License-Identifier: GPL-3.0-or-later
// One week's development and reliability step for the whole field: the computer teams' steps
// of the news and both players' steps of their evenings.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "development/Development.h"
#include "development/Reliability.h"
#include "files/DataLoader.h"
#include "shell/NewGame.h"

using namespace vp;

namespace {
struct FieldGame {
    AgreeingDialogs dialogs;
    Game game;
    FieldGame() {
        game =
            Game(VAUHTIPOMO_DATA_DIR, std::filesystem::temp_directory_path(), &dialogs, Random::seeded(11));
        LoadNamePools(game);
        BeginNewGame(game);
        NewGameScreen s(game);
        s.activate();
        s.selectPlayers(1);
        s.confirmOptions();
        s.selectTeam(1, 2);
        s.confirmManager(1);
        s.selectTeam(2, 5);
        s.confirmManager(2);
        s.startGame();
        World& w = game.world();
        // Spending everywhere and a test week after the first race, so every chance is taken.
        for (int t = 1; t <= w.teamCount(); ++t) {
            for (int a = 1; a <= DevelopmentAreas; ++a) w.TeamDevelopmentBudget(a, t) = Currency(10);
            w.TeamTestingBudget[t] = Currency(30);
        }
        w.NextRaceIndex = 2;
        w.Week = w.RaceWeek[1].floorInt() + 3;
    }
};
} // namespace

static void BM_WeeklyDevelopmentAndReliability(benchmark::State& state) {
    FieldGame b;
    const World start = b.game.world();
    for (auto _ : state) {
        state.PauseTiming();
        b.game.adoptWorld(std::make_unique<World>(start));
        state.ResumeTiming();
        World& w = b.game.world();
        w.NewsLines[2].clear();
        DevelopRivalTeams(b.game);
        FindReliabilityRivals(b.game);
        for (int n = 1; n <= w.PlayerCount; ++n) {
            w.CurrentPlayer = static_cast<i16>(n);
            w.CurrentTeam = w.PlayerTeam[n];
            w.MessageLines[3].clear();
            DevelopPlayerTeam(b.game);
            FindReliabilityPlayer(b.game);
        }
        benchmark::DoNotOptimize(w.NewsLines[2].size());
    }
}
BENCHMARK(BM_WeeklyDevelopmentAndReliability)->Unit(benchmark::kMicrosecond);
