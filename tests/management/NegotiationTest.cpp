// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "management/Negotiation.h"
#include "support/Figures.h"

using namespace vp;

namespace {

using test::MillionsOf;

// Short labels stand in for each table: five insult, ten refusal, five walk-away, five acceptance
// and five glad texts. A result like "n7" therefore names both the table TextOf chose and its
// 1-based position.
const NegotiationTexts Texts = {
    {"i1", "i2", "i3", "i4", "i5"}, {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10"},
    {"w1", "w2", "w3", "w4", "w5"}, {"a1", "a2", "a3", "a4", "a5"},
    {"g1", "g2", "g3", "g4", "g5"},
};

} // namespace

// With AboveZero, a whole-million step down is taken only from 1.0 upwards. A tenth step down
// stops at zero, even from an odd 0.05. With AtLeastOne, a tenth step may take 1.0 to 0.9, but
// from 0.9 neither step moves the bid.
TEST(NegotiationBidSteps, StepsKeepTheirFloors) {
    struct Case {
        double bid;
        BidStep step;
        TenthFloor floor;
        double after;
    };
    const std::vector<Case> cases = {
        {5.0, BidStep::UpOne, TenthFloor::AboveZero, 6.0},
        {5.0, BidStep::UpTenth, TenthFloor::AboveZero, 5.1},
        {5.0, BidStep::DownOne, TenthFloor::AboveZero, 4.0},
        {1.0, BidStep::DownOne, TenthFloor::AboveZero, 0.0}, // exactly 1 may still go down
        {0.9, BidStep::DownOne, TenthFloor::AboveZero, 0.9}, // below 1: "<<" does nothing
        {0.1, BidStep::DownTenth, TenthFloor::AboveZero, 0.0},
        {0.0, BidStep::DownTenth, TenthFloor::AboveZero, 0.0},  // never below 0
        {0.05, BidStep::DownTenth, TenthFloor::AboveZero, 0.0}, // odd hundredths stop at 0
        {1.0, BidStep::DownTenth, TenthFloor::AtLeastOne, 0.9},
        {0.9, BidStep::DownTenth, TenthFloor::AtLeastOne, 0.9}, // renewals stop below 1
        {0.9, BidStep::DownOne, TenthFloor::AtLeastOne, 0.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bid) + " step " + std::to_string(static_cast<int>(c.step)));
        // Currency values compare exactly, so each step must land on the very amount MillionsOf
        // gives and not merely near it.
        EXPECT_EQ(StepBid(MillionsOf(c.bid), c.step, c.floor), MillionsOf(c.after));
    }
}

// ClampYears keeps a length between 1 and the slider's top. A 0 becomes 1, and 9 with a top of 5
// becomes 5.
TEST(NegotiationBidSteps, LengthsStayWithinTheirSlider) {
    EXPECT_EQ(ClampYears(0, 3), 1);
    EXPECT_EQ(ClampYears(2, 3), 2);
    EXPECT_EQ(ClampYears(9, 5), 5);
}

