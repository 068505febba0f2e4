// SPDX-License-Identifier: GPL-3.0-or-later
// The money screens with English chosen: their texts come from the game's catalogue and their
// figures take the English decimal point.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "management/Accounts.h"
#include "management/Bank.h"
#include "management/Organisation.h"
#include "world/Captions.h"
#include "world/Tr.h"

using namespace vp;

namespace {

// Player 1 runs team 1 of two: a sponsor paying 12.5 M€ a year and loans of 10 M€ from the
// bank and 1 M€ from the mafia, 33 x 10 + 8 x 1 = 3.38 M€ of interest a year.
struct MoneyGame {
    ScriptedDialogs dialogs;
    Game g{{}, {}, &dialogs, Random::seeded(5)};
    World& w = g.world();
    MoneyGame() {
        w.TeamCount = 2;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 1;
        w.Week = 20;
        w.TeamName[1] = "Oma";
        w.TeamName[2] = "Muu";
        w.TeamMoney[1] = Currency(20'000'000);
        w.StaffWorkforce(1, 1) = 100;
        w.StaffWorkforce(2, 1) = 1000;
        w.TeamTestingBudget[1] = Currency(5);
        w.TeamSponsorName[1] = "Sponsori";
        w.TeamSponsorContract[1] = 2;
        w.TeamSponsorMoney[1] = Currency::fromDouble(12.5);
        w.TeamBankLoan[1] = 10;
        w.TeamMafiaLoan[1] = 1;
    }
};

const AccountsLine& LineCalled(const YearlyBudget& b, const std::string& caption) {
    for (const auto& l : b.lines)
        if (l.caption == caption) return l;
    throw std::logic_error("no line " + caption);
}

class InEnglish : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR)); }
    void TearDown() override { SetLanguage(Language::Finnish); }
};

TEST_F(InEnglish, TheBankSpeaksEnglishAndRefusesInEnglish) {
    const std::size_t missingBefore = TextsWithoutTranslation().size();
    MoneyGame s;
    BankScreen b(s.g);
    b.enter();
    const BankView v = b.view();
    EXPECT_EQ(v.bank.frame, "Swiss mega-conservative bank");
    EXPECT_EQ(v.bank.limit, "/50 million euros");
    EXPECT_EQ(v.mafia.frame, "Eastern Mafia");
    EXPECT_EQ(v.mafia.limit, "/200 million euros");
    EXPECT_EQ(v.mafia.loanCaption, "Borrowed");
    EXPECT_EQ(v.mafia.borrowCaption, "Borrow money");
    EXPECT_EQ(v.mafia.loan, "1");
    EXPECT_EQ(v.intro.rfind("Nobody can keep a racing team going", 0), 0u) << v.intro;
    EXPECT_NE(v.mafia.note.find("''dirty''"), std::string::npos) << v.mafia.note;
    EXPECT_EQ(v.cash, "20");

    // A box that holds no amount is refused in English; an amount with the point is taken.
    b.setAmount(Lender::Bank, "kymmenen");
    b.borrow(Lender::Bank);
    ASSERT_EQ(s.dialogs.shown.size(), 1u);
    EXPECT_EQ(s.dialogs.shown[0].text, "That sum will not do. Type a number, for example 12 or 2.5.");
    // The comma groups thousands in English: "1,000" is refused rather than read as one.
    b.setAmount(Lender::Bank, "1,000");
    b.borrow(Lender::Bank);
    ASSERT_EQ(s.dialogs.shown.size(), 2u);
    EXPECT_EQ(s.w.TeamBankLoan[1].floorInt(), 10);
    b.setAmount(Lender::Bank, "2.5");
    b.borrow(Lender::Bank);
    EXPECT_EQ(s.w.TeamBankLoan[1].floorInt(), 12);

    EXPECT_EQ(TextsWithoutTranslation().size(), missingBefore);
}

TEST_F(InEnglish, BudgetFiguresTakeTheDecimalPointOfTheLanguage) {
    const std::size_t missingBefore = TextsWithoutTranslation().size();
    struct Case {
        Language lang;
        const char *title, *sponsor, *interest, *sponsorMillions, *interestMillions;
    };
    const Case cases[] = {
        {Language::Finnish, "Vuoden menot ja tulot:", "Sponsoritulot", "Korkomenot:", "12,50", "3,38"},
        {Language::English, "Year's costs & income:", "Sponsor money", "Interest:", "12.50", "3.38"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetLanguage(c.lang, VAUHTIPOMO_GAME_LOCALE_DIR));
        MoneyGame s;
        const YearlyBudget b = BuildYearlyBudget(s.w);
        EXPECT_EQ(b.title, c.title);
        const AccountsLine& sponsor = LineCalled(b, c.sponsor);
        EXPECT_EQ(sponsor.euros, "12500000");
        EXPECT_EQ(sponsor.millions, c.sponsorMillions);
        EXPECT_EQ(LineCalled(b, c.interest).millions, c.interestMillions);
        // Every figure of the M€ column carries the language's mark and never the other one.
        const char other = c.lang == Language::English ? ',' : '.';
        for (const auto& l : b.lines) {
            EXPECT_EQ(l.millions.find(other), std::string::npos) << l.caption << " " << l.millions;
            EXPECT_NE(l.millions.find(DecimalMark()), std::string::npos) << l.caption << " " << l.millions;
        }
        EXPECT_EQ(b.netMillions.find(other), std::string::npos) << b.netMillions;

        // The organisation screen's testing figures follow it too.
        OrganisationScreen o(s.g);
        o.enter();
        const OrganisationView ov = o.view();
        EXPECT_EQ(ov.testingMillions, c.lang == Language::English ? "0.5" : "0,5");
        EXPECT_EQ(ov.windTunnel.figure, c.lang == Language::English ? "0.2" : "0,2");
        EXPECT_EQ(ov.testTrack.figure, c.lang == Language::English ? "0.5" : "0,5");
    }
    // The organisation screen's gadget names belong to the world's captions; only the money
    // texts are this test's to hold complete.
    const std::vector<std::string> missing = TextsWithoutTranslation();
    for (std::size_t i = missingBefore; i < missing.size(); ++i)
        EXPECT_NE(std::find(GadgetNames.begin(), GadgetNames.end(), missing[i]), GadgetNames.end())
            << missing[i];
}

} // namespace
