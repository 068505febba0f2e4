// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "files/DataLoader.h"
#include "management/DriverFixture.h"
#include "management/DriverLineup.h"
#include "management/DriverMarket.h"
#include "management/OutlookText.h"
#include "shell/Invariants.h"
#include "support/TestSupport.h"

using namespace vp;
using test::DriverFixture;
using test::MillionsOf;

namespace {

// Steps the market's bid from where it stands to `target` with ">>" and ">".
void BidUpTo(DriverMarketScreen& m, const World& w, Currency target) {
    while (w.NegotiationOffer + Currency(1) <= target) m.step(BidStep::UpOne);
    while (w.NegotiationOffer < target) m.step(BidStep::UpTenth);
}

} // namespace

// Two pool drivers at places 53 and 54; every column and both legends are checked from the rows.
TEST(DriverMarket, ListsThePoolToItsLastDriverWithLegendsAndColumns) {
    DriverFixture f;
    f.driver(53, "A. Eka", 24, 2.0, 0, 14);
    f.driver(54, "B. Toka", 36, 1.3, 0, 12);
    f.w().PersonSkill(5, 53) = 19;
    f.w().PersonRacesTotal[53] = 31;
    // The fractional points total is shown with a decimal comma: 12,5.
    f.w().PersonPointsTotal[53] = 12.5f;
    f.w().PersonWinsTotal[53] = 1;
    f.w().PersonPolesTotal[53] = 2;
    f.w().PersonFastestLapsTotal[53] = 3;
    f.w().PersonAskingSalary(1, 54) = MillionsOf(0.95);
    DriverMarketScreen m(f.g);
    m.enter();
    const DriverMarketView v = m.view();
    ASSERT_EQ(v.rows.size(), 2u);
    EXPECT_EQ(v.rows[0].line, "A. Eka      \tSuomi\t24\t2,0\t14 14 14 14 19\t31 12,5 1 2 3");
    // An asking salary of 0.95 is shown as 1,0 in the one-decimal column.
    EXPECT_EQ(v.rows[1].asking, "1,0");
    EXPECT_EQ(v.rows[1].place, 54);
    // The first row is selected on entry, and the bid starts at its 2.0 asking salary.
    EXPECT_EQ(v.selected, 0);
    EXPECT_EQ(v.bid, "2,0");
    EXPECT_EQ(v.text, "Neuvottelumme ovat vielä kesken.");
    EXPECT_EQ(
        v.legendLeft,
        "PP = Palkkapyyntö\n AA = Aika-ajo\nKI = Kilpailu\nTE = Testaus\nKU = Kuiva keli\nMÄ = Märkä keli");
    EXPECT_EQ(v.legendRight,
              "KI = Kilpailut\nPI = Pisteet\nVO = Voitot\nPA = Paalut\nNO = Kilpailun nopeimmat kierrokset");
    EXPECT_EQ(v.header, "Nimi                          Maa        Ikä            PP          AA KI TE KU MÄ  "
                        "    KI PI VO PA NO");
    m.help();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Mystisten lyhennelmien selitykset");
    // find only checks that this passage occurs somewhere in the help text.
    EXPECT_NE(f.dialogs.shown[0].text.find("parempi\n\nKilpailut (KI)"), std::string::npos);
}

