// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/TestWeek.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {

// A stand-in for the session simulation: records each run and lists every car with a driver
// under contract, last car first, so a test sees who sat in which race seat.
struct Field {
    struct Run {
        int kind, weather, track;
    };
    std::vector<Run> runs;

    SessionRunner runner() {
        return [this](Game& g, int kind, int weather) {
            World& w = g.world();
            runs.push_back({kind, weather, w.CurrentRaceTrack.floorInt()});
            const int cars = 2 * w.teamCount();
            for (int c = 1; c <= cars; ++c) {
                const int s = DriverOfCar(c);
                w.SessionOrder[c] = static_cast<i16>(cars + 1 - c);
                const bool seated = !w.PersonName[s].empty() && w.PersonContract[s] > 0;
                w.SessionTimeText[c] = seated ? "1:20." + std::to_string(100 + c) : "";
                w.SessionGapText[c] = seated ? "0." + std::to_string(100 + c) : "";
            }
        };
    }
};

struct Driver {
    std::string name;
    int contract = 2;
};

// Puts a driver (or nobody, for an empty name) into a slot, in full condition.
void Seat(World& w, int slot, const Driver& d) {
    w.PersonName[slot] = d.name;
    w.PersonNationality[slot] = d.name.empty() ? "" : "Suomi";
    w.PersonId[slot] = static_cast<i16>(d.name.empty() ? 0 : 1000 + slot);
    w.PersonContract[slot] = static_cast<i16>(d.name.empty() ? 0 : d.contract);
    w.PersonCondition[slot] = static_cast<i16>(d.name.empty() ? 0 : 3);
}

// Team t's four seats: first driver, second driver, first and second test driver.
void Line(World& w, int t, const Driver& r1, const Driver& r2, const Driver& t1, const Driver& t2) {
    Seat(w, FirstDriverSlot(t), r1);
    Seat(w, SecondDriverSlot(t), r2);
    Seat(w, TestDriverSlot(t, 1), t1);
    Seat(w, TestDriverSlot(t, 2), t2);
}

std::vector<std::string> Seats(const World& w, int t) {
    std::vector<std::string> v;
    for (int s = 4 * t - 3; s <= 4 * t; ++s) v.push_back(w.PersonName[s]);
    return v;
}

std::vector<int> Conditions(const World& w, int t) {
    std::vector<int> v;
    for (int s = 4 * t - 3; s <= 4 * t; ++s) v.push_back(w.PersonCondition[s]);
    return v;
}

struct TestWeekFixture : ::testing::Test {
    test::TestGame tg;
    Field field;
    int own = 0;   // the first player's team
    int rival = 0; // a team no player runs

    // A new game replaces the world: tests take W() again after each start.
    World& W() { return tg.w(); }

    void StartGame(const std::vector<int>& teams) {
        if (W().CurrentTeam.value() != 0) tg.dialogs.answer(true); // "abandon the running game?"
        field.runs.clear();
        tg.game.random = Random::seeded(7); // world generation is not what these tests are about
        test::StartNewGame(tg.game, 2003, teams);
        World& w = W();
        own = w.PlayerTeam[1].floorInt();
        rival = own == 1 ? 2 : 1;
        if (teams.size() == 2 && w.PlayerTeam[2].floorInt() == rival) rival = 3;
        // A test week of an odd week, with the next race three weeks away.
        w.Week = 9;
        w.NextRaceIndex = 3;
        w.RaceWeek[3] = 12;
        w.CommentatorName(1, 1) = "Veikko";
        w.CommentatorName(2, 1) = "Hanhela";
        for (int t = 1; t <= w.teamCount(); ++t)
            Line(w, t, {"A" + std::to_string(t)}, {"B" + std::to_string(t)}, {"C" + std::to_string(t)},
                 {"D" + std::to_string(t)});
    }
    void SetUp() override { StartGame({1}); }

    // The dice of the week's preparation: the track, then the weather.
    void Dice(std::vector<double> draws) { tg.game.random = Random::scripted(std::move(draws)); }
};

} // namespace

// ---- Opening and runs --------------------------------------------------------------------

