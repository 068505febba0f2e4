// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "development/DevelopmentScreen.h"
#include "management/Amounts.h"
#include "management/Bank.h"
#include "management/Factory.h"
#include "management/Organisation.h"
#include "support/Figures.h"

using namespace vp;

namespace {

using test::MillionsOf;

// Two teams; player 1 runs team 1 in week 20 with 100 workers at 1000 € and 200 M€ in cash.
struct ShopGame {
    // Records every message box in shown and hands out the yes/no answers queued with answer(), in
    // order; it is declared before g so it is constructed before the Game that receives its
    // address.
    ScriptedDialogs dialogs;
    // The fixed seed keeps every random draw the same from run to run, so results that depend on
    // chance stay repeatable.
    Game g{{}, {}, &dialogs, Random::seeded(3)};
    // All setup below writes straight into the game's world through this reference; teams and
    // players are indexed from 1.
    World& w = g.world();
    ShopGame() {
        w.TeamCount = 2;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 1;
        w.Week = 20;
        w.TeamName[1] = "Oma";
        w.TeamName[2] = "Muu";
        w.TeamMoney[1] = Currency(200'000'000);
        w.TeamMoney[2] = Currency(5'000'000);
        // Row 1 of StaffWorkforce is the head count and row 2 the wage, so the weekly pay here is
        // 100 × 1000 €.
        w.StaffWorkforce(1, 1) = 100;
        w.StaffWorkforce(2, 1) = 1000;
        // Testing budget is kept in slider steps that the screen shows as tenths of a million: 5
        // reads 0,5 and 15 reads 1,5.
        w.TeamTestingBudget[1] = Currency(5);
        // Any contract above zero lets the factory order a new car design.
        w.TeamDesignerContract[1] = 2;
        w.TeamBankLoan[1] = 0;
        w.TeamMafiaLoan[1] = 0;
        // Three trucks against the limit of fifteen that the factory tests enforce.
        w.TeamTrucks[1] = 3;
    }
    // The number of message boxes shown so far.
    std::size_t shown() const { return dialogs.shown.size(); }
    // Valid only after at least one box has been shown, so callers check shown() first.
    const ScriptedDialogs::Shown& last() const { return dialogs.shown.back(); }
};

// ---- Typed amounts -----------------------------------------------------------------------------

TEST(ParseMillions, ReadsCommaAndPointAndRefusesGarbage) {
    // One row per typed text: whether it parses, the millions expected when it does, and the
    // refusal text, which must be empty on success.
    struct Case {
        const char* typed;
        bool ok;
        double value;
        const char* refusal;
    };
    // Comma and point both act as the decimal mark, surrounding spaces are ignored, a bare leading
    // or trailing mark is allowed, and digits past four decimals are cut rather than rounded
    // (1,123456 gives 1,1234, not 1,1235). One million is the largest accepted value, so 1000000,5
    // is too large, while signs, exponents, units and stray separators are all refused.
    const Case cases[] = {
        {"12", true, 12, ""},
        {"2,9", true, 2.9, ""},
        {"2.9", true, 2.9, ""},
        {"  7 ", true, 7, ""},
        {",5", true, 0.5, ""},
        {"3.", true, 3, ""},
        {"0", true, 0, ""},
        {"1,123456", true, 1.1234, ""}, // beyond four decimals dropped
        {"1000000", true, 1'000'000, ""},
        {"", false, 0, "Kirjoita summa miljoonina euroina."},
        {"   ", false, 0, "Kirjoita summa miljoonina euroina."},
        {"-5", false, 0, "Summa ei voi olla negatiivinen."},
        {"abc", false, 0, "Summa ei kelpaa. Kirjoita luku, esimerkiksi 12 tai 2,5."},
        {"1,2,3", false, 0, "Summa ei kelpaa. Kirjoita luku, esimerkiksi 12 tai 2,5."},
        {"1e5", false, 0, "Summa ei kelpaa. Kirjoita luku, esimerkiksi 12 tai 2,5."},
        {"5 M€", false, 0, "Summa ei kelpaa. Kirjoita luku, esimerkiksi 12 tai 2,5."},
        {",", false, 0, "Summa ei kelpaa. Kirjoita luku, esimerkiksi 12 tai 2,5."},
        {"+3", false, 0, "Summa ei kelpaa. Kirjoita luku, esimerkiksi 12 tai 2,5."},
        {"1000000,5", false, 0, "Summa on liian suuri."},
        {"99999999999999999999999999", false, 0, "Summa on liian suuri."},
    };
    for (const auto& c : cases) {
        // The typed text is reported with every failed expectation so the failing row can be
        // found.
        const TypedMillions r = ParseMillions(c.typed);
        EXPECT_EQ(r.ok, c.ok) << c.typed;
        if (c.ok) {
            // The expected double goes through MillionsOf so both sides use the same fixed
            // representation; millions is compared only on success because a refused parse carries
            // no checked amount.
            EXPECT_EQ(r.millions, MillionsOf(c.value)) << c.typed;
        }
        // Checked on every row, so an accepted text must also leave the refusal empty.
        EXPECT_EQ(r.refusal, c.refusal) << c.typed;
    }
}

// ---- Organisation ------------------------------------------------------------------------------

TEST(Organisation, BuildingAFacilityTakesItsFullPriceAfterAYes) {
    struct Case {
        bool tunnel;
        long long cash;
        bool answer;
        long long cashAfter;
        int weeks;
    };
    // Prices are 150 M€ for the wind tunnel and 250 M€ for the test track; one euro short is
    // refused with a plain box, and a "no" keeps the cash. The stored build counter is one above
    // the weeks named in the question, 25 for 24 and 37 for 36.
    const Case cases[] = {
        {true, 150'000'000, true, 0, 25},
        {true, 149'999'999, true, 149'999'999, 0}, // refused before any question
        {true, 300'000'000, false, 300'000'000, 0},
        {false, 250'000'000, true, 0, 37},
        {false, 249'000'000, true, 249'000'000, 0},
    };
    for (const auto& c : cases) {
        ShopGame s;
        s.w.TeamMoney[1] = Currency(c.cash);
        // The answer is queued before the screen acts; refused rows never ask, so their answer is
        // never taken.
        s.dialogs.answer(c.answer);
        OrganisationScreen o(s.g);
        // Each test calls enter() before any action, as the screen is opened.
        o.enter();
        if (c.tunnel)
            o.buildWindTunnel();
        else
            o.buildTestTrack();
        EXPECT_EQ(s.w.TeamMoney[1], Currency(c.cashAfter)) << c.cash;
        EXPECT_EQ(c.tunnel ? s.w.WindTunnelBuildWeeks[1] : s.w.TestTrackBuildWeeks[1], c.weeks) << c.cash;
        // Whether refused or asked, exactly one box appears per press.
        ASSERT_EQ(s.shown(), 1u);
        // The threshold is the exact price, so 149 999 999 falls on the refusal side.
        if (c.cash < (c.tunnel ? 150'000'000 : 250'000'000)) {
            // The refusal is an information box, not a question, yet it keeps the confirmation
            // title.
            EXPECT_FALSE(s.last().question);
            EXPECT_EQ(s.last().title, "Vahvistus");
            EXPECT_EQ(s.last().text, "Sinulla ei ole tarpeeksi rahaa!");
        } else {
            EXPECT_EQ(s.last().title, "Vahvistus");
            EXPECT_EQ(s.last().text,
                      c.tunnel ? "Tuulitunnelin rakentaminen kestää 24 viikkoa ja sen kyhääminen maksaa "
                                 "150 M€. Rakennetaanko?"
                               : "Testiradan rakentaminen kestää 36 viikkoa ja sen kyhääminen maksaa 250 "
                                 "M€. Rakennetaanko?");
        }
        // Under construction: the button is off and a second press does nothing.
        if (c.weeks > 0) {
            // Only rows that started a build check this: the build button turns off and a second
            // press shows no further box.
            const OrganisationView v = o.view();
            EXPECT_FALSE(c.tunnel ? v.windTunnel.buildEnabled : v.testTrack.buildEnabled);
            if (c.tunnel)
                o.buildWindTunnel();
            else
                o.buildTestTrack();
            EXPECT_EQ(s.shown(), 1u);
        }
    }
}

// The build button is on until the facility exists; the in-use switch and figure appear only once
// it is built.
TEST(Organisation, FacilityControlsFollowBuiltAndInUse) {
    ShopGame s;
    OrganisationScreen o(s.g);
    o.enter();
    OrganisationView v = o.view();
    EXPECT_TRUE(v.windTunnel.buildEnabled);
    EXPECT_FALSE(v.windTunnel.inUseEnabled);
    EXPECT_FALSE(v.windTunnel.figureVisible);
    // Index 1 of TeamWindTunnel is the built flag and index 2 the in-use flag; switching on an
    // unbuilt tunnel leaves the in-use flag false.
    o.setWindTunnelInUse(true); // not built: nothing to switch on
    EXPECT_FALSE(s.w.TeamWindTunnel(2, 1));

    // The facility is marked built directly, bypassing the purchase, so only the switch logic is
    // tested.
    s.w.TeamWindTunnel(1, 1) = true;
    o.setWindTunnelInUse(true);
    v = o.view();
    EXPECT_FALSE(v.windTunnel.buildEnabled);
    EXPECT_TRUE(v.windTunnel.inUseEnabled);
    EXPECT_TRUE(v.windTunnel.inUse);
    EXPECT_TRUE(v.windTunnel.figureVisible);
    // Figures are formatted with a decimal comma.
    EXPECT_EQ(v.windTunnel.figure, "0,2");
    EXPECT_EQ(v.testTrack.figure, "0,5");
    EXPECT_TRUE(v.testTrack.buildEnabled);
}

TEST(Organisation, TestingSliderSetsTheBudgetAndTheBudgetViewFollows) {
    ShopGame s;
    OrganisationScreen o(s.g);
    o.enter();
    // The reseed count before the change lets the test prove the slider reseeds the random source
    // exactly once.
    const int reseeds = s.g.random.reseedCount();
    o.setTestingBudget(15);
    EXPECT_EQ(s.w.TeamTestingBudget[1], Currency(15));
    EXPECT_EQ(s.g.random.reseedCount(), reseeds + 1); // opened afresh
    OrganisationView v = o.view();
    EXPECT_EQ(v.testingMillions, "1,5");
    EXPECT_EQ(v.budget.netEuros, BuildYearlyBudget(s.w).netEuros);
    // The budget view has fourteen lines and the testing line sits at index 12.
    ASSERT_EQ(v.budget.lines.size(), 14u);
    EXPECT_EQ(v.budget.lines[12].caption, "Testaus:");
    EXPECT_EQ(v.budget.lines[12].euros, "52500000"); // 35 test weeks at 1,5 M€
    // Values above 30 are clamped to 30, and a whole number is shown without a decimal part ("3",
    // not "3,0").
    o.setTestingBudget(99);
    EXPECT_EQ(s.w.TeamTestingBudget[1], Currency(30));
    EXPECT_EQ(o.view().testingMillions, "3");
}

TEST(Organisation, HiringAndDismissingWithinTheirLimits) {
    struct Case {
        bool hire;
        int workers, count, week;
        int workersAfter;
        long long charge;
        const char* refusal; // an information box instead of the question
    };
    // Hiring is capped at 500 workers in total and charges nothing now (495 + 50 stops at 500),
    // and at 500 it is refused outright. Dismissal never goes below 10 workers and charges the
    // rest of the year's wages for each worker let go: at week 20, 12 − 50 leaves 10, so 2 × 1000
    // € × 32 weeks = 64 000 €; at week 40 the charge is 12 weeks; at week 52 it is nothing.
    const Case cases[] = {
        {true, 495, 50, 20, 500, 0, nullptr},
        {true, 500, 1, 20, 500, 0, "Et voi palkata enää lisää työntekijöitä!"},
        {true, 100, 7, 20, 107, 0, nullptr},
        {false, 12, 50, 20, 10, 2LL * 1000 * 32, nullptr},
        {false, 100, 30, 52, 70, 0, nullptr},
        {false, 100, 30, 40, 70, 30LL * 1000 * 12, nullptr},
        {false, 11, 1, 20, 10, 1LL * 1000 * 32, nullptr},
        {false, 10, 1, 20, 10, 0, "Et voi irtisanoa enempää työntekijöitä!"},
    };
    for (const auto& c : cases) {
        ShopGame s;
        s.w.StaffWorkforce(1, 1) = c.workers;
        s.w.Week = c.week;
        // Refusals ask no question, so an answer is queued only when a question is expected.
        if (!c.refusal) s.dialogs.answer(true);
        OrganisationScreen o(s.g);
        o.enter();
        o.setCount(c.count);
        if (c.hire)
            o.hire();
        else
            o.dismiss();
        // Workforce is a fractional number, so the whole part is compared.
        EXPECT_EQ(s.w.StaffWorkforce(1, 1).floorInt(), c.workersAfter) << c.workers << " " << c.count;
        EXPECT_EQ(s.w.TeamMoney[1], Currency(200'000'000 - c.charge)) << c.workers << " " << c.count;
        ASSERT_EQ(s.shown(), 1u);
        if (c.refusal) {
            EXPECT_EQ(s.last().title, "Info");
            EXPECT_EQ(s.last().text, c.refusal);
            continue;
        }
        EXPECT_TRUE(s.last().question);
        EXPECT_EQ(s.last().title, "Vahvistus");
        if (c.hire) {
            EXPECT_EQ(s.last().text, "Oletko varma, että haluat palkata lisää työvoimaa?");
        } else {
            // The dismissal question quotes the same charge in plain digits, built here with
            // to_string, for example 64000.
            EXPECT_EQ(s.last().text,
                      "Oletko varma, että haluat irtisano osan työvoimasta? Joudut kuitenkin maksamaan "
                      "työntekijöiden loppuvuoden palkat, eli " +
                          std::to_string(c.charge) + " euroa.");
        }
    }
}

// Two queued "no" answers are consumed in order, the first by hire and the second by dismiss, and
// neither changes staff or cash.
TEST(Organisation, ANoLeavesTheStaffAsItWas) {
    ShopGame s;
    s.dialogs.answer(false);
    s.dialogs.answer(false);
    OrganisationScreen o(s.g);
    o.enter();
    o.setCount(20);
    o.hire();
    o.dismiss();
    EXPECT_EQ(s.w.StaffWorkforce(1, 1).floorInt(), 100);
    EXPECT_EQ(s.w.TeamMoney[1], Currency(200'000'000));
}

// Gadgets are numbered from 1 in the world but from 0 in the view, so gadget 2 is gadgets[1] and
// gadget 8 is gadgets[7]. Weekly pay is 100 × 1500 = 150 000 and yearly pay is 52 × 150 000 = 7
// 800 000.
TEST(Organisation, WageEqualEquipmentAndGadgets) {
    ShopGame s;
    s.w.GadgetAllowed[2] = true;
    OrganisationScreen o(s.g);
    o.enter();
    o.setWage(1500);
    o.setEqualEquipment(true);
    o.setGadget(8, true); // banned, but the player may fit it
    o.setGadget(2, true);
    const OrganisationView v = o.view();
    EXPECT_EQ(v.wage, "1500");
    EXPECT_EQ(v.weekly, "150000");
    EXPECT_EQ(v.yearly, "7800000");
    EXPECT_TRUE(s.w.EqualEquipment[1]);
    EXPECT_TRUE(s.w.TeamGadget(8, 1));
    EXPECT_TRUE(v.gadgets[7].fitted);
    EXPECT_EQ(v.gadgets[1].ruling, "Sallittu");
    EXPECT_EQ(v.gadgets[0].ruling, "Kielletty");
    EXPECT_EQ(v.gadgets[7].ruling, "");
    EXPECT_EQ(v.gadgets[11].caption, "Kiiltäväpintaiset katteet / kromatut tukivarret");
    // A wage below the minimum is raised to 500.
    o.setWage(100);
    EXPECT_EQ(s.w.StaffWorkforce(2, 1).floorInt(), 500);
}

// ---- Factory -----------------------------------------------------------------------------------

TEST(Factory, TrucksCostTheirPriceAfterAYesUpToFifteen) {
    struct Case {
        int trucks;
        long long cash;
        bool asked;
        int after;
    };
    // A truck costs 600 000 €, and there can be at most fifteen. With 599 999 € the purchase is
    // refused without a question; at fifteen the button is off.
    const Case cases[] = {{3, 600'000, true, 4},
                          {3, 599'999, false, 3},
                          {14, 10'000'000, true, 15},
                          {15, 10'000'000, false, 15}};
    for (const auto& c : cases) {
        ShopGame s;
        s.w.TeamTrucks[1] = c.trucks;
        s.w.TeamMoney[1] = Currency(c.cash);
        if (c.asked) s.dialogs.answer(true);
        FactoryScreen f(s.g);
        // The truck button depends only on the count, not on the cash.
        EXPECT_EQ(f.view().buyTruckEnabled, c.trucks < 15);
        f.buyTruck();
        EXPECT_EQ(s.w.TeamTrucks[1].floorInt(), c.after) << c.trucks << " " << c.cash;
        // Cash drops by 600 000 € for each truck actually added, which is zero when the purchase
        // was refused.
        EXPECT_EQ(s.w.TeamMoney[1], Currency(c.cash - (c.after - c.trucks) * 600'000LL));
        EXPECT_EQ(f.view().trucks, std::to_string(c.after) + "/15 kpl");
        // No queued answer may be left over, which proves the question was asked exactly when
        // expected.
        EXPECT_EQ(s.dialogs.answersLeft(), 0u);
        // For a team already at fifteen trucks, the boxes are not checked.
        if (c.trucks < 15) {
            ASSERT_EQ(s.shown(), 1u);
            EXPECT_EQ(s.last().question, c.asked);
            EXPECT_EQ(s.last().title, c.asked ? "Varmistus" : "Info");
            EXPECT_EQ(s.last().text, c.asked ? "Haluatko varmasti ostaa uuden kuljetusrekan?"
                                             : "Sinulla ei ole tarpeeksi rahaa!");
        }
    }
}

TEST(Factory, ANewCarNeedsADesignerUnderContractAndThirtyMillion) {
    struct Case {
        int contract;
        long long cash;
        int weeksBefore;
        bool ordered;
    };
    // A design costs 30 M€ and needs a contract above zero and no design under way. After an order
    // the weeks counter is 5 and the view reports 4 weeks remaining.
    const Case cases[] = {
        {2, 30'000'000, 0, true},
        {2, 29'999'999, 0, false},
        {0, 100'000'000, 0, false}, // the designer's name may linger; the contract decides
        {1, 100'000'000, 3, false}, // a design under way
    };
    for (const auto& c : cases) {
        ShopGame s;
        // A designer name is set in every row so that only the contract value decides whether the
        // design button is on.
        s.w.TeamDesignerName[1] = "D. Suunnittelija";
        s.w.TeamDesignerContract[1] = static_cast<i16>(c.contract);
        s.w.TeamMoney[1] = Currency(c.cash);
        s.w.CarDesignWeeks[1] = c.weeksBefore;
        FactoryScreen f(s.g);
        const FactoryView before = f.view();
        EXPECT_EQ(before.designEnabled, c.contract > 0 && c.weeksBefore == 0);
        EXPECT_EQ(before.noDesignerVisible, c.contract == 0);
        f.designNewCar();
        EXPECT_EQ(s.w.TeamMoney[1], Currency(c.ordered ? c.cash - 30'000'000 : c.cash)) << c.cash;
        EXPECT_EQ(s.w.CarDesignWeeks[1].floorInt(), c.ordered ? 5 : c.weeksBefore);
        if (c.ordered) {
            EXPECT_EQ(f.view().designProgress, "Suunnittelu kestää vielä 4 viikkoa.");
            EXPECT_FALSE(f.view().designEnabled);
        }
        // Only the row short of money reaches a box; rows with no contract or with a design under
        // way have the button off, and the test checks only that nothing changes.
        if (c.contract > 0 && c.weeksBefore == 0 && !c.ordered) {
            ASSERT_EQ(s.shown(), 1u);
            EXPECT_EQ(s.last().title, "!");
            EXPECT_EQ(s.last().text, "Sinulla ei ole tarpeeksi rahaa!");
        }
    }
}

// chooseMaterial(part, choice) stores the choice in PartMaterial row 1 and its two modifiers in
// rows 2 and 3 for that part alone, leaving other parts at 0. The view's materials are indexed
// from 0, so part 4 is materials[3], and its choices list is indexed by choice number. An unknown
// choice such as 7 is ignored.
TEST(Factory, MaterialsSetEveryPartsModifiersFromItsOwnChoice) {
    ShopGame s;
    FactoryScreen f(s.g);
    f.chooseMaterial(4, 1); // suspension arms: carbon fibre (+2, -2)
    f.chooseMaterial(1, 2); // brakes: titanium (-1, +1)
    EXPECT_EQ(s.w.PartMaterial(1, 4, 1), 1);
    EXPECT_EQ(s.w.PartMaterial(2, 4, 1), 2);
    EXPECT_EQ(s.w.PartMaterial(3, 4, 1), -2);
    EXPECT_EQ(s.w.PartMaterial(2, 1, 1), -1);
    EXPECT_EQ(s.w.PartMaterial(3, 1, 1), 1);
    EXPECT_EQ(s.w.PartMaterial(2, 2, 1), 0);
    f.chooseMaterial(3, 2); // gearbox: carbon fibre and steel (+2, -1)
    EXPECT_EQ(s.w.PartMaterial(2, 3, 1), 2);
    EXPECT_EQ(s.w.PartMaterial(3, 3, 1), -1);
    const FactoryView v = f.view();
    EXPECT_EQ(v.materials[3].selected, 1);
    EXPECT_EQ(v.materials[1].choices[2], "Hiilikuitu+Titaani");
    f.chooseMaterial(2, 7); // no such material
    EXPECT_EQ(s.w.PartMaterial(1, 2, 1), 0);
}

// ---- Bank --------------------------------------------------------------------------------------

TEST(Bank, BorrowingIsCappedByTheLimitAndTakenInWholeMillions) {
    struct Case {
        Lender lender;
        int loan;
        const char* typed;
        int loanAfter;
    };
    // The bank lends up to 50 M€ in total and the mafia up to 200 M€; a request is cut to the room
    // left (45 + 80 stops at 50) and to whole millions (2,9 gives 2, 0,7 gives nothing). None of
    // these show a box.
    const Case cases[] = {
        {Lender::Bank, 0, "80", 50},  {Lender::Bank, 45, "80", 50},   {Lender::Bank, 0, "2,9", 2},
        {Lender::Bank, 50, "1", 50},  {Lender::Mafia, 0, "250", 200}, {Lender::Mafia, 190, "5.5", 195},
        {Lender::Mafia, 0, "0,7", 0},
    };
    for (const auto& c : cases) {
        ShopGame s;
        // A reference to whichever loan the row uses, so one loop covers both lenders.
        Number& loan = c.lender == Lender::Bank ? s.w.TeamBankLoan[1] : s.w.TeamMafiaLoan[1];
        loan = c.loan;
        BankScreen b(s.g);
        b.enter();
        b.setAmount(c.lender, c.typed);
        b.borrow(c.lender);
        EXPECT_EQ(loan.floorInt(), c.loanAfter) << c.typed;
        EXPECT_EQ(s.w.TeamMoney[1], Currency(200'000'000LL + (c.loanAfter - c.loan) * 1'000'000LL))
            << c.typed;
        // The debtor flag is set only when a mafia loan is actually taken, not for an amount that
        // rounds down to zero.
        EXPECT_EQ(s.w.MafiaDebtor[1], c.lender == Lender::Mafia && c.loanAfter > 0) << c.typed;
        const BankView v = b.view();
        // A valid amount is cleared from its field once it has been read.
        EXPECT_EQ((c.lender == Lender::Bank ? v.bank : v.mafia).amount, ""); // read and cleared
        EXPECT_EQ(s.shown(), 0u);
    }
}

TEST(Bank, RepayingIsCappedByCashAndLoan) {
    struct Case {
        long long cash;
        int loan;
        const char* typed;
        int repaid;
    };
    // Repayment is cut to the whole millions of cash on hand and to the loan: 3,5 M€ repays 3, a
    // loan of 4 repays 4, and zero, negative or under-a-million cash repays nothing.
    const Case cases[] = {
        {3'500'000, 50, "10", 3}, {200'000'000, 4, "10", 4}, {200'000'000, 50, "2,9", 2},
        {0, 50, "10", 0},         {-5'000'000, 50, "10", 0}, {999'999, 50, "1", 0},
    };
    for (const auto& c : cases) {
        ShopGame s;
        s.w.TeamMoney[1] = Currency(c.cash);
        s.w.TeamBankLoan[1] = c.loan;
        BankScreen b(s.g);
        b.enter();
        b.setAmount(Lender::Bank, c.typed);
        b.repay(Lender::Bank);
        EXPECT_EQ(s.w.TeamBankLoan[1].floorInt(), c.loan - c.repaid) << c.cash;
        EXPECT_EQ(s.w.TeamMoney[1], Currency(c.cash - c.repaid * 1'000'000LL)) << c.cash;
    }
}

TEST(Bank, TransfersWholeMillionsToTheChosenTeam) {
    struct Case {
        long long cash;
        const char* typed;
        int target;
        long long sent;
    };
    // The target is an index into the view's team list, starting at 0, so 1 is the other team and
    // 0 is the player's own team. Only whole millions are sent, limited by cash: 2,9 sends 2 M€,
    // and 2,5 M€ in cash sends 2 M€ of the 10 asked.
    const Case cases[] = {{200'000'000, "2,9", 1, 2'000'000},
                          {2'500'000, "10", 1, 2'000'000},
                          {0, "10", 1, 0},
                          {200'000'000, "3", 0, 0}}; // to itself: nothing moves
    for (const auto& c : cases) {
        ShopGame s;
        s.w.TeamMoney[1] = Currency(c.cash);
        BankScreen b(s.g);
        b.enter();
        b.setTransferTarget(c.target);
        b.setTransferSum(c.typed);
        b.transfer();
        if (c.target == 1) {
            EXPECT_EQ(s.w.TeamMoney[1], Currency(c.cash - c.sent)) << c.typed;
            EXPECT_EQ(s.w.TeamMoney[2], Currency(5'000'000 + c.sent)) << c.typed;
        } else {
            EXPECT_EQ(s.w.TeamMoney[1], Currency(c.cash));
        }
    }
}

TEST(Bank, GarbageIsRefusedWithAMessageAndChangesNothing) {
    // Each text is refused by all five actions: empty, a word, negative, an exponent, a trailing
    // character, and too large.
    for (const char* typed : {"", "kymmenen", "-5", "1e9", "5;", "12345678901234567890"}) {
        ShopGame s;
        s.w.TeamBankLoan[1] = 10;
        s.w.TeamMafiaLoan[1] = 10;
        // A full copy of the world taken before any action, compared whole afterwards so that any
        // stray change fails.
        const auto before = std::make_unique<World>(s.w);
        BankScreen b(s.g);
        b.enter();
        b.setAmount(Lender::Bank, typed);
        b.setAmount(Lender::Mafia, typed);
        b.setTransferSum(typed);
        b.setTransferTarget(1);
        b.borrow(Lender::Bank);
        b.repay(Lender::Bank);
        b.borrow(Lender::Mafia);
        b.repay(Lender::Mafia);
        b.transfer();
        EXPECT_TRUE(s.w == *before) << typed;
        // One information box for each of the five actions, none of them a question.
        ASSERT_EQ(s.shown(), 5u) << typed;
        for (const auto& m : s.dialogs.shown) {
            EXPECT_FALSE(m.question);
            EXPECT_EQ(m.title, "Info");
            EXPECT_FALSE(m.text.empty());
        }
        // What the player typed stays, to be put right.
        EXPECT_EQ(b.view().bank.amount, typed);
        EXPECT_EQ(b.view().sum, typed);
    }
}

// Transfer target and sum are set before enter(), which resets them to the first team and an empty
// sum. A bank loan at its 50 M€ limit disables borrowing, and a mafia loan of zero disables
// repaying.
TEST(Bank, OpeningShowsLoansCashAndTheButtonsThatCanBePressed) {
    ShopGame s;
    s.w.TeamBankLoan[1] = 50;
    s.w.TeamMafiaLoan[1] = 0;
    s.w.TeamMoney[1] = Currency(-1'500'000);
    BankScreen b(s.g);
    b.setTransferTarget(1);
    b.setTransferSum("4");
    b.enter();
    const BankView v = b.view();
    EXPECT_EQ(v.bank.loan, "50");
    EXPECT_FALSE(v.bank.borrowEnabled);
    EXPECT_TRUE(v.bank.repayEnabled);
    EXPECT_TRUE(v.mafia.borrowEnabled);
    EXPECT_FALSE(v.mafia.repayEnabled);
    EXPECT_EQ(v.cash, "-2"); // the whole part of -1.5
    EXPECT_EQ(v.teams, (std::vector<std::string>{"Oma", "Muu"}));
    EXPECT_EQ(v.target, 0);
    EXPECT_EQ(v.sum, "");
}

// ---- The second player -------------------------------------------------------------------------

// In a two-player game every screen acts for the player whose turn it is and for his team.
TEST(WorkshopScreens, ActForTheCurrentPlayerAndHisTeam) {
    // Player 2 runs team 2, and each action must change only team 2's entries. Three answers are
    // queued for the tunnel, the hire and the truck, in the order they are asked; the car order
    // asks nothing. Cash ends at 400 M€ − 150 M€ − 0,6 M€ − 30 M€ + 3 M€.
    ShopGame s;
    s.w.PlayerCount = 2;
    s.w.PlayerTeam[2] = 2;
    s.w.CurrentPlayer = 2;
    s.w.CurrentTeam = 2;
    s.w.TeamMoney[2] = Currency(400'000'000);
    s.w.StaffWorkforce(1, 2) = 40;
    s.w.StaffWorkforce(2, 2) = 800;
    s.w.TeamDesignerContract[2] = 1;
    s.w.TeamTrucks[2] = 0;
    s.dialogs.answer(true); // wind tunnel
    s.dialogs.answer(true); // hire
    s.dialogs.answer(true); // truck
    OrganisationScreen o(s.g);
    o.enter();
    o.buildWindTunnel();
    o.setCount(5);
    o.hire();
    o.setWage(1200);
    o.setTestingBudget(7);
    o.setGadget(10, true);
    o.setEqualEquipment(true);
    FactoryScreen f(s.g);
    f.buyTruck();
    f.designNewCar();
    f.chooseMaterial(2, 2);
    BankScreen b(s.g);
    b.enter();
    b.setAmount(Lender::Mafia, "3");
    b.borrow(Lender::Mafia);
    DevelopmentScreen d(s.g);
    // Development sliders are numbered from 0 and areas from 1, so slider 4 stores area 5.
    d.setLevel(4, 6);

    EXPECT_EQ(s.w.WindTunnelBuildWeeks[2], 25);
    EXPECT_EQ(s.w.StaffWorkforce(1, 2).floorInt(), 45);
    EXPECT_EQ(s.w.StaffWorkforce(2, 2).floorInt(), 1200);
    EXPECT_EQ(s.w.TeamTestingBudget[2], Currency(7));
    EXPECT_TRUE(s.w.TeamGadget(10, 2));
    EXPECT_TRUE(s.w.EqualEquipment[2]);
    EXPECT_EQ(s.w.TeamTrucks[2].floorInt(), 1);
    EXPECT_EQ(s.w.CarDesignWeeks[2].floorInt(), 5);
    EXPECT_EQ(s.w.PartMaterial(1, 2, 2), 2);
    EXPECT_EQ(s.w.PartMaterial(2, 2, 2), 1);
    EXPECT_EQ(s.w.TeamMafiaLoan[2].floorInt(), 3);
    EXPECT_TRUE(s.w.MafiaDebtor[2]);
    EXPECT_EQ(s.w.TeamDevelopmentBudget(5, 2), Currency(6));
    EXPECT_EQ(s.w.TeamMoney[2], Currency(400'000'000LL - 150'000'000 - 600'000 - 30'000'000 + 3'000'000));
    EXPECT_EQ(o.view().workers, "45");
    EXPECT_EQ(f.view().trucks, "1/15 kpl");

    // Player 1 and his team are left as they were.
    EXPECT_EQ(s.w.TeamMoney[1], Currency(200'000'000));
    EXPECT_EQ(s.w.WindTunnelBuildWeeks[1], 0);
    EXPECT_EQ(s.w.StaffWorkforce(1, 1).floorInt(), 100);
    EXPECT_EQ(s.w.StaffWorkforce(2, 1).floorInt(), 1000);
    EXPECT_EQ(s.w.TeamTestingBudget[1], Currency(5));
    EXPECT_FALSE(s.w.EqualEquipment[1]);
    EXPECT_EQ(s.w.TeamTrucks[1].floorInt(), 3);
    EXPECT_EQ(s.w.CarDesignWeeks[1].floorInt(), 0);
    EXPECT_EQ(s.w.PartMaterial(1, 2, 1), 0);
    EXPECT_EQ(s.w.TeamMafiaLoan[1].floorInt(), 0);
    EXPECT_FALSE(s.w.MafiaDebtor[1]);
    EXPECT_EQ(s.w.TeamDevelopmentBudget(5, 1), Currency(0));
}

// ---- Development screen ------------------------------------------------------------------------

TEST(DevelopmentScreen, SlidersStoreLevelsAndLabelsShowTheWeeklyCost) {
    // Levels are capped at 10, so 15 stores 10. Area 0 at level 10 costs 400 000 € a week and area
    // 6 at level 3 costs 45 000. The cost labels are right-aligned to seven characters, with a
    // space between thousands.
    ShopGame s;
    DevelopmentScreen d(s.g);
    d.setLevel(0, 10);
    d.setLevel(6, 3);
    d.setLevel(2, 15);
    EXPECT_EQ(s.w.TeamDevelopmentBudget(1, 1), Currency(10));
    EXPECT_EQ(s.w.TeamDevelopmentBudget(7, 1), Currency(3));
    EXPECT_EQ(s.w.TeamDevelopmentBudget(3, 1), Currency(10));
    const DevelopmentView v = d.view();
    EXPECT_EQ(v.areas[0].cost, "400 000 euroa/viikko");
    EXPECT_EQ(v.areas[6].cost, " 45 000 euroa/viikko");
    EXPECT_EQ(v.areas[1].cost, "      0 euroa/viikko");
    EXPECT_EQ(v.areas[4].caption, "Renkaat:");
}

} // namespace

namespace {

// A game with no teams and no current player; the views are built without enter() and show only
// their fixed captions, with empty figures and an empty team list.
TEST(WorkshopScreens, BeforeAGameTheViewsShowOnlyTheirCaptions) {
    ScriptedDialogs dialogs;
    Game g({}, {}, &dialogs, Random::seeded(1)); // no teams, no player
    const OrganisationView o = OrganisationScreen(g).view();
    EXPECT_EQ(o.gadgets[0].caption, "Luistonesto");
    EXPECT_EQ(o.workers, "");
    const FactoryView f = FactoryScreen(g).view();
    EXPECT_EQ(f.materials[3].choices[1], "Hiilikuitu");
    EXPECT_EQ(f.trucks, "");
    EXPECT_TRUE(BankScreen(g).view().teams.empty());
    EXPECT_EQ(DevelopmentScreen(g).view().areas[6].caption, "Elektroniikka:");
}

} // namespace
