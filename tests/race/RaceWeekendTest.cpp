// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "race/Commentary.h"
#include "race/Press.h"
#include "race/RaceWeekend.h"
#include "race/Session.h"
#include "support/TestSupport.h"
#include "world/Tr.h"

using namespace vp;

namespace {

// Five teams "Talli 1".."Talli 5"; teams 1..4 have both race seats filled with "Kuski {slot}",
// team 5 has nobody. Race 12 at Monza in 2001, classic points, the player runs team 2.
std::unique_ptr<Game> Field() {
    auto g = std::make_unique<Game>();
    World& w = g->world();
    w.TeamCount = 5;
    for (int t = 1; t <= 5; ++t) w.TeamName[t] = "Talli " + std::to_string(t);
    for (int t = 1; t <= 4; ++t)
        for (int s : {FirstDriverSlot(t), SecondDriverSlot(t)}) {
            w.PersonName[s] = "Kuski " + std::to_string(s);
            w.PersonNationality[s] = "Suomi";
            w.PersonContract[s] = 2;
            w.PersonCondition[s] = 10;
        }
    const int classic[] = {10, 6, 4, 3, 2, 1, 0, 0};
    for (int k = 1; k <= 8; ++k) w.PointsForPosition[k] = classic[k - 1];
    w.SeasonYear = 2001;
    w.NextRaceIndex = 12;
    w.TrackPlace[12] = "Monza";
    w.TrackRecordTime[12] = NoTrackRecord;
    w.TrackRecordDriver[12] = NotRecorded;
    w.TrackRecordTeam[12] = NotRecorded;
    w.TrackRecordYear[12] = NotRecorded;
    w.PlayerCount = 1;
    w.PlayerTeam[1] = 2;
    w.CurrentPlayer = 1;
    w.CurrentTeam = 2;
    g->random = Random::scripted({});
    return g;
}

struct CarResult {
    int car;
    int order;
    std::int32_t time;
    std::string timeText, gap;
};
using FieldResult = std::vector<CarResult>;

// Stands in for the session simulation: each call leaves the next prepared result in the
// session tables and is remembered with its kind and weather.
class FakeSessions {
  public:
    explicit FakeSessions(std::vector<FieldResult> results) : results_(std::move(results)) {}
    SessionRunner runner() {
        return [this](Game& g, int kind, int weather) { run(g, kind, weather); };
    }
    std::vector<std::pair<int, int>> calls;

  private:
    void run(Game& g, int kind, int weather) {
        calls.emplace_back(kind, weather);
        ASSERT_LE(calls.size(), results_.size()) << "an unexpected session";
        World& w = g.world();
        for (int c = 1; c <= MaxCars; ++c) {
            w.SessionOrder[c] = 0;
            w.SessionLapTime[c] = 0;
            w.SessionTimeText[c] = "";
            w.SessionGapText[c] = "";
        }
        for (const auto& r : results_[calls.size() - 1]) {
            w.SessionOrder[r.car] = static_cast<i16>(r.order);
            w.SessionLapTime[r.car] = r.time;
            w.SessionTimeText[r.car] = r.timeText;
            w.SessionGapText[r.car] = r.gap;
            if (r.order == 1) w.SessionFastestCar = r.car;
            if (kind == Qualifying) w.GridSlot[r.car] = static_cast<i16>(r.order);
        }
    }
    std::vector<FieldResult> results_;
};

// A race of the ten cars as the simulation leaves it: six finishers, two retirements inside
// the top eight and team 5's two empty seats at the back.
const FieldResult RaceResult = {
    {3, 1, 5500000, "1:31:40.000", "0.000"},
    {1, 2, 5512345, "1:31:52.345", "00:12.345"},
    {6, 3, 5520000, "1:32:00.000", "00:20.000"},
    {2, 4, 5530000, "1:32:10.000", "00:30.000"},
    {8, 5, 5560000, "1:32:40.000", "01:00.000"},
    {4, 6, 5600000, "1:33:20.000", "01:40.000"},
    {5, 7, 10000010, "VAIHTEISTO HAJOSI", "45:00:00.010"},
    {7, 8, 10000050, "ULOSAJO", "45:00:00.050"},
    {9, 9, 10001005, "", "45:00:01.005"},
    {10, 10, 10001050, "", "45:00:01.050"},
};

// A timed session: the ten cars one second apart; team 5's seats are not listed.
FieldResult TimedSession(int fastestCar) {
    FieldResult r;
    int order = 2;
    r.push_back({fastestCar, 1, 84000, "1:24.000", "0.000"});
    for (int c = 1; c <= 8; ++c)
        if (c != fastestCar) {
            r.push_back({c, order, 84000 + 1000 * (order - 1), "1:" + std::to_string(23 + order) + ".000",
                         std::to_string(order - 1) + ".000"});
            ++order;
        }
    r.push_back({9, 9, 170000, "", "86.000"});
    r.push_back({10, 10, 171000, "", "87.000"});
    return r;
}

void Apply(Game& g, const FieldResult& result, int kind = Race) {
    FakeSessions fake({result});
    fake.runner()(g, kind, Dry);
}

} // namespace

