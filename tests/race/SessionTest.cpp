// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "race/Session.h"
#include "support/Figures.h"
#include "world/TimeText.h"
#include "support/TestSupport.h"

using namespace vp;
using test::Die;

namespace {

// wholeNumber(n) comes out as k (1..n) for Die(k, n), draw(n) as k (0..n-1) for Die(k, 0, n - 1).

// Two teams on a 3 km track (race 1, 75 laps). Both cars of a team are alike: engine 10,
// gearbox 8, tyres 9 dry / 7 wet, oil 6, electronics 5, aerodynamics 4, cooling 3, every
// reliability 20, tuning 100 %, chief designer's tactics 10, no gadgets, staff morale 0.
// For free running in the dry that sums to S = 3*10 + 4 + 3 + 8 + 9 + 6 + 5 = 65.
// All four drivers: AA 11, KI 12, TE 13, KU 14, MÄ 15, condition 2, motivation -1.
// Player 1 runs team 1 without equal equipment and with no factory materials.
class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w = *std::make_unique<World>(); // the table tests start every case afresh
        w.TeamCount = 2;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 1;
        w.EqualEquipment[1] = false;
        w.TrackLength[1] = "3.000";
        w.TrackLaps[1] = "75";
        w.CurrentRaceTrack = 1;
        w.NextRaceIndex = 1;
        for (int t = 1; t <= 2; ++t) {
            w.TeamEngineContract[t] = 1;
            w.TeamTyreContract[t] = 1;
            w.TeamOilContract[t] = 1;
            w.TeamEngineLevel[t] = 10;
            w.TeamGearboxLevel[t] = 8;
            w.TeamTyreLevel(1, t) = 9;
            w.TeamTyreLevel(2, t) = 7;
            w.TeamOilLevel[t] = 6;
            w.TeamElectronicsLevel[t] = 5;
            w.TeamAeroLevel[t] = 4;
            w.TeamCoolingLevel[t] = 3;
            w.TeamEngineReliability[t] = 20;
            w.TeamGearboxReliability[t] = 20;
            w.TeamOilReliability[t] = 20;
            w.TeamElectronicsReliability[t] = 20;
            for (int k = 1; k <= 4; ++k) w.TeamTuning(k, t) = 100;
            w.TeamDesignerSkill(5, t) = 10;
            w.TeamStaffMorale[t] = 0;
            for (int s : {FirstDriverSlot(t), SecondDriverSlot(t)}) {
                w.PersonName[s] = "Kuski " + std::to_string(s);
                w.PersonContract[s] = 1;
                const int skills[] = {11, 12, 13, 14, 15};
                for (int k = 1; k <= 5; ++k) w.PersonSkill(k, s) = static_cast<i16>(skills[k - 1]);
                w.PersonCondition[s] = 2;
                w.personMood(s) = -1;
            }
        }
        for (int c = 1; c <= 4; ++c) w.GridSlot[c] = static_cast<i16>(c);
    }

    void script(std::vector<double> draws) { g.random = Random::scripted(std::move(draws)); }

    Game g;
    World& w = g.world();
};

// ---- Time and gap texts ---------------------------------------------------------------------

TEST(TimeText, WritesEveryFormWithItsPadding) {
    struct Case {
        std::function<std::string(std::int64_t)> format;
        std::int64_t ms;
        const char* text;
    };
    const Case cases[] = {
        {LapTimeText, 89046, "1:29.046"},
        {LapTimeText, 59999, "0:59.999"},
        {LapTimeText, 60000, "1:00.000"},
        {LapTimeText, 5007, "0:05.007"},
        {LapTimeText, 600000, "10:00.000"},
        {LapTimeText, 0, "0:00.000"},
        {RaceTimeText, 5525071, "1:32:05.071"},
        {RaceTimeText, 3600000, "1:00:00.000"},
        {RaceTimeText, 3599999, "0:59:59.999"},
        {RaceTimeText, 61001, "0:01:01.001"},
        {RaceTimeText, 36000000 + 60000 * 9 + 9, "10:09:00.009"},
        {RaceGapText, 12345, "00:12.345"},
        {RaceGapText, 0, "00:00.000"},
        {RaceGapText, 61005, "01:01.005"},
        {RaceGapText, 600000, "10:00.000"},
        {RaceGapText, 6019296, "100:19.296"}, // a retired car an hour and a half behind
        {LapGapText, 734, "0.734"},
        {LapGapText, 12345, "12.345"},
        {LapGapText, 0, "0.000"},
        {LapGapText, 5, "0.005"},
        {LapGapText, 30001, "30.001"},
        {LapGapText, -734, "-0.734"},
        {RaceGapText, -12345, "-00:12.345"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.ms), c.text) << c.ms;
}

