// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "management/Designer.h"
#include "management/OutlookText.h"
#include "shell/Office.h"
#include "PlayerTeamGame.h"
#include "support/Figures.h"

using namespace vp;

namespace {

using test::MillionsOf;

// Every player slot from 1 to `MaxPlayers` gets three candidates, where candidate k asks 4 + k M€
// (5, 6 and 7), is 40 + k years old and has skills 15 to 19.
struct DesignerGame : test::PlayerTeamGame {
    explicit DesignerGame(int team = 3, int players = 1) : PlayerTeamGame(team, players) {
        for (int p = 1; p <= MaxPlayers; ++p)
            for (int k = 1; k <= 3; ++k) candidate(k, p, "Suunnittelija " + std::to_string(k), 4.0 + k);
    }
    // The bid starts equal to the demand, the contract length at one year, and the talks open and
    // not yet agreed.
    void candidate(int k, int p, const std::string& name, double demand) {
        w.DesignerOfferName(k, p) = name;
        w.DesignerOfferAge(k, p) = 40 + k;
        for (int s = 1; s <= 5; ++s) w.DesignerOfferSkill(s, k, p) = 14 + s;
        w.DesignerOfferSalary(k, p) = demand;
        w.DesignerOfferBid(k, p) = demand;
        w.DesignerOfferYears(k, p) = 1;
        w.DesignerOfferOpen(k, p) = true;
        w.DesignerOfferAgreed(k, p) = false;
    }
    // Gives the current team a designer with every skill at 15, the given contract length and
    // salary, and open renewal talks with the renewal offer set to the salary.
    void designer(int years, double salary) {
        const int t = w.CurrentTeam.floorInt();
        w.TeamDesignerName[t] = "A. Vanha";
        w.TeamDesignerAge[t] = 50;
        for (int s = 1; s <= 5; ++s) w.TeamDesignerSkill(s, t) = 15; // mean 15
        w.TeamDesignerContract[t] = static_cast<i16>(years);
        w.TeamDesignerSalary[t] = MillionsOf(salary);
        w.TeamDesignerRenewalOffer[t] = salary;
        w.TeamDesignerRenewalOpen[t] = true;
        w.TeamDesignerRenewalAgreed[t] = false;
    }
};

void BidTo(DesignerScreen& s, World& w, Currency to, bool renewal = false) {
    // Takes whole-million steps while the gap is at least one million, then tenths. For example, a
    // gap of 1,7 gives one UpOne and seven UpTenth. The guard stops the loop if the target can
    // never be reached, and the assertion then fails.
    for (int guard = 0; guard < 10000 && w.NegotiationOffer != to; ++guard) {
        const Currency gap = to - w.NegotiationOffer;
        const BidStep step = gap >= Currency(1)    ? BidStep::UpOne
                             : gap > Currency(0)   ? BidStep::UpTenth
                             : gap <= Currency(-1) ? BidStep::DownOne
                                                   : BidStep::DownTenth;
        renewal ? s.renewalStep(step) : s.step(step);
    }
    ASSERT_EQ(w.NegotiationOffer, to);
}

} // namespace

