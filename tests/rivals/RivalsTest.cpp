// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "management/Accounts.h"
#include "rivals/Rivals.h"
#include "support/TestSupport.h"
#include "world/Persons.h"
#include "support/Figures.h"

using namespace vp;

namespace {

using test::LevelOf;
using test::MillionsOf;

// Four teams; player 1 runs team 2, so teams 1, 3 and 4 are the computer's. Week 10, the last
// race (2) held in week 5: a test week. Every contract runs, so nothing is re-signed until a
// test lets it lapse.
struct RivalGame {
    // The world this game owns is the one every Rival* call under test reads, whether it receives
    // the Game (for its random source) or just the World.
    Game g;
    World& w = g.world();

    // The fixture calendar: race 1 in week 3, race 2 in week 5, next race index 3, so races 1 and
    // 2 are past. In week 10 the last race held is race 2, five weeks back.
    RivalGame() {
        w.TeamCount = 4;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 2;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 2;
        w.Week = 10;
        w.NextRaceIndex = 3;
        w.RaceWeek[1] = 3;
        w.RaceWeek[2] = 5;
        // A neutral rivals multiplier. RivalSignSponsors cases scale from it to 0.85 and 1.1.
        w.difficultyRivals() = 1;
        // New people take their id from this counter. The tests expect the first fresh driver to
        // get 500 and the counter to stand at 501 afterwards.
        w.NextPersonId = 500;
        // Fills slots 1..n of a name table with "stem k" and sets its count. The scripted draws in
        // the tests pick entries as Int(u x n) + 1, e.g. u 0.5 among three engines gives "Moottori
        // 2" and u 0.99 among four oils gives "Öljy 4".
        const auto pool = [](auto& table, Number& count, const std::string& stem, int n) {
            for (int i = 1; i <= n; ++i) table[i] = stem + " " + std::to_string(i);
            count = n;
        };
        pool(w.SponsorNamePool, w.SponsorNameCount, "Sponsori", 2);
        pool(w.EngineNamePool, w.EngineNameCount, "Moottori", 3);
        pool(w.TyreNamePool, w.TyreNameCount, "Rengas", 2);
        pool(w.OilNamePool, w.OilNameCount, "Öljy", 4);
        // Each name group gets four surnames and three countries labelled by group and index. A
        // drawn name such as "Suku4-3" then shows which group and which entry the dice picked.
        for (int grp = 1; grp <= NameGroups; ++grp) {
            for (int k = 1; k <= 4; ++k)
                w.SurnamePool(k, grp) = "Suku" + std::to_string(grp) + "-" + std::to_string(k);
            w.SurnameCount[grp] = 4;
            for (int k = 1; k <= 3; ++k)
                w.CountryPool(k, grp) = "Maa" + std::to_string(grp) + "-" + std::to_string(k);
            w.CountryCount[grp] = 3;
        }
        for (int t = 1; t <= 4; ++t) {
            w.TeamSponsorContract[t] = 1;
            w.TeamEngineContract[t] = 1;
            w.TeamTyreContract[t] = 1;
            w.TeamOilContract[t] = 1;
            w.TeamDesignerContract[t] = 1;
            // The seats from the first driver to the second test driver are the team's four seats.
            // ExpectTeamUntouched and the soak checks walk the same range.
            for (int d = FirstDriverSlot(t); d <= TestDriverSlot(t, 2); ++d) w.PersonContract[d] = 1;
        }
    }
    // Replaces the random source with a fixed list of draws. Tests then check that remaining() is
    // 0, which proves that every scripted draw was used.
    void script(std::vector<double> draws) { g.random = Random::scripted(std::move(draws)); }
    // Takes yearly sponsor money in millions, the scale the cost and price comments below work in.
    void sponsor(int t, double money) { w.TeamSponsorMoney[t] = MillionsOf(money); }
    // Gives a seat a name, an id of 100 + seat, and the same value in all five skills. Five skills
    // of 14 make a rating of 70 in the driver tests.
    void driver(int d, const std::string& name, int skill) {
        w.PersonName[d] = name;
        w.PersonId[d] = static_cast<i16>(100 + d);
        for (int k = 1; k <= 5; ++k) w.PersonSkill(k, d) = static_cast<i16>(skill);
    }
};

// Compares one team's or one seat's entry of a world table. Rank-1 tables compare a[t]; rank-2
// tables compare every first index 1..capacity(0) at column t. The if constexpr keeps the
// two-index call out of rank-1 instantiations.
template <class TableT> bool SameForTeam(const TableT& a, const TableT& b, int t) {
    if constexpr (TableT::rank == 1) {
        return a[t] == b[t];
    } else {
        for (int k = 1; k <= static_cast<int>(TableT::capacity(0)); ++k)
            if (!(a(k, t) == b(k, t))) return false;
        return true;
    }
}

// Everything a computer team's turn may touch, for team t and its four seats.
void ExpectTeamUntouched(const World& before, const World& after, int t) {
// Stringizes the table name so a failure says which table of team t changed.
#define SAME(field) EXPECT_TRUE(SameForTeam(before.field, after.field, t)) << #field " of team " << t
    SAME(TeamMoney);
    SAME(TeamSponsorName);
    SAME(TeamSponsorMoney);
    SAME(TeamSponsorContract);
    SAME(TeamSponsorPenalty);
    SAME(TeamSponsorTarget);
    SAME(TeamEngineName);
    SAME(TeamEngineLevel);
    SAME(TeamEngineReliability);
    SAME(TeamEngineContract);
    SAME(TeamEnginePrice);
    SAME(TeamTyreName);
    SAME(TeamTyreLevel);
    SAME(TeamTyreContract);
    SAME(TeamTyrePrice);
    SAME(TeamOilName);
    SAME(TeamOilLevel);
    SAME(TeamOilReliability);
    SAME(TeamOilContract);
    SAME(TeamOilPrice);
    SAME(TeamDesignerName);
    SAME(TeamDesignerAge);
    SAME(TeamDesignerContract);
    SAME(TeamDesignerSalary);
    SAME(TeamDesignerSkill);
    SAME(TeamDesignerRetiring);
    SAME(TeamDevelopmentBudget);
    SAME(TeamTestingBudget);
    SAME(TeamGadget);
    SAME(TeamAeroLevel);
    SAME(TeamCoolingLevel);
    SAME(TeamGearboxLevel);
    SAME(TeamElectronicsLevel);
    SAME(TeamGearboxReliability);
    SAME(TeamElectronicsReliability);
#undef SAME
    // Every per-person table listed by ForEachPersonTable is compared through its member pointer
    // for each of the team's four seats, so person tables need not be named here one by one.
    for (int d = FirstDriverSlot(t); d <= TestDriverSlot(t, 2); ++d) {
        ForEachPersonTable([&](const char* name, auto member) {
            EXPECT_TRUE(SameForTeam(before.*member, after.*member, d)) << name << " of seat " << d;
        });
    }
}

} // namespace

