// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "management/Accounts.h"
#include "management/DriverFixture.h"
#include "management/DriverLineup.h"
#include "management/DriverMarket.h"
#include "management/OutlookText.h"
#include "race/TestWeek.h"
#include "shell/Office.h"

using namespace vp;
using test::DriverFixture;
using test::MillionsOf;

namespace {

// Linear search that is true when s occurs anywhere in v, so the warning checks below do not
// depend on the order OfficeWarnings returns its lines in.
bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

} // namespace

// Team 3 owns places 9 to 12, so seat n is place 8 + n. The view is reread after each selectSeat
// because the caption, the buttons and the renewal frame all come from the seat now chosen;
// enter() opens at seat 1.
TEST(DriverLineup, SeatTextsCaptionsAndTheRenewalFrameFollowTheSeats) {
    DriverFixture f;
    f.driver(9, "A. Ässä", 28, 2.5, 2, 17);
    // Only the fifth skill is lowered, so the level line shows the five skills in their order: 17
    // 17 17 17 12.
    f.w().PersonSkill(5, 9) = 12;
    f.w().personMood(9) = -2;
    f.driver(10, "B. Bee", 33, 1.5, 0);
    f.w().PersonRetiring[10] = true;
    // Player 1's asking salary is set apart from his 1.5 salary, so the renewal bid can be seen to
    // start from the asking figure.
    f.w().PersonAskingSalary(1, 10) = MillionsOf(1.7);
    DriverLineupScreen s(f.g);
    s.enter();
    DriverLineupView v = s.view();
    EXPECT_EQ(v.seatTexts[0], "A. Ässä, Suomi, Ikä: 28\nTaso: 17 17 17 17 12\nSopimuksen kesto: 2 vuotta\n"
                              "Sopimuksen arvo: 2,5 miljoonaa\nKunto: 3  Motivaatio: -2");
    EXPECT_EQ(v.seatTexts[1],
              "B. Bee, Suomi, Ikä: 33\nTaso: 15 15 15 15 15\nSopimuksen kesto: 0 vuotta   ELÄKE!\n"
              "Sopimuksen arvo: 1,5 miljoonaa\nKunto: 3  Motivaatio: 0");
    // Place 11 holds nobody, so the seat text is empty rather than a frame of blank fields.
    EXPECT_EQ(v.seatTexts[2], "");
    EXPECT_EQ(v.seat, 1);
    EXPECT_EQ(v.seatCaption, "Ykköskuljettaja");
    // Seat 1 is filled and has 2 contract years left: hiring is off, firing is on and no renewal
    // is offered.
    EXPECT_FALSE(v.hireEnabled);
    EXPECT_TRUE(v.fireEnabled);
    EXPECT_FALSE(v.renewalVisible);

    s.selectSeat(2);
    v = s.view();
    EXPECT_EQ(v.seatCaption, "Kakkoskuljettaja");
    // Contract 0 opens the renewal frame, and selecting the seat also copies his asking salary
    // into NegotiationOffer.
    ASSERT_TRUE(v.renewalVisible);
    EXPECT_EQ(v.bid, "1,7"); // his last bid, not his demand
    EXPECT_EQ(f.w().NegotiationOffer, MillionsOf(1.7));
    EXPECT_EQ(v.text, "Neuvottelumme ovat kesken...");
    EXPECT_TRUE(v.negotiateEnabled);
    EXPECT_FALSE(v.signEnabled);

    s.selectSeat(3);
    v = s.view();
    EXPECT_EQ(v.seatCaption, "Ensimmäinen testikuljettaja");
    // An empty seat offers hiring only.
    EXPECT_TRUE(v.hireEnabled);
    EXPECT_FALSE(v.fireEnabled);
    EXPECT_FALSE(v.renewalVisible);
    s.selectSeat(4);
    EXPECT_EQ(s.view().seatCaption, "Toinen testikuljettaja");
}