// The bid moves in tenths, so each pair of cases puts one bid just above the threshold and one
// just below it. For example, five years at team 3 need 7,667, so 7,7 passes and 7,6 fails.
TEST(DesignerHiring, LongerContractsCostAThirdOfAMillionAYear) {
    // Demand S = 6 (candidate 2), team t: S x (1 + (t - 3) / 50) + y / 3.
    struct Case {
        int team, years;
        double bid;
        bool agreed;
    };
    const std::vector<Case> cases = {
        {3, 5, 7.7, true},                     // S + 5/3 = 7.667
        {3, 5, 7.6, false}, {3, 1, 6.4, true}, // S + 1/3
        {3, 1, 6.3, false}, {8, 1, 7.0, true}, // 6 x 1.1 + 1/3 = 6.933
        {8, 1, 6.9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("team " + std::to_string(c.team) + ", " + std::to_string(c.years) + " years, " +
                     std::to_string(c.bid));
        DesignerGame dg(c.team);
        DesignerScreen screen(dg.g);
        screen.enter();
        screen.select(2);
        screen.setYears(c.years);
        BidTo(screen, dg.w, MillionsOf(c.bid));
        // The dice are set to zero before each negotiation so that the outcome depends only on the
        // bid and the threshold.
        dg.dice({0.0, 0.0});
        screen.negotiate();
        EXPECT_EQ(dg.w.DesignerOfferAgreed(2, 1), c.agreed);
        EXPECT_EQ(screen.view().hireEnabled, c.agreed);
    }
}

TEST(DesignerHiring, HiringTakesTheAgreedTermsAndPacksTheList) {
    DesignerGame dg(3);
    dg.w.TeamDesignerRetiring[3] = true; // the previous designer's mark
    DesignerScreen screen(dg.g);
    screen.enter();
    EXPECT_EQ(screen.view().rows.size(), 3u);
    // A row shows the name padded with spaces, the age, the five skills and the demand with a
    // decimal comma, separated by tabs.
    EXPECT_EQ(screen.view().rows[0], "Suunnittelija 1     \t41\t15 16 17 18 19\t5,0");
    screen.select(2);
    screen.setYears(4);
    // A bid of 7,5 for four years clears 6 + 4/3 = 7,333.
    BidTo(screen, dg.w, MillionsOf(7.5));
    dg.dice({0.0});
    screen.negotiate();
    ASSERT_TRUE(dg.w.DesignerOfferAgreed(2, 1));

    // Talks with another candidate move the slider; coming back shows the agreed length.
    screen.select(1);
    screen.setYears(1);
    screen.select(2);
    // Once talks are agreed, the candidate's contract length is fixed. Moving the slider while
    // talking to another candidate does not change it, and the slider stays disabled for him.
    EXPECT_EQ(screen.view().years, 4);
    EXPECT_FALSE(screen.view().sliderEnabled);

    // Hiring copies the agreed salary and length together with the candidate's own age and skills,
    // and clears the retiring mark.
    screen.hire();
    EXPECT_EQ(dg.w.TeamDesignerName[3], "Suunnittelija 2");
    EXPECT_EQ(dg.w.TeamDesignerSalary[3], MillionsOf(7.5));
    EXPECT_EQ(dg.w.TeamDesignerContract[3], 4);
    EXPECT_EQ(dg.w.TeamDesignerAge[3], 42);
    EXPECT_EQ(dg.w.TeamDesignerSkill(5, 3), 19);
    EXPECT_FALSE(dg.w.TeamDesignerRetiring[3]);
    // Candidate 3 moved up with everything of his; the list is one shorter.
    EXPECT_EQ(dg.w.DesignerOfferName(2, 1), "Suunnittelija 3");
    EXPECT_EQ(dg.w.DesignerOfferSalary(2, 1).value(), 7.0);
    EXPECT_EQ(dg.w.DesignerOfferName(3, 1), "");
    const auto v = screen.view();
    EXPECT_EQ(v.rows.size(), 2u);
    EXPECT_EQ(v.resultText, "Sinulla on jo pääinsinööri.");
    EXPECT_FALSE(v.listEnabled || v.hireEnabled || v.negotiateEnabled);
    EXPECT_TRUE(v.dismissEnabled);
    EXPECT_EQ(v.details, "Nimi: Suunnittelija 2    Ikä: 42\nPääinsinöörin taso: 15 16 17 18 19\n"
                         "Sopimuksen hinta: 7,5 M€\nSopimuksen kesto: 4 vuotta");
    screen.enter();
    EXPECT_EQ(screen.view().resultText, "Sinulla on jo pääsinsinööri.");
    // The other player's candidates are untouched.
    EXPECT_EQ(dg.w.DesignerOfferName(2, 2), "Suunnittelija 2");
    // With a designer hired, the office warnings for team 3 must not include the missing-designer
    // warning.
    const auto warnings = OfficeWarnings(dg.w, 3);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Pääsuunnittelija puuttuu!"), 0);
}

// A dismissed designer is appended to the candidate list as slot 4. Dismissal costs the remaining
// contract years times the salary, e.g. 2 × 2,5 = 5 M€. His renewal talks decide whether he can be
// negotiated with again.
TEST(DesignerDismissal, TheDesignerWaitsAtTheEndOfTheList) {
    struct Case {
        int years;
        bool renewalOpen;
        std::string cost;
        long long euros;
    };
    for (const auto& c :
         std::vector<Case>{{0, true, "0", 0}, {2, true, "5", 5'000'000}, {0, false, "0", 0}}) {
        SCOPED_TRACE(std::to_string(c.years) + (c.renewalOpen ? " open" : " closed"));
        DesignerGame dg(3);
        dg.designer(c.years, 2.5);
        dg.w.TeamDesignerRenewalOpen[3] = c.renewalOpen;
        dg.w.TeamDesignerRetiring[3] = true;
        DesignerScreen screen(dg.g);
        screen.enter();
        EXPECT_NE(screen.view().details.find("   ELÄKE!"), std::string::npos);
        // The confirmation dialog is answered yes in advance, so `dismiss` goes through, and the
        // first dialog shown carries the cost.
        dg.dialogs.answer(true);
        dg.dice({0.7}); // Int(3 x 0.7) = 2: (15 - 1 + 2)^2 / 15 = 17.07 -> 17 M€
        screen.dismiss();
        EXPECT_EQ(dg.dialogs.shown.at(0).text,
                  "Pääinsinöörin irtisanominen maksaa " + c.cost + " M€. Haluatko irtisanoa pääinsinöörin?");
        // The team starts with 100 M€, and only the dismissal cost is taken from it.
        EXPECT_EQ(dg.w.TeamMoney[3], Currency(100'000'000 - c.euros));
        EXPECT_EQ(dg.w.TeamDesignerName[3], "");
        EXPECT_EQ(dg.w.DesignerOfferName(4, 1), "A. Vanha");
        // The re-listed designer's demand is the 17 M€ drawn above, and it is set as both salary
        // and bid. The open flag is copied from his renewal talks.
        EXPECT_EQ(dg.w.DesignerOfferSalary(4, 1).value(), 17.0);
        EXPECT_EQ(dg.w.DesignerOfferBid(4, 1).value(), 17.0);
        EXPECT_EQ(dg.w.DesignerOfferOpen(4, 1), c.renewalOpen);
        const auto v = screen.view();
        ASSERT_EQ(v.rows.size(), 4u);
        EXPECT_EQ(v.rows[3], "A. Vanha     \t50\t15 15 15 15 15\t17,0");

        // He can be hired back unless the renewal talks with him had broken down.
        screen.select(4);
        EXPECT_EQ(v.listEnabled, true);
        EXPECT_EQ(screen.view().negotiateEnabled, c.renewalOpen);
        if (c.renewalOpen) {
            BidTo(screen, dg.w, MillionsOf(17.4)); // 17 + 1/3 for one year
            dg.dice({0.0, 0.0});
            screen.negotiate();
            screen.hire();
            EXPECT_EQ(dg.w.TeamDesignerName[3], "A. Vanha");
        } else {
            // When renewal talks had been closed, selecting him shows the closed-offer text
            // instead of opening talks.
            EXPECT_EQ(screen.view().resultText, OfferClosedText);
        }
    }
}

// At team 3 the team factor is 1, so three years need 0,5 + 3 = 3,5 and one year needs 3,167. The
// passing bids are 3,5 and 3,2, and the failing ones 3,4 and 3,1.
TEST(DesignerRenewal, ThresholdsAndSigning) {
    // y / 6 + C x (1 + (t - 3) / 50) with C = 3, team 3.
    struct Case {
        int years;
        double bid;
        bool agreed;
    };
    for (const auto& c :
         std::vector<Case>{{3, 3.5, true}, {3, 3.4, false}, {1, 3.2, true}, {1, 3.1, false}}) {
        SCOPED_TRACE(std::to_string(c.years) + " at " + std::to_string(c.bid));
        DesignerGame dg(3);
        dg.designer(0, 3.0);
        DesignerScreen screen(dg.g);
        screen.enter();
        // The renewal panel appears because the designer's contract has 0 years left.
        ASSERT_TRUE(screen.view().renewalVisible);
        screen.setRenewalYears(c.years);
        BidTo(screen, dg.w, MillionsOf(c.bid), true);
        dg.dice({0.0, 0.0});
        screen.renewalNegotiate();
        EXPECT_EQ(dg.w.TeamDesignerRenewalAgreed[3], c.agreed);
        if (c.agreed) {
            // Signing writes the renewal length and bid into the contract, clears the agreed flag
            // and hides the renewal panel.
            screen.renewalSign();
            EXPECT_EQ(dg.w.TeamDesignerContract[3], c.years);
            EXPECT_EQ(dg.w.TeamDesignerSalary[3], MillionsOf(c.bid));
            EXPECT_FALSE(dg.w.TeamDesignerRenewalAgreed[3]);
            EXPECT_FALSE(screen.view().renewalVisible);
        }
    }
}

// Starting from a 1,0 M€ renewal offer, one tenth down reaches 0,9. Further steps down, whether a
// tenth or a whole million, leave the bid at 0,9.
TEST(DesignerRenewal, TheBidStopsBelowOneMillion) {
    DesignerGame dg(3);
    dg.designer(0, 1.0);
    DesignerScreen screen(dg.g);
    screen.enter();
    screen.renewalStep(BidStep::DownTenth);
    EXPECT_EQ(dg.w.NegotiationOffer, MillionsOf(0.9));
    screen.renewalStep(BidStep::DownTenth);
    screen.renewalStep(BidStep::DownOne);
    EXPECT_EQ(screen.view().renewalBid, "0,9");
}

TEST(DesignerOutlook, TheBudgetLinesFollowTheBidAndTheLength) {
    DesignerGame dg(3);
    dg.w.SeasonYear = 1992;
    DesignerScreen screen(dg.g);
    screen.enter();
    // The current net is read before any deal, so every later outlook is compared against the same
    // baseline.
    const std::string now = BuildYearlyBudget(dg.w).netMillions;

    // Candidate 1 asks 5 M€ a year; the slider starts at one season.
    EXPECT_EQ(screen.view().outlook.budget, test::BudgetOutlook("-5,00", now));
    // A one-season contract ties no later season, so the second line stays empty until the slider
    // reaches two.
    EXPECT_EQ(screen.view().outlook.later, "");
    screen.setYears(2);
    EXPECT_EQ(screen.view().outlook.later, "Sitoo tallin kaudeksi 1993: 5 M€");
    screen.setYears(5);
    BidTo(screen, dg.w, MillionsOf(6.7));
    EXPECT_EQ(screen.view().outlook.budget, test::BudgetOutlook("-6,70", now));
    EXPECT_EQ(screen.view().outlook.later, "Sitoo tallin kausiksi 1993–1996: 6,7 M€/kausi");

    // Shortening to two years lowers the threshold to 5 + 2/3 = 5,667, which the 6,7 bid clears.
    screen.setYears(2); // 5 + 2/3 is reached
    dg.dice({0.0});
    screen.negotiate();
    ASSERT_TRUE(screen.view().hireEnabled);
    // The outlook is saved before hiring. The budget it predicted must match the real budget after
    // the hire, and once the designer is under contract the screen shows no outlook.
    const DealOutlook agreed = screen.view().outlook;
    screen.hire();
    EXPECT_EQ(agreed.budget, test::BudgetOutlook(BuildYearlyBudget(dg.w).netMillions, now));
    EXPECT_EQ(agreed.later, "Sitoo tallin kaudeksi 1993: 6,7 M€");
    EXPECT_EQ(screen.view().outlook.budget, "") << "a designer under contract leaves nothing on the table";
}

TEST(DesignerOutlook, AnInsultLeavesNothingOnTheTableAndTheRenewalHasItsOwnLength) {
    DesignerGame dg(3);
    dg.w.SeasonYear = 1992;
    DesignerScreen screen(dg.g);
    screen.enter();
    BidTo(screen, dg.w, MillionsOf(1));
    dg.dice({0.0});
    // A bid below 0,6 × the demand breaks off the talks, and the outlook is cleared.
    screen.negotiate(); // 1 < 0.6 x 5
    EXPECT_EQ(screen.view().outlook.budget, "");
    EXPECT_EQ(screen.view().outlook.later, "");

    DesignerGame renewing(3);
    renewing.w.SeasonYear = 1992;
    renewing.designer(0, 6);
    DesignerScreen renewal(renewing.g);
    renewal.enter();
    ASSERT_TRUE(renewal.view().renewalVisible);
    // The renewal outlook follows the renewal bid and the renewal length rather than the candidate
    // list: -6,00 at the starting offer, -6,50 after the bid, and 1993 for a two-year renewal.
    EXPECT_EQ(renewal.view().outlook.budget, test::BudgetOutlook("-6,00", "0,00"));
    renewal.setRenewalYears(2);
    BidTo(renewal, renewing.w, MillionsOf(6.5), true);
    EXPECT_EQ(renewal.view().outlook.budget, test::BudgetOutlook("-6,50", "0,00"));
    EXPECT_EQ(renewal.view().outlook.later, "Sitoo tallin kaudeksi 1993: 6,5 M€");
}
