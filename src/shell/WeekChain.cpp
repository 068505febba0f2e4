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
// Each screen's handler decides where it leads; the shell shows that screen, or passes over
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

bool Shell::built(ScreenId id) const {
    switch (id) {
    case ScreenId::Office:
    case ScreenId::RaceResults:
    case ScreenId::PressConference:
    case ScreenId::Commentary:
    case ScreenId::PoolResults:
    case ScreenId::PoolCoupon:
    case ScreenId::TestWeek:
    case ScreenId::Tuning:
    case ScreenId::Accounts:
    case ScreenId::SeasonEnd:
    case ScreenId::NewYear:
    case ScreenId::Statistics:
    case ScreenId::OtherTeams:
    case ScreenId::CalendarBroadcast:
    case ScreenId::SeasonPreview:
    case ScreenId::DebugLists:
        return true;
    default:
        return false;
    }
}

ScreenId Shell::passOver(ScreenId id) {
    World& w = g_.world();
    switch (id) {
    case ScreenId::News: {
        // The bulletin hands over to the special screens of weeks 51, 53 and 6.
        const int week = w.Week.floorInt();
        if (week == 51) return ScreenId::CalendarBroadcast;
        if (week == 53) return ScreenId::SeasonEnd;
        if (week == 6) return ScreenId::SeasonPreview;
        return ScreenId::Evening;
    }
    case ScreenId::CalendarBroadcast:
    case ScreenId::SeasonPreview:
        return ScreenId::Evening;
    case ScreenId::SeasonEnd:
        return ScreenId::NewYear;
    case ScreenId::NewYear:
        return ScreenId::Evening;
    case ScreenId::Evening:
        afterEvening();
        return ScreenId::Office;
    default:
        return ScreenId::Office;
    }
}

void Shell::afterEvening() {
    World& w = g_.world();
    w.MessageLines[1].clear();
    w.MessageLines[2].clear();
    w.CurrentPlayer = 1;
    w.CurrentTeam = w.PlayerTeam[1];
}

void Shell::endTurn() {
    World& w = g_.world();
    if (w.PlayerCount == 2 && w.CurrentPlayer == 1) {
        NextPlayerOrContinue(w);
        menus_.save = false;
        menus_.statistics = false;
        show(ScreenId::Office);
        return;
    }
    NextPlayerOrContinue(w);
    menus_.save = false;
    menus_.statistics = false;
    show(advanceWeek());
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
    ScreenId next = ScreenId::None;
    switch (screen_) {
    case ScreenId::RaceResults: next = raceResults.ok(); break;
    case ScreenId::PressConference: next = press.ok(); break;
    case ScreenId::Commentary: next = commentary.ok(); break;
    case ScreenId::PoolResults: next = poolResults.ok(); break;
    case ScreenId::TestWeek: next = testWeek.endTests(); break;
    case ScreenId::Tuning: next = tuning.back(); break;
    case ScreenId::Accounts: next = accounts.ok(); break;
    case ScreenId::PoolCoupon: next = poolCoupon.back(); break;
    case ScreenId::SeasonEnd: next = seasonEnd.ok(); break;
    case ScreenId::NewYear: next = newYear.ok(); break;
    case ScreenId::Statistics: next = statistics.back(); break;
    case ScreenId::OtherTeams: next = otherTeams.back(); break;
    case ScreenId::CalendarBroadcast: next = calendar.ok(); break;
    case ScreenId::SeasonPreview: next = preview.ok(); break;
    case ScreenId::DebugLists: next = debugLists.close(); break;
    default: return;
    }
    show(next);
}

void Shell::testWeekTune() {
    if (screen_ == ScreenId::TestWeek) show(testWeek.tune());
}

void Shell::poolCouponBack() {
    if (screen_ == ScreenId::PoolCoupon) show(poolCoupon.back());
}

} // namespace vp