TEST(RacePoints, GoByPositionInBothPointsTables) {
    struct Case {
        const char* table;
        std::vector<int> points;     // positions 1..8
        std::vector<int> slotPoints; // slots 5, 1, 10, 2, 14, 6, 9, 13 (positions 1..8)
        std::vector<int> teamPoints; // teams 1..5
    };
    // Slots by position: car 3 -> slot 5 (team 2), car 1 -> 1 (1), car 6 -> 10 (3), car 2 -> 2 (1),
    // car 8 -> 14 (4), car 4 -> 6 (2), car 5 -> 9 (3, retired), car 7 -> 13 (4, retired).
    const Case cases[] = {
        {"10-6-4-3-2-1", {10, 6, 4, 3, 2, 1, 0, 0}, {10, 6, 4, 3, 2, 1, 0, 0}, {9, 11, 4, 2, 0}},
        {"10-8-6-5-4-3-2-1", {10, 8, 6, 5, 4, 3, 2, 1}, {10, 8, 6, 5, 4, 3, 2, 1}, {13, 13, 8, 5, 0}},
    };
    const int slots[] = {5, 1, 10, 2, 14, 6, 9, 13};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto g = Field();
        World& w = g->world();
        for (int k = 1; k <= 8; ++k) w.PointsForPosition[k] = c.points[k - 1];
        // Earlier results stay and grow.
        w.PersonPointsTotal[5] = 100.5f;
        w.PersonSeasonPoints[5] = 20;
        w.TeamPointsTotal[2] = 300.0f;
        w.TeamSeasonPoints[2] = 30;
        w.TeamRacePoints(12, 2) = 0;
        w.PersonRaceResult(11, 5) = 6;
        Apply(*g, RaceResult);

        AwardRacePoints(w);

        for (int k = 0; k < 8; ++k) {
            const int s = slots[k];
            EXPECT_EQ(w.PersonRaceResult(12, s), c.slotPoints[k]) << "slot " << s;
            const int before = s == 5 ? 20 : 0;
            EXPECT_EQ(w.PersonSeasonPoints[s], before + c.slotPoints[k]) << "slot " << s;
        }
        EXPECT_FLOAT_EQ(w.PersonPointsTotal[5], 110.5f);
        EXPECT_FLOAT_EQ(w.PersonPointsTotal[1], static_cast<float>(c.slotPoints[1]));
        EXPECT_EQ(w.PersonRaceResult(11, 5), 6); // another race's result is not touched
        for (int t = 1; t <= 5; ++t) {
            EXPECT_EQ(w.TeamRacePoints(12, t), c.teamPoints[t - 1]) << "team " << t;
            const int before = t == 2 ? 30 : 0;
            EXPECT_EQ(w.TeamSeasonPoints[t], before + c.teamPoints[t - 1]) << "team " << t;
        }
        EXPECT_FLOAT_EQ(w.TeamPointsTotal[2], 300.0f + static_cast<float>(c.teamPoints[1]));
        // Ninth and tenth (team 5's empty seats, slots 17 and 18) score nothing.
        EXPECT_EQ(w.PersonRaceResult(12, 17), 0);
        EXPECT_EQ(w.PersonSeasonPoints[18], 0);
    }
}

