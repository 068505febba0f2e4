// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "management/DealOutlook.h"
#include "support/Figures.h"

using namespace vp;

namespace {

using test::MillionsOf;

// One player running team 1 in 1992 with a hundred workers at 1 000 € a week and nothing else
// on the books: a yearly budget of -5,20 M€ until a case adds to it.
struct BudgetGame {
    Game g;
    World& w = g.world();
    BudgetGame() {
        w.TeamCount = 2;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 1;
        w.SeasonYear = 1992;
        w.StaffWorkforce(1, 1) = 100;
        w.StaffWorkforce(2, 1) = 1000;
    }
};

} // namespace

TEST(DealOutlook, TheBudgetTakesTheDealInPlaceOfItsLine) {
    // Each case sets up the books, then checks that the deal changes only the budget line it fills
    // and moves the yearly net by exactly `change`.
    struct Case {
        const char* what;
        // Runs on a fresh `BudgetGame` before either budget is built, so what it writes shows up
        // in both the current budget and the budget with the deal.
        std::function<void(World&)> books;
        Deal deal;
        std::size_t line; // the budget line the deal fills
        const char* millions;
        double change; // the yearly net's change, M€
    };
    const Case cases[] = {
        {"a sponsor offer raises the budget by its sum",
         [](World&) {},
         {BudgetLine::Sponsor, MillionsOf(35), 2},
         0,
         "35,00",
         35},
        {"an expired sponsor brings nothing now",
         [](World& w) {
             // A contract of 0 seasons leaves the old sponsor's 20 out of the current budget, so
             // the whole 35 of the offer is a gain.
             w.TeamSponsorName[1] = "Vanha", w.TeamSponsorMoney[1] = 20, w.TeamSponsorContract[1] = 0;
         },
         {BudgetLine::Sponsor, MillionsOf(35), 2},
         0,
         "35,00",
         35},
        {"a running sponsor is replaced, not added to",
         [](World& w) { w.TeamSponsorMoney[1] = 20, w.TeamSponsorContract[1] = 1; },
         {BudgetLine::Sponsor, MillionsOf(35), 2},
         0,
         "35,00",
         15},
        {"an engine deal costs its price",
         [](World&) {},
         {BudgetLine::Engines, MillionsOf(12.5), 2},
         5,
         "12,50",
         -12.5},
        {"a dearer engine costs the difference",
         [](World& w) { w.TeamEngineContract[1] = 2, w.TeamEnginePrice[1] = 13; },
         {BudgetLine::Engines, MillionsOf(20), 1},
         5,
         "20,00",
         -7},
        {"tyres", [](World&) {}, {BudgetLine::Tyres, MillionsOf(3.2), 1}, 6, "3,20", -3.2},
        {"oils", [](World&) {}, {BudgetLine::Oils, MillionsOf(1.1), 3}, 7, "1,10", -1.1},
        {"a designer", [](World&) {}, {BudgetLine::Designer, MillionsOf(4), 3}, 8, "4,00", -4},
        {"the second driver's seat", [](World&) {}, {DriverSeatLine(2), MillionsOf(2.6), 1}, 2, "2,60", -2.6},
        {"the second test driver's seat",
         [](World&) {},
         {DriverSeatLine(4), MillionsOf(0.5), 2},
         4,
         "0,50",
         -0.5},
        {"a deal of no seasons books nothing",
         [](World&) {},
         {BudgetLine::Tyres, MillionsOf(3), 0},
         6,
         "0,00",
         0},
    };
    for (const auto& c : cases) {
        BudgetGame b;
        c.books(b.w);
        // The budget without a deal is the baseline, and the budget with the deal must keep the
        // same number of lines and the same captions.
        const YearlyBudget now = BuildYearlyBudget(b.w);
        const YearlyBudget with = BuildYearlyBudget(b.w, c.deal);
        ASSERT_EQ(with.lines.size(), now.lines.size()) << c.what;
        for (std::size_t i = 0; i < now.lines.size(); ++i) {
            EXPECT_EQ(with.lines[i].caption, now.lines[i].caption) << c.what;
            if (i == c.line)
                EXPECT_EQ(with.lines[i].millions, c.millions) << c.what;
            else
                EXPECT_EQ(with.lines[i].millions, now.lines[i].millions) << c.what << ", line " << i;
        }
        // `net` is compared in euros, so the expected change in millions is scaled by
        // `EurosPerMillion`.
        EXPECT_EQ(with.net - now.net, MillionsOf(c.change) * EurosPerMillion) << c.what;
    }
}

// The budget line adds the deal to the -5,20 M€ baseline, e.g. 35 - 5,20 = 29,80 and -12,5 - 5,20
// = -17,70. The second line names only the seasons after 1992 that the deal ties: two seasons give
// 1993, five give 1993–1996, and a single season gives an empty line.
TEST(DealOutlook, LinesTellTheBudgetAndTheSeasonsTheDealTies) {
    struct Case {
        Deal deal;
        const char* budget;
        const char* later;
    };
    const Case cases[] = {
        {{BudgetLine::Sponsor, MillionsOf(35), 2},
         "Vuosibudjetti tällä sopimuksella: 29,80 M€ (nyt -5,20 M€)",
         "Sitoo tallin kaudeksi 1993: 35 M€ (kiinteä summa 2 kautta)"},
        {{BudgetLine::Sponsor, MillionsOf(40), 3},
         "Vuosibudjetti tällä sopimuksella: 34,80 M€ (nyt -5,20 M€)",
         "Sitoo tallin kausiksi 1993–1994: 40 M€/kausi (kiinteä summa 3 kautta)"},
        {{BudgetLine::Engines, MillionsOf(12.5), 2},
         "Vuosibudjetti tällä sopimuksella: -17,70 M€ (nyt -5,20 M€)",
         "Sitoo tallin kaudeksi 1993: 12,5 M€"},
        {{BudgetLine::Designer, MillionsOf(4), 5},
         "Vuosibudjetti tällä sopimuksella: -9,20 M€ (nyt -5,20 M€)",
         "Sitoo tallin kausiksi 1993–1996: 4 M€/kausi"},
        {{DriverSeatLine(1), MillionsOf(2.6), 1},
         "Vuosibudjetti tällä sopimuksella: -7,80 M€ (nyt -5,20 M€)",
         ""},
        {{BudgetLine::Sponsor, MillionsOf(50), 1},
         "Vuosibudjetti tällä sopimuksella: 44,80 M€ (nyt -5,20 M€)",
         ""},
    };
    for (const auto& c : cases) {
        BudgetGame b;
        const DealOutlook o = OutlookOf(b.w, c.deal);
        EXPECT_EQ(o.budget, c.budget);
        EXPECT_EQ(o.later, c.later);
    }
}

// With no player or team set, `OutlookOf` must return empty texts and must not try to build a
// budget.
TEST(DealOutlook, NothingIsWeighedBeforeAGameHasBegun) {
    Game g; // no team, no player: the window draws its screens before any game
    const DealOutlook o = OutlookOf(g.world(), {BudgetLine::Engines, MillionsOf(5), 2});
    EXPECT_EQ(o.budget, "");
    EXPECT_EQ(o.later, "");
}