// ---- Which teams are the computer's -------------------------------------------------------

TEST(RivalTeams, OnlyTheTeamsOfTheGamesPlayersAreLeftAlone) {
    // computer[t - 1] is the expected IsComputerTeam answer for team t. team2 of 0 means no second
    // team is stored.
    struct Case {
        int players, team1, team2;
        std::vector<bool> computer; // teams 1..4
    };
    const std::vector<Case> cases = {
        {1, 2, 0, {true, false, true, true}},
        {1, 2, 3, {true, false, true, true}}, // a one-player game has no second team, whatever is stored
        {2, 2, 3, {true, false, false, true}},
        {2, 4, 1, {false, true, true, false}},
    };
    for (const auto& c : cases) {
        World w;
        w.TeamCount = 4;
        w.PlayerCount = static_cast<i16>(c.players);
        w.PlayerTeam[1] = c.team1;
        // With team2 at 0, PlayerTeam[2] keeps its default from the fresh World.
        if (c.team2) w.PlayerTeam[2] = c.team2;
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(IsComputerTeam(w, t), c.computer[t - 1]) << c.players << " players, team " << t;
    }
}

// ---- Weekly accounts ------------------------------------------------------------------------

TEST(RivalWeeklyAccounts, BooksIncomeAndEveryRunningCost) {
    RivalGame r;
    World& w = r.w;
    // Weekly charges are a fifty-second of yearly figures held in millions. For example, engine
    // price 13 costs 13 000 000 / 52 = 250 000, and salary 2.6 costs 50 000.
    r.sponsor(1, 100);                                              // + Int(100 / 52 x 1e6) = 1 923 076
    for (int a = 1; a <= 7; ++a) w.TeamDevelopmentBudget(a, 1) = 2; // - 7 x 30 000
    w.PersonSalary[1] = MillionsOf(2.6);                            // - 50 000
    w.PersonSalary[2] = MillionsOf(5);
    w.PersonContract[2] = 0;   // no contract, no salary
    w.TeamEnginePrice[1] = 13; // - 250 000
    w.TeamTyrePrice[1] = 7;
    w.TeamTyreContract[1] = 0;                 // ran out: costs nothing
    w.TeamDesignerSalary[1] = MillionsOf(1.3); // - 25 000
    w.TeamTestingBudget[1] = 6;                // - 600 000 in a test week
    // Starting from 1000 makes the expectation a plain sum: 1000 + 1 923 076 − 210 000 − 50 000 −
    // 250 000 − 25 000 − 600 000 = 789 076.
    w.TeamMoney[1] = 1000;
    // Team 2 is the player's. It is given money and sponsor income so any booking for it would
    // show in ExpectTeamUntouched.
    w.TeamMoney[2] = 777;
    w.TeamSponsorMoney[2] = 100;
    // A full copy of the world taken before the call, compared with the world afterwards entry by
    // entry for the player's team.
    const auto before = std::make_unique<World>(w);

    RivalWeeklyAccounts(w);

    EXPECT_EQ(w.TeamMoney[1], Currency(1000 + 1'923'076 - 210'000 - 50'000 - 250'000 - 25'000 - 600'000));
    ExpectTeamUntouched(*before, w, 2);
}

// Team 3 has no sponsor and every other cost at its default, so its money moves only by testing:
// budget 15 costs 1 500 000 in a test week and nothing otherwise.
TEST(RivalWeeklyAccounts, TestingCostsOnlyInTestWeeks) {
    struct Case {
        const char* what;
        int nextRace;
        int week;
        bool testingCharged;
    };
    // RaceWeek(1) = 3, RaceWeek(2) = 5, RaceWeek(17) = 40.
    const std::vector<Case> cases = {
        {"a test week", 3, 10, true},
        {"the week after race 2", 3, 6, false},
        {"two weeks after race 2", 3, 7, true},
        {"the week after the last race, the index already 0", 0, 41, false},
        {"later weeks of the closed season", 0, 45, true},
    };
    for (const auto& c : cases) {
        RivalGame r;
        // The case table treats race 17 as the last race. With the index at 0, week 41 is the week
        // straight after it and is not charged.
        r.w.RaceWeek[17] = 40;
        r.w.NextRaceIndex = c.nextRace;
        r.w.Week = c.week;
        r.w.TeamSponsorContract[3] = 0;
        r.w.TeamTestingBudget[3] = 15;
        RivalWeeklyAccounts(r.w);
        EXPECT_EQ(r.w.TeamMoney[3], Currency(c.testingCharged ? -1'500'000 : 0)) << c.what;
    }
}

// ---- Week 2: sponsors -----------------------------------------------------------------------

TEST(RivalSignSponsors, SponsorMoneyFollowsTeamNumberAndDifficulty) {
    // u is the money die and money the expected yearly sum in millions. The cases fit
    // Int(difficulty x (1400 − 100 x team + 200 x u) / 6), e.g. team 2 at 0.85 with u 0.5 gives
    // Int(0.85 x 1300 / 6) = 184.
    struct Case {
        double difficulty;
        int team;
        double u;
        int money;
    };
    const std::vector<Case> cases = {
        {1, 1, 0.0, 216},    // 1300 / 6 = 216.7
        {1, 1, 0.99, 249},   // 1498 / 6
        {1, 12, 0.0, 33},    // 200 / 6
        {1, 12, 0.99, 66},   // 398 / 6
        {0.85, 2, 0.5, 184}, // 0.85 x 1300 / 6 = 184.2
        {0.85, 2, 0.0, 170}, // 0.85 x 1200 / 6 = 170 exactly
        {1.1, 1, 0.5, 256},  // 1.1 x 1400 / 6 = 256.7
        {1, 13, 0.0, 16},    // 100 / 6
    };
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        // Thirteen teams let the last team number be tested. The player moves to team 1 when team
        // 13 is under test, so the tested team is always the computer's.
        w.TeamCount = 13;
        w.PlayerTeam[1] = c.team == 13 ? 1 : 13;
        for (int t = 1; t <= 13; ++t) w.TeamSponsorContract[t] = 1;
        w.difficultyRivals() = c.difficulty;
        // Only the tested team lacks a contract. Its penalty and target are non-zero so the test
        // sees the new signing clear both to 0.
        w.TeamSponsorContract[c.team] = 0;
        w.TeamSponsorPenalty[c.team] = 3;
        w.TeamSponsorTarget[c.team] = 5;
        r.script({c.u, 0.6, 0.5}); // money, name 2 of 2, years 2

        RivalSignSponsors(r.g);

        EXPECT_EQ(w.TeamSponsorMoney[c.team], Currency(c.money))
            << c.difficulty << " " << c.team << " " << c.u;
        EXPECT_EQ(w.TeamSponsorName[c.team], "Sponsori 2");
        EXPECT_EQ(w.TeamSponsorContract[c.team], 2);
        EXPECT_EQ(w.TeamSponsorPenalty[c.team], Currency(0));
        EXPECT_EQ(w.TeamSponsorTarget[c.team], 0);
        EXPECT_EQ(r.g.random.remaining(), 0u) << "only the team without a sponsor signs";
    }
}

TEST(RivalSignSponsors, ARunningContractAndThePlayersTeamAreKept) {
    RivalGame r;
    World& w = r.w;
    w.TeamSponsorName[1] = "Vanha";
    r.sponsor(1, 99);
    w.TeamSponsorContract[2] = 0; // the player's team has no sponsor: that is his business
    // An empty script: team 1's contract runs, teams 3 and 4 keep theirs from the fixture, and
    // team 2 is the player's, so no team should draw.
    r.script({});
    const auto before = std::make_unique<World>(w);

    RivalSignSponsors(r.g);

    EXPECT_EQ(w.TeamSponsorName[1], "Vanha");
    EXPECT_EQ(w.TeamSponsorMoney[1], MillionsOf(99));
    ExpectTeamUntouched(*before, w, 2);
}

// ---- Week 3: suppliers, designer, budgets and gadgets ---------------------------------------

TEST(RivalSignEngines, AnExpiredContractBringsANewEngineAndARunningOneIsKept) {
    // The cases fit a price of a third of the sponsor money and a level of Int((price + 111 +
    // Int(10 x u)) / 10). For example, 250 gives 83.3333 and, with u 0.95, Int(203.33 / 10) = 20.
    struct Case {
        double money;
        double levelU;
        double price;
        int level;
    };
    const std::vector<Case> cases = {
        {250, 0.0, 83.3333, 19},                          // Int((83.3333 + 111) / 10)
        {250, 0.95, 83.3333, 20},                         // + 9
        {300, 0.95, 100, 22},                             // no cap
        {33, 0.0, 11, 12},        {40, 0.6, 13.3333, 13}, // (13.3333 + 111 + 6) / 10
    };
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        // Team 1's running contract carries distinct values so that an overwrite by the signing
        // loop would show.
        w.TeamEngineName[1] = "Ennallaan";
        w.TeamEngineLevel[1] = LevelOf(12.5);
        w.TeamEngineReliability[1] = 11;
        w.TeamEnginePrice[1] = 4;
        w.TeamEngineContract[3] = 0;
        w.TeamEngineName[3] = "Vanhentunut";
        r.sponsor(3, c.money);
        r.script({0.5, 0.9, 0.0, c.levelU}); // name 2 of 3, 3 years, reliability 16, level
        const auto before = std::make_unique<World>(w);

        RivalSignEngines(r.g);

        EXPECT_EQ(w.TeamEngineName[3], "Moottori 2");
        EXPECT_EQ(w.TeamEngineContract[3], 3);
        EXPECT_EQ(w.TeamEnginePrice[3], MillionsOf(c.price)) << c.money;
        EXPECT_EQ(w.TeamEngineReliability[3], Currency(16));
        EXPECT_EQ(w.TeamEngineLevel[3], Currency(c.level)) << c.money << " " << c.levelU;
        EXPECT_EQ(w.TeamEngineName[1], "Ennallaan");
        EXPECT_EQ(w.TeamEngineLevel[1], LevelOf(12.5));
        EXPECT_EQ(w.TeamEngineReliability[1], Currency(11));
        EXPECT_EQ(w.TeamEnginePrice[1], Currency(4));
        ExpectTeamUntouched(*before, w, 2);
    }
}