TEST(TrackNumbers, ReadWithAPointOrAComma) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"5.413", 5.413}, {"5,413", 5.413}, {" 4.309", 4.309}, {"58", 58},     {"", 0},
        {"abc", 0},       {"3.3 km", 3.3},  {"1.2.3", 1.2},    {"-1,5", -1.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadTrackNumber(c.text), c.value) << '"' << c.text << '"';
}

// ---- Ratings ----------------------------------------------------------------------------------

TEST_F(SessionTest, CarRatingFollowsTheKindOfSession) {
    // Team 2 is a computer team, so no factory bonus blurs the figures.
    struct Case {
        const char* name;
        int kind, weather;
        std::function<void(World&)> change;
        int rating;
    };
    const Case cases[] = {
        {"free running: S / 3", FreeRunning, Dry, nullptr, 21},
        {"qualifying: engine five times", Qualifying, Dry, nullptr, 28}, // (65 + 20) / 3
        {"race: tactics x 2 - 50", Race, Dry, nullptr, 11},              // (65 + 20 - 50) / 3
        {"wet tyres in free running", FreeRunning, Wet, nullptr, 21},    // 63 / 3
        {"wet tyres in qualifying", Qualifying, Wet, nullptr, 27},       // 83 / 3
        {"better race tactics", Race, Dry, [](World& w) { w.TeamDesignerSkill(5, 2) = 13; }, 13},
        {"no engine: free running", FreeRunning, Dry, [](World& w) { w.TeamEngineContract[2] = 0; }, -9},
        {"no engine: qualifying", Qualifying, Dry, [](World& w) { w.TeamEngineContract[2] = 0; }, -22},
        {"no engine: race", Race, Dry, [](World& w) { w.TeamEngineContract[2] = 0; }, -19},
        {"no tyres", FreeRunning, Dry, [](World& w) { w.TeamTyreContract[2] = 0; }, 12}, // 36 / 3
        {"no oil", FreeRunning, Dry, [](World& w) { w.TeamOilContract[2] = 0; }, 13},    // 39 / 3
        {"qualifying engine in qualifying", Qualifying, Dry, [](World& w) { w.TeamGadget(6, 2) = true; }, 30},
        {"qualifying engine elsewhere", FreeRunning, Dry, [](World& w) { w.TeamGadget(6, 2) = true; }, 21},
        {"two gadgets", FreeRunning, Dry,
         [](World& w) {
             w.TeamGadget(1, 2) = true;
             w.TeamGadget(12, 2) = true;
         },
         22},
        {"engine tuned to 120 %", FreeRunning, Dry, [](World& w) { w.TeamTuning(1, 2) = 120; }, 23},
        {"engine tuned to 120 %, qualifying", Qualifying, Dry, [](World& w) { w.TeamTuning(1, 2) = 120; },
         31},
        {"gearbox tuned to 80 %", FreeRunning, Dry, [](World& w) { w.TeamTuning(2, 2) = 80; }, 21}, // 63.4
        {"oil tuned to 120 %", FreeRunning, Dry, [](World& w) { w.TeamTuning(3, 2) = 120; }, 22},   // 66.2
        {"electronics to 120 %", FreeRunning, Dry, [](World& w) { w.TeamTuning(4, 2) = 120; }, 22}, // 66
        {"unhappy staff", FreeRunning, Dry, [](World& w) { w.TeamStaffMorale[2] = -3; }, 19},
        {"happy staff", FreeRunning, Dry, [](World& w) { w.TeamStaffMorale[2] = 5; }, 25},
        // 3 x 11.09 + 4 + 3 + 2.73 + 9 + 6 + 5 is exactly 63: a floating sum falls just short.
        {"fractions that add up to a whole multiple of three", FreeRunning, Dry,
         [](World& w) {
             w.TeamEngineLevel[2] = Currency::fromDouble(11.09);
             w.TeamGearboxLevel[2] = Currency::fromDouble(2.73);
         },
         21},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.change) c.change(w);
        RateCars(w, c.kind, c.weather);
        EXPECT_EQ(w.SessionCarRating[2], Currency(c.rating)) << c.name;
    }
}

