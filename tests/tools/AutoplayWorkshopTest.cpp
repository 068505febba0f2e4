// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "Autoplay.h"
#include "files/DataLoader.h"
#include "files/SavedGame.h"
#include "shell/Invariants.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {

// Plays the given weeks through the driver and loads what it saved.
std::unique_ptr<Game> PlayAndLoad(const std::vector<std::string>& args, const test::TempDir& saves) {
    // The caller's arguments get the temporary save folder and the shipped data appended, so each
    // test names only its game settings.
    auto all = args;
    all.push_back("--save-dir");
    all.push_back(saves.path().string());
    all.push_back("--data-dir");
    all.push_back(test::ShippedDataDir().string());
    std::ostringstream out, err;
    // This is EXPECT rather than ASSERT because gtest's fatal assertions only work in functions
    // returning void.
    EXPECT_EQ(autoplay::Run(autoplay::ParseOptions(all), "autoplay", out, err), 0) << err.str();
    // The loading game has its own fixed seed. Its random state does not affect what is read from
    // the slot.
    auto g = std::make_unique<Game>(test::ShippedDataDir(), saves.path(), nullptr, Random::seeded(1));
    LoadNamePools(*g);
    // The driver saves to slot 1 when no --slot is given.
    LoadGame(*g, 1);
    return g;
}

} // namespace

TEST(AutoplayWorkshop, KeepsTheWorkshopOfAnEstablishedTeam) {
    test::TempDir saves;
    auto g = PlayAndLoad({"--year", "2000", "--team", "1", "--seed", "4", "--weeks", "12"}, saves);
    const World& w = g->world();
    const int t = w.PlayerTeam[1].floorInt();
    // After twelve weeks an established team must still have at least six trucks.
    EXPECT_GE(w.TeamTrucks[t].floorInt(), 6);
    // Every development area must still have a positive budget, and the testing budget must stay
    // above one.
    for (int a = 1; a <= DevelopmentAreas; ++a) EXPECT_GT(w.TeamDevelopmentBudget(a, t), Currency(0));
    EXPECT_GT(w.TeamTestingBudget[t], Currency(1));
    EXPECT_TRUE(CheckWorldInvariants(w).empty());
}

TEST(AutoplayWorkshop, AFoundedTeamHasACarWithinItsFirstSeason) {
    test::TempDir saves;
    auto g = PlayAndLoad({"--year", "2000", "--found", "Kotitalli", "--seed", "3", "--weeks", "30"}, saves);
    const World& w = g->world();
    const int t = w.PlayerTeam[1].floorInt();
    // A founded team starts without a designer. After 30 weeks the policy must have signed one and
    // raised the cooling level above zero.
    EXPECT_GT(w.TeamDesignerContract[t], 0);
    EXPECT_GT(w.TeamCoolingLevel[t], Currency(0));
    EXPECT_TRUE(CheckWorldInvariants(w).empty());
}