// The firing cost is years left times salary: seat 2 costs 2 x 1.5 = 3 M€, seat 3 costs 3 x 0.7 =
// 2.1 M€, and seat 1 with 0 years costs nothing.
TEST(DriverLineup, FiringPaysYearsTimesSalaryAndPutsHimFirstInTheMarket) {
    struct Case {
        int seat, years;
        double salary;
        std::string question;
        long long euros;
    };
    const std::vector<Case> cases = {
        {1, 0, 2.5, "Ykköskuljettajan irtisanominen maksaa 0 M€. Haluatko irtisanoa ykköskuljettajan?", 0},
        {2, 2, 1.5, "Kakkoskuljettajan irtisanominen maksaa 3 M€. Haluatko irtisanoa kakkoskuljettajan?",
         3'000'000},
        {3, 3, 0.7, "Testikuljettajan irtisanominen maksaa 2,1 M€. Haluatko irtisanoa testikuljettajan?",
         2'100'000},
        {4, 1, 0.4, "Testikuljettajan irtisanominen maksaa 0,4 M€. Haluatko irtisanoa testikuljettajan?",
         400000},
    };
    for (const Case& c : cases) {
        DriverFixture f;
        f.dialogs.answer(true);
        const int place = 8 + c.seat;
        f.driver(place, "L. Lähtijä", 30, c.salary, c.years);
        // A free driver already sits at place 53, the first pool place, so the test can show that
        // the fired driver is put in front of him rather than after him.
        f.driver(53, "P. Vapaa", 25, 1.0, 0);
        // Only 1 M€ is in the bank, so firing from seats 2 and 3 leaves the money negative; the
        // firing goes ahead anyway.
        f.w().TeamMoney[3] = Currency(1'000'000);
        DriverLineupScreen s(f.g);
        s.enter();
        s.selectSeat(c.seat);
        s.fire();
        // Exactly one confirmation dialog is expected: the cost question, with no second prompt.
        ASSERT_EQ(f.dialogs.shown.size(), 1u);
        EXPECT_EQ(f.dialogs.shown[0].title, "Irtisanomisen vahvistus.");
        EXPECT_EQ(f.dialogs.shown[0].text, c.question);
        EXPECT_EQ(f.w().TeamMoney[3], Currency(1'000'000) - Currency(c.euros)) << "money may go below zero";
        EXPECT_EQ(f.w().PersonName[place], "");
        EXPECT_TRUE(s.view().hireEnabled);

        DriverMarketScreen market(f.g);
        market.enter();
        const DriverMarketView v = market.view();
        ASSERT_EQ(v.rows.size(), 2u);
        EXPECT_EQ(v.rows[0].name, "L. Lähtijä") << "the released driver heads the list";
        EXPECT_EQ(v.rows[1].name, "P. Vapaa");
        EXPECT_EQ(v.text, "Neuvottelumme ovat vielä kesken.") << "nobody fell out with him";
    }
}

TEST(DriverLineup, SayingNoToTheFiringQuestionKeepsEverything) {
    DriverFixture f;
    // The scripted dialog answers no, so neither the seat nor the 5 units of money may change.
    f.dialogs.answer(false);
    f.driver(9, "A. Ässä", 28, 2.5, 2);
    f.w().TeamMoney[3] = Currency(5);
    DriverLineupScreen s(f.g);
    s.enter();
    s.fire();
    EXPECT_EQ(f.w().PersonName[9], "A. Ässä");
    EXPECT_EQ(f.w().TeamMoney[3], Currency(5));
}