// The third die sets reliability as 16 + Int(4 x u): 0.26 gives 17 and 0.99 gives 19. The first
// two dice at 0 give the first name and a one-year contract.
TEST(RivalSignEngines, ReliabilitySpansSixteenToNineteen) {
    for (auto [u, reliability] :
         std::vector<std::pair<double, int>>{{0.0, 16}, {0.26, 17}, {0.5, 18}, {0.99, 19}}) {
        RivalGame r;
        r.w.TeamEngineContract[1] = 0;
        r.script({0.0, 0.0, u, 0.0});
        RivalSignEngines(r.g);
        EXPECT_EQ(r.w.TeamEngineReliability[1], Currency(reliability)) << u;
        EXPECT_EQ(r.w.TeamEngineContract[1], 1);
        EXPECT_EQ(r.w.TeamEngineName[1], "Moottori 1");
    }
}

TEST(RivalSignTyres, DryAndWetLevelsDrawApart) {
    // The cases fit a price of a fifteenth of the sponsor money (150 gives 10) with each level at
    // half of price plus a term the die raises. For example, money 150 with dry u 0 gives Int((10
    // + 21) / 2) = 15.
    struct Case {
        double money, dryU, wetU;
        double price;
        int dry, wet;
    };
    const std::vector<Case> cases = {
        {150, 0.0, 0.7, 10, 15, 16},    // (10 + 21) / 2, (10 + 23) / 2
        {249, 0.0, 0.99, 16.6, 18, 19}, // (16.6 + 21) / 2, (16.6 + 23) / 2
        {33, 0.5, 0.5, 2.2, 12, 12},    // (2.2 + 22) / 2
    };
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        w.TeamTyreContract[4] = 0;
        r.sponsor(4, c.money);
        r.script({0.0, 0.5, c.dryU, c.wetU}); // name 1 of 2, 2 years
        const auto before = std::make_unique<World>(w);

        RivalSignTyres(r.g);

        EXPECT_EQ(w.TeamTyreName[4], "Rengas 1");
        EXPECT_EQ(w.TeamTyreContract[4], 2);
        EXPECT_EQ(w.TeamTyrePrice[4], MillionsOf(c.price)) << c.money;
        EXPECT_EQ(w.TeamTyreLevel(1, 4), Currency(c.dry)) << c.money;
        EXPECT_EQ(w.TeamTyreLevel(2, 4), Currency(c.wet)) << c.money;
        ExpectTeamUntouched(*before, w, 2);
        // Four draws per signing team: name, years, dry level and wet level. None are left over,
        // so only team 4 signed.
        EXPECT_EQ(r.g.random.remaining(), 0u);
    }
}

TEST(RivalSignOils, PriceReliabilityAndLevel) {
    // The price is a fortieth of the sponsor money (200 gives 5). The case comments add three
    // times the price to a die-chosen term, e.g. Int((15 + 21 − 1) / 2) = 17 for u 0.
    struct Case {
        double money, levelU;
        double price;
        int level;
    };
    const std::vector<Case> cases = {
        {200, 0.0, 5, 17},     // (15 + 21 - 1) / 2 = 17.5
        {200, 0.9, 5, 18},     // (15 + 21 + 1) / 2 = 18.5
        {100, 0.5, 2.5, 14},   // (7.5 + 21) / 2 = 14.25
        {250, 0.99, 6.25, 20}, // (18.75 + 22) / 2 = 20.375
    };
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        w.TeamOilContract[1] = 0;
        r.sponsor(1, c.money);
        r.script({0.99, 0.0, 0.5, c.levelU}); // name 4 of 4, 1 year, reliability 18
        RivalSignOils(r.g);
        EXPECT_EQ(w.TeamOilName[1], "Öljy 4");
        EXPECT_EQ(w.TeamOilContract[1], 1);
        EXPECT_EQ(w.TeamOilPrice[1], MillionsOf(c.price));
        EXPECT_EQ(w.TeamOilReliability[1], Currency(18));
        EXPECT_EQ(w.TeamOilLevel[1], Currency(c.level)) << c.money << " " << c.levelU;
    }
}

