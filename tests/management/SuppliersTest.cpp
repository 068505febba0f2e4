// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "management/Accounts.h"
#include "management/OutlookText.h"
#include "management/Suppliers.h"
#include "shell/Office.h"
#include "shell/Rollover.h"
#include "support/ShellGame.h"
#include "support/Figures.h"

using namespace vp;

namespace {

using test::MillionsOf;

// Thirteen teams so that every team number of the rules exists; the player runs team `team`.
struct SupplierGame {
    // dialogs is declared before g so it exists when g.dialogs points at it. w must come after g
    // because it is bound to g's world.
    ScriptedDialogs dialogs;
    Game g;
    World& w = g.world();
    explicit SupplierGame(int team = 4, int players = 1) {
        g.dialogs = &dialogs;
        w.TeamCount = 13;
        w.PlayerCount = static_cast<i16>(players);
        w.PlayerTeam[1] = team;
        // Player 2 takes the team after player 1's, except after team 13, the last of the
        // thirteen, where it takes team 12.
        w.PlayerTeam[2] = team == 13 ? 12 : team + 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = team;
        // TeamMoney is in euros: 100 M€.
        w.TeamMoney[team] = Currency(100'000'000);
        // Every player's every offer place of all three kinds asks 10 + k millions for 2 years.
        // Offer 1 therefore asks 11 and offer 3 asks 13, as later expectations assume.
        for (int p = 1; p <= MaxPlayers; ++p)
            for (int k = 1; k <= SupplierOfferPlaces; ++k)
                for (SupplierKind kind : {SupplierKind::Engine, SupplierKind::Tyre, SupplierKind::Oil})
                    offer(kind, k, p, 10.0 + k, 2);
    }
    // Writes one offer through the kind's member pointers, so one body serves engines, tyres and
    // oils. The bid starts equal to the asking price.
    void offer(SupplierKind kind, int k, int p, double price, int years) {
        const SupplierKindInfo& info = SupplierKinds(kind);
        (w.*info.offerName)(k, p) = "Toimittaja " + std::to_string(k);
        (w.*info.offerYears)(k, p) = years;
        (w.*info.offerPrice)(k, p) = price;
        (w.*info.offerBid)(k, p) = price;
        (w.*info.offerOpen)(k, p) = true;
        (w.*info.offerAgreed)(k, p) = false;
        // The quality fields differ by kind and have no common pointer. Tyres carry two levels,
        // which the list shows as "14 12".
        switch (kind) {
        case SupplierKind::Engine:
            w.EngineOfferLevel(k, p) = 16;
            w.EngineOfferReliability(k, p) = 18;
            break;
        case SupplierKind::Tyre:
            w.TyreOfferLevel(1, k, p) = 14;
            w.TyreOfferLevel(2, k, p) = 12;
            break;
        case SupplierKind::Oil:
            w.OilOfferLevel(k, p) = 13;
            w.OilOfferReliability(k, p) = 17;
            break;
        }
    }
    // The team holds an engine contract with `seasons` left at `price`.
    void engineContract(int seasons, double price) {
        // Sets up the current team's engine with `seasons` left and its renewal offered at the
        // same price, open and not agreed. Zero seasons makes the renewal panel appear.
        const int t = w.CurrentTeam.floorInt();
        w.TeamEngineName[t] = "Vanha Moottori";
        w.TeamEngineLevel[t] = Currency(15);
        w.TeamEngineReliability[t] = Currency(17);
        w.TeamEngineContract[t] = static_cast<i16>(seasons);
        w.TeamEnginePrice[t] = MillionsOf(price);
        // The renewal offer is a plain number of millions, while the price goes through MillionsOf
        // into Currency.
        w.TeamEngineRenewalOffer[t] = price;
        w.TeamEngineRenewalOpen[t] = true;
        w.TeamEngineRenewalAgreed[t] = false;
    }
    void dice(std::vector<double> u) { g.random = Random::scripted(std::move(u)); }
};

// Steps the bid shown from `from` to `to` with the screen's own buttons.
template <class S> void BidTo(S& screen, World& w, Currency to, bool renewal = false) {
    // Walks the shared bid w.NegotiationOffer with whole and tenth steps. For example, 11.0 → 13.5
    // takes UpOne twice (gaps 2.5, 1.5) and then UpTenth five times. The guard ends the loop after
    // 10000 steps if the bid never lands.
    for (int guard = 0; guard < 10000 && w.NegotiationOffer != to; ++guard) {
        const Currency gap = to - w.NegotiationOffer;
        BidStep s = gap >= Currency(1)    ? BidStep::UpOne
                    : gap > Currency(0)   ? BidStep::UpTenth
                    : gap <= Currency(-1) ? BidStep::DownOne
                                          : BidStep::DownTenth;
        // The renewal flag sends the steps to the renewal bid's buttons instead of the market's.
        if (renewal)
            screen.renewalStep(s);
        else
            screen.step(s);
    }
    // An ASSERT in this void helper returns only from BidTo, not from the calling test.
    ASSERT_EQ(w.NegotiationOffer, to);
}

constexpr double TextDie = 0.0; // any text
// Stays equals TextDie in value; the names only mark which draw in a sequence each value feeds.
constexpr double Stays = 0.0;   // the walk-away die shows 1
constexpr double Walks = 0.5;   // the walk-away die shows 3

} // namespace