TEST(RacePoints, OnlyTheWinnerCountsAWin) {
    auto g = Field();
    World& w = g->world();
    w.PersonWinsTotal[5] = 3;
    w.TeamWinsTotal[2] = 7;
    Apply(*g, RaceResult);

    AwardRacePoints(w);

    EXPECT_EQ(w.RaceWinner[12], "Kuski 5");
    EXPECT_EQ(w.PersonWinsTotal[5], 4);
    EXPECT_EQ(w.PersonSeasonWins[5], 1);
    EXPECT_EQ(w.TeamWinsTotal[2], 8);
    EXPECT_EQ(w.TeamSeasonWins[2], 1);
    // Second place (slot 1, team 1) scores but does not win.
    EXPECT_EQ(w.PersonWinsTotal[1], 0);
    EXPECT_EQ(w.PersonSeasonWins[1], 0);
    EXPECT_EQ(w.TeamWinsTotal[1], 0);
    EXPECT_EQ(w.TeamSeasonWins[1], 0);
}

TEST(LapRecord, FallsOnlyToAStrictlyFasterPole) {
    struct Case {
        double stored;
        std::int32_t pole;
        bool beaten;
    };
    const Case cases[] = {
        {NoTrackRecord, 84000, true}, // no record yet: the first timed lap takes it
        {84000, 84000, false},        // equal is not enough
        {84000, 84001, false},
        {84000, 83999, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pole);
        auto g = Field();
        World& w = g->world();
        w.TrackRecordTime[12] = c.stored;
        w.TrackRecordDriver[12] = "Vanha";
        w.TrackRecordTeam[12] = "Vanha talli";
        w.TrackRecordYear[12] = "1999";
        FieldResult r = TimedSession(4); // car 4: slot 6 of team 2
        r[0].time = c.pole;
        Apply(*g, r, Qualifying);

        EXPECT_EQ(UpdateLapRecord(w), c.beaten);

        EXPECT_EQ(w.TrackRecordTime[12].value(), c.beaten ? c.pole : c.stored);
        EXPECT_EQ(w.TrackRecordDriver[12], c.beaten ? "Kuski 6" : "Vanha");
        EXPECT_EQ(w.TrackRecordTeam[12], c.beaten ? "Talli 2" : "Vanha talli");
        EXPECT_EQ(w.TrackRecordYear[12], c.beaten ? "2001" : "1999");
    }
}