TEST(RivalHireDesigners, ADesignerAsGoodAsTheSponsorPaysFor) {
    // The salary is a seventieth of the sponsor money (250 gives 3.5714). The skill base follows
    // the case comments, e.g. Int(10.7142 + 8 + 1) = 19, and each skill is base plus a spread the
    // five skill dice pick.
    struct Case {
        double money, baseU;
        double salary;
        int base;
    };
    const std::vector<Case> cases = {
        {70, 0.5, 1, 11},        // Int(3 + 8 + 0)
        {250, 0.99, 3.5714, 19}, // Int(10.7142 + 8 + 1)
        {300, 0.99, 4.2857, 21}, // Int(12.8571 + 9): no cap
        {35, 0.0, 0.5, 8},       // Int(1.5 + 7): a poor team's designer is weak
    };
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        w.TeamDesignerContract[3] = 0;
        w.TeamDesignerName[3] = "X. Vanha";
        w.TeamDesignerRetiring[3] = true;
        r.sponsor(3, c.money);
        // Group 4, surname 3 of 4, initial "A", age 39, 2 years, base, five skills.
        r.script({0.35, 0.5, 0.0, 0.99, 0.5, c.baseU, 0.0, 0.4, 0.7, 0.99, 0.5});

        RivalHireDesigners(r.g);

        EXPECT_EQ(w.TeamDesignerName[3], "A. Suku4-3");
        EXPECT_EQ(w.TeamDesignerAge[3], 39);
        EXPECT_EQ(w.TeamDesignerContract[3], 2);
        EXPECT_EQ(w.TeamDesignerSalary[3], MillionsOf(c.salary)) << c.money;
        // The skill dice 0.0, 0.4, 0.7, 0.99 and 0.5 fit an offset of Int(3 x u) − 1, so they give
        // −1, 0, +1, +1 and 0.
        const std::vector<int> spread = {-1, 0, 1, 1, 0};
        for (int s = 1; s <= 5; ++s)
            EXPECT_EQ(w.TeamDesignerSkill(s, 3), c.base + spread[s - 1]) << c.money << " skill " << s;
        // The predecessor was retiring. The new designer must start with that flag cleared.
        EXPECT_FALSE(w.TeamDesignerRetiring[3]) << "the new man inherited his predecessor's retirement";
        EXPECT_EQ(r.g.random.remaining(), 0u);
    }
}

