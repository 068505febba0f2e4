// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/TestWeek.h"

#include <algorithm>

#include "race/Session.h"
#include "race/Wear.h"
#include "world/Persons.h"
#include "world/Tr.h"

namespace vp {

std::string TestWeekView::column(ResultsColumn c) const {
    return ResultColumn(positions, lines, c);
}

namespace {

bool OddWeek(const World& w) {
    return w.Week.floorInt() % 2 != 0;
}

bool ManagedByPlayer(const World& w, int t) {
    for (int p = 1; p <= std::min<int>(w.PlayerCount, MaxPlayers); ++p)
        if (w.PlayerTeam[p].floorInt() == t) return true;
    return false;
}

} // namespace

void RotatePlayerTestDrivers(World& w) {
    // The flag alone decides whether this call rotates or undoes, and each call flips it, so calls
    // must alternate: one when the week is prepared, one when it finishes.
    if (w.TestDriversRotated) {
        // Undo exactly what the preparation did. Deciding again from the contracts would not
        // do: after the swap the test seats hold the race drivers, whose contracts (or empty
        // seats) may count differently and strand a test driver in a race seat.
        for (int p = 1; p <= MaxPlayers; ++p) {
            // Pairs are undone in the reverse of their recording order. A pair still at zero is
            // skipped: a player with one test driver, no automatic rotation, or no valid team.
            for (int k : {3, 1}) {
                const int race = w.TestDriverSwap(k, p);
                const int test = w.TestDriverSwap(k + 1, p);
                if (race > 0 && test > 0) SwapPersons(w, race, test);
                // Clearing the record keeps a later undo from swapping the same seats a second
                // time.
                w.TestDriverSwap(k, p) = 0;
                w.TestDriverSwap(k + 1, p) = 0;
            }
        }
        w.TestDriversRotated = false;
        return;
    }

    // Only players of this game rotate, unlike the undo, which clears the records of every player
    // slot.
    for (int p = 1; p <= std::min<int>(w.PlayerCount, MaxPlayers); ++p) {
        if (!w.AutoTestDrivers[p]) continue;
        const int t = w.PlayerTeam[p].floorInt();
        if (t < 1 || t > w.teamCount()) continue;
        // A test seat counts when it holds a positive contract; unlike SeatFilled, the name is not
        // checked.
        const bool first = w.PersonContract[TestDriverSlot(t, 1)] > 0;
        const bool second = w.PersonContract[TestDriverSlot(t, 2)] > 0;
        auto record = [&](int k, int race, int test) {
            w.TestDriverSwap(k, p) = static_cast<i16>(race);
            w.TestDriverSwap(k + 1, p) = static_cast<i16>(test);
            SwapPersons(w, race, test);
        };
        // With two test drivers, test driver 1 takes the first race seat and test driver 2 the
        // second, recorded at k = 1 and k = 3.
        if (first && second) {
            record(1, FirstDriverSlot(t), TestDriverSlot(t, 1));
            record(3, SecondDriverSlot(t), TestDriverSlot(t, 2));
        } else if (first || second) {
            const int test = first ? TestDriverSlot(t, 1) : TestDriverSlot(t, 2);
            // With one test driver, whichever it is, the seat follows the week. In week 7 a lone
            // second test driver swaps with the first driver, and the pair is recorded at k = 1.
            record(1, OddWeek(w) ? FirstDriverSlot(t) : SecondDriverSlot(t), test);
        }
    }
    w.TestDriversRotated = true;
}

void RotateRivalTestDrivers(World& w) {
    // Both runs of the week see the same Week and NextRaceIndex, so the second one swaps the
    // same seats back.
    if (w.RaceWeek[w.NextRaceIndex.floorInt()].value() == w.Week.value()) return;
    for (int t = 1; t <= w.teamCount(); ++t) {
        if (ManagedByPlayer(w, t)) continue;
        if (OddWeek(w))
            SwapPersons(w, SecondDriverSlot(t), TestDriverSlot(t, 2));
        else
            SwapPersons(w, FirstDriverSlot(t), TestDriverSlot(t, 1));
    }
}

// TestWeekDone is set first, so coming back from tuning neither prepares nor runs again. The
// rivals rotate before the players here and again in FinishTestWeek.
void PrepareTestWeek(Game& g) {
    World& w = g.world();
    w.TestWeekDone = true;
    RotateRivalTestDrivers(w);
    RotatePlayerTestDrivers(w);
    w.CurrentRaceTrack = g.random.wholeNumber(RaceCount);
    w.TestWeather = Dry;
    if (g.random.wholeNumber(4) == 1) w.TestWeather = Wet;
}

std::vector<ResultLine> RunTest(Game& g, const SessionRunner& runSession) {
    World& w = g.world();
    // Any stored weather other than Wet runs as Dry, so checkSession cannot throw on an odd
    // TestWeather.
    runSession(g, FreeRunning, w.TestWeather.floorInt() == Wet ? Wet : Dry);
    return ListSession(w);
}

// Clearing the flag lets next week's first activation prepare a fresh week.
void FinishTestWeek(World& w) {
    w.TestWeekDone = false;
    // The condition loss falls on whoever sat in the race seats during the tests.
    WearDrivers(w);
    RotateRivalTestDrivers(w);
    RotatePlayerTestDrivers(w);
}

void TestWeekScreen::activate() {
    World& w = g_.world();
    // Player 2 arrives with TestWeekDone cleared by endTests, so he gets his own run, but the week
    // is not prepared again because CurrentPlayer is 2.
    if (!w.TestWeekDone) {
        if (w.CurrentPlayer == 1) PrepareTestWeek(g_);
        RunTest(g_, run_);
    }
    refresh();
}

void TestWeekScreen::runMore() {
    RunTest(g_, run_);
    refresh();
}

ScreenId TestWeekScreen::endTests() {
    World& w = g_.world();
    if (w.PlayerCount == 2 && w.CurrentPlayer == 1) {
        // Clearing the flag here is what makes activate run a test for player 2.
        w.TestWeekDone = false;
        w.CurrentPlayer = 2;
        w.CurrentTeam = w.PlayerTeam[2];
        return ScreenId::TestWeek;
    }
    if (w.PlayerCount == 2) {
        // The turn returns to player 1 before the undo, ready for the next week's first opening.
        w.CurrentPlayer = 1;
        w.CurrentTeam = w.PlayerTeam[1];
    }
    FinishTestWeek(w);
    return ScreenId::Accounts;
}

void TestWeekScreen::refresh() {
    const World& w = g_.world();
    v_ = TestWeekView{};
    if (w.PlayerCount == 2) {
        v_.playerNameVisible = true;
        // CurrentPlayer is clamped only to index PlayerTeam. A team outside 1..MaxTeams leaves the
        // name empty.
        const int p = std::clamp<int>(w.CurrentPlayer, 1, MaxPlayers);
        const int t = w.PlayerTeam[p].floorInt();
        if (t >= 1 && t <= MaxTeams) v_.playerName = w.TeamPrincipal[t];
    }
    const int track = w.CurrentRaceTrack.floorInt();
    // A track index outside 1..TrackSlots shows an empty place.
    const std::string place = track >= 1 && track <= TrackSlots ? w.TrackPlace[track] : std::string();
    const char* intro =
        w.TestWeather.floorInt() == Wet
            ? Tr("Tämän viikon testiraportin teille kerron minä {1} {2}. Viikon testit ajetaan "
                 "sateisessa säässä paikassa nimeltä {3}.\nJa mm. tällaisia aikoja on ajettu:")
            : Tr("Tämän viikon testiraportin teille kerron minä {1} {2}. Viikon testit ajetaan "
                 "aurinkoisessa säässä paikassa nimeltä {3}.\nJa mm. tällaisia aikoja on ajettu:");
    // {1} and {2} take the commentator's names and {3} the place.
    v_.intro = Fill(intro, w.CommentatorName(1, 1), w.CommentatorName(2, 1), place);
    v_.positions = PositionColumn(w);
    v_.lines = ListSession(w);
}

} // namespace vp