TEST(DriverLineup, ADriverWhoBrokeOffRenewalTalksStaysUnwillingInTheMarketTowardsThatPlayerOnly) {
    // Insulted (0.9 < 0.6 x 2.0), text 1; then fired for nothing.
    DriverFixture f({0.0}, 2);
    // The one scripted draw, 0.0, picks the first insulted text; negotiate is called at his 0.9
    // bid without stepping.
    f.dialogs.answer(true);
    f.driver(9, "K. Kiukku", 30, 2.0, 0);
    f.w().PersonAskingSalary(1, 9) = MillionsOf(0.9);
    DriverLineupScreen s(f.g);
    s.enter();
    s.negotiate();
    DriverLineupView v = s.view();
    EXPECT_EQ(v.text, RenewalTalkTexts.insulted[0]);
    // An insult ends the talks with player 1: the negotiate, sign and bid step buttons all turn
    // off.
    EXPECT_FALSE(v.negotiateEnabled);
    EXPECT_FALSE(v.signEnabled);
    for (bool e : v.stepEnabled) EXPECT_FALSE(e);
    // Selecting the seat again replaces the reply text with the standing refusal, which is taken
    // from the deal state and not from the last reply.
    s.selectSeat(1); // shown again: the state speaks now
    EXPECT_EQ(s.view().text, "En halua olla missään tekemisissä kanssanne!");
    // Firing moves him to place 53, and his closed deal towards player 1 goes with him.
    s.fire();

    DriverMarketScreen market(f.g);
    market.enter();
    EXPECT_EQ(market.view().rows[0].name, "K. Kiukku");
    EXPECT_EQ(market.view().text,
              "Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!");
    EXPECT_FALSE(market.view().negotiateEnabled);
    EXPECT_FALSE(market.view().hireEnabled);
    EXPECT_FALSE(market.view().yearsEnabled);

    // turn(2) makes team 2 current; the market must be entered again so that it rereads the deal
    // state for the current player.
    f.turn(2);
    market.enter();
    EXPECT_EQ(market.view().text, "Neuvottelumme ovat vielä kesken.") << "the other player may still talk";
    EXPECT_TRUE(market.view().negotiateEnabled);
    // His fresh demand: A = 15, 10 x 2.25 = 22.5 -> 2.2 M€, the other player's bid too.
    EXPECT_EQ(f.w().PersonAskingSalary(2, 53), MillionsOf(2.2));
}

// Moving swaps the selected seat with its neighbour and wraps between seats 1 and 4; the selection
// moves with the driver.
TEST(DriverLineup, MovingIsCyclicAndTheSliderFollowsTheDriver) {
    DriverFixture f;
    f.driver(9, "Y. Yksi", 25, 1, 1);
    f.driver(12, "N. Neljä", 26, 1, 1);
    f.driver(10, "K. Kaksi", 27, 1, 1);
    DriverLineupScreen s(f.g);
    s.enter();
    s.moveLeft(); // seat 1 with seat 4
    EXPECT_EQ(f.w().PersonName[12], "Y. Yksi");
    EXPECT_EQ(f.w().PersonName[9], "N. Neljä");
    EXPECT_EQ(s.view().seat, 4);
    s.moveRight(); // seat 4 with seat 1: back as they were
    EXPECT_EQ(f.w().PersonName[9], "Y. Yksi");
    EXPECT_EQ(f.w().PersonName[12], "N. Neljä");
    EXPECT_EQ(s.view().seat, 1);
    s.moveRight(); // seat 1 with seat 2
    EXPECT_EQ(f.w().PersonName[10], "Y. Yksi");
    EXPECT_EQ(f.w().PersonName[9], "K. Kaksi");
    EXPECT_EQ(s.view().seat, 2);
    // Place 11 is empty, so the swap moves the driver to 11 and leaves place 10 with no name and
    // id 0.
    s.moveRight(); // into the empty first test seat: the empty seat moves the other way
    EXPECT_EQ(f.w().PersonName[11], "Y. Yksi");
    EXPECT_EQ(f.w().PersonName[10], "");
    EXPECT_EQ(f.w().PersonId[10], 0);
    EXPECT_EQ(s.view().seat, 3);
}