// The third die picks the initial and the fourth the age. The cases fit 'A' + Int(25 x u) and 25 +
// Int(15 x u), e.g. u 0.5 gives 'M' and 32.
TEST(RivalHireDesigners, InitialsRunFromAToYAndAgesFrom25To39) {
    for (auto [u, initial, age] :
         std::vector<std::tuple<double, char, int>>{{0.0, 'A', 25}, {0.99, 'Y', 39}, {0.5, 'M', 32}}) {
        RivalGame r;
        r.w.TeamDesignerContract[1] = 0;
        r.script({0.0, 0.0, u, u, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        RivalHireDesigners(r.g);
        EXPECT_EQ(r.w.TeamDesignerName[1], std::string(1, initial) + ". Suku1-1");
        EXPECT_EQ(r.w.TeamDesignerAge[1], age);
    }
}

TEST(RivalSetDevelopment, LevelFollowsSponsorMoneyInSteps) {
    // Each pair of cases straddles a step edge, e.g. 43.67 stays at level 1 while 43.68 reaches 2.
    // Above the last edge the level holds at 10.
    const std::vector<std::pair<double, int>> cases = {
        {0, 1},      {43.67, 1}, {43.68, 2}, {87.35, 3},  {87.36, 4},  {100, 4},
        {218.39, 6}, {218.4, 7}, {250, 7},   {582.39, 9}, {582.4, 10}, {2000, 10},
    };
    for (auto [money, level] : cases)
        EXPECT_EQ(RivalDevelopmentLevel(MillionsOf(money)), Currency(level)) << money;

    RivalGame r;
    r.sponsor(1, 100);
    r.sponsor(3, 250);
    r.sponsor(2, 250);
    // The player's team gets budget 1 in every area, and the untouched check proves
    // RivalSetDevelopment leaves it there despite its 250 million.
    for (int a = 1; a <= 7; ++a) r.w.TeamDevelopmentBudget(a, 2) = 1;
    const auto before = std::make_unique<World>(r.w);
    RivalSetDevelopment(r.w);
    for (int a = 1; a <= 7; ++a) {
        EXPECT_EQ(r.w.TeamDevelopmentBudget(a, 1), Currency(4)) << a;
        EXPECT_EQ(r.w.TeamDevelopmentBudget(a, 3), Currency(7)) << a;
        EXPECT_EQ(r.w.TeamDevelopmentBudget(a, 4), Currency(1)) << a; // no sponsor money at all
    }
    ExpectTeamUntouched(*before, r.w, 2);
}

TEST(RivalSetTesting, BudgetIsASixteenthOfSponsorMoneyWithinOneToThirty) {
    // Int(money / 16) held to 1..30: 250 / 16 = 15.6 gives 15, 479.99 gives 29, and 480 reaches
    // the cap of 30.
    const std::vector<std::pair<double, int>> cases = {
        {0, 1},   {15.99, 1}, {16, 1},      {31.99, 1}, {32, 2},
        {100, 6}, {250, 15},  {479.99, 29}, {480, 30},  {1000, 30},
    };
    for (auto [money, budget] : cases)
        EXPECT_EQ(RivalTestingBudget(MillionsOf(money)), Currency(budget)) << money;

    RivalGame r;
    r.sponsor(1, 100);
    r.sponsor(3, 250);
    r.sponsor(2, 250);
    r.w.TeamTestingBudget[2] = 3;
    RivalSetTesting(r.w);
    EXPECT_EQ(r.w.TeamTestingBudget[1], Currency(6));
    EXPECT_EQ(r.w.TeamTestingBudget[3], Currency(15));
    EXPECT_EQ(r.w.TeamTestingBudget[2], Currency(3));
}

TEST(RivalSetGadgets, EveryAllowedGadgetAndNoOther) {
    RivalGame r;
    const std::vector<bool> allowed = {true, false, true, false, false, true};
    for (int k = 1; k <= RuleGadgetCount; ++k) r.w.GadgetAllowed[k] = allowed[k - 1];
    for (int t = 1; t <= 4; ++t)
        for (int k = 1; k <= GadgetCount; ++k) r.w.TeamGadget(k, t) = (k % 2 == 0);
    const auto before = std::make_unique<World>(r.w);

    RivalSetGadgets(r.w);

    for (int t : {1, 3, 4})
        for (int k = 1; k <= GadgetCount; ++k)
            EXPECT_EQ(r.w.TeamGadget(k, t), k <= RuleGadgetCount && allowed[k - 1])
                << "team " << t << " gadget " << k;
    ExpectTeamUntouched(*before, r.w, 2);
}

// ---- Week 4: the new car and the drivers ----------------------------------------------------

TEST(RivalBuildNewCar, ANewCarReplacesTheOldOnlyWhenBetterOverall) {
    struct Case {
        const char* what;
        std::vector<double>
            oldCar; // aero, cooling, gearbox, electronics, gearbox and electronics reliability
        std::vector<int> designer;
        std::vector<double> dice;
        std::vector<double> expected;
    };
    // "As good in sum" puts the old car's six values at 4 x 20 + 2 x 10.5 = 101, and an equal sum
    // must keep the old car.
    const std::vector<Case> cases = {
        {"better",
         {10, 10, 10, 10, 10, 10},
         {15, 16, 17, 18, 12},
         {0.5, 0.5, 0.5, 0.5, 0.0, 0.99},
         {15, 16, 17, 18, 16, 19}},
        {"as good in sum: kept",
         {20, 20, 20, 20, 10.5, 10.5},
         {15, 16, 17, 18, 12},
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {20, 20, 20, 20, 10.5, 10.5}},
        {"worse: kept",
         {19, 19, 19, 19, 19, 19},
         {15, 16, 17, 18, 12},
         {0.99, 0.99, 0.99, 0.99, 0.99, 0.99},
         {19, 19, 19, 19, 19, 19}},
        {"capped at 20",
         {10, 10, 10, 10, 10, 10},
         {21, 20, 19, 20, 12},
         {0.99, 0.99, 0.99, 0.0, 0.5, 0.99},
         {20, 20, 20, 19, 19, 20}},
    };
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        Currency* car[] = {&w.TeamAeroLevel[3],          &w.TeamCoolingLevel[3],
                           &w.TeamGearboxLevel[3],       &w.TeamElectronicsLevel[3],
                           &w.TeamGearboxReliability[3], &w.TeamElectronicsReliability[3]};
        for (int i = 0; i < 6; ++i) *car[i] = LevelOf(c.oldCar[i]);
        for (int s = 1; s <= 5; ++s) w.TeamDesignerSkill(s, 3) = static_cast<i16>(c.designer[s - 1]);
        w.TeamMoney[3] = 5'000'000;
        // Six dice per computer team in team order. Team 1 uses draws 0..5, so team 3's dice sit
        // at 6..11 and team 4's at 12..17.
        std::vector<double> dice(18, 0.5); // teams 1, 3 and 4 draw; team 2 is the player's
        for (int i = 0; i < 6; ++i) dice[6 + i] = c.dice[i];
        r.script(dice);
        const auto before = std::make_unique<World>(w);

        RivalBuildNewCar(r.g);

        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(*car[i], LevelOf(c.expected[i])) << c.what << ", value " << i + 1;
        // Team 3 starts at 5 000 000, so ending at −5 000 000 means a charge of ten million
        // whether or not the new car was kept.
        EXPECT_EQ(w.TeamMoney[3], Currency(-5'000'000)) << c.what << ": the car costs ten million either way";
        EXPECT_EQ(w.TeamMoney[4], Currency(-10'000'000));
        ExpectTeamUntouched(*before, w, 2);
        EXPECT_EQ(r.g.random.remaining(), 0u) << "team 4 drew too";
    }
}

TEST(RivalSignDrivers, ExpectationGrowsWithSponsorMoney) {
    const std::vector<std::pair<double, int>> cases = {
        {0, 55}, {40, 62}, {60, 65}, {100, 72}, {250, 98}, {300, 107},
    };
    for (auto [money, expected] : cases)
        EXPECT_EQ(RivalDriverExpectation(MillionsOf(money)), expected) << money;
}

TEST(RivalSignDrivers, AWeakDriverSurvivesOneTimeInFour) {
    struct Case {
        double u;
        bool stays;
    };
    // The die keeps a driver rated below expectation when u < 0.25, so 0.2499 stays and 0.25 goes.
    const std::vector<Case> cases = {{0.0, true}, {0.2499, true}, {0.25, false}, {0.5, false}, {0.99, false}};
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        w.TeamCount = 1;
        w.PlayerTeam[1] = 0;
        w.PlayerCount = 0;
        r.sponsor(1, 100);            // expects 72
        r.driver(1, "H. Heikko", 14); // rating 70
        w.PersonContract[1] = 0;
        w.PersonWinsTotal[1] = 2;
        r.driver(FirstPoolSlot, "V. Vapaa", 11);
        std::vector<double> dice = {c.u};
        // A released driver's seat is filled at once. That fresh driver consumes eleven more
        // draws: group, initial, surname, country, age, years and five skills.
        if (!c.stays) dice.insert(dice.end(), {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.5, 0.5, 0.5, 0.5});
        r.script(dice);

        RivalSignDrivers(r.g);

        EXPECT_EQ(r.g.random.remaining(), 0u) << c.u;
        if (c.stays) {
            EXPECT_EQ(w.PersonName[1], "H. Heikko") << c.u;
            EXPECT_EQ(w.PersonContract[1], 1) << c.u;
            EXPECT_EQ(w.PersonName[FirstPoolSlot], "V. Vapaa");
        } else {
            // The released driver takes the first pool slot and shifts the earlier pool driver one
            // slot down, so the pool keeps no gap.
            EXPECT_EQ(w.PersonName[FirstPoolSlot], "H. Heikko")
                << c.u << ": released to the head of the pool";
            EXPECT_EQ(w.PersonName[FirstPoolSlot + 1], "V. Vapaa");
            // His demand: Int(10 x (2 / 2 + 0 / 100 + 14² / 100)) / 10.
            EXPECT_EQ(w.PersonSalary[FirstPoolSlot], MillionsOf(2.9));
            EXPECT_EQ(w.PersonName[1], "A. Suku1-1") << c.u;
            EXPECT_EQ(w.PersonId[1], 500);
            EXPECT_EQ(w.NextPersonId, 501);
        }
    }
}

