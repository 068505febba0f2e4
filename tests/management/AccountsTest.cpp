// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "management/Accounts.h"

using namespace vp;

namespace {

// One player running team 1 of two, in week 10 with race 2 held in week 5: a test week, and
// nothing on the books until a case puts it there.
struct AccountsGame {
    // w is bound to g's world during construction; it depends on g being declared before it,
    // because members initialise in declaration order.
    Game g;
    World& w = g.world();
    // Race 2 was held in week 5, so week 10 is not the week right after it. NextRaceIndex 3 makes
    // race 2 the last one held, so the default week counts as a test week.
    AccountsGame() {
        w.TeamCount = 2;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 1;
        w.Week = 10;
        w.NextRaceIndex = 3;
        w.RaceWeek[2] = 5;
        w.TeamName[1] = "Talli A";
        w.TeamPrincipal[1] = "Pekka";
        w.TeamName[2] = "Talli B";
        w.TeamPrincipal[2] = "Paavo";
    }
    // Moving race 2 to week 9 makes week 10 the week right after the last race held, which turns
    // the default week into a race week.
    void raceWeek() { w.RaceWeek[2] = 9; }
};

// The full team both the weekly and the yearly tests use.
void FullTeam(World& w) {
    // The yearly figures are chosen to give whole weekly amounts. The 52 M€ sponsor is 1 000 000 €
    // a week, the driver's 2.6 M€ is 50 000 € and the 13 M€ of engines is 250 000 €.
    w.TeamSponsorContract[1] = 2;
    w.TeamSponsorMoney[1] = 52;
    w.PersonContract[1] = 1;
    w.PersonSalary[1] = Currency::fromDouble(2.6);
    w.TeamEngineContract[1] = 2;
    w.TeamEnginePrice[1] = 13;
    // Staff cost is the product of the two figures for the player given by the second index: 100 x
    // 1 000 = 100 000 € a week.
    w.StaffWorkforce(1, 1) = 100;
    w.StaffWorkforce(2, 1) = 1000;
    // Development level 2 in area 1 costs 30 000 € a week, by the DevelopmentLevelCost table.
    w.TeamDevelopmentBudget(1, 1) = 2;
    w.TeamBankLoan[1] = 10;
    w.TeamMafiaLoan[1] = 5;
    w.TeamTestingBudget[1] = 10;
    // Only the wind tunnel with first index 2 is charged, at 200 000 € a week on top of the
    // testing budget. First index 1 alone costs nothing, as the weekly cases show.
    w.TeamWindTunnel(1, 1) = true;
    w.TeamWindTunnel(2, 1) = true;
    // Equal equipment is charged only in a race week, where it takes the place of the testing
    // line.
    w.EqualEquipment[1] = true;
}

// Captions of the 14 weekly lines, in order. In a race week the last caption becomes "Muut
// menot:", which the tests swap in.
const std::vector<std::string> TestWeekCaptions = {"Sponsoritulot",
                                                   "Lahjoitukset:",
                                                   "Ykköskuljettaja:",
                                                   "Kakkoskuljettaja:",
                                                   "1. testikuljettaja:",
                                                   "2. testikuljettaja:",
                                                   "Moottorit:",
                                                   "Renkaat:",
                                                   "Öljyt:",
                                                   "Pääsuunnitelija:",
                                                   "Työntekijät:",
                                                   "Kehitystyö:",
                                                   "Korkomenot:",
                                                   "Testaus:"};

// Every line ends with a newline, the last one included, to match how the view's column strings
// are compared.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

} // namespace