TEST(RaceResultsScreen, QualifyingDrawsItsWeatherRunsTheSessionAndTakesTheRecord) {
    struct Case {
        double u; // the weather draw: a whole number 1..4, and a 1 means rain
        int weather;
        const char* word;
    };
    const Case cases[] = {{0.0, Wet, "sateisessa "},
                          {0.24, Wet, "sateisessa "},
                          {0.25, Dry, "aurinkoisessa "},
                          {0.99, Dry, "aurinkoisessa "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        auto g = Field();
        World& w = g->world();
        w.RaceWeekendStage = QualifyingStage;
        w.InspectionDue = false;
        g->random = Random::scripted({c.u});
        FakeSessions fake({TimedSession(4)});
        RaceResultsScreen screen(*g, fake.runner());

        EXPECT_EQ(screen.activate(), ScreenId::None);

        const auto v = screen.view();
        EXPECT_EQ(fake.calls, (std::vector<std::pair<int, int>>{{Qualifying, c.weather}}));
        EXPECT_EQ(w.SessionWeather.floorInt(), c.weather);
        EXPECT_EQ(w.CurrentRaceTrack.floorInt(), 12);
        EXPECT_TRUE(w.InspectionDue);
        EXPECT_EQ(v.title, "Aika-ajo");
        EXPECT_EQ(v.track, "Monza (12/17)");
        EXPECT_EQ(v.intro, std::string("Tervetuloa seuraamaan lauantain aika-ajoa täältä ") + c.word +
                               "paikasta nimeltä Monza... ...Aika-ajon tulokset ovat seuraavat:");
        EXPECT_FALSE(v.fastestLapVisible);
        EXPECT_FALSE(v.reasonTitleVisible);
        EXPECT_EQ(w.TrackRecordTime[12].value(), 84000);
        EXPECT_EQ(w.TrackRecordDriver[12], "Kuski 6");
        EXPECT_EQ(v.lines.size(), 8u); // team 5's seats are off the list
        EXPECT_EQ(g->random.remaining(), 0u);
    }
}

TEST(RaceResultsScreen, WarmUpDrawsTheRaceDayForecast) {
    struct Case {
        double u;
        int weather;
        const char* word;
    };
    const Case cases[] = {{0.1, Wet, "sadetta."}, {0.6, Dry, "poutaa."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        auto g = Field();
        World& w = g->world();
        w.RaceWeekendStage = WarmUpStage;
        w.SessionWeather = Wet; // qualifying's weather does not carry over
        g->random = Random::scripted({c.u});
        FakeSessions fake({TimedSession(1)});
        RaceResultsScreen screen(*g, fake.runner());

        screen.activate();

        EXPECT_EQ(fake.calls, (std::vector<std::pair<int, int>>{{FreeRunning, c.weather}}));
        EXPECT_EQ(w.SessionWeather.floorInt(), c.weather);
        EXPECT_EQ(screen.view().title, "Warm up");
        EXPECT_EQ(screen.view().track, "Monza (12/17)");
        EXPECT_EQ(
            screen.view().intro,
            std::string(
                "Hyvät katsojat nyt seuraa napakkka puolituntinen formuloiden parissa, eli on Warm upin "
                "aika. Säätiedoitus on luvannut koko päiväksi ") +
                c.word + " Ja nyt autot lähtevät radalle... ...Warm up on loppunut ja tulokset ovat:");
    }
}

TEST(RaceResultsScreen, RaceDayCountsFastestLapStartsPointsAndWear) {
    auto g = Field();
    World& w = g->world();
    w.RaceWeekendStage = RaceStage;
    w.SessionWeather = Wet;
    w.TeamRacesTotal[5] = 40;
    // Team 5's second seat holds a driver without a contract: the car is run as an empty seat.
    w.PersonName[18] = "Kuski 18";
    // The fastest-lap run goes to car 7 (slot 13, team 4), which then goes off in the race.
    FakeSessions fake({TimedSession(7), RaceResult});
    RaceResultsScreen screen(*g, fake.runner()); // no dice: race day draws no weather

    EXPECT_EQ(screen.activate(), ScreenId::None);

    EXPECT_EQ(fake.calls, (std::vector<std::pair<int, int>>{{FreeRunning, Wet}, {Race, Wet}}));
    const auto v = screen.view();
    EXPECT_EQ(v.title, "Kilpailu");
    EXPECT_EQ(v.track, "Monza (12/17)");
    EXPECT_EQ(v.intro, "...Ja kilpailun tulokset ovat seuraavat:");
    EXPECT_TRUE(v.fastestLapVisible);
    EXPECT_EQ(v.fastestLapCaption, "Kilpailun nopein kierros:");
    EXPECT_EQ(v.fastestLapDriver, "Kuski 13");
    EXPECT_EQ(v.fastestLapTime, "1:24.000");
    EXPECT_TRUE(v.reasonTitleVisible);
    EXPECT_EQ(v.reasonTitle, "Keskeytyksen syy:");

    EXPECT_EQ(w.PersonFastestLapsTotal[13], 1);
    EXPECT_EQ(w.PersonSeasonFastestLaps[13], 1);
    EXPECT_EQ(w.TeamFastestLapsTotal[4], 1);
    EXPECT_EQ(w.TeamSeasonFastestLaps[4], 1);
    EXPECT_EQ(w.PersonFastestLapsTotal[5], 0); // the winner did not set it

    for (int t = 1; t <= 4; ++t)
        for (int s : {FirstDriverSlot(t), SecondDriverSlot(t)}) {
            EXPECT_EQ(w.PersonRacesTotal[s], 1) << s;
            EXPECT_EQ(w.PersonSeasonRaces[s], 1) << s;
            EXPECT_EQ(w.PersonCondition[s], 9) << s;
        }
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(w.TeamRacesTotal[t], 1);
    EXPECT_EQ(w.TeamRacesTotal[5], 41); // the team is entered even with nobody to drive
    EXPECT_EQ(w.PersonRacesTotal[17], 0);
    EXPECT_EQ(w.PersonCondition[17], 0);
    EXPECT_EQ(w.PersonRacesTotal[18], 0); // no contract, no start
    EXPECT_EQ(w.PersonSeasonRaces[18], 0);

    EXPECT_EQ(w.RaceWinner[12], "Kuski 5");
    EXPECT_EQ(w.PersonSeasonPoints[5], 10);

    ASSERT_EQ(v.lines.size(), 10u);
    EXPECT_EQ(v.lines[0], (ResultLine{"*", "Kuski 5", "Suomi", "Talli 2", "1:31:40.000", ""}));
    EXPECT_EQ(v.lines[1], (ResultLine{"", "Kuski 1", "Suomi", "Talli 1", "00:12.345", ""}));
    EXPECT_EQ(v.lines[5], (ResultLine{"*", "Kuski 6", "Suomi", "Talli 2", "01:40.000", ""}));
    EXPECT_EQ(v.lines[6], (ResultLine{"", "Kuski 9", "Suomi", "Talli 3", "D  N  F", "VAIHTEISTO HAJOSI"}));
    EXPECT_EQ(v.lines[7], (ResultLine{"", "Kuski 13", "Suomi", "Talli 4", "D  N  F", "ULOSAJO"}));
    EXPECT_EQ(v.lines[8], (ResultLine{"", "", "", "Talli 5", "D  N  F", ""}));
    EXPECT_EQ(v.lines[9], (ResultLine{"", "Kuski 18", "", "Talli 5", "D  N  F", ""}));
}

TEST(RaceResultsScreen, InEnglishTheRaceResultsAreEnglishWithTheReasonsTranslated) {
    auto g = Field();
    World& w = g->world();
    w.RaceWeekendStage = RaceStage;
    FakeSessions fake({TimedSession(7), RaceResult});
    RaceResultsScreen screen(*g, fake.runner());
    // The game's own catalogue: a program with none beside it finds the build tree's.
    ASSERT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR));
    const std::size_t missedBefore = TextsWithoutTranslation().size();
    screen.activate();
    const auto v = screen.view();
    std::vector<std::string> captions;
    for (int c = 0; c < ResultsColumnCount; ++c)
        captions.emplace_back(ResultsColumnCaption(ResultsColumn(c)));
    const auto missed = TextsWithoutTranslation();
    SetLanguage(Language::Finnish);

    EXPECT_EQ(v.title, "Race");
    EXPECT_EQ(v.intro, "...And the race results are as follows:");
    EXPECT_EQ(v.fastestLapCaption, "Fastest lap of the race:");
    EXPECT_EQ(v.reasonTitle, "Retired because:");
    EXPECT_EQ(captions, (std::vector<std::string>{"", "", "Driver", "Country", "Team", "Time", "Gap"}));
    // A retired car's reason is told in English; the world keeps the Finnish one it was given.
    ASSERT_EQ(v.lines.size(), 10u);
    EXPECT_EQ(v.lines[0].time, "1:31:40.000");
    EXPECT_EQ(v.lines[1].time, "00:12.345");
    EXPECT_EQ(v.lines[6].time, "D  N  F");
    EXPECT_EQ(v.lines[6].gap, "GEARBOX BROKE");
    EXPECT_EQ(v.lines[7].gap, "SPUN OFF");
    EXPECT_EQ(v.lines[8].gap, "");
    EXPECT_EQ(w.SessionGapText[7], "ULOSAJO");
    // Nothing drawn is missing from the catalogue but the data file's nationality, whose English
    // comes with the data words.
    for (std::size_t i = missedBefore; i < missed.size(); ++i) EXPECT_EQ(missed[i], "Suomi");
}

