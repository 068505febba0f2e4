// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "management/Sponsors.h"
#include "management/Accounts.h"
#include "management/OutlookText.h"
#include "shell/Office.h"
#include "PlayerTeamGame.h"
#include "support/Figures.h"

using namespace vp;

namespace {

using test::MillionsOf;

// Every player's offer table gets the same baseline: each offer asks 100 M€ for 2 years with no
// target or penalty, open and not yet negotiated. The expected texts below ("100 M€", "2 vuotta")
// rely on these values.
struct SponsorGame : test::PlayerTeamGame {
    explicit SponsorGame(int team = 4, int players = 1) : PlayerTeamGame(team, players) {
        // The loop runs up to MaxPlayers even for a one-player game, so player 2's table is ready
        // when a test switches CurrentPlayer.
        for (int p = 1; p <= MaxPlayers; ++p) {
            for (int k = 1; k <= SponsorOffers; ++k) {
                w.SponsorOfferName(k, p) = "Sponsori " + std::to_string(k);
                w.SponsorOfferMoney(k, p) = 100;
                w.SponsorOfferYears(k, p) = 2;
                w.SponsorOfferPenalty(k, p) = 0;
                w.SponsorOfferTarget(k, p) = 0;
                w.SponsorOfferOpen(k, p) = true;
                w.SponsorOfferNegotiated(k, p) = false;
            }
            // The renewal place is set apart from the offer loop. Only its flags are reset here;
            // the renewal tests expect negotiation to copy the old sponsor's name into it.
            w.SponsorOfferOpen(SponsorRenewalPlace, p) = true;
            w.SponsorOfferNegotiated(SponsorRenewalPlace, p) = false;
        }
    }
    // Gives the current team an existing main sponsor with `seasons` left at `money` millions.
    // Zero seasons is an expired contract, which is what brings up the renewal panel.
    void sponsor(int seasons, double money) {
        // CurrentTeam is not a plain int, so floorInt turns it into an index for the team arrays.
        const int t = w.CurrentTeam.floorInt();
        w.TeamSponsorName[t] = "Vanha Sponsori";
        w.TeamSponsorMoney[t] = MillionsOf(money);
        w.TeamSponsorContract[t] = static_cast<i16>(seasons);
    }
};

// Int(6u) + 2 = 4, the withdrawal; and a value that keeps the sponsor.
constexpr double Withdraws = 0.4;
// A negotiation round after the first draws three values: the money raise, the penalty raise, then
// this withdrawal value.
constexpr double Keeps = 0.0;

} // namespace

// A case with years 0 goes through FirstSponsorTerms; any other length goes through
// FirstSponsorRenewalTerms.
TEST(SponsorTerms, FirstNegotiationsFollowTheTarget) {
    struct Case {
        double money;
        int target, years; // years 0: an offer's first negotiation
        double newMoney, penalty;
    };
    const std::vector<Case> cases = {
        {100, 4, 0, 110, 22},                         // "Mestaruus": 10 % more and a fifth back as penalty
        {100, 0, 0, 100, 0},    {100, 3, 0, 107, 16}, // 107.5 and 16.05 cut to whole millions
        {100, 4, 3, 120, 48},                         // a renewal over three seasons
        {100, 0, 1, 103, 0},                          // 103.33
        {145.3, 2, 2, 162, 32},                       // a renewal price with a decimal: 162.25, penalty 32.4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " target " + std::to_string(c.target));
        // The renewal case {100, 4, 3} gives 120 and 48, the same figures the renewal screen shows
        // in FirstRenewalNegotiationAndSigning.
        const SponsorTerms t = c.years == 0
                                   ? FirstSponsorTerms(MillionsOf(c.money), c.target)
                                   : FirstSponsorRenewalTerms(MillionsOf(c.money), c.target, c.years);
        // Both values are compared as exact Currency after MillionsOf, so a result that kept its
        // decimals (107.5, 16.05) would fail.
        EXPECT_EQ(t.money, MillionsOf(c.newMoney));
        EXPECT_EQ(t.penalty, MillionsOf(c.penalty));
    }
}

