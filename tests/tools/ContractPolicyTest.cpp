// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "ContractPolicy.h"
#include "management/Contracts.h"
#include "shell/Invariants.h"
#include "shell/Shell.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {

void ExpectAllSigned(const World& w, int t) {
    EXPECT_GT(w.TeamEngineContract[t], 0);
    EXPECT_GT(w.TeamTyreContract[t], 0);
    EXPECT_GT(w.TeamOilContract[t], 0);
    EXPECT_GT(w.TeamSponsorContract[t], 0);
    EXPECT_GT(w.TeamDesignerContract[t], 0);
    EXPECT_FALSE(w.TeamEngineName[t].empty() || w.TeamSponsorName[t].empty() ||
                 w.TeamDesignerName[t].empty());
}

} // namespace

TEST(AutoplayContracts, AFoundedTeamGetsEveryContractAndRenewsThem) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::TestGame tg(seed);
        test::StartNewGame(tg.game, 2000, {0}, 1, {"Tyhjätalli"});
        World& w = tg.w();
        Shell shell(tg.game);
        shell.enter(ScreenId::Office);
        const int t = w.CurrentTeam.floorInt();
        ASSERT_TRUE(w.TeamEngineName[t].empty());
        Random policy = Random::seeded(seed);
        autoplay::ContractPolicy(shell, policy);
        EXPECT_EQ(shell.screen(), ScreenId::Office);
        ExpectAllSigned(w, t);
        EXPECT_TRUE(CheckContractInvariants(w).empty());

        // Every contract runs out at the change of season; the manager renews or replaces it.
        // (A supplier who will not renew is dismissed at no cost: the dialogs say yes.)
        for (i16* c : {&w.TeamEngineContract[t], &w.TeamTyreContract[t], &w.TeamOilContract[t],
                       &w.TeamSponsorContract[t], &w.TeamDesignerContract[t]})
            *c = 0;
        PriceRenewals(tg.game);
        for (int i = 0; i < 10; ++i) tg.dialogs.answer(true);
        const Currency before = w.TeamMoney[t];
        autoplay::ContractPolicy(shell, policy);
        ExpectAllSigned(w, t);
        EXPECT_EQ(w.TeamMoney[t], before); // no compensation for contracts that had run out
    }
}