TEST(DriverMarket, TheVeteransInsultLineIsTwelveTenths) {
    // 36 years, demand 2.0, 3 years, team 3.
    struct Case {
        double bid;
        Outcome outcome;
    };
    for (const Case c : {Case{1.1, Outcome::Insulted}, Case{1.2, Outcome::Accepts},
                         Case{2.9, Outcome::Accepts}, Case{3.0, Outcome::Glad}}) {
        // Each case uses two scripted draws.
        DriverFixture f({0.0, 0.0});
        f.driver(53, "V. Veteraani", 36, 2.0, 0);
        // With the asking salary at zero, BidUpTo starts from 0.0; for 1.1 that is one "up one"
        // step and one tenth step.
        f.w().PersonAskingSalary(1, 53) = MillionsOf(0.0);
        DriverMarketScreen m(f.g);
        m.enter();
        // Three years is set before bidding, so the need is worked out for that length.
        m.setYears(3);
        BidUpTo(m, f.w(), MillionsOf(c.bid));
        m.negotiate();
        const DriverMarketView v = m.view();
        // Only an insult leaves him neither agreed nor open to talks; every other outcome is a
        // deal.
        const bool deal = c.outcome != Outcome::Insulted;
        EXPECT_EQ(f.w().PersonDealAgreed(1, 53), deal) << c.bid;
        EXPECT_EQ(f.w().PersonDealOpen(1, 53), deal) << c.bid;
        EXPECT_EQ(v.hireEnabled, deal) << c.bid;
        // Talks end after any of these outcomes, so negotiate and the year slider turn off whether
        // or not there is a deal.
        EXPECT_FALSE(v.negotiateEnabled) << c.bid;
        EXPECT_FALSE(v.yearsEnabled) << c.bid;
        // Whatever the outcome, his asking salary towards player 1 becomes the bid just made.
        EXPECT_EQ(f.w().PersonAskingSalary(1, 53), MillionsOf(c.bid)) << "his last bid";
        const std::string text = c.outcome == Outcome::Insulted  ? MarketTalkTexts.insulted[0]
                                 : c.outcome == Outcome::Accepts ? MarketTalkTexts.accepts[0]
                                                                 : MarketTalkTexts.glad[0];
        EXPECT_EQ(v.text, text) << c.bid;
    }
}

TEST(DriverMarket, TheYoungDriverWantsFiveThirdsMoreForFiveYears) {
    // 3.6 refused (text 4, he stays), 3.7 accepted, and gladly (1.5 x 2.0 = 3.0): text 1 of the glad.
    DriverFixture f({0.3, 0.0, 0.4, 0.0});
    f.driver(53, "N. Nuori", 24, 2.0, 0);
    DriverMarketScreen m(f.g);
    m.enter();
    m.setYears(5);
    BidUpTo(m, f.w(), MillionsOf(3.6));
    m.negotiate();
    // A bid that is not enough, without a walk-away, keeps negotiate on and hiring off.
    EXPECT_EQ(m.view().text, MarketTalkTexts.notEnough[3]);
    EXPECT_TRUE(m.view().negotiateEnabled);
    EXPECT_FALSE(m.view().hireEnabled);
    // 3.6 + 0.1 = 3.7, the first bid he accepts for five years.
    m.step(BidStep::UpTenth);
    m.negotiate();
    EXPECT_EQ(m.view().text, MarketTalkTexts.glad[0]);
    EXPECT_TRUE(m.view().hireEnabled);
}

TEST(DriverMarket, AWalkAwayStaysForTheSeasonAndOnlyForThatPlayer) {
    // Refusal 1, then the one-in-four: walks away with text 5.
    DriverFixture f({0.0, 0.5, 0.9}, 2);
    f.driver(53, "W. Kävelijä", 30, 2.0, 0);
    DriverMarketScreen m(f.g);
    m.enter();
    // Three draws are scripted for this single refusal, which ends in a walk-away.
    m.negotiate(); // 2.0 against 2.2
    DriverMarketView v = m.view();
    EXPECT_EQ(v.text, MarketTalkTexts.walksAway[4]);
    EXPECT_FALSE(v.negotiateEnabled);
    EXPECT_FALSE(v.hireEnabled);
    // The third bid step button is turned off once he has walked away.
    EXPECT_FALSE(v.stepEnabled[2]);
    // Entering again shows the standing refusal taken from the deal state.
    m.enter(); // reopened: the refusal stands
    v = m.view();
    EXPECT_EQ(v.text, "Me olemme neuvottelumme tehneet. En halua olla missään tekemisissä kanssanne!");
    EXPECT_FALSE(v.negotiateEnabled);
    f.turn(2);
    m.enter();
    EXPECT_EQ(m.view().text, "Neuvottelumme ovat vielä kesken.");
    EXPECT_TRUE(m.view().negotiateEnabled);
    // Each player keeps his own bid, so player 2 still sees the 2.0 demand.
    EXPECT_EQ(m.view().bid, "2,0") << "player 1's bid is not player 2's";
}