// Choosing a target without negotiating leaves it out of the contract: team 4 gets offer 5's
// baseline money and years, with target and penalty 0.
TEST(SponsorOffers, SigningWithoutNegotiatingHasNoTarget) {
    SponsorGame sg;
    SponsorScreen screen(sg.g);
    screen.enter();
    screen.select(5);
    screen.selectTarget(4); // chosen but never negotiated
    screen.sign();
    EXPECT_EQ(sg.w.TeamSponsorName[4], "Sponsori 5");
    EXPECT_EQ(sg.w.TeamSponsorMoney[4], Currency(100));
    EXPECT_EQ(sg.w.TeamSponsorContract[4], 2);
    EXPECT_EQ(sg.w.TeamSponsorTarget[4], 0);
    EXPECT_EQ(sg.w.TeamSponsorPenalty[4], Currency(0));
    // Once a sponsor is signed, every control except dismissal is off and the current sponsor's
    // details take the panel.
    const auto v = screen.view();
    EXPECT_EQ(v.offerText, "Sinulla on jo pääsponsori!");
    EXPECT_EQ(v.current, "\nNimi: Sponsori 5\nSopimuksen arvo: 100 M€\nSopimuksen kesto: 2 vuotta\n\n");
    EXPECT_FALSE(v.signEnabled || v.negotiateEnabled || v.listEnabled);
    EXPECT_TRUE(v.dismissEnabled);
    // The office no longer warns about a missing main sponsor for team 4.
    const auto warnings = OfficeWarnings(sg.w, 4);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Pääsponsori puuttuu!"), 0);
    // Coming back to the screen shows the same message ending in a full stop instead of the
    // exclamation mark shown right after signing.
    screen.enter();
    EXPECT_EQ(screen.view().offerText, "Sinulla on jo pääsponsori.");
}

TEST(SponsorOffers, NegotiatingRaisesTheTermsUntilTheSponsorWithdraws) {
    SponsorGame sg;
    SponsorScreen screen(sg.g);
    screen.enter();
    screen.select(2);
    screen.selectTarget(4);
    screen.negotiate(); // the first round draws nothing
    // The first round gives the same terms as FirstSponsorTerms for target 4: 100 → 110, with a
    // fifth of that (22) as the penalty.
    EXPECT_EQ(sg.w.SponsorOfferMoney(2, 1).value(), 110);
    EXPECT_EQ(sg.w.SponsorOfferPenalty(2, 1).value(), 22);
    EXPECT_EQ(sg.w.SponsorOfferTarget(2, 1).value(), 4);
    auto v = screen.view();
    EXPECT_EQ(v.selected, 2);
    EXPECT_FALSE(v.targetEnabled); // the target is fixed now
    EXPECT_EQ(v.offerText, "Nimi: Sponsori 2\nSopimuksen arvo: 110 M€\nSopimuksen kesto: 2 vuotta\n"
                           "Miinukset mikäli tavoite ei toteudu: 22");
    // The list row pads the name and separates money and years with tabs, and it already shows the
    // negotiated 110.
    EXPECT_EQ(v.rows[1], "Sponsori 2        \t110\t2");

    // Traced: 110 × 1.03 = 113.3, cut to 113; 22 × 1.4 = 30.8, cut to 30.
    sg.dice({0.99, 0.99, Keeps}); // +3 %, +40 %
    screen.negotiate();
    EXPECT_EQ(sg.w.SponsorOfferMoney(2, 1).value(), 113);  // 113.3
    EXPECT_EQ(sg.w.SponsorOfferPenalty(2, 1).value(), 30); // 30.8
    EXPECT_TRUE(sg.w.SponsorOfferOpen(2, 1));

    // Zero raises plus the withdrawal value close the offer and switch off both negotiate and
    // sign.
    sg.dice({0.0, 0.0, Withdraws});
    screen.negotiate();
    EXPECT_FALSE(sg.w.SponsorOfferOpen(2, 1));
    v = screen.view();
    EXPECT_FALSE(v.negotiateEnabled || v.signEnabled);
    // Signing a closed offer does nothing, so team 4 still has no sponsor.
    screen.sign();
    EXPECT_EQ(sg.w.TeamSponsorName[4], "");

    // Signed on negotiated terms, the target and penalty come along.
    screen.select(3);
    // Target 1 on a first round gives 102 and a penalty of 5. The current-sponsor text states this
    // penalty with a different sentence from the offer text and adds "M€".
    screen.selectTarget(1);
    screen.negotiate();
    screen.sign();
    EXPECT_EQ(sg.w.TeamSponsorTarget[4], 1);
    EXPECT_EQ(sg.w.TeamSponsorMoney[4], Currency(102));
    EXPECT_EQ(sg.w.TeamSponsorPenalty[4], Currency(5));
    EXPECT_EQ(screen.view().current,
              "\nNimi: Sponsori 3\nSopimuksen arvo: 102 M€\nSopimuksen kesto: 2 vuotta\n\n"
              "Miinukset mikäli talli ei saa pistettäkään: 5 M€.");
}

