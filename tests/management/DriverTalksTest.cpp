// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "management/DriverTalks.h"
#include "support/Figures.h"

using namespace vp;

using test::MillionsOf;

// Each case checks three separate verdicts. Insulting looks only at the bid against the demand,
// while both thresholds are built from the full DriverTerms. So one bid can be an insult and still
// reach the acceptance threshold, as "veteran 1.1" shows; only the order of the talks decides
// which verdict wins.
TEST(DriverTalks, InsultComesBeforeTheThresholdAndLengthTermsFollowAge) {
    struct Case {
        const char* what;
        double demand, bid;
        int years, age, team;
        bool insulted, accepts, glad;
    };
    const std::vector<Case> cases = {
        // 36 years, 2.0 M€, 3 years, team 3: L = -1 puts the threshold at 1.0, but 0.6 x 2.0 = 1.2
        // insults first, so the talks end below 1.2 and succeed from 1.2 up.
        {"veteran 1.1", 2.0, 1.1, 3, 36, 3, true, true, false},
        {"veteran 1.2", 2.0, 1.2, 3, 36, 3, false, true, false},
        {"veteran 2.9", 2.0, 2.9, 3, 36, 3, false, true, false},
        {"veteran 3.0 glad", 2.0, 3.0, 3, 36, 3, false, true, true},
        // 24 years, 2.0 M€, 5 years, team 3: at least 2.0 + 5/3 = 3.67.
        {"young 3.6", 2.0, 3.6, 5, 24, 3, false, false, true},
        {"young 3.7", 2.0, 3.7, 5, 24, 3, false, true, true},
        // 25 and 35 count as the middle ages: + y / 5.
        {"25 at 2.2", 2.0, 2.2, 1, 25, 3, false, true, false},
        {"25 at 2.1", 2.0, 2.1, 1, 25, 3, false, false, false},
        {"35 at 2.2", 2.0, 2.2, 1, 35, 3, false, true, false},
        {"35 at 2.1", 2.0, 2.1, 1, 35, 3, false, false, false},
        // With L = 0.2: team 10 needs 0.2 + 2 x 77 / 70 = 2.4, team 1 only 0.2 + 2 x 68 / 70 = 2.14...
        {"team 10 at 2.3", 2.0, 2.3, 1, 30, 10, false, false, false},
        {"team 10 at 2.4", 2.0, 2.4, 1, 30, 10, false, true, false},
        {"team 1 at 2.1", 2.0, 2.1, 1, 30, 1, false, false, false},
        {"team 1 at 2.2", 2.0, 2.2, 1, 30, 1, false, true, false},
        // Exactly 0.6 x S is no insult.
        {"edge of insult", 1.5, 0.9, 1, 30, 3, false, false, false},
        {"below it", 1.5, 0.8, 1, 30, 3, true, false, false},
    };
    for (const Case& c : cases) {
        // Insulting is handed d.demand itself, not a threshold, so the age, length and team terms
        // never move the 0.6 x S insult line.
        const DriverTerms d{MillionsOf(c.demand), c.years, c.age, c.team};
        EXPECT_EQ(Insulting(MillionsOf(c.bid), d.demand), c.insulted) << c.what;
        // The accept and glad checks use separate thresholds. For the young driver a bid of 3.6
        // reaches the glad threshold yet not the acceptance threshold, so neither check implies
        // the other.
        EXPECT_EQ(Reaches(MillionsOf(c.bid), DriverAcceptThreshold(d)), c.accepts) << c.what;
        EXPECT_EQ(Reaches(MillionsOf(c.bid), DriverGladThreshold(d)), c.glad) << c.what;
    }
}

// Each case scripts exactly the draws TalkToDriver makes, in order. For an outcome other than
// NotEnough, one draw picks the text. A NotEnough outcome uses its first draw for the refusal
// text, so 0.65 gives the seventh of ten. A second draw then decides whether the driver walks
// away: 0.5 does and 0.99 does not. A walk-away takes a third draw for its own text, so 0.3 gives
// the second. Glad draws an acceptance text first and then its glad text.
TEST(DriverTalks, EachOutcomeDrawsItsTextAndAWalkAwayOneTimeInFour) {
    const DriverTerms veteran{MillionsOf(2.0), 3, 36, 3};
    const DriverTerms young{MillionsOf(2.0), 5, 24, 3};
    struct Case {
        const char* what;
        DriverTerms terms;
        double bid;
        std::vector<double> draws;
        Outcome outcome;
        std::string text;
    };
    const auto& m = MarketTalkTexts;
    const auto& r = RenewalTalkTexts;
    const std::vector<Case> market = {
        {"insult 5", veteran, 1.1, {0.95}, Outcome::Insulted, m.insulted[4]},
        {"refusal 7, stays", young, 3.6, {0.65, 0.99}, Outcome::NotEnough, m.notEnough[6]},
        {"refusal then walk-away 2", young, 3.6, {0.65, 0.5, 0.3}, Outcome::WalksAway, m.walksAway[1]},
        {"accept 1", veteran, 2.0, {0.0}, Outcome::Accepts, m.accepts[0]},
        {"glad 4", veteran, 3.0, {0.0, 0.7}, Outcome::Glad, m.glad[3]},
    };
    for (const Case& c : market) {
        Random dice = Random::scripted(c.draws);
        const DriverTalk talk = TalkToDriver(dice, MarketTalkTexts, c.terms, MillionsOf(c.bid));
        EXPECT_EQ(talk.outcome, c.outcome) << c.what;
        EXPECT_EQ(talk.text, c.text) << c.what;
        // If one draw too many or too few were taken, every later draw would land on the wrong
        // step, so the count is checked as well as the result.
        EXPECT_EQ(dice.remaining(), 0u) << c.what << ": every draw used";
    }
    Random dice = Random::scripted({0.2, 0.5, 0.9});
    const DriverTalk renewal = TalkToDriver(dice, RenewalTalkTexts, young, MillionsOf(3.6));
    // The renewal draws in the same order from its own table. 0.2 gives the refusal text, 0.5
    // makes the driver walk away, and 0.9 picks the fifth walk-away text.
    EXPECT_EQ(renewal.text, r.walksAway[4]);
    // Pins the exact wording of that entry, so reordering the renewal table fails here and not
    // only in the index check.
    EXPECT_EQ(std::string(r.walksAway[4]),
              "Näistä neuvotteluista ei näytä tulevan yhtään mitään. En jatka tallissanne.");
}
