// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "Autoplay.h"
#include "DriverPolicy.h"
#include "files/DataLoader.h"
#include "files/SavedGame.h"
#include "management/DriverLineup.h"
#include "shell/Invariants.h"
#include "shell/Shell.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {

// The fixture gives a new game in 2000 with the given teams and the shell on the office screen,
// ready for the driver policy.
struct OfficeGame {
    test::TestGame t;
    Shell shell{t.game};
    // The order matters: the shell is started up before the game is set up, and the office is
    // entered only once the game exists.
    explicit OfficeGame(std::vector<int> teams, std::vector<std::string> founded = {}) {
        shell.startUp();
        test::StartNewGame(t.game, 2000, teams, 1, founded);
        shell.enter(ScreenId::Office);
        for (int i = 0; i < 10; ++i) t.dialogs.answer(true); // the policy's firings
    }
};

} // namespace

TEST(DriverPolicy, AFoundedTeamHiresTwoRaceDriversAndReturnsToTheOffice) {
    OfficeGame g({0}, {"Oma"});
    World& w = g.t.w();
    const int t = w.CurrentTeam.floorInt();
    // A founded team's first race seat starts empty.
    ASSERT_EQ(w.PersonName[FirstDriverSlot(t)], "");
    // Counts the named people in the driver market, from FirstPoolSlot up to MaxPersons.
    const int poolBefore = [&] {
        int n = 0;
        for (int p = FirstPoolSlot; p <= MaxPersons; ++p) n += !w.PersonName[p].empty();
        return n;
    }();
    Random policy = Random::seeded(3);
    autoplay::ManageDrivers(g.shell, policy);
    EXPECT_EQ(g.shell.screen(), ScreenId::Office);
    for (int s : {FirstDriverSlot(t), SecondDriverSlot(t)}) {
        EXPECT_NE(w.PersonName[s], "") << s;
        EXPECT_GT(w.PersonContract[s], 0) << s;
        EXPECT_GT(w.PersonSalary[s], Currency(0)) << s;
    }
    int poolAfter = 0;
    for (int p = FirstPoolSlot; p <= MaxPersons; ++p) poolAfter += !w.PersonName[p].empty();
    int seated = 0;
    // Team t's four seats are the slots 4t-3 to 4t; for t = 3 these are 9 to 12.
    for (int k = 1; k <= 4; ++k) seated += !w.PersonName[4 * t - 4 + k].empty();
    // Hires must not create people, so the pool shrinks by exactly the number of people now
    // seated.
    EXPECT_EQ(poolAfter, poolBefore - seated) << "every hire comes out of the pool";
    EXPECT_EQ(CheckDriverInvariants(w), std::vector<std::string>{});
}

// Sixteen seeds give the policy's random choices room to both renew and replace.
TEST(DriverPolicy, AnExpiredContractIsRenewedOrTheSeatFilledAgain) {
    int renewed = 0, replaced = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        OfficeGame g({3});
        World& w = g.t.w();
        const int first = FirstDriverSlot(3);
        // The id is kept so that keeping the same person can be told apart from filling the seat
        // with someone else.
        const i16 id = w.PersonId[first];
        // As the change of season leaves an expired contract: priced, willing, not agreed.
        w.PersonContract[first] = 0;
        w.PersonRetiring[first] = false;
        w.PersonDealOpen(1, first) = true;
        w.PersonDealAgreed(1, first) = false;
        // The driver asks for his present salary, so the offer is on the table but not yet agreed.
        w.PersonAskingSalary(1, first) = w.PersonSalary[first];
        Random policy = Random::seeded(seed);
        autoplay::ManageDrivers(g.shell, policy);
        EXPECT_NE(w.PersonName[first], "") << seed;
        EXPECT_GT(w.PersonContract[first], 0) << seed;
        (w.PersonId[first] == id ? renewed : replaced)++;
        if (w.PersonId[first] != id) {
            // He would not stay: he went to the market, where he must still be.
            bool inPool = false;
            // The market is searched by id, since his seat now holds someone else.
            for (int p = FirstPoolSlot; p <= MaxPersons; ++p) inPool |= w.PersonId[p] == id;
            EXPECT_TRUE(inPool) << seed;
        }
        EXPECT_EQ(CheckDriverInvariants(w), std::vector<std::string>{}) << seed;
    }
    // The policy meets both ends of the talks in a handful of games.
    EXPECT_GT(renewed, 0);
    EXPECT_GT(replaced, 0);
}

// 130 weeks from 2001 carry the founded team into the 2003 season, over more than one change of
// season.
TEST(DriverPolicy, AFoundedTeamKeepsTwoDriversThroughSeasonsOfAutoplay) {
    test::TempDir saves;
    const auto o = autoplay::ParseOptions({"--year", "2001", "--found", "Sinnikäs", "--weeks", "130",
                                           "--seed", "21", "--save-dir", saves.path().string(), "--data-dir",
                                           test::ShippedDataDir().string()});
    std::ostringstream out, err;
    ASSERT_EQ(autoplay::Run(o, "autoplay", out, err), 0) << err.str();
    test::TestGame loaded;
    loaded.game.saveDir = saves.path();
    LoadNamePools(loaded.game);
    LoadGame(loaded.game, 1);
    const World& w = loaded.w();
    // Player 1's team, read from the loaded slot, is the founded one.
    const int t = w.PlayerTeam[1].floorInt();
    ASSERT_EQ(w.TeamName[t], "Sinnikäs");
    ASSERT_EQ(w.SeasonYear.floorInt(), 2003);
    EXPECT_GT(w.TeamRacesTotal[t], 2 * 17) << "the team has raced every season";
    for (int s : {FirstDriverSlot(t), SecondDriverSlot(t)}) {
        EXPECT_NE(w.PersonName[s], "") << s;
        EXPECT_GT(w.PersonContract[s], 0) << s;
    }
}