TEST_F(TestWeekFixture, FirstOpeningDrawsTrackAndWeatherAndRunsOnce) {
    World* wp = &W();
    struct Case {
        double trackDraw, weatherDraw;
        int track, weather;
        const char* word;
    };
    // Track: whole number 1..17. Weather: a whole number 1..4, and a 1 means rain.
    const Case cases[] = {
        {0.0, 0.0, 1, Wet, "sateisessa "},
        {0.999, 0.25, 17, Dry, "aurinkoisessa "},
        {0.5, 0.2499, 9, Wet, "sateisessa "},
        {0.06, 0.99, 2, Dry, "aurinkoisessa "},
    };
    for (const auto& c : cases) {
        wp->TestWeekDone = false;
        field.runs.clear();
        Dice({c.trackDraw, c.weatherDraw});
        TestWeekScreen screen(tg.game, field.runner());
        screen.activate();

        EXPECT_TRUE(wp->TestWeekDone);
        EXPECT_EQ(wp->CurrentRaceTrack.floorInt(), c.track);
        EXPECT_EQ(wp->TestWeather.floorInt(), c.weather);
        EXPECT_EQ(tg.game.random.remaining(), 0u);
        ASSERT_EQ(field.runs.size(), 1u);
        EXPECT_EQ(field.runs[0].kind, FreeRunning);
        EXPECT_EQ(field.runs[0].weather, c.weather);
        EXPECT_EQ(field.runs[0].track, c.track);
        EXPECT_EQ(screen.view().intro,
                  "Tämän viikon testiraportin teille kerron minä Veikko Hanhela. Viikon testit "
                  "ajetaan " +
                      std::string(c.word) + "säässä paikassa nimeltä " + wp->TrackPlace[c.track] +
                      ".\nJa mm. tällaisia aikoja on ajettu:");
        RotatePlayerTestDrivers(*wp); // undo this case's rotations before the next
        RotateRivalTestDrivers(*wp);
    }
}

TEST_F(TestWeekFixture, ScreenShowsTheRunAndItsCaptions) {
    World* wp = &W();
    Seat(*wp, FirstDriverSlot(rival), {}); // an empty seat is not listed
    Dice({0.3, 0.9});
    TestWeekScreen screen(tg.game, field.runner());
    screen.activate();
    const auto v = screen.view();
    const int cars = 2 * wp->teamCount();

    EXPECT_EQ(v.title, "T e s t i v i i k k o");
    EXPECT_EQ(v.endCaption, "Päätä testit");
    EXPECT_EQ(v.runCaption, "Aja lisää");
    EXPECT_EQ(v.tuneCaption, "Säädä autoa");
    EXPECT_FALSE(v.playerNameVisible);
    ASSERT_EQ(static_cast<int>(v.positions.size()), cars);
    EXPECT_EQ(v.column(ResultsColumn::Position).substr(0, 6), "1\n2\n3\n");
    // Week 9 is odd: rivals rotate their second seats, so only the emptied first seat is missing.
    ASSERT_EQ(static_cast<int>(v.lines.size()), cars - 1);
    for (const auto& line : v.lines) {
        const bool ours = line.team == wp->TeamName[own];
        EXPECT_EQ(line.mark, ours ? "*" : "") << line.name;
    }
    EXPECT_EQ(v.lines.front().time, "1:20." + std::to_string(100 + cars)); // last car first in this field
}

TEST_F(TestWeekFixture, ComingBackFromTuningShowsTheSameRunWithoutANewOne) {
    World* wp = &W();
    Dice({0.3, 0.9});
    TestWeekScreen screen(tg.game, field.runner());
    screen.activate();
    const auto first = screen.view();
    EXPECT_EQ(screen.tune(), ScreenId::Tuning);

    Dice({}); // any draw now would fail
    screen.activate();
    EXPECT_EQ(field.runs.size(), 1u);
    EXPECT_EQ(screen.view().intro, first.intro);
    EXPECT_EQ(screen.view().lines, first.lines);
    EXPECT_TRUE(wp->TestWeekDone);
}

TEST_F(TestWeekFixture, RunMoreRunsAgainOnTheSameTrackInTheSameWeather) {
    World* wp = &W();
    Dice({0.7, 0.1});
    TestWeekScreen screen(tg.game, field.runner());
    screen.activate();
    Dice({});
    screen.runMore();
    screen.runMore();
    ASSERT_EQ(field.runs.size(), 3u);
    for (const auto& run : field.runs) {
        EXPECT_EQ(run.kind, FreeRunning);
        EXPECT_EQ(run.track, 12);
        EXPECT_EQ(run.weather, Wet);
    }
    EXPECT_EQ(wp->CurrentRaceTrack.floorInt(), 12);
    EXPECT_EQ(wp->TestWeather.floorInt(), Wet);
}