TEST(SponsorOffers, TheLastSponsorCanBeSignedButNotNegotiated) {
    SponsorGame sg;
    // Offers 1 to 14 are closed, which leaves offer 15 as the only one still open.
    for (int k = 1; k <= 14; ++k) sg.w.SponsorOfferOpen(k, 1) = false;
    SponsorScreen screen(sg.g);
    screen.enter();
    EXPECT_FALSE(screen.view().negotiateEnabled);
    EXPECT_FALSE(screen.view().signEnabled); // offer 1 has withdrawn
    screen.select(15);
    EXPECT_FALSE(screen.view().negotiateEnabled);
    EXPECT_TRUE(screen.view().signEnabled);
    screen.negotiate(); // nothing happens, nothing is drawn
    // The Negotiated flag stays false, which shows negotiate was a no-op on the last offer.
    EXPECT_FALSE(sg.w.SponsorOfferNegotiated(15, 1));
    screen.sign();
    EXPECT_EQ(sg.w.TeamSponsorName[4], "Sponsori 15");
}

// Player 1 negotiates with target 2 on the offer selected on entry (offer 1). Player 2, on team 5,
// must still see offer 1 untouched.
TEST(SponsorOffers, PlayersHaveTheirOwnOffers) {
    SponsorGame sg(4, 2);
    SponsorScreen screen(sg.g);
    screen.enter();
    screen.selectTarget(2);
    screen.negotiate();
    // Changing the player and team and then calling enter() again is how the screen is handed to
    // the other player.
    sg.w.CurrentPlayer = 2;
    sg.w.CurrentTeam = 5;
    screen.enter();
    EXPECT_EQ(screen.view().rows[0], "Sponsori 1        \t100\t2");
    EXPECT_TRUE(screen.view().targetEnabled);
    EXPECT_FALSE(sg.w.SponsorOfferNegotiated(1, 2));
}