TEST(DriverLineup, RenewalStepsNegotiatesAndSigns) {
    // 30 years, demand 2.0, team 3, 2 years: needs 2.4; 2.3 is refused (text 1, no walk-away),
    // 2.4 accepted (text 2).
    DriverFixture f({0.0, 0.0, 0.2});
    f.driver(10, "R. Jatkaja", 30, 2.0, 0);
    // The bid starts at 1.2; three tenth steps reach 0.9 and the fourth is refused.
    f.w().PersonAskingSalary(1, 10) = MillionsOf(1.2);
    DriverLineupScreen s(f.g);
    s.enter();
    s.selectSeat(2);
    s.step(BidStep::DownTenth);
    s.step(BidStep::DownTenth);
    s.step(BidStep::DownTenth);
    s.step(BidStep::DownTenth);
    EXPECT_EQ(s.view().bid, "0,9") << "the renewal bid stops at 0.9";
    // The steps stay enabled while he talks; below 1 M€ "<" and "<<" just do nothing.
    for (bool e : s.view().stepEnabled) EXPECT_TRUE(e);
    // Below 1 M€ the "<<" step is ignored, and "<" cannot go below 0.9.
    s.step(BidStep::DownOne);
    s.step(BidStep::DownTenth);
    EXPECT_EQ(s.view().bid, "0,9");
    // From 0.9, one "up one" and four "up tenth" steps give 2.3, a tenth short of the 2.4 needed.
    s.step(BidStep::UpOne);
    s.step(BidStep::UpTenth);
    s.step(BidStep::UpTenth);
    s.step(BidStep::UpTenth);
    s.step(BidStep::UpTenth);
    s.setYears(2);
    s.negotiate();
    EXPECT_EQ(s.view().text, RenewalTalkTexts.notEnough[0]);
    // The refused bid is stored as his asking salary towards player 1, so it is where the next
    // visit starts.
    EXPECT_EQ(f.w().PersonAskingSalary(1, 10), MillionsOf(2.3)) << "the bid is kept";
    EXPECT_TRUE(s.view().negotiateEnabled);
    // 2.3 + 0.1 = 2.4, which meets the two-year need and gets him to accept.
    s.step(BidStep::UpTenth);
    s.negotiate();
    DriverLineupView v = s.view();
    EXPECT_EQ(v.text, RenewalTalkTexts.accepts[1]);
    EXPECT_TRUE(v.signEnabled);
    EXPECT_FALSE(v.negotiateEnabled);
    EXPECT_FALSE(v.yearsEnabled);
    // After he agrees, setYears is ignored; the contract below is still 2.
    s.setYears(3); // the slider is locked once he has agreed
    s.sign();
    EXPECT_EQ(f.w().PersonSalary[10], MillionsOf(2.4));
    EXPECT_EQ(f.w().PersonContract[10], 2);
    EXPECT_FALSE(s.view().renewalVisible);
    // The two talks used up the three scripted draws exactly, with none left over.
    EXPECT_EQ(f.g.random.remaining(), 0u);
}

TEST(DriverLineup, AutomaticTestDriversIsEachPlayersOwn) {
    DriverFixture f({}, 2);
    DriverLineupScreen s(f.g);
    s.enter();
    // The flag is stored under the current player's index, so player 2's entry stays false.
    s.setAutoTestDrivers(true);
    EXPECT_TRUE(f.w().AutoTestDrivers[1]);
    EXPECT_FALSE(f.w().AutoTestDrivers[2]);
    f.turn(2);
    // After the turn changes, entering again rereads the flag for player 2.
    s.enter();
    EXPECT_FALSE(s.view().autoTest);
    s.help();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Mystisten lyhennelmien selitykset");
    // rfind with position 0 only matches at the start, so this checks that the help text begins
    // with this prefix.
    EXPECT_EQ(f.dialogs.shown[0].text.rfind("TASO-kohdan numeroiden merkitykset:\n\n1. numero", 0), 0u);
}