TEST_F(SessionTest, FactoryMaterialsHelpOnlyThePlayersTeams) {
    struct Case {
        std::vector<int> performance; // PartMaterial(2, part 1..4, player 1)
        int bonus;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0}, {{1, 0, 0, 0}, 0}, {{1, 1, 2, 2}, 3}, {{-1, 0, 0, 0}, -1}, {{-1, -1, 0, -1}, -2},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int part = 1; part <= 4; ++part)
            w.PartMaterial(2, part, 1) = static_cast<i16>(c.performance[part - 1]);
        // What a second player left behind in an earlier game must not count in a one-player game.
        w.PlayerTeam[2] = 2;
        for (int part = 1; part <= 4; ++part) w.PartMaterial(2, part, 2) = 2;
        RateCars(w, FreeRunning, Dry);
        EXPECT_EQ(w.SessionCarRating[1], Currency(21 + c.bonus)) << c.bonus;
        EXPECT_EQ(w.SessionCarRating[2], Currency(21));
    }

    // With two players each team gets its own player's bonus.
    SetUp();
    w.PlayerCount = 2;
    w.PlayerTeam[2] = 2;
    w.EqualEquipment[2] = true;
    for (int part = 1; part <= 4; ++part) w.PartMaterial(2, part, 2) = 1;
    RateCars(w, FreeRunning, Dry);
    EXPECT_EQ(w.SessionCarRating[1], Currency(21));
    EXPECT_EQ(w.SessionCarRating[2], Currency(23));
}

TEST_F(SessionTest, DriverRatingUsesTheSessionSkillAndTheWeatherSkill) {
    struct Case {
        int kind, weather, rating; // skill(kind) + skill(weather + 3) + condition 2 + motivation -1
    };
    const Case cases[] = {
        {Qualifying, Dry, 11 + 14 + 1}, {Qualifying, Wet, 11 + 15 + 1},  {Race, Dry, 12 + 14 + 1},
        {Race, Wet, 12 + 15 + 1},       {FreeRunning, Dry, 13 + 14 + 1}, {FreeRunning, Wet, 13 + 15 + 1},
    };
    for (const Case& c : cases) {
        RateDrivers(w, c.kind, c.weather);
        EXPECT_EQ(w.SessionDriverRating[1], Currency(c.rating)) << c.kind << "/" << c.weather;
        EXPECT_EQ(w.SessionDriverRating[3], Currency(c.rating)) << c.kind << "/" << c.weather;
    }
}

TEST_F(SessionTest, EmptySeatsRateFarBelowTheField) {
    w.PersonName[FirstDriverSlot(2)] = "";     // car 3: nobody in the seat
    w.PersonContract[SecondDriverSlot(2)] = 0; // car 4: a name without a contract
    RateDrivers(w, Qualifying, Dry);
    EXPECT_EQ(w.SessionDriverRating[3], Currency(EmptySeatRating));
    EXPECT_EQ(w.SessionDriverRating[4], Currency(EmptySeatRating));
}

TEST_F(SessionTest, SecondCarHandicapUnlessThePlayerPaysForEqualEquipment) {
    struct Case {
        const char* name;
        int players;
        bool equal1, equal2;
        std::vector<int> loss; // points taken off cars 1..4
    };
    const Case cases[] = {
        {"one player, default cars", 1, false, false, {0, 2, 0, 0}},
        {"one player, equal equipment", 1, true, false, {0, 0, 0, 0}},
        {"two players, only the second pays", 2, false, true, {0, 2, 0, 0}},
        {"two players, neither pays", 2, false, false, {0, 2, 0, 2}},
    };
    for (const Case& c : cases) {
        SetUp();
        w.PlayerCount = static_cast<i16>(c.players);
        w.PlayerTeam[2] = 2; // a stale entry in the one-player cases: team 2 is a rival there
        w.EqualEquipment[1] = c.equal1;
        w.EqualEquipment[2] = c.equal2;
        RateDrivers(w, Race, Dry);
        for (int car = 1; car <= 4; ++car)
            EXPECT_EQ(w.SessionDriverRating[car], Currency(27 - c.loss[car - 1]))
                << c.name << ", car " << car;
    }
}

// ---- Laps -----------------------------------------------------------------------------------