TEST(RaceResultsScreen, ListingMarksOnlyTheCurrentTeamsCarsInPositionOrder) {
    auto g = Field();
    World& w = g->world();
    // Two players: the weekend runs in player 1's turn, so his team is the current one.
    w.PlayerCount = 2;
    w.PlayerTeam[1] = 3;
    w.PlayerTeam[2] = 1;
    w.CurrentTeam = 3;
    Apply(*g, TimedSession(6), Qualifying); // car 6 (team 3) on pole, then cars 1..5, 7, 8

    RaceResultsView v;
    v.positions = PositionColumn(w);
    v.lines = ListSession(w);

    EXPECT_EQ(v.column(ResultsColumn::Position), "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    ASSERT_EQ(v.lines.size(), 8u);
    std::vector<std::string> names;
    for (const auto& l : v.lines) names.push_back(l.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Kuski 10", "Kuski 1", "Kuski 2", "Kuski 5", "Kuski 6",
                                               "Kuski 9", "Kuski 13", "Kuski 14"}));
    // Team 3 drives cars 5 and 6 (slots 9 and 10).
    EXPECT_EQ(v.column(ResultsColumn::Mark), "*\n\n\n\n\n*\n\n\n");
    EXPECT_EQ(v.column(ResultsColumn::Time),
              "1:24.000\n1:25.000\n1:26.000\n1:27.000\n1:28.000\n1:29.000\n1:30.000\n1:31.000\n");
    EXPECT_EQ(v.column(ResultsColumn::Gap), "0.000\n1.000\n2.000\n3.000\n4.000\n5.000\n6.000\n7.000\n");
}