TEST(DriverLineup, TheOfficeAndTheAccountsFollowTheSeats) {
    DriverFixture f;
    f.driver(53, "U. Uusi", 27, 2.0, 0);
    // Team 3's places are empty at the start, so the office warns about both race seats.
    EXPECT_TRUE(Has(OfficeWarnings(f.w(), 3), "Ykköskuljettaja puuttuu!"));
    EXPECT_TRUE(Has(OfficeWarnings(f.w(), 3), "Kakkoskuljettaja puuttuu!"));
    DriverLineupScreen s(f.g);
    s.enter();
    s.selectSeat(2);
    // hire() on an empty seat opens the market and records seat 2 in HireSeat for it.
    ASSERT_EQ(s.hire(), ScreenId::DriverMarket);
    EXPECT_EQ(f.w().HireSeat, 2);
    DriverMarketScreen market(f.g);
    market.enter();
    // 27 years, 1 year: 0.2 + 2.0 = 2.2.
    market.step(BidStep::UpTenth);
    market.step(BidStep::UpTenth);
    // The draw is scripted only now, just before the single negotiate that uses it.
    f.g.random.setScript({0.0});
    market.negotiate();
    market.hire();
    EXPECT_EQ(market.ok(), ScreenId::Drivers);
    s.enter();
    EXPECT_EQ(s.view().seat, 2) << "back from the market the hired seat stays activated";
    // Entering the line-up after the market clears HireSeat but keeps that seat selected.
    EXPECT_EQ(f.w().HireSeat, 0);
    EXPECT_TRUE(s.view().fireEnabled);
    const auto warnings = OfficeWarnings(f.w(), 3);
    EXPECT_TRUE(Has(warnings, "Ykköskuljettaja puuttuu!"));
    EXPECT_FALSE(Has(warnings, "Kakkoskuljettaja puuttuu!"));
    EXPECT_FALSE(Has(warnings, "Kakkoskuljettajalla ei ole sopimusta!"));
    const YearlyBudget budget = BuildYearlyBudget(f.w());
    bool paid = false;
    // The loop keeps the result of the last line with this caption.
    for (const auto& line : budget.lines)
        if (line.caption == "Kakkoskuljettaja:") paid = line.amount == Currency(2'200'000);
    EXPECT_TRUE(paid) << "the salary signed is paid";
    // From the office the line-up opens at the first seat again.
    EXPECT_EQ(s.ok(), ScreenId::Office);
    s.enter();
    EXPECT_EQ(s.view().seat, 1);
}

TEST(DriverLineup, TheTestWeekRestsWhoeverSitsInTheRaceSeatsAfterAMove) {
    // The line-up puts the test driver where the player wants him; the test week then rests the
    // first race driver in odd weeks and the second in even ones, and puts everyone back.
    for (int week : {7, 8}) {
        DriverFixture f;
        f.w().PlayerCount = 1;
        f.w().Week = week;
        f.driver(9, "Y. Yksi", 25, 1, 1);
        f.driver(10, "K. Kaksi", 27, 1, 1);
        f.driver(12, "T. Testaaja", 21, 0.5, 1);
        DriverLineupScreen s(f.g);
        s.enter();
        s.setAutoTestDrivers(true);
        // Seat 4 is place 12; moving left swaps it with seat 3, which is place 11.
        s.selectSeat(4);
        s.moveLeft(); // the test driver into the first test seat
        ASSERT_EQ(f.w().PersonName[11], "T. Testaaja");
        // The first rotation puts the test driver in place 9 in odd weeks and place 10 in even
        // ones; the second rotation undoes it.
        RotatePlayerTestDrivers(f.w());
        // Week 7 gives 7 % 2 = 1, so place 9; week 8 gives 0, so place 10.
        const int rested = week % 2 ? 9 : 10;
        EXPECT_EQ(f.w().PersonName[rested], "T. Testaaja") << week;
        RotatePlayerTestDrivers(f.w());
        EXPECT_EQ(f.w().PersonName[9], "Y. Yksi") << week;
        EXPECT_EQ(f.w().PersonName[10], "K. Kaksi") << week;
        EXPECT_EQ(f.w().PersonName[11], "T. Testaaja") << week;
    }
}