TEST_F(SessionTest, LapSecondsComeFromTrackWeatherAndRatings) {
    // Base lap B = length^2 / 1.5 + 50 + 10 x weather; the car loses 20 - (2 x driver + car) / 13.
    // Qualifying in the dry on 3 km: car 1 has 2 x 26 + 28 = 80 -> 79.85 s, the handicapped car 2
    // 2 x 24 + 28 = 76 -> 80.15 s.
    struct Case {
        const char* name;
        int kind, weather;
        const char* length;
        bool equalEquipment;
        const char *car1, *car2; // time texts with the random fraction 0
    };
    const Case cases[] = {
        {"qualifying, dry", Qualifying, Dry, "3.000", false, "1:19.000", "1:20.000"},
        {"equal equipment", Qualifying, Dry, "3.000", true, "1:19.000", "1:19.000"},
        {"comma in the track length", Qualifying, Dry, "3,000", false, "1:19.000", "1:20.000"},
        // Rain: B = 76, wet skill 15 and wet tyres 7: 2 x 27 + 27 = 81 -> 89.77 s; car 2 90.08 s.
        {"qualifying, wet", Qualifying, Wet, "3.000", false, "1:29.000", "1:30.000"},
        // Free running: 2 x 28 + 21 = 77 -> 80.08 s; car 2 2 x 26 + 21 = 73 -> 80.38 s.
        {"free running", FreeRunning, Dry, "3.000", false, "1:20.000", "1:20.000"},
        // 5.413^2 / 1.5 = 19.53: 93.38 s and 93.69 s.
        {"a long lap", Qualifying, Dry, "5.413", false, "1:33.000", "1:33.000"},
        {"no length", Qualifying, Dry, "", false, "1:13.000", "1:14.000"},
    };
    for (const Case& c : cases) {
        SetUp();
        w.TrackLength[1] = c.length;
        w.EqualEquipment[1] = c.equalEquipment;
        script({0, 0, 0, 0});
        SimulateSession(g, c.kind, c.weather);
        EXPECT_EQ(w.SessionTimeText[1], c.car1) << c.name;
        EXPECT_EQ(w.SessionTimeText[2], c.car2) << c.name;
    }
}

TEST_F(SessionTest, QualifyingTimesGapsAndGrid) {
    // Whole seconds 79, 80, 79, 79 (car 2 carries the handicap) plus the random fractions.
    // Cars 1 and 4 draw the same time: the higher car number goes ahead.
    script({Die(46, 0, 699), Die(0, 0, 699), Die(699, 0, 699), Die(46, 0, 699)});
    const int reseeds = g.random.reseedCount();
    SimulateSession(g, Qualifying, Dry);

    EXPECT_EQ(g.random.reseedCount(), reseeds + 1);
    EXPECT_EQ(g.random.remaining(), 0u);
    const std::vector<std::string> times = {"1:19.046", "1:20.000", "1:19.699", "1:19.046"};
    const std::vector<int> orders = {2, 4, 3, 1};
    // Every time grew by 1 ms in the ranking, so the gaps are those of the drawn times.
    const std::vector<std::string> gaps = {"0.000", "0.954", "0.653", "0.000"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(w.SessionTimeText[c], times[c - 1]) << c;
        EXPECT_EQ(w.SessionOrder[c], orders[c - 1]) << c;
        EXPECT_EQ(w.GridSlot[c], orders[c - 1]) << c;
        EXPECT_EQ(w.SessionGapText[c], gaps[c - 1]) << c;
    }
    EXPECT_EQ(w.SessionFastestCar.floorInt(), 4);
    EXPECT_EQ(w.SessionLapTime[4], 79047);
    EXPECT_EQ(w.SessionLapTime[1], 79047);
}

TEST_F(SessionTest, FreeRunningLeavesTheGridAlone) {
    script({0, 0, 0, 0});
    SimulateSession(g, FreeRunning, Dry);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(w.GridSlot[c], c);
}