TEST(NegotiationThresholds, ExactlyAtAThresholdCounts) {
    // 0.6 x P is not an insult, a hair below is.
    struct Insult {
        double bid, demand;
        bool insulting;
    };
    // The zero row checks that a zero bid against a zero demand is no insult, since 0 is not below
    // 0.6 x 0.
    for (const auto& c : std::vector<Insult>{{6.0, 10.0, false},
                                             {5.9, 10.0, true},
                                             {1.98, 3.3, false}, // 0.6 x 3.3 is not 1.98 in floating point
                                             {1.9799, 3.3, true},
                                             {0.0, 0.0, false}}) {
        SCOPED_TRACE(std::to_string(c.bid) + " of " + std::to_string(c.demand));
        EXPECT_EQ(Insulting(MillionsOf(c.bid), MillionsOf(c.demand)), c.insulting);
    }
    // P x (1 + (t - 4) / 50) for the teams the rules name: the bid exactly there is enough.
    struct Accept {
        int team;
        double price, exactly;
    };
    // With base 4 and divisor 50, team 5 gives 10 x 1.02 = 10.2 and team 1 gives 10 x 0.94 = 9.4.
    // A 3.3 price at team 5 gives 3.3 x 1.02 = 3.366.
    for (const auto& c :
         std::vector<Accept>{{4, 10.0, 10.0}, {5, 10.0, 10.2}, {1, 10.0, 9.4}, {5, 3.3, 3.366}}) {
        SCOPED_TRACE("team " + std::to_string(c.team));
        const Threshold x{MillionsOf(c.price), TeamFactor(c.team, 4, 50)};
        EXPECT_TRUE(Reaches(MillionsOf(c.exactly), x));
        // One raw unit is the smallest amount Currency holds, so this shows the cut lies exactly
        // at the threshold with no rounding slack below it.
        EXPECT_FALSE(Reaches(MillionsOf(c.exactly) - Currency::fromRaw(1), x));
        EXPECT_DOUBLE_EQ(ThresholdValue(x), c.exactly);
    }
}

TEST(NegotiationThresholds, LengthTermsAddMillions) {
    // A designer's five years from team 3 at demand S: S + 5/3.
    const Threshold x{MillionsOf(4.0), TeamFactor(3, 3, 50), Ratio{5, 3}};
    EXPECT_FALSE(Reaches(MillionsOf(5.6666), x));
    EXPECT_TRUE(Reaches(MillionsOf(5.6667), x));
    // Drivers: young ones want more for long contracts, old ones give a discount.
    struct Case {
        int years, age;
        double term;
    };
    // The pairs follow the age bands. Under 25 a length costs years/3, so 3 years gives +1. From
    // 25 to 35 it costs years/5, so 5 years gives +1. From 36 the term turns negative, so 3 years
    // gives -1.
    for (const auto& c : std::vector<Case>{{3, 24, 1.0}, {5, 25, 1.0}, {5, 35, 1.0}, {3, 36, -1.0}}) {
        SCOPED_TRACE("age " + std::to_string(c.age));
        const Ratio r = DriverLengthTerm(c.years, c.age);
        EXPECT_DOUBLE_EQ(static_cast<double>(r.num) / static_cast<double>(r.den), c.term);
    }
}