// The cases fit an acceptance bar of P × (1 + (t − 4) / 50) and a glad bar of 1.5 × P × (1 + (t −
// 3) / 50). A bid below 0.6 × P insults.
TEST(SupplierNewContract, AcceptanceFollowsTheTeamNumber) {
    // The engine market's rule for the teams the rules name, and its neighbours a tenth below.
    struct Case {
        int team;
        double price, bid;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {4, 10.0, 10.0, Outcome::Accepts}, // team 4 pays the asking price
        {4, 10.0, 9.9, Outcome::NotEnough},
        {5, 10.0, 10.2, Outcome::Accepts}, // team 5 needs P x 1.02
        {5, 10.0, 10.1, Outcome::NotEnough},
        {1, 10.0, 9.4, Outcome::Accepts}, // team 1 gets by with P x 0.94
        {1, 10.0, 9.3, Outcome::NotEnough},
        {4, 10.0, 6.0, Outcome::NotEnough}, // exactly 0.6 x P is no insult
        {4, 10.0, 5.9, Outcome::Insulted},
        {3, 10.0, 15.0, Outcome::Glad},    // 1.5 x P x (1 + 0 / 50)
        {4, 10.0, 15.2, Outcome::Accepts}, // team 4's glad threshold is 15.3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("team " + std::to_string(c.team) + " bids " + std::to_string(c.bid));
        // Each case builds a fresh game and replaces offer 1's price with the case's price.
        SupplierGame sg(c.team);
        sg.offer(SupplierKind::Engine, 1, 1, c.price, 2);
        SupplierScreen screen(sg.g, SupplierKind::Engine);
        screen.enter();
        BidTo(screen, sg.w, MillionsOf(c.bid));
        // Text, walk-away, text: enough values for any outcome. This case does not check for
        // leftover values.
        sg.dice({TextDie, Stays, TextDie});
        screen.negotiate();
        // Only Accepts and Glad agree. Only an insult closes the offer; a bid that is not enough
        // leaves it open.
        const bool agreed = sg.w.EngineOfferAgreed(1, 1), open = sg.w.EngineOfferOpen(1, 1);
        EXPECT_EQ(agreed, c.outcome == Outcome::Accepts || c.outcome == Outcome::Glad);
        EXPECT_EQ(open, c.outcome != Outcome::Insulted);
        // The bid is stored on the offer whatever the outcome.
        EXPECT_EQ(sg.w.EngineOfferBid(1, 1).value(), c.bid); // the bid is kept
        // TextDie is 0.0, so each outcome's text is expected at index 0 of its list.
        const auto& texts = SupplierKinds(SupplierKind::Engine).newTexts;
        const std::string text = screen.view().resultText;
        switch (c.outcome) {
        case Outcome::Accepts:
            EXPECT_EQ(text, texts->accepts[0]);
            break;
        case Outcome::Glad:
            EXPECT_EQ(text, texts->glad[0]);
            break;
        case Outcome::Insulted:
            EXPECT_EQ(text, texts->insulted[0]);
            break;
        default:
            EXPECT_EQ(text, texts->notEnough[0]);
            break;
        }
        // Signing is offered only once the bid is agreed.
        EXPECT_EQ(screen.view().signEnabled, agreed);
    }
}

