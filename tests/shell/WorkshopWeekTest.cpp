// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "development/Development.h"
#include "events/Evening.h"
#include "management/Bank.h"
#include "management/Factory.h"
#include "management/Organisation.h"
#include "shell/Invariants.h"
#include "shell/Office.h"
#include "shell/Shell.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {

// From the office through the week's chain back to the office for player 1.
void PlayWeek(Shell& shell) {
    World& w = shell.game().world();
    // Same walk as in the week-chain tests, but no steps are recorded.
    shell.endTurn();
    for (int guard = 0; guard < 100; ++guard) {
        if (shell.screen() == ScreenId::Office) {
            if (w.CurrentPlayer == 1) return;
            shell.endTurn();
        } else {
            // An evening's question must be answered before its OK leads on.
            if (shell.screen() == ScreenId::Evening) shell.model<EveningScreen>(ScreenId::Evening).no();
            shell.ok();
        }
    }
    // FAIL returns from this void helper, so the calling test carries on from wherever the chain
    // stopped.
    FAIL() << "the week never came back to the office";
}

// True when OfficeWarnings for team t includes this exact text; the order of the warnings does not
// matter.
bool Warns(const World& w, int t, const std::string& warning) {
    const auto all = OfficeWarnings(w, t);
    return std::find(all.begin(), all.end(), warning) != all.end();
}

// Members are built in declaration order: t comes before shell, which binds to t.game.
struct FoundedGame {
    test::TestGame t;
    Shell shell{t.game};
    int team = 0;
    FoundedGame() {
        shell.startUp();
        test::StartNewGame(t.game, 2000, {0}, 1, {"Omatalli"});
        shell.enter(ScreenId::Office);
        // The founded team's number is read from PlayerTeam[1] after the game starts, instead of
        // being fixed in advance.
        team = t.w().PlayerTeam[1].floorInt();
    }
};

} // namespace

TEST(WorkshopWeek, AFoundedTeamBuildsItsFirstCarOnBorrowedMoney) {
    FoundedGame g;
    World& w = g.t.w();
    const int t = g.team;
    // A new team starts without a car, so the office warns of it.
    ASSERT_TRUE(Warns(w, t, "Ajokkia ei ole!"));
    // A chief designer under contract, as the designer screen would sign him.
    w.TeamDesignerName[t] = "D. Piirtäjä";
    w.TeamDesignerContract[t] = 2;
    w.TeamDesignerAge[t] = 40;
    for (int k = 1; k <= 5; ++k) w.TeamDesignerSkill(k, t) = 12;
    // With the 40 loan, designNewCar must leave exactly 12,000,000 in TeamMoney.
    w.TeamMoney[t] = Currency(2'000'000);

    g.shell.enter(ScreenId::Bank);
    auto& bank = g.shell.model<BankScreen>(ScreenId::Bank);
    // The amount is entered as text, as the screen's field takes it, then borrowed from the bank.
    bank.setAmount(Lender::Bank, "40");
    bank.borrow(Lender::Bank);
    EXPECT_EQ(w.TeamBankLoan[t].floorInt(), 40);
    g.shell.ok();
    EXPECT_EQ(g.shell.screen(), ScreenId::Office);

    g.shell.enter(ScreenId::Factory);
    g.shell.model<FactoryScreen>(ScreenId::Factory).designNewCar();
    EXPECT_EQ(w.TeamMoney[t], Currency(12'000'000));
    g.shell.ok();

    // The design takes four weeks. After weeks 1 to 3 the factory reports 4 - week weeks left (3,
    // 2, 1), and the warning stays.
    for (int week = 1; week <= 3; ++week) {
        PlayWeek(g.shell);
        EXPECT_TRUE(Warns(w, t, "Ajokkia ei ole!")) << week;
        EXPECT_EQ(g.shell.model<FactoryScreen>(ScreenId::Factory).view().designProgress,
                  "Suunnittelu kestää vielä " + std::to_string(4 - week) + " viikkoa.");
    }
    PlayWeek(g.shell);
    EXPECT_FALSE(Warns(w, t, "Ajokkia ei ole!"));
    // The new car's cooling level falls between 11 and 13, around the designer's skill of 12 set
    // above.
    EXPECT_GE(w.TeamCoolingLevel[t], Currency(11));
    EXPECT_LE(w.TeamCoolingLevel[t], Currency(13));
    // CarDesignWeeks[1] still counts 1 in the week the car arrives. Only after it reaches 0 is
    // design offered again.
    EXPECT_EQ(w.CarDesignWeeks[1].floorInt(), 1);
    PlayWeek(g.shell);
    EXPECT_EQ(w.CarDesignWeeks[1].floorInt(), 0);
    EXPECT_TRUE(g.shell.model<FactoryScreen>(ScreenId::Factory).view().designEnabled);
    // A new car plus a bank loan must leave no broken invariant.
    EXPECT_EQ(CheckWorldInvariants(w), std::vector<std::string>{});
}