TEST(NegotiationRound, OutcomesDrawInTheirOrder) {
    const Threshold accept{MillionsOf(10.0)};
    // The glad threshold is 1.5 times the 10.0 price, so only the 15.0 bid is glad, while exactly
    // 10.0 merely accepts.
    const Threshold glad{MillionsOf(10.0), Ratio{3, 2}};
    struct Case {
        const char* what;
        double bid;
        std::vector<double> dice;
        Outcome outcome;
        const char* text;
    };
    // Each die list is what that path consumes. An insult or acceptance uses one text draw. A
    // refusal uses a text draw and a walk-away die, where 0.0 stays and 0.5 walks. A walk-away
    // adds its own text draw. Glad draws twice. A bid of 6.0 is exactly 0.6 x 10, so it is refused
    // rather than insulting.
    const std::vector<Case> cases = {
        {"insulted: text 3", 5.9, {0.45}, Outcome::Insulted, "i3"},
        {"not enough: text 7, die 1", 9.9, {0.65, 0.0}, Outcome::NotEnough, "n7"},
        {"walks away: die 3, text 2", 6.0, {0.65, 0.5, 0.2}, Outcome::WalksAway, "w2"},
        {"accepts: text 5", 10.0, {0.9}, Outcome::Accepts, "a5"},
        {"glad: acceptance drawn, then the glad text", 15.0, {0.9, 0.0}, Outcome::Glad, "g1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Random rnd = Random::scripted(c.dice);
        // Negotiate receives the thresholds as callables, so it can build them only when the round
        // reaches that test.
        const NegotiationResult r = Negotiate(
            rnd, MillionsOf(c.bid), MillionsOf(10.0), [&] { return accept; }, [&] { return glad; });
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_STREQ(TextOf(Texts, r), c.text);
        EXPECT_EQ(rnd.remaining(), 0u); // every die the rules cast, and no more
    }
}

TEST(NegotiationRound, ThresholdsAreBuiltOnlyWhenReached) {
    // A random term inside a threshold is drawn after the insult test and not at all for an
    // insult: the dice must fall in the rules' order.
    int accepts = 0, glads = 0;
    // A bid of 1.0 is below 0.6 x 10, so the insult ends the round after one text draw, and
    // neither builder may run.
    Random rnd = Random::scripted({0.0});
    Negotiate(
        rnd, MillionsOf(1.0), MillionsOf(10.0),
        [&] {
            ++accepts;
            return Threshold{MillionsOf(10.0)};
        },
        [&] {
            ++glads;
            return Threshold{MillionsOf(10.0)};
        });
    EXPECT_EQ(accepts, 0);
    EXPECT_EQ(glads, 0);
    // A bid of 9.0 passes the insult test, builds the acceptance threshold, fails it and uses two
    // draws. The glad threshold is never built, because only a bid that is accepted can be glad.
    rnd = Random::scripted({0.0, 0.0});
    Negotiate(
        rnd, MillionsOf(9.0), MillionsOf(10.0),
        [&] {
            ++accepts;
            return Threshold{MillionsOf(10.0)};
        },
        [&] {
            ++glads;
            return Threshold{MillionsOf(10.0)};
        });
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(glads, 0);
}

TEST(NegotiationRound, SettlingClosesOrAgrees) {
    struct Case {
        Outcome o;
        bool open, agreed;
    };
    // Insulted and WalksAway close the talks without agreement. NotEnough keeps them open. Accepts
    // and Glad keep them open and set the agreement.
    for (const auto& c : std::vector<Case>{{Outcome::Insulted, false, false},
                                           {Outcome::WalksAway, false, false},
                                           {Outcome::NotEnough, true, false},
                                           {Outcome::Accepts, true, true},
                                           {Outcome::Glad, true, true}}) {
        bool open = true, agreed = false;
        Settle(c.o, open, agreed);
        EXPECT_EQ(open, c.open);
        EXPECT_EQ(agreed, c.agreed);
    }
    EXPECT_STREQ(OfferStatusText(true, true), "Olemme löytäneet täydellisen harmonian.");
    EXPECT_STREQ(RenewalStatusText(false, false), "Emme halua olla missään tekemisissä kanssanne!");
}

// MillionsOneDecimal always shows one decimal and rounds 0.05 up to 0,1. MillionsText drops a zero
// fraction and keeps the sign and two decimals.
TEST(NegotiationMoney, FinnishCommaFormats) {
    EXPECT_EQ(MillionsOneDecimal(MillionsOf(12.5)), "12,5");
    EXPECT_EQ(MillionsOneDecimal(MillionsOf(3)), "3,0");
    EXPECT_EQ(MillionsOneDecimal(MillionsOf(0.05)), "0,1");
    EXPECT_EQ(MillionsText(MillionsOf(12.5)), "12,5");
    EXPECT_EQ(MillionsText(MillionsOf(3)), "3");
    EXPECT_EQ(MillionsText(MillionsOf(0)), "0");
    EXPECT_EQ(MillionsText(MillionsOf(-2.25)), "-2,25");
    // A bid keeps its decimal, and every decimal a price has.
    EXPECT_EQ(BidText(MillionsOf(2)), "2,0");
    EXPECT_EQ(BidText(MillionsOf(0)), "0,0");
    EXPECT_EQ(BidText(MillionsOf(38.5)), "38,5");
    EXPECT_EQ(BidText(MillionsOf(7.75)), "7,75");
}