TEST(RaceResultsScreen, StageZeroHandsOverToTheBettingResults) {
    auto g = Field();
    World& w = g->world();
    w.RaceWeekendStage = WeekendFinished;
    w.InspectionDue = false;
    FakeSessions fake({});
    RaceResultsScreen screen(*g, fake.runner());

    EXPECT_EQ(screen.activate(), ScreenId::PoolResults);
    EXPECT_EQ(screen.view().passOn, ScreenId::PoolResults);
    EXPECT_TRUE(w.InspectionDue);
    EXPECT_TRUE(fake.calls.empty());
}

TEST(RaceResultsScreen, OkHidesTheRaceLinesAndGoesToThePressConference) {
    auto g = Field();
    g->world().RaceWeekendStage = RaceStage;
    FakeSessions fake({TimedSession(1), RaceResult});
    RaceResultsScreen screen(*g, fake.runner());
    screen.activate();

    EXPECT_EQ(screen.ok(), ScreenId::PressConference);
    EXPECT_FALSE(screen.view().fastestLapVisible);
    EXPECT_FALSE(screen.view().reasonTitleVisible);
}

TEST(RaceWeekendChain, QualifyingWarmUpRaceThenTheBettingResults) {
    for (const bool reports : {false, true}) {
        SCOPED_TRACE(reports);
        auto g = Field();
        World& w = g->world();
        g->random = Random::seeded(11); // which dice fall does not matter to the route
        w.RaceReportsOn = reports;
        w.RaceWeekendStage = QualifyingStage; // set by the week as the race week starts
        FakeSessions fake({TimedSession(1), TimedSession(2), TimedSession(3), RaceResult});
        RaceResultsScreen results(*g, fake.runner());
        PressConferenceScreen press(*g);
        CommentaryScreen commentary(*g);

        std::vector<ScreenId> route;
        ScreenId next = ScreenId::RaceResults;
        for (int step = 0; step < 20 && next != ScreenId::PoolResults; ++step) {
            route.push_back(next);
            ScreenId passOn = ScreenId::None;
            switch (next) {
            case ScreenId::RaceResults:
                passOn = results.activate();
                next = passOn != ScreenId::None ? passOn : results.ok();
                break;
            case ScreenId::PressConference:
                passOn = press.activate();
                next = passOn != ScreenId::None ? passOn : press.ok();
                break;
            case ScreenId::Commentary:
                commentary.activate();
                next = commentary.ok();
                break;
            default:
                FAIL() << "the weekend left for another screen";
            }
        }

        using S = ScreenId;
        std::vector<ScreenId> expected = {S::RaceResults, S::PressConference, S::RaceResults,
                                          S::PressConference};
        if (reports) expected.push_back(S::Commentary);
        for (S s : {S::RaceResults, S::PressConference, S::RaceResults}) expected.push_back(s);
        EXPECT_EQ(route, expected);
        EXPECT_EQ(next, ScreenId::PoolResults);
        ASSERT_EQ(fake.calls.size(), 4u);
        EXPECT_EQ(fake.calls[0].first, Qualifying);
        EXPECT_EQ(fake.calls[1].first, FreeRunning);
        EXPECT_EQ(fake.calls[2].first, FreeRunning);
        EXPECT_EQ(fake.calls[3].first, Race);
        // The race runs in the weather of the last draw before it (warm-up, or commentary).
        EXPECT_EQ(fake.calls[3].second, w.SessionWeather.floorInt());
        EXPECT_EQ(w.RaceWeekendStage.floorInt(), WeekendFinished);
        EXPECT_EQ(w.NextRaceIndex.floorInt(), 13);
        EXPECT_EQ(w.RaceWinner[12], "Kuski 5"); // points went to race 12, before the calendar moved
    }
}