// ---- Player test drivers -------------------------------------------------------------------

// One contracted test driver: odd weeks he drives the first car, even weeks the second. After
// the week everyone is back, the rested race driver in full condition and the test driver
// one point down.
TEST_F(TestWeekFixture, OneTestDriverStandsInForARaceDriverByTheWeek) {
    World* wp = &W();
    struct Case {
        int week;
        int testSeat; // 1 or 2
        int replaced; // 0 first, 1 second race seat
    };
    const Case cases[] = {{9, 1, 0}, {10, 1, 1}, {9, 2, 0}, {10, 2, 1}};
    for (const auto& c : cases) {
        StartGame({1});
        wp = &W();
        wp->Week = c.week;
        wp->AutoTestDrivers[1] = true;
        const Driver tester{"T. Testaaja"};
        Line(*wp, own, {"E. Ensimmäinen"}, {"T. Toinen"}, c.testSeat == 1 ? tester : Driver{},
             c.testSeat == 2 ? tester : Driver{});
        const auto before = Seats(*wp, own);
        Dice({0.0, 0.9});
        TestWeekScreen screen(tg.game, field.runner());
        screen.activate();

        auto during = before;
        std::swap(during[c.replaced], during[1 + c.testSeat]);
        EXPECT_EQ(Seats(*wp, own), during) << "week " << c.week << ", test seat " << c.testSeat;
        EXPECT_EQ(screen.endTests(), ScreenId::Accounts);

        EXPECT_EQ(Seats(*wp, own), before);
        std::vector<int> worn{2, 2, 0, 0};
        worn[c.replaced] = 3;
        worn[1 + c.testSeat] = 2;
        EXPECT_EQ(Conditions(*wp, own), worn) << "week " << c.week << ", test seat " << c.testSeat;
    }
}

TEST_F(TestWeekFixture, TwoTestDriversTakeBothRaceSeats) {
    World* wp = &W();
    wp->AutoTestDrivers[1] = true;
    const auto before = Seats(*wp, own);
    Dice({0.0, 0.9});
    TestWeekScreen screen(tg.game, field.runner());
    screen.activate();
    EXPECT_EQ(Seats(*wp, own), (std::vector<std::string>{before[2], before[3], before[0], before[1]}));
    screen.endTests();
    EXPECT_EQ(Seats(*wp, own), before);
    EXPECT_EQ(Conditions(*wp, own), (std::vector<int>{3, 3, 2, 2}));
}

TEST_F(TestWeekFixture, WithoutAutomaticTestDriversTheRaceDriversTest) {
    World* wp = &W();
    struct Case {
        bool automatic;
        Driver tester1, tester2;
    };
    // Without the setting, and with it but with no test driver under contract.
    const Case cases[] = {
        {false, {"C. Testaaja"}, {"D. Testaaja"}},
        {true, {"C. Testaaja", 0}, {}},
        {true, {}, {}},
    };
    for (const auto& c : cases) {
        StartGame({1});
        wp = &W();
        wp->AutoTestDrivers[1] = c.automatic;
        Line(*wp, own, {"E. Ensimmäinen"}, {"T. Toinen"}, c.tester1, c.tester2);
        const auto before = Seats(*wp, own);
        const auto condition = Conditions(*wp, own);
        Dice({0.0, 0.9});
        TestWeekScreen screen(tg.game, field.runner());
        screen.activate();
        EXPECT_EQ(Seats(*wp, own), before);
        screen.endTests();
        EXPECT_EQ(Seats(*wp, own), before);
        EXPECT_EQ(Conditions(*wp, own), (std::vector<int>{2, 2, condition[2], condition[3]}));
    }
}

