// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/EveningFixture.h"
#include "events/WeeklyChecks.h"

using namespace vp;
using test::Die;
using vp::test::EveningGame;

namespace {
const std::string Caught =
    "\rAUTOSI EIVÄT LÄPÄISSEET FIAN TUTKIMUKSIA LAITTOMIEN OSIEN TAKIA JA TALLISI TUOMITAAN "
    "MENETTÄMÄÄN KAIKKI PISTEENSÄ JA MAKSAMAAN 50 MILJOONAA EUROA!!!";
const std::string NoStart = "\rKoska tallisi molemmat autot eivät startanneet kilpailuun, FIA langettaa "
                            "sinulle 10 miljoonan euron sanktion.";
} // namespace

// One 1-of-12 draw picks a gadget, and the test sets gadgets 1–6 either all allowed or all banned.
// Gadgets 7–12 are never set allowed, so drawing one of them always counts as banned. A catch
// zeroes the 17 season points, takes the whole 50 million the fixture starts with and lowers
// morale by 3. For example, gadget 4 with allowed=true leaves points, money and morale as they
// were.
TEST(Inspection, BannedGadgetsAreCaughtAllowedOnesNever) {
    for (int gadget = 1; gadget <= 12; ++gadget) {
        for (const bool allowed : {false, true}) {
            EveningGame f;
            f.w.InspectionDue = true;
            f.w.TeamSeasonPoints[2] = 17;
            // Team 2 carries all twelve gadgets, so whichever one the draw picks is fitted.
            for (int k = 1; k <= 12; ++k) f.w.TeamGadget(k, 2) = true;
            for (int k = 1; k <= 6; ++k) f.w.GadgetAllowed[k] = allowed;
            f.dice({Die(gadget, 12)});
            InspectAfterRace(f.g);
            const bool banned = gadget >= 7 || !allowed;
            EXPECT_EQ(f.w.MessageLines[3], banned ? Caught : "") << gadget;
            EXPECT_EQ(f.w.TeamSeasonPoints[2], banned ? 0 : 17) << gadget;
            EXPECT_EQ(f.money(), Currency(banned ? 0 : 50'000'000)) << gadget;
            EXPECT_EQ(f.morale(), banned ? -3 : 0) << gadget;
        }
    }
}

// In the first half the draw lands on gadget 12, which team 2 doesn't carry, so no message
// appears. In the second half no inspection is due and the dice queue is left empty, so the call
// must not draw.
TEST(Inspection, AGadgetNotFittedIsNeverCaughtAndNoInspectionWithoutARace) {
    EveningGame f;
    f.w.InspectionDue = true;
    f.w.TeamGadget(12, 2) = false;
    f.dice({Die(12, 12)});
    InspectAfterRace(f.g);
    EXPECT_EQ(f.w.MessageLines[3], "");

    f.w.InspectionDue = false;
    f.w.TeamGadget(12, 2) = true;
    f.dice({});
    InspectAfterRace(f.g); // draws nothing
    EXPECT_EQ(f.w.MessageLines[3], "");
}

// Slots 5 and 6 hold the two contracts checked. A zero in both costs 10 million (50 down to 40
// million) and 1 morale, while one signed driver in either slot avoids the fine.
TEST(Inspection, NoStartFineWhenBothRaceDriversLackAContract) {
    struct Case {
        int first, second;
        bool fined;
    };
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 2, false}}) {
        EveningGame f;
        f.w.InspectionDue = true;
        f.w.PersonContract[5] = static_cast<i16>(c.first);
        f.w.PersonContract[6] = static_cast<i16>(c.second);
        // One draw is queued for the inspection's roll. The expected money shows the gadget check
        // fines nothing here, so only the no-start fine separates the cases.
        f.dice({0.0});
        InspectAfterRace(f.g);
        EXPECT_EQ(f.w.MessageLines[3], c.fined ? NoStart : "");
        EXPECT_EQ(f.money(), Currency(c.fined ? 40'000'000 : 50'000'000));
        EXPECT_EQ(f.morale(), c.fined ? -1 : 0);
    }
}