TEST(RaceWeekendChain, AWholeWeekendWithTheRealSimulation) {
    test::TestGame t(5);
    test::StartNewGame(t.game, 2003, {3});
    World& w = t.w();
    w.RaceWeekendStage = QualifyingStage;
    const int cars = 2 * w.teamCount();
    int filled = 0;
    for (int c = 1; c <= cars; ++c) filled += SeatFilled(w, DriverOfCar(c));
    ASSERT_GE(filled, 8);

    RaceResultsScreen results(t.game);
    PressConferenceScreen press(t.game);
    results.activate();
    const int pole = w.SessionFastestCar.floorInt();
    const std::int32_t poleTime = w.SessionLapTime[pole];
    EXPECT_EQ(w.TrackRecordTime[1].value(), poleTime); // the first timed lap on the track
    EXPECT_EQ(w.TrackRecordYear[1], "2003");
    for (const auto& line : results.view().lines) EXPECT_EQ(line.mark == "*", line.team == w.TeamName[3]);
    press.activate();
    EXPECT_EQ(w.PersonSeasonPoles[DriverOfCar(pole)], 1);
    press.ok();
    results.activate(); // warm-up
    press.activate();   // passes on to race day
    ASSERT_EQ(w.RaceWeekendStage.floorInt(), RaceStage);
    results.activate(); // the race
    const auto raceLines = results.view().lines;
    press.activate();
    press.ok();

    // 2003 points: 10+8+6+5+4+3+2+1 go out, one win, one fastest lap, one start per filled seat.
    int points = 0, wins = 0, fastest = 0, starts = 0, teamStarts = 0;
    for (int tm = 1; tm <= w.teamCount(); ++tm) {
        points += w.TeamSeasonPoints[tm];
        wins += w.TeamSeasonWins[tm];
        fastest += w.TeamSeasonFastestLaps[tm];
        teamStarts += w.TeamRacesTotal[tm] > 0;
    }
    for (int c = 1; c <= cars; ++c) starts += w.PersonSeasonRaces[DriverOfCar(c)];
    EXPECT_EQ(points, 39);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(fastest, 1);
    EXPECT_EQ(starts, filled);
    EXPECT_EQ(teamStarts, w.teamCount());
    EXPECT_FALSE(w.RaceWinner[1].empty());
    // Every car is listed in the race: finishers with their gap, the rest as "D  N  F".
    ASSERT_EQ(static_cast<int>(raceLines.size()), cars);
    EXPECT_EQ(raceLines[0].name, w.RaceWinner[1]);
    EXPECT_TRUE(raceLines[0].gap.empty());
    EXPECT_EQ(w.NextRaceIndex.floorInt(), 2);
    EXPECT_EQ(results.activate(), ScreenId::PoolResults);
}
