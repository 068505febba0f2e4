// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/Invariants.h"

using namespace vp;

namespace {

// Four teams, the player running team 2, a pool of two spare principals. The world is large:
// kept on the heap.
std::unique_ptr<World> SoundWorld() {
    // Each case builds its own World from scratch, so a rule broken by one case can never leak
    // into the next.
    auto world = std::make_unique<World>();
    World& w = *world;
    w.TeamCount = 4;
    w.PlayerCount = 1;
    // Team 2 belongs to the player. Because of this, giving team 2's principal the name "Pomo1"
    // reports nothing, while giving team 4 that name reports one problem.
    w.PlayerTeam[1] = 2;
    for (int t = 1; t <= 4; ++t) {
        w.TeamPrincipal[t] = "Pomo" + std::to_string(t);
        w.TeamDesignerName[t] = "Suunnittelija" + std::to_string(t);
        w.TeamEngineLevel[t] = Currency(20);
        w.TeamAeroLevel[t] = Currency(0);
        w.TeamGearboxLevel[t] = Currency(12);
    }
    // The two pool names differ from each other and from every principal. The pool cases break
    // this either with a duplicate or with a principal's name.
    w.ManagerNameCount = 2;
    w.ManagerNamePool[1] = "Vara1";
    w.ManagerNamePool[2] = "Vara2";
    return world;
}

} // namespace

TEST(NewsInvariants, EachBrokenRuleIsReported) {
    struct Case {
        const char* what;
        std::function<void(World&)> breakIt;
        std::size_t broken;
    };
    // The expected counts show that designer names are never checked: a shared name and two empty
    // names both report zero. Each other broken rule adds exactly one report.
    const std::vector<Case> cases = {
        {"a sound world", [](World&) {}, 0},
        {"two teams' designers of one name", [](World& w) { w.TeamDesignerName[4] = "Suunnittelija1"; }, 0},
        {"two teams without a designer",
         [](World& w) { w.TeamDesignerName[3].clear(), w.TeamDesignerName[4].clear(); }, 0},
        {"a principal of two computer teams", [](World& w) { w.TeamPrincipal[4] = "Pomo1"; }, 1},
        {"a player may share his name", [](World& w) { w.TeamPrincipal[2] = "Pomo1"; }, 0},
        {"a leading principal still in the pool", [](World& w) { w.ManagerNamePool[2] = "Pomo3"; }, 1},
        {"a name twice in the pool", [](World& w) { w.ManagerNamePool[2] = "Vara1"; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto w = SoundWorld();
        c.breakIt(*w);
        // Only the number of reports is compared, never their wording.
        EXPECT_EQ(CheckNewsInvariants(*w).size(), c.broken);
    }
}
