// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test week: every week without a race, each player watches free-running runs of
// the whole field on a track drawn for the week, may tune the car and run again, and ends the
// tests. Test drivers stand in for race drivers while the tests last, so the week moves
// drivers between race and test seats and back.

#include <string>
#include <vector>

#include "race/RaceWeekend.h"
#include "race/Session.h"
#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// Test-week seat rotations. Each runs once when the week's tests are prepared and once when
// they end; the second run undoes the first.
//  Player teams with automatic test drivers: one contracted test driver takes the first
//  driver's seat in odd weeks and the second driver's in even weeks; two take both seats.
void RotatePlayerTestDrivers(World& w);
//  Rival teams (unless a race is due this week): even weeks the first driver and the first
//  test driver change seats, odd weeks the second driver and the second test driver.
void RotateRivalTestDrivers(World& w);

// The first player's opening of the week: rotations, the track (a venue 1..17 of the
// calendar) and the weather (rain one time in four).
void PrepareTestWeek(Game& g);

// One test run: free running for the whole field at the week's track and weather, listed as
// the race weekend lists a session.
std::vector<ResultLine> RunTest(Game& g, const SessionRunner& runSession = SimulateSession);

// The end of the week's tests, once after the last player has ended his: the drivers in the
// race seats lose condition for the testing, then the rotations are undone. The week chain
// runs it through TestWeekScreen::endTests; it is here for a chain that switches the players
// itself.
void FinishTestWeek(World& w);

struct TestWeekView {
    std::string title = Tr("T e s t i v i i k k o");
    std::string playerName;             // the current player's name with two players
    bool playerNameVisible = false;     // the name is shown only in a two-player game
    std::string intro;                  // commentator, weather and track, two lines
    std::vector<std::string> positions; // the position column: 1..2 x TeamCount
    std::vector<ResultLine> lines;      // the other columns, row by row
    std::string endCaption = Tr("Päätä testit");
    std::string runCaption = Tr("Aja lisää");
    std::string tuneCaption = Tr("Säädä autoa");

    // Column c as its label shows it, every line ending in a line break.
    std::string column(ResultsColumn c) const;
};

// The test week screen. The window activates the screen each time it is shown: after the chain opens it,
// when the player comes back from tuning, and when endTests hands it to the second player.
class TestWeekScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    ScreenId ok() override { return endTests(); }
    explicit TestWeekScreen(Game& g) : TestWeekScreen(g, SimulateSession) {}
    // Tests put a scripted field in place of the simulation.
    TestWeekScreen(Game& g, SessionRunner runSession) : g_(g), run_(std::move(runSession)) {}

    // Prepares the week on the first player's first opening and runs a test; coming back
    // from the tuning screen changes nothing.
    void activate();
    TestWeekView view() const { return v_; }

    // "Aja lisää": another run, same track and weather, the current tuning.
    void runMore();
    // "Säädä autoa": the tuning screen.
    ScreenId tune() { return ScreenId::Tuning; }
    // "Päätä testit". Two players, first player: the turn passes to player 2 and this screen
    // is shown again for him (TestWeek). Otherwise the turn returns to player 1, the week's
    // tests end (FinishTestWeek) and the weekly accounts follow (Accounts).
    ScreenId endTests();

  private:
    void refresh();

    Game& g_;
    SessionRunner run_;
    TestWeekView v_;
};

} // namespace vp