TEST(RivalSignDrivers, GoodEnoughDriversStayAYear) {
    struct Case {
        double money;
        std::vector<int> skills;
        bool staysWithoutDraw;
    };
    // The rating is the sum of the five skills. 72 meets an expectation of 72 without a draw, 71
    // needs a die, and 90 suffices whatever the expectation.
    const std::vector<Case> cases = {
        {100, {15, 15, 14, 14, 14}, true},  // 72: just what the team expects
        {100, {15, 14, 14, 14, 14}, false}, // 71
        {300, {18, 18, 18, 18, 18}, true},  // 90: enough for anyone, though the team expects 107
        {300, {18, 18, 18, 18, 17}, false}, // 89
    };
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        w.TeamCount = 1;
        w.PlayerCount = 0;
        r.sponsor(1, c.money);
        r.driver(2, "K. Kakkonen", 10);
        for (int k = 1; k <= 5; ++k) w.PersonSkill(k, 2) = static_cast<i16>(c.skills[k - 1]);
        w.PersonContract[2] = 0;
        // A weak driver's stay-or-go die: 0.1 keeps him, so every case ends with the same man.
        r.script(c.staysWithoutDraw ? std::vector<double>{} : std::vector<double>{0.1});

        RivalSignDrivers(r.g);

        EXPECT_EQ(w.PersonName[2], "K. Kakkonen") << c.money << " " << c.skills[4];
        EXPECT_EQ(w.PersonContract[2], 1);
        EXPECT_EQ(r.g.random.remaining(), 0u) << c.money << " " << c.skills[4];
    }
}

TEST(RivalSignDrivers, AnEmptySeatAlwaysGetsAFreshDriver) {
    RivalGame r;
    World& w = r.w;
    w.TeamCount = 1;
    w.PlayerCount = 0;
    r.sponsor(1, 100);
    for (int d = 1; d <= 3; ++d) r.driver(d, "S. Sopimus" + std::to_string(d), 12); // contracts run
    w.PersonContract[4] = 0;
    // Leftovers of someone long gone: none of it belongs to the new driver.
    w.PersonTitles[4] = 3;
    w.PersonFastestLapsTotal[4] = 4;
    w.PersonRaceResult(1, 4) = 9;
    w.PersonCondition[4] = 2;
    w.personMood(4) = 5;
    w.personMoodWeeks(4) = 2;
    w.PersonRetiring[4] = true;
    w.PersonDealAgreed(1, 4) = true;
    w.PersonAskingSalary(2, 4) = 7;
    w.PersonSeasonFastestLaps[4] = 1;
    // Group 2, initial "Y", surname 1 of 4, country 2 of 3, age 18, 2 years, five skills.
    r.script({0.15, 0.99, 0.0, 0.5, 0.0, 0.99, 0.0, 0.34, 0.67, 0.99, 0.5});

    RivalSignDrivers(r.g);

    EXPECT_EQ(r.g.random.remaining(), 0u);
    EXPECT_EQ(w.PersonName[4], "Y. Suku2-1");
    EXPECT_EQ(w.PersonNationality[4], "Maa2-2");
    EXPECT_EQ(w.PersonAge[4], 18);
    EXPECT_EQ(w.PersonContract[4], 2);
    EXPECT_EQ(w.PersonSalary[4], MillionsOf(0.4167)); // 100 / 240
    // K = Int(0.4167 x 1.4 + 11) = 11.
    const std::vector<int> skills = {10, 11, 12, 12, 11};
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(w.PersonSkill(s, 4), skills[s - 1]) << s;
    EXPECT_EQ(w.PersonId[4], 500);
    EXPECT_EQ(w.NextPersonId, 501);
    EXPECT_EQ(w.PersonTitles[4], 0);
    EXPECT_EQ(w.PersonFastestLapsTotal[4], 0);
    EXPECT_EQ(w.PersonSeasonFastestLaps[4], 0);
    EXPECT_EQ(w.PersonRaceResult(1, 4), 0);
    EXPECT_EQ(w.PersonCondition[4], 0);
    EXPECT_EQ(w.personMood(4), 0);
    EXPECT_EQ(w.personMoodWeeks(4), 0);
    EXPECT_FALSE(w.PersonRetiring[4]);
    EXPECT_FALSE(w.PersonDealAgreed(1, 4));
    EXPECT_EQ(w.PersonAskingSalary(2, 4), Currency(0));
    // The empty seat held no one under contract, so nobody should be moved to the pool.
    EXPECT_EQ(w.PersonName[FirstPoolSlot], "") << "nobody was released from an empty seat";
}

TEST(RivalSignDrivers, SalaryAndSkillBaseBySeat) {
    struct Case {
        double money;
        int seat;
        double salary;
        int base; // Int(salary x 1.4 + 11)
    };
    // By seat, salary is money / 40, money / 60 or money / 240. For example, seat 1 at 100 gives
    // 2.5 and base Int(2.5 x 1.4 + 11) = 14.
    const std::vector<Case> cases = {
        {100, 1, 2.5, 14}, {100, 2, 1.6667, 13}, {100, 3, 0.4167, 11}, {100, 4, 0.4167, 11},
        {300, 2, 5, 18},   {300, 3, 1.25, 12},   {33, 1, 0.825, 12},   {14, 4, 0.0583, 11},
    };
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        w.TeamCount = 1;
        w.PlayerCount = 0;
        r.sponsor(1, c.money);
        for (int d = 1; d <= 4; ++d) r.driver(d, "S. Sopimus", 12);
        w.PersonName[c.seat] = "";
        w.PersonContract[c.seat] = 0;
        r.script({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.99, 0.5});

        RivalSignDrivers(r.g);

        EXPECT_EQ(w.PersonSalary[c.seat], MillionsOf(c.salary)) << c.money << " seat " << c.seat;
        const std::vector<int> spread = {-1, -1, 0, 1, 0};
        for (int s = 1; s <= 5; ++s)
            EXPECT_EQ(w.PersonSkill(s, c.seat), c.base + spread[s - 1])
                << c.money << " seat " << c.seat << " skill " << s;
    }
}

TEST(RivalSignDrivers, SkillsStopAtTwenty) {
    RivalGame r;
    World& w = r.w;
    w.TeamCount = 1;
    w.PlayerCount = 0;
    r.sponsor(1, 300); // first driver 7.5 M€: K = Int(10.5 + 11) = 21
    for (int d = 2; d <= 4; ++d) r.driver(d, "S. Sopimus", 12);
    w.PersonContract[1] = 0;
    r.script({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.99, 0.0, 0.99});

    RivalSignDrivers(r.g);

    // With K 21 the skill dice give raw values of 20 to 22, and each must be held to 20.
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(w.PersonSkill(s, 1), 20) << s;
}

// ---- Week 53: the driver order ----------------------------------------------------------------