TEST(DriverMarket, HiringFillsExactlyTheChosenSeatAndShrinksThePackedList) {
    DriverFixture f({0.0});
    f.driver(9, "Y. Ykkönen", 29, 3.0, 2);
    f.driver(53, "P. Eka", 26, 1.0, 0);
    f.driver(54, "P. Toka", 27, 1.5, 0);
    f.driver(55, "P. Kolmas", 28, 1.1, 0);
    // The season points and race result are set only for place 54, so the hire can show they move
    // with him.
    f.w().PersonSeasonPoints[54] = 4;
    f.w().PersonRaceResult(2, 54) = 4;
    f.w().PersonDealOpen(2, 54) = false; // player 2 fell out with him: that goes with him
    // NextPersonId is 200, yet the hired driver keeps id 154 (100 + 54 from the fixture): hiring
    // does not hand out a new id.
    f.w().NextPersonId = 200;
    DriverLineupScreen lineup(f.g);
    lineup.enter();
    lineup.selectSeat(4);
    ASSERT_EQ(lineup.hire(), ScreenId::DriverMarket);
    DriverMarketScreen m(f.g);
    m.enter();
    // Row 1 is P. Toka at place 54, and the bid takes his 1.5 asking salary.
    m.select(1);
    EXPECT_EQ(m.view().bid, "1,5");
    m.setYears(2);
    BidUpTo(m, f.w(), MillionsOf(2.0)); // 0.4 + 1.5 = 1.9 needed
    m.negotiate();
    m.hire();

    const World& w = f.w();
    // Seat 4 is place 12; the other seats stay as they were.
    EXPECT_EQ(w.PersonName[12], "P. Toka");
    EXPECT_EQ(w.PersonContract[12], 2);
    EXPECT_EQ(w.PersonSalary[12], MillionsOf(2.0));
    EXPECT_EQ(w.PersonId[12], 154);
    EXPECT_EQ(w.PersonRaceResult(2, 12), 4) << "his season's results come with him";
    EXPECT_FALSE(w.PersonDealOpen(2, 12));
    EXPECT_EQ(w.PersonName[9], "Y. Ykkönen");
    EXPECT_EQ(w.PersonName[10], "");
    EXPECT_EQ(w.PersonName[11], "");
    EXPECT_EQ(w.PersonName[53], "P. Eka");
    // The pool closes up: P. Kolmas moves from 55 to 54, and place 55 is cleared to an empty name
    // and id 0.
    EXPECT_EQ(w.PersonName[54], "P. Kolmas");
    EXPECT_EQ(w.PersonName[55], "");
    EXPECT_EQ(w.PersonId[55], 0);
    EXPECT_TRUE(CheckDriverInvariants(w).empty());

    DriverMarketView v = m.view();
    EXPECT_EQ(v.rows.size(), 2u);
    // After a hire the selection is cleared and the list, hire and negotiate controls are off for
    // the rest of this visit.
    EXPECT_EQ(v.selected, -1);
    EXPECT_FALSE(v.listEnabled);
    EXPECT_FALSE(v.hireEnabled);
    EXPECT_FALSE(v.negotiateEnabled);
    // No second hire this visit, whatever is pressed.
    f.w().PersonDealAgreed(1, 53) = true;
    m.select(0);
    m.hire();
    EXPECT_EQ(w.PersonName[53], "P. Eka");
    EXPECT_EQ(m.view().selected, -1);
    // Opened again, the market works again.
    m.enter();
    EXPECT_EQ(m.view().selected, 0);
    EXPECT_TRUE(m.view().hireEnabled);
}

TEST(DriverMarket, AnAcceptedDealWaitsForTheSeatButNeverOverwritesADriver) {
    DriverFixture f;
    f.driver(53, "P. Eka", 26, 1.0, 0);
    f.w().PersonDealAgreed(1, 53) = true;
    f.driver(11, "T. Testaaja", 22, 0.5, 1);
    // HireSeat 3 is place 11, which the test driver already holds.
    f.w().HireSeat = 3;
    DriverMarketScreen m(f.g);
    m.enter();
    EXPECT_EQ(m.view().text, "Olemme löytäneet täydellisen harmonian.");
    EXPECT_TRUE(m.view().hireEnabled);
    // The hire is refused because the seat is taken; the driver at 11 and the pool driver both
    // stay where they are.
    m.hire();
    EXPECT_EQ(f.w().PersonName[11], "T. Testaaja");
    EXPECT_EQ(f.w().PersonName[53], "P. Eka");
}