// Levels 1 to 5 rise by 15 000 €, then the cost climbs to 400 000 € at level 10. Anything outside
// 0 to 10, or between whole levels such as 2.5, costs nothing.
TEST(Accounts, DevelopmentLevelCostFollowsTheTable) {
    const std::vector<std::pair<Currency, int>> cases = {{0, 0},        {1, 15'000},
                                                         {2, 30'000},   {3, 45'000},
                                                         {4, 60'000},   {5, 75'000},
                                                         {6, 100'000},  {7, 150'000},
                                                         {8, 200'000},  {9, 300'000},
                                                         {10, 400'000}, {11, 0},
                                                         {-1, 0},       {Currency::fromDouble(2.5), 0}};
    for (const auto& [level, euros] : cases)
        EXPECT_EQ(DevelopmentLevelCost(level), euros) << level.toDouble();
}

// The cases fit this rule. The last race held is NextRaceIndex - 1, or race 17 once the index has
// wrapped to 0, and none when the index is 1. A week is a race week only when it is the week right
// after that race's RaceWeek entry.
TEST(Accounts, RaceWeekIsTheWeekAfterTheLastRaceHeld) {
    struct Case {
        int nextRace, week;
        bool race;
        const char* why;
    };
    const Case cases[] = {
        {3, 10, true, "race 2 was held in week 9"},
        {3, 11, false, "a week later: a test week"},
        {1, 10, false, "no race held yet this season"},
        {0, 45, true, "the 17th race, held in week 44, leaves NextRaceIndex at 0"},
        {0, 46, false, "the weeks after the last race are test weeks"},
    };
    for (const auto& c : cases) {
        AccountsGame a;
        a.w.RaceWeek[2] = 9;
        a.w.RaceWeek[17] = 44;
        a.w.NextRaceIndex = c.nextRace;
        a.w.Week = c.week;
        EXPECT_EQ(LastWeekWasRace(a.w), c.race) << c.why;
    }
}

// ComputeWeeklyAccounts draws exactly two values every time: the donation first, then the mafia's
// once-or-twice roll, even when there is no mafia loan. The final remaining() check holds every
// case to that.
TEST(Accounts, EachWeeklyLineFollowsItsFormula) {
    struct Case {
        const char* what;
        std::function<void(AccountsGame&)> set;
        std::vector<double> dice; // donations, then the mafia's once-or-twice
        int line;                 // 0-based
        const char* caption;
        const char* euros;
        const char* millions;
    };
    // A donation is Int(U x 10 000) + 1 €, so 0 gives 1, 0.5 gives 5 001 and 0.99995 gives 10 000.
    // Weekly euros cut the yearly amount / 52, while the M€ column rounds it, so 3.5 M€ shows
    // 67307 and 0,07. Mafia interest of 5 x 0.08 / 52 is taken once on a roll of 0.4 and twice on
    // 0.6. In a race week the last line shows 1 000 000 € with equal equipment and blanks without
    // it, and testing is not charged.
    const Case cases[] = {
        {"sponsor 52 M€",
         [](AccountsGame& a) { a.w.TeamSponsorContract[1] = 1, a.w.TeamSponsorMoney[1] = 52; },
         {0, 0},
         0,
         "Sponsoritulot",
         "1000000",
         "1,00"},
        // 1 / 52 M€ = 19 230.77 €: the euros are cut, the M€ column rounds the yearly / 52.
        {"sponsor 1 M€",
         [](AccountsGame& a) { a.w.TeamSponsorContract[1] = 3, a.w.TeamSponsorMoney[1] = 1; },
         {0, 0},
         0,
         "Sponsoritulot",
         "19230",
         "0,02"},
        {"sponsor without contract",
         [](AccountsGame& a) { a.w.TeamSponsorMoney[1] = 40; },
         {0, 0},
         0,
         "Sponsoritulot",
         "0",
         "0,00"},
        {"least donation", [](AccountsGame&) {}, {0.0, 0}, 1, "Lahjoitukset:", "1", "0,00"},
        {"middle donation", [](AccountsGame&) {}, {0.5, 0}, 1, "Lahjoitukset:", "5001", "0,01"},
        {"largest donation", [](AccountsGame&) {}, {0.99995, 0}, 1, "Lahjoitukset:", "10000", "0,01"},
        {"first driver 3.5 M€",
         [](AccountsGame& a) { a.w.PersonContract[1] = 2, a.w.PersonSalary[1] = Currency::fromDouble(3.5); },
         {0, 0},
         2,
         "Ykköskuljettaja:",
         "67307",
         "0,07"},
        {"first driver whose years ran out",
         [](AccountsGame& a) { a.w.PersonContract[1] = 0, a.w.PersonSalary[1] = Currency::fromDouble(3.5); },
         {0, 0},
         2,
         "Ykköskuljettaja:",
         "0",
         "0,00"},
        {"second driver",
         [](AccountsGame& a) { a.w.PersonContract[2] = 1, a.w.PersonSalary[2] = 26; },
         {0, 0},
         3,
         "Kakkoskuljettaja:",
         "500000",
         "0,50"},
        {"first test driver",
         [](AccountsGame& a) { a.w.PersonContract[3] = 1, a.w.PersonSalary[3] = 1; },
         {0, 0},
         4,
         "1. testikuljettaja:",
         "19230",
         "0,02"},
        {"second test driver",
         [](AccountsGame& a) { a.w.PersonContract[4] = 1, a.w.PersonSalary[4] = 2; },
         {0, 0},
         5,
         "2. testikuljettaja:",
         "38461",
         "0,04"},
        {"engines 12 M€",
         [](AccountsGame& a) { a.w.TeamEngineContract[1] = 1, a.w.TeamEnginePrice[1] = 12; },
         {0, 0},
         6,
         "Moottorit:",
         "230769",
         "0,23"},
        {"engine contract ended",
         [](AccountsGame& a) { a.w.TeamEnginePrice[1] = 12; },
         {0, 0},
         6,
         "Moottorit:",
         "0",
         "0,00"},
        {"tyres",
         [](AccountsGame& a) {
             // 2.6 M€ / 52 is exactly 50 000 €, so the euro and M€ columns agree.
             a.w.TeamTyreContract[1] = 1, a.w.TeamTyrePrice[1] = Currency::fromDouble(2.6);
         },
         {0, 0},
         7,
         "Renkaat:",
         "50000",
         "0,05"},
        // 0.78 / 52 = 0.015 exactly: the half rounds up.
        {"oils",
         [](AccountsGame& a) {
             a.w.TeamOilContract[1] = 2, a.w.TeamOilPrice[1] = Currency::fromDouble(0.78);
         },
         {0, 0},
         8,
         "Öljyt:",
         "15000",
         "0,02"},
        {"chief designer",
         [](AccountsGame& a) {
             // 4.16 / 52 = 0.08 M€, which shows as 80000 € and 0,08.
             a.w.TeamDesignerContract[1] = 1, a.w.TeamDesignerSalary[1] = Currency::fromDouble(4.16);
         },
         {0, 0},
         9,
         "Pääsuunnitelija:",
         "80000",
         "0,08"},
        {"staff of the current player",
         [](AccountsGame& a) { a.w.StaffWorkforce(1, 1) = 120, a.w.StaffWorkforce(2, 1) = 1500; },
         {0, 0},
         10,
         "Työntekijät:",
         "180000",
         "0,18"},
        {"no staff figures yet", [](AccountsGame&) {}, {0, 0}, 10, "Työntekijät:", "0", "0,00"},
        {"development in three areas",
         [](AccountsGame& a) {
             // Each area's level is priced by the table and the results are summed: 15 000 + 75
             // 000 + 400 000 = 490 000 €.
             a.w.TeamDevelopmentBudget(1, 1) = 1, a.w.TeamDevelopmentBudget(4, 1) = 5,
                                          a.w.TeamDevelopmentBudget(7, 1) = 10;
         },
         {0, 0},
         11,
         "Kehitystyö:",
         "490000",
         "0,49"},
        // 10 M€ x 0.33 / 52 = 63 461.54 €.
        {"bank interest",
         [](AccountsGame& a) { a.w.TeamBankLoan[1] = 10; },
         {0, 0.9},
         12,
         "Korkomenot:",
         "63461",
         "0,06"},
        {"mafia interest taken once",
         [](AccountsGame& a) { a.w.TeamMafiaLoan[1] = 5; },
         {0, 0.4},
         12,
         "Korkomenot:",
         "7692",
         "0,01"},
        {"mafia interest taken twice",
         [](AccountsGame& a) { a.w.TeamMafiaLoan[1] = 5; },
         {0, 0.6},
         12,
         "Korkomenot:",
         "15384",
         "0,02"},
        // One Int over the sum: 63 461.54 + 7 692.31 = 71 153.85.
        {"both loans",
         [](AccountsGame& a) { a.w.TeamBankLoan[1] = 10, a.w.TeamMafiaLoan[1] = 5; },
         {0, 0.1},
         12,
         "Korkomenot:",
         "71153",
         "0,07"},
        {"no loans", [](AccountsGame&) {}, {0, 0}, 12, "Korkomenot:", "0", "0,00"},
        {"testing only",
         [](AccountsGame& a) { a.w.TeamTestingBudget[1] = 3; },
         {0, 0},
         13,
         "Testaus:",
         "300000",
         "0,30"},
        {"testing with both facilities in use",
         [](AccountsGame& a) {
             // Testing costs 100 000 € per budget unit, plus 200 000 € for the wind tunnel and 500
             // 000 € for the test track in use: 1 200 000 + 200 000 + 500 000 = 1 900 000 €.
             a.w.TeamTestingBudget[1] = 12, a.w.TeamWindTunnel(2, 1) = true, a.w.TeamTestTrack(2, 1) = true;
         },
         {0, 0},
         13,
         "Testaus:",
         "1900000",
         "1,90"},
        {"built but unused facilities cost nothing",
         [](AccountsGame& a) {
             // First index 1 marks a facility as only built; cost comes with first index 2, so
             // this case pays the budget alone.
             a.w.TeamTestingBudget[1] = 1, a.w.TeamWindTunnel(1, 1) = true, a.w.TeamTestTrack(1, 1) = true;
         },
         {0, 0},
         13,
         "Testaus:",
         "100000",
         "0,10"},
        {"race week with equal equipment",
         [](AccountsGame& a) { a.raceWeek(), a.w.EqualEquipment[1] = true, a.w.TeamTestingBudget[1] = 12; },
         {0, 0},
         13,
         "Muut menot:",
         "1000000",
         "1,00"},
        {"race week without equal equipment",
         [](AccountsGame& a) { a.raceWeek(), a.w.TeamTestingBudget[1] = 12; },
         {0, 0},
         13,
         "Muut menot:",
         "",
         ""},
        {"equal equipment is not charged in a test week",
         [](AccountsGame& a) { a.w.EqualEquipment[1] = true, a.w.TeamTestingBudget[1] = 1; },
         {0, 0},
         13,
         "Testaus:",
         "100000",
         "0,10"},
    };
    for (const auto& c : cases) {
        AccountsGame a;
        c.set(a);
        // The script is installed after the setup, so nothing done during setup can consume the
        // dice.
        a.g.random = Random::scripted(c.dice);
        const WeeklyAccounts acc = ComputeWeeklyAccounts(a.g);
        // The weekly accounts always have 14 lines, race week or not.
        ASSERT_EQ(acc.lines.size(), 14u) << c.what;
        const AccountsLine& l = acc.lines[c.line];
        EXPECT_EQ(l.caption, c.caption) << c.what;
        EXPECT_EQ(l.euros, c.euros) << c.what;
        EXPECT_EQ(l.millions, c.millions) << c.what;
        EXPECT_EQ(a.g.random.remaining(), 0u) << c.what;
    }
}

TEST(Accounts, BuildingTheScreenBooksTheNetOnce) {
    // Sponsor 1 000 000 + donation 1 - driver 50 000 - engines 250 000 - staff 100 000
    // - development 30 000 - interest 71 153, then testing 1 200 000 in a test week or the
    // equal-equipment million in a race week.
    struct Case {
        bool raceWeek;
        const char* lastCaption;
        long long net;
        const char* euros;
        const char* millions; // truncated towards minus infinity: -70.1152 hundredths show -0,71
    };
    const Case cases[] = {
        {false, "Testaus:", -701'152, "-701152", "-0,71"},
        {true, "Muut menot:", -501'152, "-501152", "-0,51"},
    };
    for (const auto& c : cases) {
        AccountsGame a;
        FullTeam(a.w);
        if (c.raceWeek) a.raceWeek();
        a.w.TeamMoney[1] = 5'000'000;
        a.w.TeamMoney[2] = 7'000'000;
        // A roll of 0.0 gives the 1 € donation, and 0.2 takes the mafia interest once, so interest
        // comes to 71 153 €.
        a.g.random = Random::scripted({0.0, 0.2});
        AccountsScreen screen(a.g);
        // activate computes the week and adds the net to the current team's money. The money is
        // checked before view() is ever called.
        screen.activate();
        // In a test week, 1 000 001 € of income against 1 701 153 € of costs gives -701 152 €.
        EXPECT_EQ(a.w.TeamMoney[1], Currency(5'000'000 + c.net));
        EXPECT_EQ(a.w.TeamMoney[2], Currency(7'000'000)) << "only the current team pays";
        const AccountsView v = screen.view();
        EXPECT_EQ(v.totalEuros, c.euros);
        EXPECT_EQ(v.totalMillions, c.millions);
        EXPECT_EQ(v.lines.back().caption, c.lastCaption);
    }
}

// The M€ total is rounded down towards minus infinity, to hundredths. A loss of 12 345 € shows
// -0,02, while a gain of the same amount shows 0,01.
TEST(Accounts, TotalInMillionsIsTruncatedNotRounded) {
    struct Case {
        const char* what;
        std::function<void(World&)> set;
        const char* euros;
        const char* millions;
    };
    const Case cases[] = {
        // Donation 1 € against 12 346 € of wages.
        {"a loss of 12 345 €", [](World& w) { w.StaffWorkforce(1, 1) = 1, w.StaffWorkforce(2, 1) = 12'346; },
         "-12345", "-0,02"},
        // A sponsor of 0.6419 M€ a year pays 12 344 € a week; with the donation 12 345 €.
        {"a gain of 12 345 €",
         [](World& w) { w.TeamSponsorContract[1] = 1, w.TeamSponsorMoney[1] = Currency::fromDouble(0.6419); },
         "12345", "0,01"},
        {"a gain of 1 €", [](World&) {}, "1", "0,00"},
        {"a loss of 4 999 €", [](World& w) { w.StaffWorkforce(1, 1) = 1, w.StaffWorkforce(2, 1) = 5'000; },
         "-4999", "-0,01"},
    };
    for (const auto& c : cases) {
        AccountsGame a;
        c.set(a.w);
        // With no mafia loan, the second draw changes nothing; the first gives the 1 € donation.
        a.g.random = Random::scripted({0.0, 0.0});
        AccountsScreen screen(a.g);
        screen.activate();
        EXPECT_EQ(screen.view().totalEuros, c.euros) << c.what;
        EXPECT_EQ(screen.view().totalMillions, c.millions) << c.what;
    }
}

TEST(Accounts, AnEmptyTeamStillPaysItsRunningCosts) {
    AccountsGame a;
    a.w.StaffWorkforce(1, 1) = 10;
    a.w.StaffWorkforce(2, 1) = 500;
    a.w.TeamDevelopmentBudget(3, 1) = 1;
    // A 52 M€ bank loan at 0.33 a year costs 52 x 0.33 / 52 = 330 000 € a week.
    a.w.TeamBankLoan[1] = 52;
    a.w.TeamTestingBudget[1] = 1;
    // A roll of 0.25 gives a donation of Int(2 500) + 1 = 2 501 €.
    a.g.random = Random::scripted({0.25, 0.0});
    AccountsScreen screen(a.g);
    screen.activate();
    // Donation 2 501; staff 5 000, development 15 000, interest 330 000, testing 100 000.
    EXPECT_EQ(a.w.TeamMoney[1], Currency(2'501 - 5'000 - 15'000 - 330'000 - 100'000));
    EXPECT_LT(a.w.TeamMoney[1], Currency(0)) << "cash may go negative";
}

TEST(Accounts, ScreenShowsEveryColumnLineByLine) {
    struct Case {
        bool raceWeek;
        const char* lastCaption;
        const char* lastEuros;
        const char* lastMillions;
    };
    const Case cases[] = {{false, "Testaus:", "0", "0,00"}, {true, "Muut menot:", "", ""}};
    for (const auto& c : cases) {
        AccountsGame a;
        if (c.raceWeek) a.raceWeek();
        a.g.random = Random::scripted({0.0, 0.0});
        AccountsScreen screen(a.g);
        screen.activate();
        // With nothing set, only the donation line is nonzero. In a race week without equal
        // equipment the last line's figures are blank strings, yet the total is still 1 €.
        const AccountsView v = screen.view();
        auto captions = TestWeekCaptions;
        captions.back() = c.lastCaption;
        EXPECT_EQ(v.title, "Viikon menot ja tulot:");
        EXPECT_EQ(v.captions, Joined(captions));
        EXPECT_EQ(v.euros,
                  Joined({"0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", c.lastEuros}));
        EXPECT_EQ(v.millions, Joined({"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                      "0,00", "0,00", "0,00", "0,00", c.lastMillions}));
        // Each unit column repeats its unit once per line, 14 times.
        EXPECT_EQ(v.euroUnits, Joined(std::vector<std::string>(14, "€")));
        EXPECT_EQ(v.millionUnits, Joined(std::vector<std::string>(14, "M€")));
        EXPECT_EQ(v.totalCaption, "Yhteensä");
        EXPECT_EQ(v.totalEuros, "1");
        EXPECT_EQ(v.totalMillions, "0,00");
        EXPECT_EQ(v.header, "") << "one player: no header";
    }
}

// Players take turns. Each activate books the current team's week, and ok() passes the turn on;
// after the last player the turn returns to player 1, the rival teams run once and the screen
// leads to the news.
TEST(Accounts, TwoPlayersEachBookTheirOwnWeekInTurn) {
    AccountsGame a;
    a.w.PlayerCount = 2;
    a.w.PlayerTeam[2] = 2;
    // Staff figures are each player's own.
    a.w.StaffWorkforce(1, 1) = 10, a.w.StaffWorkforce(2, 1) = 100;
    a.w.StaffWorkforce(1, 2) = 20, a.w.StaffWorkforce(2, 2) = 100;
    // Two draws per booking, for two bookings.
    a.g.random = Random::scripted({0.0, 0.0, 0.0, 0.0});
    int rivalTurns = 0;
    AccountsScreen screen(a.g);
    // The hook receives the Game. Counting its calls shows it runs once, at the end of the round,
    // and never between players.
    screen.rivalTeamsTurn = [&](Game&) {
        ++rivalTurns;
        EXPECT_EQ(a.w.CurrentPlayer, 1) << "the rivals run after the turn is back with player 1";
    };

    screen.activate();
    EXPECT_EQ(screen.view().header, "Pekka - Talli A");
    // Team 1 books the 1 € donation less 1 000 € of staff. Team 2 is untouched until its own turn.
    EXPECT_EQ(a.w.TeamMoney[1], Currency(1 - 1'000));
    EXPECT_EQ(a.w.TeamMoney[2], Currency(0));

    // After player 1, ok() stays on the accounts screen and switches the current player and team
    // to player 2.
    EXPECT_EQ(screen.ok(), ScreenId::Accounts);
    EXPECT_EQ(a.w.CurrentPlayer, 2);
    EXPECT_EQ(a.w.CurrentTeam.floorInt(), 2);
    EXPECT_EQ(rivalTurns, 0);

    screen.activate();
    EXPECT_EQ(screen.view().header, "Paavo - Talli B");
    EXPECT_EQ(a.w.TeamMoney[1], Currency(1 - 1'000));
    EXPECT_EQ(a.w.TeamMoney[2], Currency(1 - 2'000));

    EXPECT_EQ(screen.ok(), ScreenId::News);
    EXPECT_EQ(a.w.CurrentPlayer, 1);
    EXPECT_EQ(a.w.CurrentTeam.floorInt(), 1);
    EXPECT_EQ(rivalTurns, 1);
}

TEST(Accounts, OnePlayerGoesStraightOnToTheNews) {
    AccountsGame a;
    a.g.random = Random::scripted({0.0, 0.0});
    int rivalTurns = 0;
    AccountsScreen screen(a.g);
    screen.rivalTeamsTurn = [&](Game&) { ++rivalTurns; };
    screen.activate();
    EXPECT_EQ(screen.ok(), ScreenId::News);
    EXPECT_EQ(a.w.CurrentPlayer, 1);
    EXPECT_EQ(a.w.CurrentTeam.floorInt(), 1);
    EXPECT_EQ(rivalTurns, 1);

    // Without a rival turn plugged in, OK still leads on.
    AccountsScreen bare(a.g);
    // A screen that was never activated and has no hook set still leads to the news, so the hook
    // is optional.
    EXPECT_EQ(bare.ok(), ScreenId::News);
}

TEST(Accounts, YearlyBudgetScalesEveryLineToTheYear) {
    AccountsGame a;
    FullTeam(a.w);
    a.w.PersonContract[2] = 0; // attached but out of years: shows nothing
    a.w.PersonSalary[2] = 9;
    // An empty script makes any draw fail, so the yearly budget has no donation line and rolls
    // nothing for the mafia.
    a.g.random = Random::scripted({});
    // Running costs scale by 52 weeks, testing by 35 test weeks and equal equipment by 17 race
    // weekends.
    const YearlyBudget b = BuildYearlyBudget(a.w);

    struct Row {
        const char* caption;
        const char* euros;
        const char* millions;
    };
    const Row rows[] = {
        {"Sponsoritulot", "52000000", "52,00"},
        {"Ykköskuljettaja:", "2600000", "2,60"},
        {"Kakkoskuljettaja:", "0", "0,00"},
        {"1. testikuljettaja:", "0", "0,00"},
        {"2. testikuljettaja:", "0", "0,00"},
        {"Moottorit:", "13000000", "13,00"},
        {"Renkaat:", "0", "0,00"},
        {"Öljyt:", "0", "0,00"},
        {"Pääsuunnitelija:", "0", "0,00"},
        {"Työntekijät:", "5200000", "5,20"},  // 52 x 100 x 1 000
        {"Kehitystyö:", "1560000", "1,56"},   // 52 x 30 000
        {"Korkomenot:", "3700000", "3,70"},   // 10 x 0.33 + 5 x 0.08, never doubled
        {"Testaus:", "42000000", "42,00"},    // 35 x (1 000 000 + 200 000)
        {"Muut menot:", "17000000", "17,00"}, // 17 race weekends
    };
    // Fourteen lines, like the weekly accounts, but without donations and with both the testing
    // and the other-costs lines.
    ASSERT_EQ(b.lines.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(b.lines[i].caption, rows[i].caption);
        EXPECT_EQ(b.lines[i].euros, rows[i].euros) << rows[i].caption;
        EXPECT_EQ(b.lines[i].millions, rows[i].millions) << rows[i].caption;
    }
    // 52 - 2.6 - 13 - 5.2 - 1.56 - 3.7 - 42 - 17 M€.
    EXPECT_EQ(b.net, Currency(-33'060'000));
    EXPECT_EQ(b.netEuros, "-33060000");
    EXPECT_EQ(b.netMillions, "-33,06");
    EXPECT_EQ(b.title, "Vuoden menot ja tulot:");
    // rfind from position 0 checks only that the note begins with this text.
    EXPECT_EQ(b.note.rfind("Huom! Korkomenoissa", 0), 0u);
    EXPECT_EQ(a.w.TeamMoney[1], Currency(0)) << "the budget view changes nothing";
}

// Rounding differs by line: the sponsor's M€ figure rounds half away from zero (12.345 to 12,35)
// while testing is cut (0.525 to 0,52). A test track in use gives 35 x (100 000 + 500 000) €, and
// the mafia loan gives 5 x 0.08 = 0.4 M€.
TEST(Accounts, YearlyBudgetFiguresRoundAndTruncateAsTheyShow) {
    struct Case {
        const char* what;
        std::function<void(World&)> set;
        int line;
        const char* euros;
        const char* millions;
    };
    const Case cases[] = {
        {"sponsor rounds half away from zero",
         [](World& w) { w.TeamSponsorContract[1] = 1, w.TeamSponsorMoney[1] = Currency::fromDouble(12.345); },
         0, "12345000", "12,35"},
        // 35 x 15 000 € = 525 000 €: the M€ figure is cut to 0,52.
        {"testing is truncated", [](World& w) { w.TeamTestingBudget[1] = Currency::fromDouble(0.15); }, 12,
         "525000", "0,52"},
        {"test track in use", [](World& w) { w.TeamTestingBudget[1] = 1, w.TeamTestTrack(2, 1) = true; }, 12,
         "21000000", "21,00"},
        {"no equal equipment", [](World&) {}, 13, "0", "0,00"},
        {"mafia loan at the single rate", [](World& w) { w.TeamMafiaLoan[1] = 5; }, 11, "400000", "0,40"},
    };
    for (const auto& c : cases) {
        AccountsGame a;
        c.set(a.w);
        const YearlyBudget b = BuildYearlyBudget(a.w);
        // Line indices follow the yearly layout, where interest is 11, testing 12 and other costs
        // 13.
        EXPECT_EQ(b.lines[c.line].euros, c.euros) << c.what;
        EXPECT_EQ(b.lines[c.line].millions, c.millions) << c.what;
    }
}