TEST(RivalOrderDrivers, TheBetterScorerBecomesFirstDriver) {
    struct Case {
        int team, firstPoints, secondPoints;
        bool swapped;
    };
    // Team 1's second driver has more points and moves up. Equal points on team 3 keep the order.
    const std::vector<Case> cases = {
        {1, 10, 12, true},
        {3, 12, 12, false}, // equal points keep the order
        {4, 30, 2, false},
        {2, 0, 40, false}, // the player's team
    };
    // One world serves all four cases, so a single RivalOrderDrivers call must handle every team
    // by its own points.
    RivalGame r;
    World& w = r.w;
    for (const auto& c : cases) {
        r.driver(FirstDriverSlot(c.team), "Eka " + std::to_string(c.team), 15);
        r.driver(SecondDriverSlot(c.team), "Toka " + std::to_string(c.team), 14);
        w.PersonSeasonPoints[FirstDriverSlot(c.team)] = static_cast<i16>(c.firstPoints);
        w.PersonSeasonPoints[SecondDriverSlot(c.team)] = static_cast<i16>(c.secondPoints);
    }

    RivalOrderDrivers(w);

    for (const auto& c : cases) {
        const std::string first = (c.swapped ? "Toka " : "Eka ") + std::to_string(c.team);
        const std::string second = (c.swapped ? "Eka " : "Toka ") + std::to_string(c.team);
        EXPECT_EQ(w.PersonName[FirstDriverSlot(c.team)], first);
        EXPECT_EQ(w.PersonName[SecondDriverSlot(c.team)], second);
        // The points move with the driver, so after a swap the first slot holds the second
        // driver's total.
        EXPECT_EQ(w.PersonSeasonPoints[FirstDriverSlot(c.team)], c.swapped ? c.secondPoints : c.firstPoints);
    }
}

// ---- The weekly turn --------------------------------------------------------------------------