TEST(DriverMarket, MarketStepsStopAtZeroAndAnEmptyPoolOffersNothing) {
    DriverFixture f;
    f.driver(53, "P. Eka", 26, 1.2, 0);
    DriverMarketScreen m(f.g);
    m.enter();
    // 1.2 - 1 = 0.2.
    m.step(BidStep::DownOne);
    EXPECT_EQ(m.view().bid, "0,2");
    // The steps stay enabled while he talks; where a step may not go on it does nothing.
    for (bool e : m.view().stepEnabled) EXPECT_TRUE(e);
    // 0.2 is below 1 M€, so "<<" is ignored; three tenth steps then bring the bid to 0.0.
    m.step(BidStep::DownOne);
    EXPECT_EQ(m.view().bid, "0,2") << "\"<<\" only from 1 M€ up";
    m.step(BidStep::DownTenth);
    m.step(BidStep::DownTenth);
    m.step(BidStep::DownTenth);
    EXPECT_EQ(m.view().bid, "0,0");
    for (bool e : m.view().stepEnabled) EXPECT_TRUE(e);

    DriverFixture empty;
    DriverMarketScreen none(empty.g);
    none.enter();
    const DriverMarketView v = none.view();
    EXPECT_TRUE(v.rows.empty());
    EXPECT_FALSE(v.negotiateEnabled);
    EXPECT_FALSE(v.listEnabled);
    // With no rows, negotiate and hire are called only to show they return without changing
    // anything.
    none.negotiate();
    none.hire();
}

TEST(DriverMarket, ReleasingIntoAFullPoolDropsTheLastAndKeepsItPacked) {
    DriverFixture f;
    f.dialogs.answer(true);
    // Every pool place from FirstPoolSlot to MaxPersons is filled, so the release has to push one
    // driver out.
    for (int q = FirstPoolSlot; q <= MaxPersons; ++q) f.driver(q, "P. " + std::to_string(q), 30, 1.0, 0);
    f.driver(9, "L. Lähtijä", 28, 2.0, 1);
    f.w().NextPersonId = 300;
    DriverLineupScreen s(f.g);
    s.enter();
    s.fire();
    DriverMarketScreen m(f.g);
    m.enter();
    const auto rows = m.view().rows;
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(MaxPersons - FirstPoolSlot + 1));
    EXPECT_EQ(rows.front().name, "L. Lähtijä");
    // The last row is P. 135: the driver named for place MaxPersons is dropped, and everyone else
    // moves down by one.
    EXPECT_EQ(rows.back().name, "P. 135");
    EXPECT_TRUE(CheckDriverInvariants(f.w()).empty());
}

TEST(DriverMarket, TheDriverInvariantsCatchAPersonInTwoPlacesAndAFreeDriverUnderContract) {
    struct Case {
        const char* what;
        void (*breakIt)(World&);
    };
    // Each case breaks one rule in a world that passes the check, which must then report at least
    // one problem.
    const Case cases[] = {
        {"id twice", [](World& w) { w.PersonId[54] = w.PersonId[9]; }},
        {"seat without id", [](World& w) { w.PersonId[9] = 0; }},
        {"id without name",
         [](World& w) {
             // Place 55 gets id 7 while its name is empty.
             w.PersonName[54] = "";
             w.PersonName[55] = "";
             w.PersonId[55] = 7;
         }},
        {"gap in the pool",
         [](World& w) {
             // Emptying 53 while 54 stays filled leaves a gap at the front of the pool.
             w.PersonName[53] = "";
             w.PersonId[53] = 0;
         }},
        {"free driver under contract", [](World& w) { w.PersonContract[54] = 1; }},
    };
    for (const Case& c : cases) {
        DriverFixture f;
        f.driver(9, "Y. Ykkönen", 29, 3.0, 2);
        f.driver(53, "P. Eka", 26, 1.0, 0);
        f.driver(54, "P. Toka", 27, 1.5, 0);
        EXPECT_TRUE(CheckDriverInvariants(f.w()).empty()) << c.what;
        c.breakIt(f.w());
        EXPECT_FALSE(CheckDriverInvariants(f.w()).empty()) << c.what;
    }
}