TEST(WorkshopWeek, TheWindTunnelIsReadyAfterTwentyFourWeeks) {
    FoundedGame g;
    World& w = g.t.w();
    const int t = g.team;
    w.TeamMoney[t] = Currency(400'000'000);
    // A yes is queued for the question dialog shown on the way to building.
    g.t.dialogs.answer(true);
    g.shell.enter(ScreenId::Organisation);
    g.shell.model<OrganisationScreen>(ScreenId::Organisation).buildWindTunnel();
    g.shell.ok();
    // The build counter starts at 25. After 23 played weeks the tunnel is not ready, and building
    // cannot start a second one.
    EXPECT_EQ(w.WindTunnelBuildWeeks[1], 25);
    for (int week = 1; week < 24; ++week) PlayWeek(g.shell);
    EXPECT_FALSE(w.TeamWindTunnel(1, t));
    EXPECT_TRUE(g.shell.model<OrganisationScreen>(ScreenId::Organisation).view().windTunnel.buildEnabled ==
                false);
    // The 24th week completes it: flag 1 (built) turns on.
    PlayWeek(g.shell);
    EXPECT_TRUE(w.TeamWindTunnel(1, t));
    g.shell.enter(ScreenId::Organisation);
    auto& org = g.shell.model<OrganisationScreen>(ScreenId::Organisation);
    EXPECT_TRUE(org.view().windTunnel.inUseEnabled);
    // Only a built tunnel can be put into use. Doing so sets flag 2 of TeamWindTunnel.
    org.setWindTunnelInUse(true);
    EXPECT_TRUE(w.TeamWindTunnel(2, t));
    EXPECT_TRUE(CheckWorldInvariants(w).empty());
}

TEST(WorkshopWeek, CarsDevelopThroughASeason) {
    test::TestGame t;
    Shell shell{t.game};
    shell.startUp();
    test::StartNewGame(t.game, 2000, {3});
    shell.enter(ScreenId::Office);
    World& w = t.w();
    // Areas are numbered from 1 in TeamDevelopmentBudget, hence a + 1. Every area of team 3 gets a
    // budget of 10.
    for (int a = 0; a < DevelopmentAreas; ++a) w.TeamDevelopmentBudget(a + 1, 3) = Currency(10);
    auto total = [&](int team) {
        return w.TeamAeroLevel[team] + w.TeamCoolingLevel[team] + w.TeamEngineLevel[team] +
               w.TeamGearboxLevel[team] + w.TeamOilLevel[team] + w.TeamElectronicsLevel[team];
    };
    std::vector<Currency> before;
    // before is indexed from 0, so team n's total sits at before[n - 1], e.g. team 3 at before[2].
    for (int team = 1; team <= w.teamCount(); ++team) before.push_back(total(team));
    const OfficeView officeBefore = shell.model<OfficeScreen>(ScreenId::Office).view();
    for (int week = 1; week <= 20; ++week) PlayWeek(shell);
    // The office view's levels must show the change, not just the world.
    EXPECT_NE(shell.model<OfficeScreen>(ScreenId::Office).view().levels, officeBefore.levels);
    int developed = 0;
    // The bool from the comparison adds 1 for each team whose total rose.
    for (int team = 1; team <= w.teamCount(); ++team) developed += total(team) > before[team - 1];
    EXPECT_GT(total(3), before[2]); // the player's team, on his evenings
    // At least half the teams, rounded down, must have developed over the 20 weeks.
    EXPECT_GE(developed, w.teamCount() / 2);
    EXPECT_TRUE(CheckWorldInvariants(w).empty());
}