// The end of the week undoes what the preparation swapped, even where the contracts, seen
// after the swap, would no longer lead to the same swaps: a race driver whose contract has
// run out, or an empty race seat, ends up in a test seat during the tests.
TEST_F(TestWeekFixture, EveryoneIsBackInHisSeatWhateverTheContractsInTheTestSeats) {
    World* wp = &W();
    struct Case {
        const char* what;
        int week;
        Driver r1, r2, t1, t2;
    };
    const Case cases[] = {
        {"first driver without contract", 9, {"E. Ensimmäinen", 0}, {"T. Toinen"}, {"C. Testaaja"}, {}},
        {"empty first seat", 9, {}, {"T. Toinen"}, {"C. Testaaja"}, {}},
        {"empty second seat", 10, {"E. Ensimmäinen"}, {}, {}, {"D. Testaaja"}},
        {"second driver without contract",
         9,
         {"E. Ensimmäinen"},
         {"T. Toinen", 0},
         {"C. Testaaja"},
         {"D. Testaaja"}},
    };
    for (const auto& c : cases) {
        StartGame({1});
        wp = &W();
        wp->Week = c.week;
        wp->AutoTestDrivers[1] = true;
        Line(*wp, own, c.r1, c.r2, c.t1, c.t2);
        const auto before = Seats(*wp, own);
        Dice({0.0, 0.9});
        TestWeekScreen screen(tg.game, field.runner());
        screen.activate();
        EXPECT_NE(Seats(*wp, own), before) << c.what;
        screen.endTests();
        EXPECT_EQ(Seats(*wp, own), before) << c.what;
        EXPECT_FALSE(wp->TestDriversRotated);
    }
}

// ---- Rival teams -------------------------------------------------------------------------------

TEST_F(TestWeekFixture, RivalTeamsSwapARaceSeatWithATestSeatByTheWeek) {
    World* wp = &W();
    struct Case {
        int week;
        bool testDrivers;
        std::vector<std::string> during;
        std::vector<int> conditionAfter;
    };
    // Even weeks: first driver and first test driver; odd weeks: second driver and second test
    // driver. With empty test seats the race seat stands empty and its driver rests.
    const Case cases[] = {
        {10, true, {"C", "B", "A", "D"}, {3, 2, 2, 3}},
        {9, true, {"A", "D", "C", "B"}, {2, 3, 3, 2}},
        {10, false, {"", "B", "A", ""}, {3, 2, 0, 0}},
        {9, false, {"A", "", "", "B"}, {2, 3, 0, 0}},
    };
    for (const auto& c : cases) {
        StartGame({1});
        wp = &W();
        wp->Week = c.week;
        if (c.testDrivers)
            Line(*wp, rival, {"A"}, {"B"}, {"C"}, {"D"});
        else
            Line(*wp, rival, {"A"}, {"B"}, {}, {});
        const auto before = Seats(*wp, rival);
        const auto ownBefore = Seats(*wp, own);
        Dice({0.0, 0.9});
        TestWeekScreen screen(tg.game, field.runner());
        screen.activate();
        EXPECT_EQ(Seats(*wp, rival), c.during) << "week " << c.week;
        EXPECT_EQ(Seats(*wp, own), ownBefore) << "the player's team is not a rival";
        if (!c.testDrivers) {
            // The emptied seat's car is not in the list.
            int listed = 0;
            for (const auto& line : screen.view().lines) listed += line.team == wp->TeamName[rival];
            EXPECT_EQ(listed, 1);
        }
        screen.endTests();
        EXPECT_EQ(Seats(*wp, rival), before);
        EXPECT_EQ(Conditions(*wp, rival), c.conditionAfter) << "week " << c.week;
    }
}

TEST_F(TestWeekFixture, RivalsKeepTheirDriversWhenTheNextRaceIsThisWeek) {
    World* wp = &W();
    wp->RaceWeek[3] = 9; // the advanced week is the next race's week
    wp->AutoTestDrivers[1] = true;
    const auto rivalBefore = Seats(*wp, rival);
    const auto ownBefore = Seats(*wp, own);
    Dice({0.0, 0.9});
    TestWeekScreen screen(tg.game, field.runner());
    screen.activate();
    EXPECT_EQ(Seats(*wp, rival), rivalBefore);
    EXPECT_NE(Seats(*wp, own), ownBefore); // the player's own rotation still runs
    screen.endTests();
    EXPECT_EQ(Seats(*wp, rival), rivalBefore);
    EXPECT_EQ(Seats(*wp, own), ownBefore);
    EXPECT_EQ(Conditions(*wp, rival), (std::vector<int>{2, 2, 3, 3}));
}

// ---- Ending the tests ----------------------------------------------------------------------------

TEST_F(TestWeekFixture, OnePlayerEndsTheWeekAndGoesToTheAccounts) {
    World* wp = &W();
    Dice({0.0, 0.9});
    TestWeekScreen screen(tg.game, field.runner());
    screen.activate();
    EXPECT_EQ(screen.endTests(), ScreenId::Accounts);
    EXPECT_FALSE(wp->TestWeekDone);
    EXPECT_EQ(wp->CurrentPlayer, 1);
    EXPECT_EQ(field.runs.size(), 1u);
}