TEST(DriverMarket, EveryStartingWorldKeepsTheDriverInvariantsWithAFoundedTeamWithoutDrivers) {
    for (int year : StartingYears) {
        test::TestGame t;
        // A new game is started for each starting year with one founded team.
        test::StartNewGame(t.game, year, {0}, 1, {"Kotitalli"});
        EXPECT_EQ(CheckDriverInvariants(t.w()), std::vector<std::string>{}) << year;
        const int team = t.w().CurrentTeam.floorInt();
        // The founded team's four places, 4 x team - 3 to 4 x team, start empty.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(t.w().PersonName[4 * team - 4 + k], "") << year;
        // At least three pool places, FirstPoolSlot to FirstPoolSlot + 2, must be filled.
        EXPECT_GE(LastPoolPlace(t.w()), FirstPoolSlot + 2) << year << ": the market has drivers to offer";
    }
}

TEST(DriverMarket, AHireIsForTheLengthAgreedEvenAfterTalksWithAnother) {
    // A. Eka agrees to three years at 2.6 (30 years: 2.0 + 0.6); talks with B. Toka move the
    // slider to one year before A. Eka is hired.
    DriverFixture f({0.0, 0.0, 0.0});
    f.driver(53, "A. Eka", 30, 2.0, 0);
    f.driver(54, "B. Toka", 30, 2.0, 0);
    f.w().PersonAskingSalary(1, 53) = MillionsOf(2.6);
    // HireSeat 1 means the hire goes into place 9.
    f.w().HireSeat = 1;
    DriverMarketScreen m(f.g);
    m.enter();
    m.setYears(3);
    m.negotiate();
    ASSERT_TRUE(m.view().hireEnabled);
    // Talks with the second row move the slider to one year and use a draw, but A. Eka's agreement
    // is kept with his deal.
    m.select(1);
    m.setYears(1);
    m.negotiate(); // 2.0 against 2.2: not enough, and he stays
    m.select(0);
    // Selecting A. Eka again shows the three years he agreed to.
    EXPECT_EQ(m.view().years, 3);
    m.hire();
    EXPECT_EQ(f.w().PersonName[9], "A. Eka");
    EXPECT_EQ(f.w().PersonContract[9], 3);
    EXPECT_EQ(f.w().PersonSalary[9], MillionsOf(2.6));
}

TEST(DriverMarket, TheBudgetLinesFollowTheBidAndTheLengthInTheSeatHiredFor) {
    DriverFixture f({0.0, 0.0, 0.0});
    f.w().SeasonYear = 1992;
    f.driver(53, "P. Eka", 26, 1.0, 0);
    DriverLineupScreen lineup(f.g);
    lineup.enter();
    lineup.selectSeat(4);
    ASSERT_EQ(lineup.hire(), ScreenId::DriverMarket);
    DriverMarketScreen m(f.g);
    // The hire is for seat 4, so the hired driver lands in place 12.
    m.enter();
    const std::string now = BuildYearlyBudget(f.w()).netMillions;

    // At his 1.0 asking salary the forecast is 1.0 below the current net.
    EXPECT_EQ(m.view().outlook.budget, test::BudgetOutlook("-1,00", now));
    EXPECT_EQ(m.view().outlook.later, "");
    m.setYears(3);
    BidUpTo(m, f.w(), MillionsOf(1.6)); // 1.0 + 3/5
    EXPECT_EQ(m.view().outlook.budget, test::BudgetOutlook("-1,60", now));
    // With SeasonYear 1992, a three-year deal binds the two later seasons, 1993 and 1994.
    EXPECT_EQ(m.view().outlook.later, "Sitoo tallin kausiksi 1993–1994: 1,6 M€/kausi");
    m.negotiate();
    ASSERT_TRUE(m.view().hireEnabled);
    const DealOutlook agreed = m.view().outlook;
    m.hire();
    ASSERT_EQ(f.w().PersonName[12], "P. Eka");
    // The outlook shown at agreement equals the budget actually computed after the hire.
    EXPECT_EQ(agreed.budget, test::BudgetOutlook(BuildYearlyBudget(f.w()).netMillions, now));
    EXPECT_EQ(m.view().outlook.budget, "") << "hired, nothing is on the table";
}