TEST(RunRivalTeams, EachWeekRunsItsOwnSteps) {
    struct Case {
        int week;
        bool sponsor, suppliers, drivers, order;
    };
    const std::vector<Case> cases = {
        {1, false, false, false, false}, {2, true, false, false, false},  {3, false, true, false, false},
        {4, false, false, true, false},  {5, false, false, false, false}, {30, false, false, false, false},
        {53, false, false, false, true},
    };
    for (const auto& c : cases) {
        RivalGame r;
        World& w = r.w;
        // A seeded rather than scripted source: the test counts reseeds and checks outcomes, not
        // exact draws.
        r.g.random = Random::seeded(11);
        w.Week = c.week;
        w.TeamCount = 1;
        w.PlayerCount = 0;
        // The sponsor, engine and designer contracts are empty, so whether each gets filled shows
        // which weekly step ran.
        w.TeamSponsorContract[1] = 0;
        w.TeamEngineContract[1] = 0;
        w.TeamDesignerContract[1] = 0;
        w.PersonContract[3] = 0; // an empty test seat
        r.driver(1, "Eka", 15);
        r.driver(2, "Toka", 15);
        // The second driver has more points, so only the week-53 ordering puts "Toka" first.
        w.PersonSeasonPoints[2] = 5;
        w.TeamTestingBudget[1] = 2;
        // RunRivalTeams must reseed exactly once per call, whatever the week.
        const int reseeds = r.g.random.reseedCount();

        RunRivalTeams(r.g);

        EXPECT_EQ(r.g.random.reseedCount(), reseeds + 1) << c.week;
        EXPECT_EQ(!w.TeamSponsorName[1].empty(), c.sponsor) << c.week;
        EXPECT_EQ(!w.TeamEngineName[1].empty(), c.suppliers) << c.week;
        EXPECT_EQ(!w.TeamDesignerName[1].empty(), c.suppliers) << c.week;
        // With no sponsor money, week 3 sets development to level 1 and testing to 1, so a budget
        // of 1 marks that step.
        EXPECT_EQ(w.TeamDevelopmentBudget(1, 1) == Currency(1), c.suppliers) << c.week;
        EXPECT_EQ(!w.PersonName[3].empty(), c.drivers) << c.week;
        EXPECT_EQ(w.PersonName[1], c.order ? "Toka" : "Eka") << c.week;
        // The accounts run every week, before week 3 lowers the testing budget; a new car costs
        // ten million more in week 4.
        EXPECT_EQ(w.TeamMoney[1], Currency(-200'000) - Currency(c.week == 4 ? 10'000'000 : 0)) << c.week;
        EXPECT_EQ(w.TeamTestingBudget[1], Currency(c.week == 3 ? 1 : 2)) << c.week;
    }
}

TEST(RunRivalTeams, PlayersTeamsAreNeverTouchedEvenSideBySide) {
    for (auto [players, team1, team2] :
         std::vector<std::tuple<int, int, int>>{{2, 2, 3}, {2, 4, 1}, {1, 3, 0}}) {
        RivalGame r;
        World& w = r.w;
        r.g.random = Random::seeded(5);
        w.PlayerCount = static_cast<i16>(players);
        w.PlayerTeam[1] = team1;
        w.PlayerTeam[2] = team2;
        w.difficultyRivals() = 1;
        for (int t = 1; t <= 4; ++t) {
            w.TeamSponsorContract[t] = 0;
            w.TeamEngineContract[t] = 0;
            w.TeamTyreContract[t] = 0;
            w.TeamOilContract[t] = 0;
            w.TeamDesignerContract[t] = 0;
            for (int d = FirstDriverSlot(t); d <= TestDriverSlot(t, 2); ++d) w.PersonContract[d] = 0;
            r.driver(FirstDriverSlot(t), "Eka " + std::to_string(t), 11);
            r.driver(SecondDriverSlot(t), "Toka " + std::to_string(t), 11);
            w.PersonSeasonPoints[SecondDriverSlot(t)] = 9;
            w.TeamTestingBudget[t] = 4;
            w.TeamMoney[t] = 1'000'000;
            for (int k = 1; k <= GadgetCount; ++k) w.TeamGadget(k, t) = true;
        }
        const auto before = std::make_unique<World>(w);

        // The weeks run sponsors, suppliers, new cars and drivers, an ordinary week, and the
        // driver order, all on the same world.
        for (int week : {2, 3, 4, 20, 53}) {
            w.Week = week;
            RunRivalTeams(r.g);
        }

        for (int t = 1; t <= 4; ++t) {
            // A stored team2 counts only in a two-player game, the same rule IsComputerTeam is
            // tested for above.
            const bool player = t == team1 || (players == 2 && t == team2);
            if (player) {
                ExpectTeamUntouched(*before, w, t);
            } else {
                EXPECT_FALSE(w.TeamSponsorName[t].empty()) << t;
                EXPECT_FALSE(w.TeamDesignerName[t].empty()) << t;
                for (int d = FirstDriverSlot(t); d <= TestDriverSlot(t, 2); ++d)
                    EXPECT_GE(w.PersonContract[d], 1) << "seat " << d;
            }
        }
    }
}

// ---- A season of rival turns in a real game ---------------------------------------------------

namespace {

// Stands in for the change of season's contract countdown, so that the next season's weeks
// 2..4 have contracts to fill.
void CountDownRivalContracts(World& w) {
    // Only named people lose a year. A contract already at 0 stays at 0, so it never goes
    // negative.
    for (int d = 1; d <= w.personSlotsInUse(); ++d)
        if (!w.PersonName[d].empty() && w.PersonContract[d] > 0) --w.PersonContract[d];
    // Each of the five team contracts counts down the same way, so the next season's weeks 2..4
    // see expired ones to renew.
    for (int t = 1; t <= w.teamCount(); ++t)
        for (i16* c : {&w.TeamEngineContract[t], &w.TeamTyreContract[t], &w.TeamOilContract[t],
                       &w.TeamSponsorContract[t], &w.TeamDesignerContract[t]})
            if (*c > 0) --*c;
}

void ExpectSoundWorld(const World& w, const std::string& when) {
    std::set<int> ids;
    bool poolGap = false;
    // The free pool, starting at FirstPoolSlot, must be filled from its head: once an empty slot
    // appears, no later pool slot may hold a name.
    for (int s = 1; s <= MaxPersons; ++s) {
        const bool named = !w.PersonName[s].empty();
        if (s >= FirstPoolSlot) {
            EXPECT_FALSE(named && poolGap) << when << ": the free pool has a hole before slot " << s;
            if (!named) poolGap = true;
        }
        if (!named) continue;
        EXPECT_NE(w.PersonId[s], 0) << when << ": slot " << s;
        // insert reports false for an id already seen, so two people sharing an id fail here.
        EXPECT_TRUE(ids.insert(w.PersonId[s]).second) << when << ": id " << w.PersonId[s] << " twice";
        // Every id must have come from the counter, so it lies below NextPersonId.
        EXPECT_LT(w.PersonId[s], w.NextPersonId) << when << ": slot " << s;
        for (int k = 1; k <= 5; ++k) {
            // Skills of every named person stay within 10..20.
            EXPECT_GE(w.PersonSkill(k, s), 10) << when << ": slot " << s << " skill " << k;
            EXPECT_LE(w.PersonSkill(k, s), 20) << when << ": slot " << s << " skill " << k;
        }
    }
}

void PlaySeasonsOfRivalTurns(test::TestGame& tg, int seasons) {
    World& w = tg.w();
    const auto before = std::make_unique<World>(w);
    ExpectSoundWorld(w, "new game");
    for (int season = 1; season <= seasons; ++season) {
        // Each season restarts at race 1. The inner loop advances the index as race weeks pass.
        w.NextRaceIndex = 1;
        for (int week = 1; week <= 53; ++week) {
            w.Week = week;
            // The race weekend ends with the index moving on, before the accounts.
            const int next = w.NextRaceIndex.floorInt();
            // A race held last week is over. The index moves on before this week's turn books its
            // accounts, and passes to 0 after the last race.
            if (next > 0 && w.RaceWeek[next].floorInt() == week - 1)
                w.NextRaceIndex = next == RaceCount ? 0 : next + 1;
            RunRivalTeams(tg.game);
            const std::string when = "season " + std::to_string(season) + ", week " + std::to_string(week);
            ExpectSoundWorld(w, when);
            // By week 4 the signing weeks 2..4 have run, so every computer team must have a
            // sponsor, an engine, a designer and four named seats.
            if (week >= 4) {
                for (int t = 1; t <= w.teamCount(); ++t) {
                    if (!IsComputerTeam(w, t)) continue;
                    EXPECT_GT(w.TeamSponsorContract[t] + 0, 0) << when << ", team " << t;
                    EXPECT_FALSE(w.TeamEngineName[t].empty()) << when << ", team " << t;
                    EXPECT_FALSE(w.TeamDesignerName[t].empty()) << when << ", team " << t;
                    for (int d = FirstDriverSlot(t); d <= TestDriverSlot(t, 2); ++d)
                        EXPECT_FALSE(w.PersonName[d].empty()) << when << ", seat " << d;
                }
            }
            // Stops at the first failing week so one broken rule does not repeat for every later
            // week.
            if (::testing::Test::HasFailure()) return;
        }
        // The countdown runs between seasons, so that the next season's steps have contracts to
        // fill.
        CountDownRivalContracts(w);
        for (int n = 1; n <= w.PlayerCount; ++n) {
            // The stand-in countdown touched the players' teams too; undo that for them.
            const int t = w.PlayerTeam[n].floorInt();
            // Player seats and contracts are restored from the start so that ExpectTeamUntouched
            // at the end checks only what rival turns did.
            for (int d = FirstDriverSlot(t); d <= TestDriverSlot(t, 2); ++d)
                w.PersonContract[d] = before->PersonContract[d];
            w.TeamEngineContract[t] = before->TeamEngineContract[t];
            w.TeamTyreContract[t] = before->TeamTyreContract[t];
            w.TeamOilContract[t] = before->TeamOilContract[t];
            w.TeamSponsorContract[t] = before->TeamSponsorContract[t];
            w.TeamDesignerContract[t] = before->TeamDesignerContract[t];
        }
    }
    // After three seasons every player's team must still match the starting world entry by entry.
    for (int n = 1; n <= w.PlayerCount; ++n) ExpectTeamUntouched(*before, w, w.PlayerTeam[n].floorInt());
    // The seasons did what seasons do: new drivers came, old ones went to the pool.
    EXPECT_GT(w.NextPersonId, before->NextPersonId);
    int movedToPool = 0;
    // Counts pool people whose id belonged to someone in a team seat at the start. This shows
    // drivers really were released to the pool.
    for (int q = FirstPoolSlot; q <= MaxPersons; ++q) {
        bool wasTeamDriver = false;
        for (int s = 1; s < FirstPoolSlot; ++s)
            wasTeamDriver |= !w.PersonName[q].empty() && before->PersonId[s] == w.PersonId[q];
        movedToPool += wasTeamDriver;
    }
    EXPECT_GT(movedToPool, 0);
}

} // namespace

TEST(RivalSoak, ThreeSeasonsOfRivalTurnsInOnePlayerGame) {
    test::TestGame tg(21);
    test::StartNewGame(tg.game, 2003, {5});
    // The soak is meaningful only if the setup produced a one-player game.
    ASSERT_EQ(tg.w().PlayerCount, 1);
    PlaySeasonsOfRivalTurns(tg, 3);
}

TEST(RivalSoak, ThreeSeasonsWithTwoPlayersOnAdjacentTeamsAtExtremeDifficulty) {
    test::TestGame tg(22);
    test::StartNewGame(tg.game, 1982, {4, 5}, 3);
    // Guards that two players were really set up before three seasons are run beside their teams.
    ASSERT_EQ(tg.w().PlayerCount, 2);
    PlaySeasonsOfRivalTurns(tg, 3);
}

TEST(RivalSoak, ThreeSeasonsBesideAFoundedTeam) {
    test::TestGame tg(23);
    // Runs the same seasons with a newly founded team in play, checking the same rules.
    test::StartNewGame(tg.game, 1992, {0}, 1, {"Uusi Talli"});
    PlaySeasonsOfRivalTurns(tg, 3);
}