// A 1-of-750 roll above the wage sets off discontent. With a wage of 749, a roll of 749 stays
// content and a roll of 750 doesn't; a wage of 750 can never be beaten. A second 1-of-3 roll then
// picks the outcome: 1 gives only the message, 2 a theft of one million, 3 a morale loss of 1.
TEST(WageDiscontent, OnlyBelowSevenHundredFiftyEuros) {
    struct Case {
        int wage;
        std::vector<double> dice;
        const char* note; // null: content
        long long money;
        int morale;
    };
    const Case cases[] = {
        {750, {0.9999}, nullptr, 0, 0},
        {749, {Die(749, 750)}, nullptr, 0, 0},
        {749, {Die(750, 750), Die(1, 3)}, "Työntekijät eivät ole tyytyväisiä palkkoihinsa.", 0, 0},
        {0,
         {0.0, Die(2, 3)},
         "Työntekijät eivät ole tyytyväisiä palkkoihinsa ja ryöstävät tavaraa miljoonan(!) euron edestä!",
         -1'000'000,
         0},
        {300,
         {Die(301, 750), Die(3, 3)},
         "Työntekijät eivät ole tyytyväisiä palkkoihinsa ja murisevat pahasti. Motivaatio laskee...",
         0,
         -1},
    };
    for (const Case& c : cases) {
        EveningGame f;
        f.w.StaffWorkforce(2, 1) = c.wage;
        f.dice(c.dice);
        CheckWageDiscontent(f.g);
        // Every queued die must be used, which also shows the second roll happens only when the
        // staff are discontent.
        EXPECT_EQ(f.g.random.remaining(), 0u);
        EXPECT_EQ(f.w.MessageLines[3], c.note ? std::string("\r") + c.note : "") << c.wage;
        EXPECT_EQ(f.money(), Currency(50'000'000 + c.money));
        EXPECT_EQ(f.morale(), c.morale);
    }
}

// A 1-of-52 roll of 4 costs team 2 a truck and a roll of 3 doesn't. At zero trucks the loss is
// skipped, and a message appears only when the count actually changes.
TEST(TruckAgeing, OneInFiftyTwoAndNeverBelowZero) {
    struct Case {
        int trucks, x, after;
    };
    for (const Case c : {Case{5, 4, 4}, Case{5, 3, 5}, Case{1, 4, 0}, Case{0, 4, 0}}) {
        EveningGame f;
        f.w.TeamTrucks[2] = c.trucks;
        f.dice({Die(c.x, 52)});
        AgeTrucks(f.g);
        EXPECT_EQ(f.w.TeamTrucks[2].value(), c.after);
        EXPECT_EQ(f.w.MessageLines[3].empty(), c.trucks == c.after);
    }
}

// Condition rises by one per tick: −2 becomes 2 after four ticks, while 3, values above it and
// emptied slots stay put. A mood set for 2 weeks survives two ticks and is cleared on the third.
TEST(WeeklyDriverTick, ConditionRecoversAndMoodRunsOut) {
    EveningGame f;
    f.w.PersonCondition[5] = -2;
    f.w.PersonCondition[6] = 3;
    f.w.PersonCondition[9] = 5; // above the ceiling: left alone
    f.empty(10);
    f.w.PersonCondition[10] = -1;
    f.w.personMood(5) = 4;
    f.w.personMoodWeeks(5) = 2;
    std::vector<int> moods;
    for (int tick = 1; tick <= 4; ++tick) {
        WeeklyDriverTick(f.w);
        moods.push_back(f.w.personMood(5));
    }
    // Set for 2 weeks: cleared at the third tick.
    EXPECT_EQ(moods, (std::vector<int>{4, 4, 0, 0}));
    EXPECT_EQ(f.w.personMoodWeeks(5), 0);
    EXPECT_EQ(f.w.PersonCondition[5], 2);
    EXPECT_EQ(f.w.PersonCondition[6], 3);
    EXPECT_EQ(f.w.PersonCondition[9], 5);
    EXPECT_EQ(f.w.PersonCondition[10], -1);
}