TEST(SupplierNewContract, TheThreeKindsTakeTheirOwnConstants) {
    // Team 5 bidding P: engines want P x 1.02, tyres P x (1 + r) with r drawn, oils exactly P.
    struct Case {
        SupplierKind kind;
        std::vector<double> dice;
        bool agreed;
    };
    // Engines draw text and then walk-away after refusing. Tyres draw r first (0.15 gives 0.01)
    // and then the glad value r' after accepting. Oils accept exactly P and draw only a text.
    const std::vector<Case> cases = {
        {SupplierKind::Engine, {TextDie, Stays}, false},
        {SupplierKind::Tyre, {0.0, TextDie, 0.0}, true},     // r = 0.00, glad r' = 0.00
        {SupplierKind::Tyre, {0.15, TextDie, Stays}, false}, // r = 0.01: P x 1.01 needed
        {SupplierKind::Oil, {TextDie}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SupplierGame sg(5);
        SupplierScreen screen(sg.g, c.kind);
        screen.enter();
        // Entering puts offer 1's asking price of 11 into the shared bid.
        EXPECT_EQ(sg.w.NegotiationOffer, MillionsOf(11.0)); // offer 1 asks 11 and the bid starts there
        sg.dice(c.dice);
        screen.negotiate();
        const SupplierKindInfo& info = SupplierKinds(c.kind);
        EXPECT_EQ((sg.w.*info.offerAgreed)(1, 1), c.agreed);
        // No value may be left over, which pins how many draws each kind makes.
        EXPECT_EQ(sg.g.random.remaining(), 0u);
    }
}

TEST(SupplierNewContract, WalkingAwayClosesTheOfferForThisPlayerOnly) {
    SupplierGame sg(4, 2);
    SupplierScreen screen(sg.g, SupplierKind::Oil);
    screen.enter();
    // 8 is below team 4's bar of 11 but above 0.6 × 11 = 6.6, so the bid is refused rather than an
    // insult. Walks then ends the talks, and 0.2 picks walksAway[1].
    BidTo(screen, sg.w, MillionsOf(8.0));
    sg.dice({TextDie, Walks, 0.2});
    screen.negotiate();
    EXPECT_FALSE(sg.w.OilOfferOpen(1, 1));
    EXPECT_EQ(screen.view().resultText, SupplierKinds(SupplierKind::Oil).newTexts->walksAway[1]);
    // Once the offer closes, the bid steps and negotiate are off.
    EXPECT_FALSE(screen.view().negotiateEnabled);
    EXPECT_FALSE(screen.view().stepsEnabled);
    // Coming back shows the closed text instead of the walk-away line.
    screen.enter();
    EXPECT_EQ(screen.view().resultText, OfferClosedText);

    // The other player's market is his own: the same supplier still talks to him.
    sg.w.CurrentPlayer = 2;
    sg.w.CurrentTeam = sg.w.PlayerTeam[2];
    screen.enter();
    EXPECT_TRUE(sg.w.OilOfferOpen(1, 2));
    EXPECT_EQ(screen.view().resultText, OfferTalksText);
    EXPECT_TRUE(screen.view().negotiateEnabled);
    // Player 2's bid starts at offer 1's asking price, written with a decimal comma.
    EXPECT_EQ(screen.view().bid, "11,0");
}

TEST(SupplierNewContract, AnAcceptedOfferWaitsForItsSignature) {
    SupplierGame sg(4);
    SupplierScreen screen(sg.g, SupplierKind::Engine);
    screen.enter();
    screen.select(3); // asks 13
    // 13.5 clears team 4's bar of 13 and stays well under its glad bar of 19.89, so two text
    // values are enough.
    BidTo(screen, sg.w, MillionsOf(13.5));
    sg.dice({TextDie, TextDie});
    screen.negotiate();
    ASSERT_TRUE(sg.w.EngineOfferAgreed(3, 1));

    // Away to another screen, whose bid overwrites the shared one, and back.
    sg.w.NegotiationOffer = MillionsOf(1.0);
    // Re-entering and selecting offer 3 brings back its stored bid of 13.5 in place of the
    // overwritten shared bid.
    screen.enter();
    screen.select(3);
    EXPECT_EQ(screen.view().resultText, HarmonyText);
    EXPECT_TRUE(screen.view().signEnabled);
    EXPECT_FALSE(screen.view().negotiateEnabled);
    EXPECT_EQ(screen.view().bid, "13,5");

    // Signing copies name, agreed bid, years and quality into the team. The offer is left open
    // with its agreement cleared.
    screen.sign();
    const int t = 4;
    EXPECT_EQ(sg.w.TeamEngineName[t], "Toimittaja 3");
    EXPECT_EQ(sg.w.TeamEnginePrice[t], MillionsOf(13.5)); // the accepted bid, not the asking price
    EXPECT_EQ(sg.w.TeamEngineContract[t], 2);
    EXPECT_EQ(sg.w.TeamEngineLevel[t], Currency(16));
    EXPECT_EQ(sg.w.TeamEngineReliability[t], Currency(18));
    EXPECT_TRUE(sg.w.EngineOfferOpen(3, 1));
    EXPECT_FALSE(sg.w.EngineOfferAgreed(3, 1));
    const auto v = screen.view();
    EXPECT_EQ(v.resultText, "Sinulla on jo moottoritoimittaja.");
    EXPECT_FALSE(v.listEnabled);
    EXPECT_FALSE(v.signEnabled);
    EXPECT_TRUE(v.dismissEnabled);
    EXPECT_EQ(v.details, "\nNimi: Toimittaja 3\nMoottorin taso: 16\nMoottorin luotettavuus: 18\n"
                         "Sopimuksen hinta: 13,5 M€\nSopimuksen kesto: 2 vuotta\n");
    // The office drops the "no engines" warning once the engine is signed.
    const auto warnings = OfficeWarnings(sg.w, t);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Moottoreita ei ole!"), 0);
}

TEST(SupplierNewContract, TheWeeklyAccountsChargeTheSignedPrice) {
    SupplierGame sg(4);
    sg.w.Week = 2;
    SupplierScreen screen(sg.g, SupplierKind::Oil);
    screen.enter();
    BidTo(screen, sg.w, MillionsOf(12.5));
    sg.dice({TextDie});
    screen.negotiate();
    screen.sign();
    // Computing the accounts may draw values of its own, so a seeded generator replaces the
    // used-up script.
    sg.g.random = Random::seeded(1);
    const WeeklyAccounts a = ComputeWeeklyAccounts(sg.g);
    const auto oil = std::find_if(a.lines.begin(), a.lines.end(),
                                  [](const AccountsLine& l) { return l.caption == "Öljyt:"; });
    ASSERT_NE(oil, a.lines.end());
    // 240 384 matches 12 500 000 / 52 with the fraction dropped.
    EXPECT_EQ(oil->amount, WeeklyShare(MillionsOf(12.5))); // the accepted bid, 240 384 € a week
    EXPECT_EQ(oil->amount, Currency(240384));
}

TEST(SupplierNewContract, TyresShowBothLevelsOnOneLine) {
    SupplierGame sg(4);
    SupplierScreen screen(sg.g, SupplierKind::Tyre);
    screen.enter();
    // Tyres show both levels in one column. The oil row below uses wider padding and an extra tab
    // before the years.
    EXPECT_EQ(screen.view().rows[0], "Toimittaja 1        \t14 12\t2\t11,0");
    SupplierScreen oils(sg.g, SupplierKind::Oil);
    oils.enter();
    EXPECT_EQ(oils.view().rows[1], "Toimittaja 2            \t13 17\t\t2\t12,0");
    // r = 0, a text, then r' = 0 for the glad check. The signed details then show the price as "11
    // M€" with no decimal.
    sg.dice({0.0, TextDie, 0.0});
    screen.negotiate();
    screen.sign();
    EXPECT_EQ(
        screen.view().details,
        "\nNimi: Toimittaja 1\nRenkaiden taso: 14 12\nSopimuksen hinta: 11 M€\nSopimuksen kesto: 2 vuotta\n");
}

TEST(SupplierRenewal, LongerRenewalsCostLess) {
    // R = C x (1 + (t - 5) / 50 + r - y / 10): team 5, r = 0, C = 10.
    struct Case {
        int years;
        double bid;
        bool agreed;
    };
    // With t = 5 and r = 0, one season needs 10 × 0.9 = 9 and three seasons need 10 × 0.7 = 7.
    // Each case is a tenth either side.
    for (const auto& c :
         std::vector<Case>{{1, 9.0, true}, {1, 8.9, false}, {3, 7.0, true}, {3, 6.9, false}}) {
        SCOPED_TRACE(std::to_string(c.years) + " seasons at " + std::to_string(c.bid));
        SupplierGame sg(5);
        sg.engineContract(0, 10.0);
        SupplierScreen screen(sg.g, SupplierKind::Engine);
        screen.enter();
        ASSERT_TRUE(screen.view().renewalVisible);
        EXPECT_EQ(screen.view().renewalText, RenewalTalksText);
        screen.setRenewalYears(c.years);
        BidTo(screen, sg.w, MillionsOf(c.bid), true);
        // r, text, then the walk-away value for a refused bid.
        sg.dice({0.0, TextDie, Stays});
        screen.renewalNegotiate();
        EXPECT_EQ(sg.w.TeamEngineRenewalAgreed[5], c.agreed);
        EXPECT_EQ(screen.view().renewalSignEnabled, c.agreed);
        if (c.agreed) {
            // The renewal's length and bid become the contract's seasons and price, and the panel
            // hides.
            screen.renewalSign();
            EXPECT_EQ(sg.w.TeamEngineContract[5], c.years);
            EXPECT_EQ(sg.w.TeamEnginePrice[5], MillionsOf(c.bid));
            EXPECT_FALSE(screen.view().renewalVisible);
        }
    }
}

TEST(SupplierRenewal, EachPlayerSignsForTheLengthHeAgreed) {
    SupplierGame sg(5, 2);
    sg.engineContract(0, 10.0);
    // Team 6 gets its own open renewal for player 2, at the same price of 10.
    sg.w.TeamEngineName[6] = "Toinen";
    sg.w.TeamEnginePrice[6] = Currency(10);
    sg.w.TeamEngineRenewalOffer[6] = 10;
    sg.w.TeamEngineRenewalOpen[6] = true;
    SupplierScreen screen(sg.g, SupplierKind::Engine);
    screen.enter();
    screen.setRenewalYears(3);
    sg.dice({0.0, TextDie});
    screen.renewalNegotiate(); // 10 reaches 10 x (1 + 0 - 0.3)
    ASSERT_TRUE(sg.w.TeamEngineRenewalAgreed[5]);
    // Player 2 uses the same screen for his own renewal in between.
    sg.w.CurrentPlayer = 2;
    sg.w.CurrentTeam = 6;
    screen.enter();
    // Player 2 starts at one season; after player 1 re-enters, his agreed three seasons come back.
    // The length therefore belongs to the team's renewal, not to the screen.
    EXPECT_EQ(screen.view().renewalYears, 1);
    screen.setRenewalYears(2);
    sg.w.CurrentPlayer = 1;
    sg.w.CurrentTeam = 5;
    screen.enter();
    EXPECT_EQ(screen.view().renewalYears, 3);
    screen.renewalSign();
    EXPECT_EQ(sg.w.TeamEngineContract[5], 3);
}

TEST(SupplierRenewal, AnInsultEndsTheRenewalForTheSeason) {
    SupplierGame sg(5);
    sg.engineContract(0, 10.0);
    SupplierScreen screen(sg.g, SupplierKind::Engine);
    screen.enter();
    BidTo(screen, sg.w, MillionsOf(5.9), true);
    sg.dice({0.4});
    // A single value is scripted for this round, and the view then shows insulted[2].
    screen.renewalNegotiate();
    const auto v = screen.view();
    EXPECT_EQ(v.renewalText, SupplierKinds(SupplierKind::Engine).renewalTexts->insulted[2]);
    EXPECT_FALSE(v.renewalStepsEnabled || v.renewalNegotiateEnabled || v.renewalSliderEnabled ||
                 v.renewalSignEnabled);
    EXPECT_FALSE(sg.w.TeamEngineRenewalOpen[5]);
    // The insulting bid stays stored as the renewal offer.
    EXPECT_EQ(sg.w.TeamEngineRenewalOffer[5].value(), 5.9);
    screen.enter();
    EXPECT_EQ(screen.view().renewalText, RenewalClosedText);
    // Steps and the slider do nothing once the controls are off.
    screen.renewalStep(BidStep::UpOne);
    screen.setRenewalYears(3);
    EXPECT_EQ(screen.view().renewalBid, "5,9");
    EXPECT_EQ(screen.view().renewalYears, 1);
}

TEST(SupplierDismissal, CostsSeasonsLeftTimesPrice) {
    struct Case {
        int seasons;
        double price;
        std::string named;
        long long euros;
    };
    for (const auto& c :
         std::vector<Case>{{0, 12.5, "0", 0}, {2, 12.5, "25", 25'000'000}, {3, 0.7, "2,1", 2'100'000}}) {
        SCOPED_TRACE(c.seasons);
        SupplierGame sg(4);
        sg.engineContract(c.seasons, c.price);
        sg.dialogs.answer(true);
        SupplierScreen screen(sg.g, SupplierKind::Engine);
        screen.enter();
        screen.dismiss();
        // Exactly one confirmation box is shown, including for the zero-cost case.
        ASSERT_EQ(sg.dialogs.shown.size(), 1u);
        EXPECT_EQ(sg.dialogs.shown[0].title, "Irtisanomisen vahvistus.");
        EXPECT_EQ(sg.dialogs.shown[0].text, "Moottoritoimittajan irtisanominen maksaa " + c.named +
                                                " M€. Haluatko irtisanoa moottoritoimittajan?");
        EXPECT_EQ(sg.w.TeamMoney[4], Currency(100'000'000 - c.euros));
        EXPECT_EQ(sg.w.TeamEngineName[4], "");
        EXPECT_EQ(sg.w.TeamEngineContract[4], 0);
        // Dismissal clears the price and level as well as the name and seasons.
        EXPECT_EQ(sg.w.TeamEnginePrice[4], Currency(0));
        EXPECT_EQ(sg.w.TeamEngineLevel[4], Currency(0));
        EXPECT_TRUE(screen.view().listEnabled); // free to find a new one
        EXPECT_FALSE(screen.view().renewalVisible);
    }
}

TEST(SupplierDismissal, NoKeepsTheSupplier) {
    SupplierGame sg(4);
    sg.engineContract(2, 10.0);
    sg.dialogs.answer(false);
    // The screen is built before the tyre fields are set; enter() is what reads them. Only the
    // tyre contract is offered for dismissal, at 1 × 4 = 4 M€.
    SupplierScreen screen(sg.g, SupplierKind::Tyre);
    sg.w.TeamTyreName[4] = "Kumi";
    sg.w.TeamTyreContract[4] = 1;
    sg.w.TeamTyrePrice[4] = Currency(4);
    screen.enter();
    screen.dismiss();
    EXPECT_EQ(sg.dialogs.shown.at(0).text,
              "Rengastoimittajan irtisanominen maksaa 4 M€. Haluatko irtisanoa rengastoimittajan?");
    EXPECT_EQ(sg.w.TeamTyreName[4], "Kumi");
    EXPECT_EQ(sg.w.TeamMoney[4], Currency(100'000'000));
}

TEST(SupplierScreenControls, DisabledControlsDoNothing) {
    SupplierGame sg(4);
    sg.engineContract(2, 10.0);
    SupplierScreen screen(sg.g, SupplierKind::Engine);
    screen.enter();
    const Currency before = sg.w.NegotiationOffer;
    // With an engine contract, the market bid, negotiate and sign are all ignored.
    screen.step(BidStep::UpOne); // a team with a supplier cannot bid on the market
    screen.negotiate();          // and draws no dice (the generator is clock-seeded: no script)
    screen.sign();
    EXPECT_EQ(sg.w.NegotiationOffer, before);
    EXPECT_FALSE(sg.w.EngineOfferAgreed(1, 1));
    EXPECT_EQ(sg.w.TeamEngineName[4], "Vanha Moottori");
    EXPECT_EQ(screen.view().resultText, "Sinulla on jo moottoritoimittaja.");
}

TEST(SupplierSeasons, AOneSeasonContractComesUpForRenewalAtTheNewYear) {
    test::ShellGame sg({0});
    World& w = sg.w();
    const int t = w.CurrentTeam.floorInt();
    w.EngineOfferYears(1, 1) = 1;
    sg.shell.enter(ScreenId::Engines);
    auto& screen = sg.shell.model<SupplierScreen>(ScreenId::Engines);
    // Twice the asking price clears both bars for any team number up to 13, so the unscripted dice
    // cannot turn the bid down.
    BidTo(screen, w, MoneyOf(w.EngineOfferPrice(1, 1).value() * 2));
    screen.negotiate();
    screen.sign();
    ASSERT_EQ(w.TeamEngineContract[t], 1);
    const Currency level = w.TeamEngineLevel[t];
    // ok() leaves the engine screen for the office.
    sg.shell.ok();
    ASSERT_EQ(sg.shell.screen(), ScreenId::Office);

    w.SaveSlot = 1;
    // The new season uses up the one-season contract and re-prices the renewal from the signed
    // engine's level.
    StartNewSeason(sg.t.game);
    EXPECT_EQ(w.TeamEngineContract[t], 0);
    // The renewal price follows the engine's level: Int((L^2 + 5 L r) / 6 x 10) / 10 for some r.
    const double l = level.toDouble(), price = w.TeamEnginePrice[t].toDouble();
    // The bounds are the formula at r = 0 with the cut and at r = 1 without it.
    EXPECT_GE(price, std::floor((l * l) / 6 * 10) / 10);
    EXPECT_LE(price, (l * l + 5 * l) / 6);
    sg.shell.enter(ScreenId::Engines);
    auto v = screen.view();
    ASSERT_TRUE(v.renewalVisible);
    EXPECT_EQ(v.renewalText, RenewalTalksText);
    // The renewal bid starts at the new price.
    EXPECT_EQ(v.renewalBid, BidText(w.TeamEnginePrice[t]));
    EXPECT_FALSE(v.listEnabled); // the old supplier is still attached
    screen.setRenewalYears(2);
    BidTo(screen, w, w.TeamEnginePrice[t] * 2, true);
    screen.renewalNegotiate();
    ASSERT_TRUE(screen.view().renewalSignEnabled);
    screen.renewalSign();
    EXPECT_EQ(w.TeamEngineContract[t], 2);
    // The signed renewal price is exactly twice the season's new price.
    EXPECT_EQ(w.TeamEnginePrice[t], MoneyOf(price) * 2);
    const auto warnings = OfficeWarnings(w, t);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Moottoreita ei ole!"), 0);
}

TEST(SupplierGladThresholds, EachKindHasItsOwn) {
    // Team 5, price 10, a one-season renewal. The acceptance is passed in every case (new: A is
    // at most 10.2; renewal: R = 10 x (0.9 + r) = 9 with r = 0); what differs is the glad bar:
    //  new      engines 1.5 x P x 1.04 = 15.6; tyres 1.5 x P x (1 + r'); oils 1.5 x P = 15;
    //  renewal  engines 1.5 x C x 1.04 = 15.6; tyres C x (0.9 + r'); oils 1.5 x C x (0.9 + r').
    struct Case {
        const char* what;
        SupplierKind kind;
        bool renewal;
        double bid;
        std::vector<double> dice;
        bool glad;
    };
    // Every renewal sequence starts with r = 0.0. Tyres and oils then draw r' after the text (0.95
    // → 0.09, 0.55 → 0.05, 0.25 → 0.02). A glad case draws one more text value for the glad line.
    const std::vector<Case> cases = {
        {"new engine at 15.6", SupplierKind::Engine, false, 15.6, {TextDie, TextDie}, true},
        {"new engine at 15.5", SupplierKind::Engine, false, 15.5, {TextDie}, false},
        {"new tyre, r' = 0.09: 16.35", SupplierKind::Tyre, false, 16.4, {0.0, TextDie, 0.95, TextDie}, true},
        {"new tyre below 16.35", SupplierKind::Tyre, false, 16.3, {0.0, TextDie, 0.95}, false},
        {"new oil at 15", SupplierKind::Oil, false, 15.0, {TextDie, TextDie}, true},
        {"new oil at 14.9", SupplierKind::Oil, false, 14.9, {TextDie}, false},
        {"engine renewal at 15.6", SupplierKind::Engine, true, 15.6, {0.0, TextDie, TextDie}, true},
        {"engine renewal at 15.5", SupplierKind::Engine, true, 15.5, {0.0, TextDie}, false},
        {"tyre renewal, r' = 0.05: 9.5", SupplierKind::Tyre, true, 9.5, {0.0, TextDie, 0.55, TextDie}, true},
        {"tyre renewal at 9.4", SupplierKind::Tyre, true, 9.4, {0.0, TextDie, 0.55}, false},
        {"oil renewal, r' = 0.02: 13.8", SupplierKind::Oil, true, 13.8, {0.0, TextDie, 0.25, TextDie}, true},
        {"oil renewal at 13.7", SupplierKind::Oil, true, 13.7, {0.0, TextDie, 0.25}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SupplierGame sg(5);
        const SupplierKindInfo& info = SupplierKinds(c.kind);
        const int t = 5;
        // A renewal case fills the team-side fields through the kind's pointers: an expired
        // contract at 10 with its renewal open.
        if (c.renewal) {
            (sg.w.*info.teamName)[t] = "Vanha";
            (sg.w.*info.teamContract)[t] = 0;
            (sg.w.*info.teamPrice)[t] = MillionsOf(10.0);
            (sg.w.*info.renewalOffer)[t] = 10.0;
            (sg.w.*info.renewalOpen)[t] = true;
            (sg.w.*info.renewalAgreed)[t] = false;
        } else {
            sg.offer(c.kind, 1, 1, 10.0, 2);
        }
        SupplierScreen screen(sg.g, c.kind);
        screen.enter();
        BidTo(screen, sg.w, MillionsOf(c.bid), c.renewal);
        sg.dice(c.dice);
        if (c.renewal)
            screen.renewalNegotiate();
        else
            screen.negotiate();
        const NegotiationTexts& texts = c.renewal ? *info.renewalTexts : *info.newTexts;
        const auto v = screen.view();
        EXPECT_EQ(c.renewal ? v.renewalText : v.resultText, c.glad ? texts.glad[0] : texts.accepts[0]);
        EXPECT_TRUE(c.renewal ? (sg.w.*info.renewalAgreed)[t] : (sg.w.*info.offerAgreed)(1, 1));
        // Leftover values would mean a case drew fewer values than scripted.
        EXPECT_EQ(sg.g.random.remaining(), 0u);
    }
}

TEST(SupplierOutlook, TheBudgetLinesFollowTheBidAndTellTheSignedBudget) {
    SupplierGame s;
    s.w.SeasonYear = 1992;
    s.offer(SupplierKind::Engine, 2, 1, 12, 1);
    SupplierScreen screen(s.g, SupplierKind::Engine);
    screen.enter();
    const std::string now = BuildYearlyBudget(s.w).netMillions;
    // The fresh fixture has no contracts, so the budget now is zero.
    ASSERT_EQ(now, "0,00");

    // Offer 1 asks 11 M€ a season for two seasons.
    SupplierView v = screen.view();
    // Supplier costs enter the budget with a minus sign. Offer 1's two seasons bind 1993.
    EXPECT_EQ(v.outlook.budget, test::BudgetOutlook("-11,00", now));
    EXPECT_EQ(v.outlook.later, "Sitoo tallin kaudeksi 1993: 11 M€");
    // 11 → 12 → 11.9, and both lines follow the bid at once.
    screen.step(BidStep::UpOne);
    screen.step(BidStep::DownTenth);
    v = screen.view();
    EXPECT_EQ(v.outlook.budget, test::BudgetOutlook("-11,90", now));
    EXPECT_EQ(v.outlook.later, "Sitoo tallin kaudeksi 1993: 11,9 M€");
    // Building the view twice gives the same line, so showing it changes nothing.
    EXPECT_EQ(screen.view().outlook.budget, v.outlook.budget) << "showing changes nothing";

    // Offer 2 was rewritten as a one-season offer at 12.
    screen.select(2); // a one-season offer ties nothing after this season
    EXPECT_EQ(screen.view().outlook.budget, test::BudgetOutlook("-12,00", now));
    EXPECT_EQ(screen.view().outlook.later, "");

    screen.select(1);
    s.dice({TextDie});
    screen.negotiate();
    ASSERT_TRUE(screen.view().signEnabled);
    // The outlook is captured before signing, while the deal is still on the table.
    const DealOutlook agreed = screen.view().outlook;
    screen.sign();
    EXPECT_EQ(agreed.budget, test::BudgetOutlook(BuildYearlyBudget(s.w).netMillions, now))
        << "signed, the organisation screen shows what the line promised";
    EXPECT_EQ(screen.view().outlook.budget, "") << "a supplier under contract leaves nothing on the table";
}

TEST(SupplierOutlook, TheRenewalLinesFollowTheBidAndTheLength) {
    SupplierGame s;
    s.w.SeasonYear = 1992;
    s.engineContract(0, 10);
    SupplierScreen engines(s.g, SupplierKind::Engine);
    engines.enter();
    // The expired contract costs nothing now; renewed, it costs the bid.
    EXPECT_EQ(engines.view().outlook.budget, test::BudgetOutlook("-10,00", "0,00"));
    EXPECT_EQ(engines.view().outlook.later, "");
    engines.setRenewalYears(3);
    // After three seasons and one whole step up, the bid is 11 a season, binding 1993–1994.
    engines.renewalStep(BidStep::UpOne);
    EXPECT_EQ(engines.view().outlook.budget, test::BudgetOutlook("-11,00", "0,00"));
    EXPECT_EQ(engines.view().outlook.later, "Sitoo tallin kausiksi 1993–1994: 11 M€/kausi");
}