TEST(DriverLineup, ARenewalIsSignedForTheLengthAgreedWhateverTheSliderDidMeanwhile) {
    // Seat 2 accepts 2.5 for two years (30 years, 2.0 + 0.4 needed); the slider then moves for
    // seat 3 and for the other player before seat 2 signs.
    DriverFixture f({0.0}, 2);
    f.driver(10, "R. Kaksi", 30, 2.0, 0);
    f.driver(11, "R. Kolme", 30, 1.0, 0);
    // Place 6 is team 2's second seat (4 x 2 - 4 + 2).
    f.driver(6, "P. Toisen", 30, 1.0, 0); // player 2's second driver, expired too
    f.w().PersonAskingSalary(1, 10) = MillionsOf(2.5);
    DriverLineupScreen s(f.g);
    s.enter();
    s.selectSeat(2);
    s.setYears(2);
    s.negotiate();
    ASSERT_TRUE(s.view().signEnabled);
    s.selectSeat(3);
    // The slider follows the selected seat, so seat 3 shows 3 years without touching seat 2's
    // agreed 2.
    s.setYears(3);
    EXPECT_EQ(s.view().years, 3);
    f.turn(2);
    s.enter();
    s.selectSeat(2);
    s.setYears(1);
    EXPECT_EQ(s.view().years, 1);
    f.turn(1);
    s.enter();
    s.selectSeat(2);
    // Back at seat 2, the slider shows the 2 years he agreed to, not the last value set for
    // another seat or player.
    EXPECT_EQ(s.view().years, 2);
    s.sign();
    EXPECT_EQ(f.w().PersonContract[10], 2);
    EXPECT_EQ(f.w().PersonSalary[10], MillionsOf(2.5));
}

TEST(DriverLineup, TheRenewalsBudgetLinesFollowTheBidAndTheLength) {
    DriverFixture f({0.0});
    f.w().SeasonYear = 1992;
    f.driver(9, "E. Ykkönen", 28, 3.0, 2);
    f.driver(10, "R. Jatkaja", 30, 2.0, 0);
    f.w().PersonAskingSalary(1, 10) = MillionsOf(2.0);
    DriverLineupScreen s(f.g);
    s.enter();
    // Seat 1 is under contract, so there is nothing to forecast.
    EXPECT_EQ(s.view().outlook.budget, "") << "the first driver is under contract";
    s.selectSeat(2);
    const std::string now = BuildYearlyBudget(f.w()).netMillions;
    ASSERT_EQ(now, "-3,00");
    // At the starting 2.0 bid the forecast is -5,00: 2.0 below the current -3,00.
    EXPECT_EQ(s.view().outlook.budget, test::BudgetOutlook("-5,00", now));
    EXPECT_EQ(s.view().outlook.later, "");
    s.setYears(2);
    s.step(BidStep::UpTenth);
    s.step(BidStep::UpTenth);
    s.step(BidStep::UpTenth);
    s.step(BidStep::UpTenth);
    // Four tenth steps make the bid 2.4, and the forecast falls by 0.4 to -5,40.
    EXPECT_EQ(s.view().outlook.budget, test::BudgetOutlook("-5,40", now));
    // In 1992 a two-year deal binds one later season, 1993.
    EXPECT_EQ(s.view().outlook.later, "Sitoo tallin kaudeksi 1993: 2,4 M€");
    s.negotiate();
    ASSERT_TRUE(s.view().signEnabled);
    const DealOutlook agreed = s.view().outlook;
    s.sign();
    // The outlook shown at agreement equals the budget actually computed after signing.
    EXPECT_EQ(agreed.budget, test::BudgetOutlook(BuildYearlyBudget(f.w()).netMillions, now));
    EXPECT_EQ(s.view().outlook.budget, "");
}
