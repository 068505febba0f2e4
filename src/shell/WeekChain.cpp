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

#include "development/Development.h"
#include "development/Reliability.h"
#include "shell/Shell.h"
#include "stats/Records.h"

namespace vp {

namespace {
// Until the bulletin has a screen of its own, the rival cars' weekly development and
// reliability steps run where it stands in the week, and leave their lines for it. (The players'
// steps run on their evenings.) A screen with a row of its own is never passed over, so then
// this stays out of the way.
void WorkshopStepsInPlaceOf(Game& g, ScreenId id) {
    World& w = g.world();
    if (id == ScreenId::News) {
        w.NewsLines[2].clear(); // the week's item would start the body afresh
        DevelopRivalTeams(g);
        FindReliabilityRivals(g);
    }
}
} // namespace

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

ScreenId ScreenAfterNews(const World& w) {
    // The bulletin hands over to the special screens of weeks 51, 53 and 6.
    const int week = w.Week.floorInt();
    if (week == 51) return ScreenId::CalendarBroadcast;
    if (week == 53) return ScreenId::SeasonEnd;
    if (week == 6) return ScreenId::SeasonPreview;
    return ScreenId::Evening;
}

namespace {
struct PassOver {
    ScreenId id;
    ScreenId (*next)(Game&);
};
// Screens of the week this version of the game does not have yet, and where the chain goes on
// in their place.
const PassOver PassOvers[] = {
    {ScreenId::News, [](Game& g) { return ScreenAfterNews(g.world()); }},
};
} // namespace

ScreenId PassOverMissingScreen(Game& g, ScreenId id) {
    WorkshopStepsInPlaceOf(g, id);
    for (const auto& p : PassOvers)
        if (p.id == id) return p.next(g);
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