TEST_F(SessionTest, CarsMoreThanThirtySecondsBehindAreNotListed) {
    // Car 3's driver is made so weak that he laps at 110 s against car 1's 80 s:
    // 2 x (13 + 14 - 193 - 1) + 21 = -313 -> 20 + 24.08 + 66 = 110.08 against 80.08.
    w.PersonCondition[FirstDriverSlot(2)] = -193;
    struct Case {
        int fraction; // car 3's thousandths; car 1 draws 46
        const char* gap;
        bool listed;
    };
    const Case cases[] = {{46, "30.000", true}, {47, "30.001", false}};
    for (const Case& c : cases) {
        script({Die(46, 0, 699), Die(699, 0, 699), Die(c.fraction, 0, 699), Die(699, 0, 699)});
        SimulateSession(g, FreeRunning, Dry);
        EXPECT_EQ(w.SessionFastestCar.floorInt(), 1);
        EXPECT_EQ(w.SessionGapText[3], c.gap);
        EXPECT_EQ(w.SessionTimeText[3].empty(), !c.listed) << c.gap;
    }
}

TEST_F(SessionTest, EmptySeatFallsOutOfQualifying) {
    w.PersonName[FirstDriverSlot(2)] = "";
    script({0, 0, 0, 0});
    SimulateSession(g, Qualifying, Dry);
    // -500 x 2 + 28 = -972: 20 + 74.77 + 66 = 160.77 s, some 80 s behind.
    EXPECT_EQ(w.SessionTimeText[3], "");
    EXPECT_EQ(w.SessionOrder[3], 4);
    EXPECT_EQ(w.GridSlot[3], 4);
    EXPECT_GT(w.SessionLapTime[3], 160000);
    EXPECT_EQ(w.SessionTimeText[1], "1:19.000");
}

// ---- Race -----------------------------------------------------------------------------------

TEST_F(SessionTest, RaceTimesRetirementsAndGaps) {
    // Race ratings: car 11, drivers 27 (car 2: 25). Car 1: 2 x 27 + 11 = 65, so R = 15 exactly
    // and the lap is 15 + 66 = 81 s. Race time = 10 x (lap + fraction + grid x 1 s) plus
    // 14 s x 3 km x 75 laps = 3 150 000 ms.
    w.TeamEngineReliability[2] = 15;           // team 2's engines hold up to a 30
    w.PersonContract[SecondDriverSlot(2)] = 0; // car 4 has nobody to drive it
    w.GridSlot[1] = 2;
    w.GridSlot[2] = 1;
    script({
        // car 1: fraction 71, order 50, four parts hold at 40, no error at 20
        Die(71, 0, 499),
        Die(50, 100),
        Die(40, 40),
        Die(40, 40),
        Die(40, 40),
        Die(40, 40),
        Die(20, 23),
        // car 2: parts hold, the driver goes off at 21
        Die(0, 0, 499),
        Die(7, 100),
        Die(1, 40),
        Die(1, 40),
        Die(1, 40),
        Die(1, 40),
        Die(21, 23),
        // car 3: the engine fails at 31, the second of its three reasons; nothing more is drawn.
        // Same order value as car 2.
        Die(0, 0, 499),
        Die(7, 100),
        Die(31, 40),
        Die(1, 0, 2),
        // car 4: drawn like any car, then the empty seat's own draw
        Die(0, 0, 499),
        Die(1, 100),
        Die(1, 40),
        Die(1, 40),
        Die(1, 40),
        Die(1, 40),
        Die(1, 23),
        Die(5, 0, 99),
    });
    SimulateSession(g, Race, Dry);
    EXPECT_EQ(g.random.remaining(), 0u);

    // Car 1: 10 x (81 000 + 71 + 2 000) + 3 150 000 = 3 980 710 ms.
    EXPECT_EQ(w.SessionTimeText[1], "1:06:20.710");
    EXPECT_EQ(w.SessionTimeText[2], "ULOSAJO");
    EXPECT_EQ(w.SessionTimeText[3], "KIERTOKANKI KATKESI");
    EXPECT_EQ(w.SessionTimeText[4], "");
    // Cars 2 and 3 both hold 9 999 999 + 7: car 3, the higher number, ranks ahead.
    const std::vector<int> orders = {1, 3, 2, 4};
    const std::vector<std::int32_t> laps = {3980711, 10000007, 10000007, 10001005};
    const std::vector<std::string> gaps = {"0.000", "100:19.296", "100:19.296", "100:20.294"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(w.SessionOrder[c], orders[c - 1]) << c;
        EXPECT_EQ(w.SessionLapTime[c], laps[c - 1]) << c;
        EXPECT_EQ(w.SessionGapText[c], gaps[c - 1]) << c;
        EXPECT_EQ(w.GridSlot[c], c == 1 ? 2 : c == 2 ? 1 : c) << "the race leaves the grid alone";
    }
    EXPECT_EQ(w.SessionFastestCar.floorInt(), 1);
}

