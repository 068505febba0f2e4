// SPDX-License-Identifier: GPL-3.0-or-later
// The week as a chain of screens. It reads top to bottom like the week itself:
//
//   office ("Seuraava viikko", once per player)
//   -> race weekend: results (qualifying) -> press -> results (warm-up) -> [commentary]
//        -> results (race) -> press -> betting results
//      or test week (once per player) [-> tuning -> test week]
//   -> weekly accounts (once per player) -> rival teams' turn
//   -> news -> [calendar broadcast (week 51) | season preview (week 6)
//              | season end -> new year (week 53, new year once per player) -> rollover]
//   -> evening (once per player) -> weekly checks -> office for player 1
//
// Each screen's handler decides where it leads; the shell enters that screen, or passes over
// a screen this version of the game does not have yet, in its place.

#include "shell/WeekChain.h"

#include "shell/Shell.h"
#include "stats/Records.h"

namespace vp {

bool NextPlayerOrContinue(World& w) {
    if (w.PlayerCount == 2 && w.CurrentPlayer == 1) {
        w.CurrentPlayer = 2;
        w.CurrentTeam = w.PlayerTeam[2];
        return true;
    }
    w.CurrentPlayer = 1;
    w.CurrentTeam = w.PlayerTeam[1];
    return false;
}

bool IsRaceWeek(const World& w) {
    const int r = w.NextRaceIndex.floorInt();
    return r >= 1 && r <= RaceCount && w.RaceWeek[r].value() == w.Week.value();
}

ScreenId PassOverMissingScreen(Game&, ScreenId) {
    // Every screen of the week has its row now; a screen without one leads back to the office.
    return ScreenId::Office;
}

void Shell::endTurn() {
    World& w = g_.world();
    if (w.PlayerCount == 2 && w.CurrentPlayer == 1) {
        NextPlayerOrContinue(w);
        menus_.save = false;
        menus_.statistics = false;
        enter(ScreenId::Office);
        return;
    }
    NextPlayerOrContinue(w);
    menus_.save = false;
    menus_.statistics = false;
    enter(advanceWeek());
}

ScreenId Shell::advanceWeek() {
    World& w = g_.world();
    // The calendar decides by the week before it advances.
    ScreenId first = ScreenId::TestWeek;
    if (IsRaceWeek(w)) {
        w.RaceWeekendStage = 1;
        first = ScreenId::RaceResults;
    }
    for (int n = 1; n <= w.PlayerCount; ++n) {
        if (w.CarDesignWeeks[n].value() > 0) w.CarDesignWeeks[n] = w.CarDesignWeeks[n].value() - 1;
        if (w.WindTunnelBuildWeeks[n] > 0) --w.WindTunnelBuildWeeks[n];
        if (w.TestTrackBuildWeeks[n] > 0) --w.TestTrackBuildWeeks[n];
    }
    w.Week = w.Week.floorInt() + 1;
    // The season's results are written before anything of the season is cleared.
    if (w.Week.floorInt() == 53) WriteSeasonFiles(g_);
    return first;
}

void Shell::ok() {
    if (dialog_ != ScreenId::None) return;
    if (Screen* m = modelFor(screen_)) follow(m->ok());
}

} // namespace vp