TEST(SponsorRenewal, FirstRenewalNegotiationAndSigning) {
    SponsorGame sg;
    sg.sponsor(0, 100);
    // The old penalty of 7 is not carried over: after signing, the penalty is the renewal's 48.
    sg.w.TeamSponsorPenalty[4] = Currency(7);
    SponsorScreen screen(sg.g);
    screen.enter();
    auto v = screen.view();
    ASSERT_TRUE(v.renewalVisible);
    EXPECT_TRUE(v.renewalNegotiateEnabled);
    EXPECT_FALSE(v.renewalSignEnabled); // not negotiated yet
    // Target 4 over three seasons gives 120 and a penalty of 48 in the renewal place.
    screen.selectRenewalTarget(4);
    screen.setRenewalYears(3);
    screen.renewalNegotiate();
    const int r = SponsorRenewalPlace;
    EXPECT_EQ(sg.w.SponsorOfferName(r, 1), "Vanha Sponsori");
    EXPECT_EQ(sg.w.SponsorOfferMoney(r, 1).value(), 120);
    EXPECT_EQ(sg.w.SponsorOfferPenalty(r, 1).value(), 48);
    v = screen.view();
    // After the first renewal round, the target and the length slider are fixed.
    EXPECT_FALSE(v.renewalTargetEnabled || v.renewalSliderEnabled);
    EXPECT_TRUE(v.renewalSignEnabled);
    EXPECT_EQ(v.renewalText, "Nimi: Vanha Sponsori\nSopimuksen arvo: 120 M€\nSopimuksen kesto: 3 vuotta\n"
                             "Miinukset mikäli tavoite ei toteudu: 48");

    // 120 × 1.08 = 129.6, cut to 129. The second value 0.0 leaves the penalty at 48, which is
    // checked after signing.
    sg.dice({0.99, 0.0, Keeps}); // +8 %
    screen.renewalNegotiate();
    EXPECT_EQ(sg.w.SponsorOfferMoney(r, 1).value(), 129); // 129.6

    // Leaving and coming back keeps the negotiated terms on show.
    screen.enter();
    // Re-entering rebuilds the slider and target from the stored renewal terms, so signing stays
    // available.
    v = screen.view();
    EXPECT_TRUE(v.renewalSignEnabled);
    EXPECT_EQ(v.renewalYears, 3);
    EXPECT_EQ(v.renewalTarget, 4);
    // Signing copies the renewal place's money, length, target and penalty into the team's
    // contract fields.
    screen.renewalSign();
    EXPECT_EQ(sg.w.TeamSponsorMoney[4], Currency(129));
    EXPECT_EQ(sg.w.TeamSponsorContract[4], 3);
    EXPECT_EQ(sg.w.TeamSponsorTarget[4], 4);
    EXPECT_EQ(sg.w.TeamSponsorPenalty[4], Currency(48));
    // With seasons on the contract again, the renewal panel goes and the "already have a sponsor"
    // message returns.
    EXPECT_FALSE(screen.view().renewalVisible);
    EXPECT_EQ(screen.view().offerText, "Sinulla on jo pääsponsori!");
}

TEST(SponsorRenewal, TheSponsorMayBreakOff) {
    SponsorGame sg;
    sg.sponsor(0, 100);
    // The team-side open flag is what the break-off must clear; it is checked after the second
    // round.
    sg.w.TeamSponsorRenewalOpen[4] = true;
    SponsorScreen screen(sg.g);
    screen.enter();
    // The first round runs before any dice are scripted. The second round draws the withdrawal.
    screen.renewalNegotiate();
    sg.dice({0.0, 0.0, Withdraws});
    screen.renewalNegotiate();
    auto v = screen.view();
    EXPECT_FALSE(v.renewalNegotiateEnabled || v.renewalSignEnabled);
    EXPECT_FALSE(sg.w.TeamSponsorRenewalOpen[4]); // saved with the game
    // Signing after a break-off leaves the contract at 0 seasons.
    screen.renewalSign();
    EXPECT_EQ(sg.w.TeamSponsorContract[4], 0);
    // On re-entry the panel still shows, because the contract has expired, but both of its buttons
    // stay off: the closed state is kept on the team.
    screen.enter();
    v = screen.view();
    EXPECT_TRUE(v.renewalVisible);
    EXPECT_FALSE(v.renewalNegotiateEnabled || v.renewalSignEnabled);
}

TEST(SponsorDismissal, CostsSeasonsLeftTimesMoney) {
    struct Case {
        int seasons;
        double money;
        std::string named;
        long long euros;
    };
    // Cost is seasons left × money: 2 × 45.5 = 91, named "91" and taken as 91 000 000 € from the
    // 100 000 000 € set up by PlayerTeamGame. Zero seasons still asks, at a cost of 0.
    for (const auto& c : std::vector<Case>{{0, 100, "0", 0}, {2, 45.5, "91", 91'000'000}}) {
        SCOPED_TRACE(c.seasons);
        SponsorGame sg;
        sg.sponsor(c.seasons, c.money);
        // Scripts a "yes" to the confirmation box; dialogs.shown records what was asked.
        sg.dialogs.answer(true);
        SponsorScreen screen(sg.g);
        screen.enter();
        screen.dismiss();
        EXPECT_EQ(sg.dialogs.shown.at(0).title, "Irtisanomisen vahvistus.");
        EXPECT_EQ(sg.dialogs.shown.at(0).text,
                  "Sponsorin irtisanominen maksaa " + c.named + " M€. Haluatko irtisanoa sposorin?");
        EXPECT_EQ(sg.w.TeamMoney[4], Currency(100'000'000 - c.euros));
        EXPECT_EQ(sg.w.TeamSponsorName[4], "");
        EXPECT_EQ(sg.w.TeamSponsorContract[4], 0);
        // After dismissal the offer list and signing are available again.
        EXPECT_TRUE(screen.view().listEnabled);
        EXPECT_TRUE(screen.view().signEnabled);
    }
}