TEST_F(SessionTest, PartFailuresAndDriverErrors) {
    // Car 1 belongs to the player's team; car 2 always runs clean. An empty reason means car 1
    // finishes. Thresholds are 2 x (reliability / (percent / 100)^2 + material).
    const std::vector<double> clean = {0,          Die(1, 100), Die(1, 40), Die(1, 40),
                                       Die(1, 40), Die(1, 40),  Die(1, 23)};
    struct Case {
        const char* name;
        std::function<void(World&)> change;
        std::vector<double> car1; // after the fraction and the order value
        const char* reason;
    };
    const Case cases[] = {
        {"engine 15 fails at 31",
         [](World& w) { w.TeamEngineReliability[1] = 15; },
         {Die(31, 40), Die(2, 0, 2)},
         "KANNENTIIVISTE PETTI"},
        {"engine 15 holds at 30",
         [](World& w) { w.TeamEngineReliability[1] = 15; },
         {Die(30, 40), Die(1, 40), Die(1, 40), Die(1, 40), Die(1, 23)},
         ""},
        {"gearbox 10 fails at 21",
         [](World& w) { w.TeamGearboxReliability[1] = 10; },
         {Die(40, 40), Die(21, 40), Die(1, 0, 1)},
         "VAIHTEET HÄVISIVÄT"},
        {"oil 5 fails at 11",
         [](World& w) { w.TeamOilReliability[1] = 5; },
         {Die(1, 40), Die(1, 40), Die(11, 40), Die(0, 0, 1)},
         "ÖLJYNPAINEET HÄVISIVÄT"},
        {"electronics 19 fails at 39",
         [](World& w) { w.TeamElectronicsReliability[1] = 19; },
         {Die(1, 40), Die(1, 40), Die(1, 40), Die(39, 40), Die(1, 0, 1)},
         "ELEKTRONIIKKA PETTI"},
        {"electronics 19 second reason",
         [](World& w) { w.TeamElectronicsReliability[1] = 19; },
         {Die(1, 40), Die(1, 40), Die(1, 40), Die(39, 40), Die(0, 0, 1)},
         "SÄHKÖVIKA"},
        // 20 / 1.44 x 2 = 27.8
        {"engine at 120 % fails at 28",
         [](World& w) { w.TeamTuning(1, 1) = 120; },
         {Die(28, 40), Die(0, 0, 2)},
         "KONERIKKO"},
        {"oil at 120 % fails at 28",
         [](World& w) { w.TeamTuning(3, 1) = 120; },
         {Die(1, 40), Die(1, 40), Die(28, 40), Die(1, 0, 1)},
         "BENSALETKU KATKESI"},
        {"gearbox at 120 % holds at 27",
         [](World& w) { w.TeamTuning(2, 1) = 120; },
         {Die(1, 40), Die(27, 40), Die(1, 40), Die(1, 40), Die(1, 23)},
         ""},
        // 12.8 x 1.5625 x 2 is exactly 40: a 40 does not beat it.
        {"engine 12.8 at 80 % holds at 40",
         [](World& w) {
             w.TeamEngineReliability[1] = Currency::fromDouble(12.8);
             w.TeamTuning(1, 1) = 80;
         },
         {Die(40, 40), Die(1, 40), Die(1, 40), Die(1, 40), Die(1, 23)},
         ""},
        {"light engine material fails at 39",
         [](World& w) { w.PartMaterial(3, 2, 1) = -1; },
         {Die(39, 40), Die(0, 0, 2)},
         "KONERIKKO"},
        {"light gearbox material fails at 39",
         [](World& w) { w.PartMaterial(3, 3, 1) = -1; },
         {Die(1, 40), Die(39, 40), Die(0, 0, 1)},
         "VAIHTEISTO HAJOSI"},
        {"a rival has no factory materials",
         [](World& w) {
             w.PlayerTeam[1] = 2;
             w.PartMaterial(3, 2, 1) = -1;
         },
         {Die(39, 40), Die(1, 40), Die(1, 40), Die(1, 40), Die(1, 23)},
         ""},
        {"no driver error at 20", nullptr, {Die(1, 40), Die(1, 40), Die(1, 40), Die(1, 40), Die(20, 23)}, ""},
        {"driver error at 21",
         nullptr,
         {Die(1, 40), Die(1, 40), Die(1, 40), Die(1, 40), Die(21, 23)},
         "ULOSAJO"},
        {"asbestos brakes and carbon arms: off at 18",
         [](World& w) {
             w.PartMaterial(3, 1, 1) = -1;
             w.PartMaterial(3, 4, 1) = -2;
         },
         {Die(1, 40), Die(1, 40), Die(1, 40), Die(1, 40), Die(18, 23)},
         "ULOSAJO"},
        {"titanium brakes and arms: on at 22",
         [](World& w) {
             w.PartMaterial(3, 1, 1) = 1;
             w.PartMaterial(3, 4, 1) = 1;
         },
         {Die(1, 40), Die(1, 40), Die(1, 40), Die(1, 40), Die(22, 23)},
         ""},
    };
    for (const Case& c : cases) {
        SetUp();
        w.TeamCount = 1;
        w.GridSlot[1] = 1;
        w.GridSlot[2] = 2;
        if (c.change) c.change(w);
        std::vector<double> draws = {0, Die(50, 100)};
        draws.insert(draws.end(), c.car1.begin(), c.car1.end());
        draws.insert(draws.end(), clean.begin(), clean.end());
        script(draws);
        SimulateSession(g, Race, Dry);
        EXPECT_EQ(g.random.remaining(), 0u) << c.name;
        if (*c.reason) {
            EXPECT_EQ(w.SessionTimeText[1], c.reason) << c.name;
            EXPECT_GE(w.SessionLapTime[1], RetiredTimeBase + 50) << c.name;
            EXPECT_EQ(w.SessionOrder[1], 2) << c.name;
        } else {
            EXPECT_LT(w.SessionLapTime[1], RetiredTimeBase) << c.name;
            EXPECT_NE(w.SessionTimeText[1].find(':'), std::string::npos) << c.name;
        }
    }
}