// Player 1 prepares the week; player 2 gets the same track and weather, one run of his own on
// opening, and his own name; only the last end wears the drivers and undoes the rotations.
TEST_F(TestWeekFixture, SecondPlayerTestsTheSameWeekAndTheLastEndClosesIt) {
    World* wp = &W();
    StartGame({1, 2});
    wp = &W();
    const int second = wp->PlayerTeam[2].floorInt();
    wp->TeamPrincipal[second] = "Manageri 2";
    wp->AutoTestDrivers[1] = true;
    wp->AutoTestDrivers[2] = true;
    Line(*wp, second, {"E. Ensimmäinen"}, {"T. Toinen"}, {}, {"D. Testaaja"});
    const auto ownBefore = Seats(*wp, own);
    const auto secondBefore = Seats(*wp, second);
    const auto rivalBefore = Seats(*wp, rival);

    Dice({0.4, 0.2});
    TestWeekScreen screen(tg.game, field.runner());
    screen.activate();
    const auto ownDuring = Seats(*wp, own);
    const auto secondDuring = Seats(*wp, second);
    const auto rivalDuring = Seats(*wp, rival);
    EXPECT_EQ(secondDuring, (std::vector<std::string>{"D. Testaaja", "T. Toinen", "", "E. Ensimmäinen"}));
    EXPECT_TRUE(screen.view().playerNameVisible);
    EXPECT_EQ(screen.view().playerName, wp->TeamPrincipal[own]);

    EXPECT_EQ(screen.endTests(), ScreenId::TestWeek);
    EXPECT_EQ(wp->CurrentPlayer, 2);
    EXPECT_EQ(wp->CurrentTeam.floorInt(), second);
    EXPECT_FALSE(wp->TestWeekDone);

    Dice({}); // no new preparation: no draws
    screen.activate();
    ASSERT_EQ(field.runs.size(), 2u);
    EXPECT_EQ(field.runs[1].track, field.runs[0].track);
    EXPECT_EQ(field.runs[1].weather, Wet);
    EXPECT_EQ(screen.view().playerName, "Manageri 2");
    EXPECT_EQ(Seats(*wp, own), ownDuring);
    EXPECT_EQ(Seats(*wp, second), secondDuring);
    EXPECT_EQ(Seats(*wp, rival), rivalDuring);
    for (const auto& line : screen.view().lines)
        EXPECT_EQ(line.mark, line.team == wp->TeamName[second] ? "*" : "") << line.name;

    EXPECT_EQ(screen.endTests(), ScreenId::Accounts);
    EXPECT_EQ(wp->CurrentPlayer, 1);
    EXPECT_EQ(wp->CurrentTeam.floorInt(), own);
    EXPECT_FALSE(wp->TestWeekDone);
    EXPECT_EQ(Seats(*wp, own), ownBefore);
    EXPECT_EQ(Seats(*wp, second), secondBefore);
    EXPECT_EQ(Seats(*wp, rival), rivalBefore);
    // One week's wear, once: the stand-in and the second driver.
    EXPECT_EQ(Conditions(*wp, second), (std::vector<int>{3, 2, 0, 2}));
    EXPECT_EQ(Conditions(*wp, own), (std::vector<int>{3, 3, 2, 2}));
}

// With the real simulation: the seat a rival empties for the tests runs no car worth listing.
TEST_F(TestWeekFixture, RivalWithoutTestDriversListsOneCarInARealRun) {
    World* wp = &W();
    wp->Week = 10; // even: first seats rotate
    Line(*wp, rival, {"A. Ainoa"}, {"B. Toinen"}, {}, {});
    std::vector<double> dice{0.0, 0.9};        // track 1, dry
    dice.resize(2 + 2 * wp->teamCount(), 0.5); // one lap draw per car
    Dice(dice);
    TestWeekScreen screen(tg.game);
    screen.activate();

    int listed = 0;
    for (const auto& line : screen.view().lines) {
        listed += line.team == wp->TeamName[rival];
        EXPECT_NE(line.name, "A. Ainoa");
    }
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(screen.endTests(), ScreenId::Accounts);
    EXPECT_EQ(Seats(*wp, rival), (std::vector<std::string>{"A. Ainoa", "B. Toinen", "", ""}));
}