// Dice are drawn team by team from 1 to 12. After week 20 each team first draws a value that,
// together with its standing, may move morale. A team in debt draws a 1-of-2 roll, where a 2 costs
// 2 morale. Every team then draws a 1-of-30 truck roll that adds 1 when it is below the truck
// count. Team 2 stays within 5 and −20.
TEST(StaffMorale, TrucksStandingMoneyAndClamps) {
    // Team 2 alone matters; every other team's dice are the same quiet ones.
    struct Case {
        int week, trucks, points; // team 2's season points; the others have 10
        long long money;
        double start;
        std::vector<double> teamTwo; // team 2's dice
        double expected;
    };
    // r1 lets the first-placed team gain 1 after week 20, while r0 gives no change. The other
    // teams always draw r0, so only team 2 can move.
    const double r0 = 0.2, r1 = 0.7;
    const Case cases[] = {
        {10, 1, 100, 1, 0, {Die(1, 30)}, 0},                // one truck never adds
        {10, 15, 0, 1, 0, {Die(14, 30)}, 1},                // 14 < 15
        {10, 15, 0, 1, 0, {Die(15, 30)}, 0},                // 15 is not below 15
        {20, 0, 100, 1, 0, {Die(30, 30)}, 0},               // week 20: standing has no effect
        {21, 0, 100, 1, 0, {r1, Die(30, 30)}, 1},           // 1st, number 2
        {21, 0, 100, 1, 0, {r0, Die(30, 30)}, 0},           // r = 0
        {21, 0, 10, 1, 0, {r1, Die(30, 30)}, 0},            // 2nd: as last season
        {21, 0, 0, 1, 0, {r1, Die(30, 30)}, -1},            // 12th, worse than 4th
        {10, 0, 0, -1, 0, {Die(2, 2), Die(30, 30)}, -2},    // in debt
        {10, 15, 0, 1, 5, {Die(1, 30)}, 5},                 // ceiling
        {10, 0, 0, -1, -19, {Die(2, 2), Die(30, 30)}, -20}, // player floor
    };
    for (const Case& c : cases) {
        EveningGame f;
        f.w.Week = c.week;
        // The other eleven teams sit on 10 points with no trucks, so team 2's 100, 10 or 0 points
        // puts it first, level with them, or 12th.
        for (int t = 1; t <= 12; ++t) {
            f.w.TeamSeasonPoints[t] = 10;
            f.w.TeamTrucks[t] = 0;
        }
        f.w.TeamSeasonPoints[2] = static_cast<i16>(c.points);
        f.w.TeamTrucks[2] = c.trucks;
        f.w.TeamMoney[2] = Currency(c.money);
        f.w.TeamStaffMorale[2] = c.start;
        std::vector<double> dice;
        for (int t = 1; t <= 12; ++t) {
            if (t == 2) {
                dice.insert(dice.end(), c.teamTwo.begin(), c.teamTwo.end());
                continue;
            }
            if (c.week > 20) dice.push_back(r0);
            dice.push_back(0.5);
        }
        f.dice(dice);
        UpdateStaffMorale(f.g);
        // Every queued die is consumed, and UpdateStaffMorale reseeds the generator exactly once
        // per call.
        EXPECT_EQ(f.g.random.remaining(), 0u);
        EXPECT_EQ(f.w.TeamStaffMorale[2].value(), c.expected) << "week " << c.week << " trucks " << c.trucks;
        EXPECT_EQ(f.g.random.reseedCount(), 1);
    }
}

// Every team starts at −15. Teams 1 and 12 are lifted to the −10 floor, while team 2 keeps −15
// because its own floor is −20.
TEST(StaffMorale, ComputerTeamsNeverBelowMinusTen) {
    EveningGame f;
    for (int t = 1; t <= 12; ++t) {
        f.w.TeamStaffMorale[t] = -15;
        f.w.TeamTrucks[t] = 0;
    }
    f.w.Week = 5;
    std::vector<double> dice(12, 0.5);
    f.dice(dice);
    UpdateStaffMorale(f.g);
    EXPECT_EQ(f.w.TeamStaffMorale[2].value(), -15);
    EXPECT_EQ(f.w.TeamStaffMorale[1].value(), -10);
    EXPECT_EQ(f.w.TeamStaffMorale[12].value(), -10);
}