TEST_F(SessionTest, BadKindOrWeatherIsRefused) {
    script({});
    EXPECT_THROW(SimulateSession(g, 0, Dry), std::invalid_argument);
    EXPECT_THROW(SimulateSession(g, 4, Dry), std::invalid_argument);
    EXPECT_THROW(SimulateSession(g, Race, 3), std::invalid_argument);
}

// ---- Ranking --------------------------------------------------------------------------------

TEST(SessionRanking, EqualTimesPutTheHigherCarNumberAhead) {
    Game g;
    World& w = g.world();
    w.TeamCount = 2;
    const std::int32_t drawn[] = {80000, 79500, 79500, 81000};
    for (int c = 1; c <= 4; ++c) w.SessionLapTime[c] = drawn[c - 1];
    RankSession(w);
    const std::vector<int> orders = {3, 2, 1, 4};
    // Each car's own time grows by 1 ms; the tie survives in the times, not in the places.
    const std::vector<std::int32_t> times = {80001, 79501, 79501, 81001};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(w.SessionOrder[c], orders[c - 1]) << c;
        EXPECT_EQ(w.SessionLapTime[c], times[c - 1]) << c;
    }
    EXPECT_EQ(w.SessionFastestCar.floorInt(), 3);
}

TEST(SessionRanking, DuplicatePlacesAreClosedUp) {
    // Drawn 2, 1, 0, 0, 1, 2 ms over 79 s. Counting while the times move by a millisecond here
    // and there leaves cars 1 and 6 both sixth; the first pass moves car 1 up into fifth.
    Game g;
    World& w = g.world();
    w.TeamCount = 3;
    const int drawn[] = {2, 1, 0, 0, 1, 2};
    for (int c = 1; c <= 6; ++c) w.SessionLapTime[c] = 79000 + drawn[c - 1];
    RankSession(w);
    const std::vector<int> orders = {5, 4, 2, 1, 3, 6};
    const std::vector<int> grown = {3, 3, 1, 1, 3, 5};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(w.SessionOrder[c], orders[c - 1]) << c;
        EXPECT_EQ(w.SessionLapTime[c], 79000 + grown[c - 1]) << c;
    }
    EXPECT_EQ(w.SessionFastestCar.floorInt(), 4);
}