TEST(SponsorOutlook, TheOfferShownSetsTheBudgetAndTheSeasonsItIsFixedFor) {
    SponsorGame sg;
    sg.w.SeasonYear = 1992;
    sg.w.SponsorOfferMoney(3, 1) = 35;
    sg.w.SponsorOfferYears(3, 1) = 1;
    SponsorScreen screen(sg.g);
    screen.enter();
    // The current budget is read once before anything is signed, so every later check compares
    // against the same "now".
    const std::string now = BuildYearlyBudget(sg.w).netMillions;

    // Offer 1 (100 M€, 2 years) fixes the 1993 season as well, which the later line names.
    EXPECT_EQ(screen.view().outlook.budget, test::BudgetOutlook("100,00", now));
    EXPECT_EQ(screen.view().outlook.later, "Sitoo tallin kaudeksi 1993: 100 M€ (kiinteä summa 2 kautta)");
    screen.select(3);
    // A one-season offer binds nothing after this season, so the later line is empty.
    EXPECT_EQ(screen.view().outlook.budget, test::BudgetOutlook("35,00", now));
    EXPECT_EQ(screen.view().outlook.later, "");

    screen.select(1);
    // The outlook is captured before signing, then compared with the real budget after it to show
    // the line told the truth.
    const DealOutlook shown = screen.view().outlook;
    screen.sign();
    EXPECT_EQ(shown.budget, test::BudgetOutlook(BuildYearlyBudget(sg.w).netMillions, now));
    EXPECT_EQ(screen.view().outlook.budget, "") << "signed, nothing is on the table";
}

TEST(SponsorOutlook, TheRenewalFollowsItsTargetAndLengthUntilTheTermsAreSet) {
    SponsorGame sg;
    sg.w.SeasonYear = 1992;
    sg.sponsor(0, 100);
    SponsorScreen screen(sg.g);
    screen.enter();
    // The expired contract brings nothing now; one season renewed brings 103.
    EXPECT_EQ(screen.view().outlook.budget, test::BudgetOutlook("103,00", "0,00"));
    EXPECT_EQ(screen.view().outlook.later, "");
    screen.selectRenewalTarget(4);
    screen.setRenewalYears(3);
    // Target 4 over three seasons is 120 a season, binding 1993–1994.
    EXPECT_EQ(screen.view().outlook.budget, test::BudgetOutlook("120,00", "0,00"));
    EXPECT_EQ(screen.view().outlook.later,
              "Sitoo tallin kausiksi 1993–1994: 120 M€/kausi (kiinteä summa 3 kautta)");

    // The first round draws nothing. The second round's 0.99 raises 120 by 8 % to 129, which the
    // later line then shows.
    screen.renewalNegotiate();
    sg.dice({0.99, 0.0, Keeps}); // +8 %
    screen.renewalNegotiate();
    const DealOutlook shown = screen.view().outlook;
    EXPECT_EQ(shown.later, "Sitoo tallin kausiksi 1993–1994: 129 M€/kausi (kiinteä summa 3 kautta)");
    screen.renewalSign();
    // The budget shown before signing equals the organisation budget after it. "Now" stays "0,00"
    // because the old contract had expired.
    EXPECT_EQ(shown.budget, test::BudgetOutlook(BuildYearlyBudget(sg.w).netMillions, "0,00"));
}
