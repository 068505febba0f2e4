// SPDX-License-Identifier: GPL-3.0-or-later
// Whole seasons as the autoplay driver plays them, and every click of a player walking a season
// and a half through the shell. bench/compare.sh runs these on two builds side by side.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "events/Evening.h"
#include "files/DataLoader.h"
#include "files/SavedGame.h"
#include "shell/NewGame.h"
#include "shell/Office.h"
#include "shell/SaveLoadScreens.h"
#include "shell/Shell.h"

using namespace vp;

namespace {

// Saves go to memory when the machine has /dev/shm, so the figures are the game's own work and
// not the disk's.
std::filesystem::path BenchSaveDir(const char* name) {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code ec;
    return (std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path()) / name;
}

// A new game of 1992 through the shell's own screens: player 1 runs team 1, player 2 team 4.
struct PlayedGame {
    AgreeingDialogs dialogs;
    std::filesystem::path dir;
    Game game;
    Shell shell{game};
    Random policy = Random::seeded(11);

    PlayedGame(int players, const char* name)
        : dir(BenchSaveDir(name)), game(VAUHTIPOMO_DATA_DIR, dir, &dialogs, Random::seeded(7)) {
        std::filesystem::remove_all(dir);
        if (!shell.startUp()) throw std::runtime_error("no data files");
        shell.menuNewGame();
        auto& screen = shell.model<NewGameScreen>(ScreenId::NewGame);
        screen.selectPlayers(players - 1);
        screen.selectYear(static_cast<int>(std::find(StartingYears.begin(), StartingYears.end(), 1992) -
                                           StartingYears.begin()));
        screen.confirmOptions();
        const int teams[] = {1, 4};
        for (int n = 1; n <= players; ++n) {
            screen.setManagerName(n, "Manageri " + std::to_string(n));
            screen.selectTeam(n, teams[n - 1] - 1);
            screen.confirmManager(n);
        }
        shell.startGame();
        shell.model<SaveScreen>(ScreenId::Save).selectSlot(1);
        shell.saveDialogSave();
        if (shell.screen() != ScreenId::Office) throw std::runtime_error("the game did not start");
    }
    ~PlayedGame() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void AutoplaySeason(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<PlayedGame>(players, "vauhtipomo-bench-season");
        const int year = g->game.world().SeasonYear.floorInt();
        state.ResumeTiming();
        while (g->game.world().SeasonYear.floorInt() == year) autoplay::PlayWeek(g->shell, g->policy);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}

// The office's buttons, in the window's order.
const ScreenId OfficeButtons[] = {
    ScreenId::OtherTeams, ScreenId::Organisation, ScreenId::Drivers,  ScreenId::Engines,
    ScreenId::Tyres,      ScreenId::Oils,         ScreenId::Sponsors, ScreenId::Designer,
    ScreenId::Factory,    ScreenId::Development,  ScreenId::Bank,     ScreenId::PoolCoupon,
};

// The thread's own CPU time: what a click costs the game, without the time it waits for the disk
// or for a shared machine's other programs.
double ThreadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Click {
    double us;
    double besideSave; // less the slot's save, for the click that saves the game
    std::string what;
};

// Two players walk from the first week of 1992 to the middle of 1993, each opening every office
// screen every week. A click is what the window does for it: the action under the shell's guard,
// then the office drawn again when it shows; its cost is the CPU time it takes. The new year's
// OK also saves the game: max_beside_save_us leaves that save out, save_us is the save alone.
void ClickWalk(benchmark::State& state) {
    std::vector<Click> clicks;
    std::vector<double> saves;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<PlayedGame>(2, "vauhtipomo-bench-walk");
        Shell& shell = g->shell;
        World& w = g->game.world();
        const int year = w.SeasonYear.floorInt();
        state.ResumeTiming();
        auto click = [&](const std::string& what, const std::function<void()>& action) {
            const int seasonBefore = w.SeasonYear.floorInt();
            const double start = ThreadCpuMicroseconds();
            shell.guarded(action);
            if (shell.screen() == ScreenId::Office)
                benchmark::DoNotOptimize(shell.model<OfficeScreen>(ScreenId::Office).view());
            const double us = ThreadCpuMicroseconds() - start;
            double save = 0;
            if (w.SeasonYear.floorInt() != seasonBefore) {
                // The new year's OK saves the game into its slot: the same save once more tells
                // that part of the click from the rest.
                const double saveStart = ThreadCpuMicroseconds();
                SaveGame(g->game);
                save = ThreadCpuMicroseconds() - saveStart;
                saves.push_back(save);
            }
            clicks.push_back({us, us - save, what});
        };
        auto name = [&](const char* what) {
            return std::string(what) + " " + std::to_string(w.SeasonYear.floorInt()) + "/" +
                   std::to_string(w.Week.floorInt()) + " p" + std::to_string(w.CurrentPlayer);
        };
        while (w.SeasonYear.floorInt() == year || w.Week.floorInt() <= 26) {
            for (int step = 0; step < 400; ++step) {
                if (shell.screen() == ScreenId::Office) {
                    for (const ScreenId id : OfficeButtons) {
                        if (!shell.officeButtonEnabled(id)) continue;
                        click(name("office button"), [&] { shell.enter(id); });
                        for (int back = 0; back < 5 && shell.screen() != ScreenId::Office; ++back)
                            click(name("back"), [&] { shell.ok(); });
                    }
                    const int player = w.CurrentPlayer;
                    click(name("next week"), [&] { shell.endTurn(); });
                    if (shell.screen() == ScreenId::Office && w.CurrentPlayer == 1 && player == 2) break;
                    continue;
                }
                if (shell.screen() == ScreenId::Evening &&
                    shell.model<EveningScreen>(ScreenId::Evening).questionPending()) {
                    click(name("evening yes"), [&] { shell.model<EveningScreen>(ScreenId::Evening).yes(); });
                    continue;
                }
                const std::string what =
                    name(("ok on screen " + std::to_string(static_cast<int>(shell.screen()))).c_str());
                click(what, [&] { shell.ok(); });
                if (shell.screen() == ScreenId::Office && w.CurrentPlayer == 1) break;
            }
        }
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    if (clicks.empty()) return;
    std::vector<double> us;
    for (const Click& c : clicks) us.push_back(c.us);
    std::sort(us.begin(), us.end());
    const auto at = [&](double q) {
        return us[static_cast<std::size_t>(q * static_cast<double>(us.size() - 1))];
    };
    const auto slowest = std::max_element(clicks.begin(), clicks.end(),
                                          [](const Click& a, const Click& b) { return a.us < b.us; });
    state.counters["clicks"] = static_cast<double>(clicks.size()) / static_cast<double>(state.iterations());
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = us.back();
    state.counters["max_beside_save_us"] =
        std::max_element(clicks.begin(), clicks.end(), [](const Click& a, const Click& b) {
            return a.besideSave < b.besideSave;
        })->besideSave;
    if (!saves.empty()) state.counters["save_us"] = *std::max_element(saves.begin(), saves.end());
    state.SetLabel("slowest: " + slowest->what);
}

} // namespace

BENCHMARK(AutoplaySeason)
    ->Name("BM_AutoplaySeason")
    ->ArgName("players")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ClickWalk)->Name("BM_ClickWalk")->Iterations(3)->Unit(benchmark::kMillisecond);