TEST(SessionRanking, ManyEqualTimesStillGiveEveryCarItsOwnPlace) {
    // Twenty-two cars within three milliseconds: five passes of closing up leave two cars on one
    // place. The places must still be 1..22 once each, in order of time, the higher car number
    // ahead on equal times.
    Game g;
    World& w = g.world();
    w.TeamCount = 11;
    const int drawn[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 1, 2, 2, 2, 2, 1, 0, 2, 1, 2};
    for (int c = 1; c <= 22; ++c) w.SessionLapTime[c] = 79000 + drawn[c - 1];
    RankSession(w);

    std::vector<int> byPlace(23, 0);
    for (int c = 1; c <= 22; ++c) {
        const int p = w.SessionOrder[c];
        ASSERT_GE(p, 1);
        ASSERT_LE(p, 22);
        EXPECT_EQ(byPlace[p], 0) << "place " << p << " taken twice";
        byPlace[p] = c;
    }
    for (int p = 1; p < 22; ++p) {
        const int a = byPlace[p], b = byPlace[p + 1];
        EXPECT_TRUE(w.SessionLapTime[a] < w.SessionLapTime[b] ||
                    (w.SessionLapTime[a] == w.SessionLapTime[b] && a > b))
            << "places " << p << " and " << p + 1;
    }
    EXPECT_EQ(w.SessionFastestCar.floorInt(), byPlace[1]);
}

// ---- A real field ---------------------------------------------------------------------------

TEST(SessionOnRealData, AWholeWeekendKeepsItsResultsConsistent) {
    test::TestGame tg;
    test::StartNewGame(tg.game, 2000, {1});
    ASSERT_FALSE(HasFatalFailure());
    World& w = tg.w();
    w.CurrentRaceTrack = 1;
    w.NextRaceIndex = 1;
    const int cars = 2 * w.teamCount();
    ASSERT_GT(cars, 0);
    const std::regex lap(R"(\d+:\d\d\.\d\d\d)"), race(R"(\d+:\d\d:\d\d\.\d\d\d)"), lapGap(R"(\d+\.\d\d\d)"),
        raceGap(R"(\d\d+:\d\d\.\d\d\d)");
    const std::set<std::string> reasons = {"KONERIKKO",
                                           "KIERTOKANKI KATKESI",
                                           "KANNENTIIVISTE PETTI",
                                           "VAIHTEISTO HAJOSI",
                                           "VAIHTEET HÄVISIVÄT",
                                           "ÖLJYNPAINEET HÄVISIVÄT",
                                           "BENSALETKU KATKESI",
                                           "SÄHKÖVIKA",
                                           "ELEKTRONIIKKA PETTI",
                                           "ULOSAJO"};

    auto checkPlaces = [&](const char* session) {
        std::vector<int> seen(static_cast<std::size_t>(cars) + 1, 0);
        for (int c = 1; c <= cars; ++c) ++seen[static_cast<std::size_t>(w.SessionOrder[c])];
        for (int p = 1; p <= cars; ++p)
            EXPECT_EQ(seen[static_cast<std::size_t>(p)], 1) << session << " place " << p;
        EXPECT_EQ(w.SessionOrder[w.SessionFastestCar.floorInt()], 1) << session;
        EXPECT_EQ(w.SessionGapText[w.SessionFastestCar.floorInt()], "0.000") << session;
    };

    for (int weather : {Dry, Wet}) {
        SimulateSession(tg.game, Qualifying, weather);
        checkPlaces("qualifying");
        for (int c = 1; c <= cars; ++c) {
            EXPECT_EQ(w.GridSlot[c], w.SessionOrder[c]);
            EXPECT_TRUE(std::regex_match(w.SessionGapText[c], lapGap)) << w.SessionGapText[c];
            EXPECT_TRUE(w.SessionTimeText[c].empty() || std::regex_match(w.SessionTimeText[c], lap))
                << w.SessionTimeText[c];
        }

        SimulateSession(tg.game, FreeRunning, weather);
        checkPlaces("warm-up");

        SimulateSession(tg.game, Race, weather);
        checkPlaces("race");
        for (int c = 1; c <= cars; ++c) {
            const std::string& text = w.SessionTimeText[c];
            if (w.SessionLapTime[c] < RetiredTimeBase) {
                EXPECT_TRUE(std::regex_match(text, race)) << text;
            } else if (SeatFilled(w, DriverOfCar(c))) {
                EXPECT_TRUE(reasons.count(text)) << text;
            } else {
                EXPECT_EQ(text, "");
            }
            if (c != w.SessionFastestCar.floorInt()) {
                EXPECT_TRUE(std::regex_match(w.SessionGapText[c], raceGap)) << w.SessionGapText[c];
            }
        }
    }
}

} // namespace
