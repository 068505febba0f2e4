// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "development/Reliability.h"
#include "support/Figures.h"

using namespace vp;

namespace {

using test::Die;
using test::LevelOf;

// Three teams, player 1 runs team 1. Week 10 after a race in week 5 (next race 3): a findings
// week. Every reliability 10, testing budget 1, no facilities, no workers.
struct RelGame {
    Game g;
    // `w` is bound to `g.world()` in its initialiser, which works only because `g` is declared
    // first: members initialise in declaration order, so swapping the two would bind `w` to a
    // world not yet built.
    World& w = g.world();
    RelGame() {
        w.TeamCount = 3;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 1;
        // Week 10 with NextRaceIndex 3 and races in weeks 3, 5 and 12 means the last race held was
        // in week 5. By the first test's cases, this is a findings week: it is neither the week
        // right after that race nor a week with no races left.
        w.Week = 10;
        w.NextRaceIndex = 3;
        w.RaceWeek[1] = 3;
        w.RaceWeek[2] = 5;
        w.RaceWeek[3] = 12;
        // Teams are numbered from 1, so the loop fills entries 1..3 and leaves entry 0 alone.
        for (int t = 1; t <= 3; ++t) {
            w.TeamName[t] = "Talli" + std::to_string(t);
            // A budget of 1 with no facilities is, per the rivals test below, too little for any
            // rival to find anything. The player tests raise it where a success is wanted.
            w.TeamTestingBudget[t] = 1;
            // Every area starts at 10, below the ceiling of 20 and above zero, so a success has
            // room to add its gain.
            w.TeamEngineReliability[t] = w.TeamGearboxReliability[t] = w.TeamElectronicsReliability[t] =
                w.TeamOilReliability[t] = Currency(10);
        }
    }
};

// Four areas' dice: threshold 1..60 and gain 1..3 each.
std::vector<double> Areas(std::vector<std::pair<int, int>> xg) {
    // Each pair pushes its threshold die before its gain die. The script therefore runs threshold,
    // gain for engine, then gearbox, electronics and oil, the order FindReliability* rolls them.
    std::vector<double> s;
    for (auto [x, g] : xg) {
        s.push_back(Die(x, 1, 60));
        s.push_back(Die(g, 1, 3));
    }
    return s;
}

TEST(ReliabilityFindingsWeek, OnlyInTestWeeksOfTheSeason) {
    struct Case {
        int week, nextRace;
        bool findings;
    };
    // Each row is week, next race index and whether that week gives findings. The rows bracket the
    // week right after a race, the weeks before one, the end of the season and the start of the
    // season.
    const Case cases[] = {
        {10, 3, true},  // last race in week 5
        {6, 3, false},  // the week right after the race of week 5
        {5, 2, true},   // before the race of week 5
        {4, 2, false},  // right after the first race, held in week 3
        {20, 0, false}, // the season's races are over
        {1, 1, false},  // RaceWeek(0) reads 0 and the week before week 1 is 0
        {2, 1, true},
    };
    // A fresh RelGame per case, so only Week and NextRaceIndex differ from the fixture.
    for (const auto& c : cases) {
        RelGame r;
        r.w.Week = c.week;
        r.w.NextRaceIndex = c.nextRace;
        EXPECT_EQ(ReliabilityFindingsWeek(r.w), c.findings) << c.week << " " << c.nextRace;
    }
}

TEST(ReliabilityPlayer, BudgetThirtyBothFacilitiesAndHundredWorkersSucceedBelowThirtyFour) {
    struct Case {
        int x;
        bool found;
    };
    // Thresholds 1 and 33 succeed while 34 and 60 fail, which pins the success bound for budget
    // 30, both facilities and 100 workers between 33 and 34.
    for (const Case c : {Case{1, true}, Case{33, true}, Case{34, false}, Case{60, false}}) {
        RelGame r;
        r.w.TeamTestingBudget[1] = 30;
        r.w.TeamWindTunnel(2, 1) = r.w.TeamTestTrack(2, 1) = true;
        r.w.StaffWorkforce(1, 1) = 100;
        // Only the engine's threshold varies. The other areas roll 60, which fails at this budget,
        // so at most the engine note appears.
        r.g.random = Random::scripted(Areas({{c.x, 2}, {60, 1}, {60, 1}, {60, 1}}));
        FindReliabilityPlayer(r.g);
        // A gain die of 2 adds two tenths, 10 to 10.2. A failure leaves the value as it was.
        EXPECT_EQ(r.w.TeamEngineReliability[1], c.found ? LevelOf(10.2) : LevelOf(10)) << c.x;
        // MessageLines[3] collects the player's findings and stays empty when nothing is found.
        EXPECT_EQ(r.w.MessageLines[3],
                  c.found ? "\rTestaus paljastaa moottorissa olleen luotettavuusongelman." : "")
            << c.x;
    }
}

TEST(ReliabilityPlayer, EachAreaItsOwnValueAndNote) {
    RelGame r;
    r.w.TeamTestingBudget[1] = 30;
    // Gearbox at 19.9 with gain 3 ends at exactly 20, not 20.2, so reliability gains stop at 20.
    r.w.TeamGearboxReliability[1] = LevelOf(19.9);
    // Oil at zero stays at zero even with threshold 1 and gain 3, and adds no note, so only three
    // notes are expected.
    r.w.TeamOilReliability[1] = Currency(0); // nothing to build on
    r.g.random = Random::scripted(Areas({{1, 1}, {1, 3}, {1, 2}, {1, 3}}));
    FindReliabilityPlayer(r.g);
    EXPECT_EQ(r.w.TeamEngineReliability[1], LevelOf(10.1));
    EXPECT_EQ(r.w.TeamGearboxReliability[1], LevelOf(20));
    EXPECT_EQ(r.w.TeamElectronicsReliability[1], LevelOf(10.2));
    EXPECT_EQ(r.w.TeamOilReliability[1], Currency(0));
    // The notes are appended in area order, each led by "\r". The oil line is absent because that
    // area did not change.
    EXPECT_EQ(r.w.MessageLines[3], "\rTestaus paljastaa moottorissa olleen luotettavuusongelman."
                                   "\rVaihteistosta saadaan luotettavampi versio."
                                   "\rTestauksen saldona uudet sähköjohtimet lisäävät luotettavuutta.");
    // Team 2 is still at 10: the player's findings touch only the player's team.
    EXPECT_EQ(r.w.TeamEngineReliability[2], LevelOf(10)); // rivals wait for the news
}

TEST(ReliabilityPlayer, AValueAtTwentyOrZeroNeverImproves) {
    for (double v : {0.0, 20.0}) {
        RelGame r;
        r.w.TeamTestingBudget[1] = 30;
        r.w.TeamEngineReliability[1] = r.w.TeamGearboxReliability[1] = r.w.TeamElectronicsReliability[1] =
            r.w.TeamOilReliability[1] = LevelOf(v);
        // The best possible dice for every area (threshold 1, gain 3) still change nothing at 0 or
        // 20.
        r.g.random = Random::scripted(Areas({{1, 3}, {1, 3}, {1, 3}, {1, 3}}));
        FindReliabilityPlayer(r.g);
        EXPECT_EQ(r.w.TeamOilReliability[1], LevelOf(v));
        EXPECT_EQ(r.w.MessageLines[3], "");
    }
}

// Week 6 is the week right after the race of week 5, so neither function gives findings. An empty
// dice script is enough.
TEST(ReliabilityPlayer, NoFindingsTheWeekAfterARace) {
    RelGame r;
    r.w.Week = 6;
    r.w.TeamTestingBudget[1] = 30;
    r.g.random = Random::scripted({});
    FindReliabilityPlayer(r.g);
    FindReliabilityRivals(r.g);
    EXPECT_EQ(r.w.TeamEngineReliability[1], LevelOf(10));
    EXPECT_EQ(r.w.MessageLines[3], "");
    // NewsLines[2] is where rival findings are reported, as the last test shows.
    EXPECT_EQ(r.w.NewsLines[2], "");
}

TEST(ReliabilityRivals, BudgetOneWithoutFacilitiesNeverSucceeds) {
    RelGame r;
    // Eight dice per rival (threshold and gain for four areas), team 2's first, all at the best
    // faces.
    std::vector<double> s;
    for (int t = 2; t <= 3; ++t) {
        auto a = Areas({{1, 3}, {1, 3}, {1, 3}, {1, 3}});
        s.insert(s.end(), a.begin(), a.end());
    }
    r.g.random = Random::scripted(s);
    FindReliabilityRivals(r.g);
    // All sixteen dice are used, so a rival rolls both dice for every area even when the budget
    // makes success impossible.
    EXPECT_EQ(r.g.random.remaining(), 0u);
    EXPECT_EQ(r.w.TeamEngineReliability[2], LevelOf(10));
    EXPECT_EQ(r.w.NewsLines[2], "");
}

TEST(ReliabilityRivals, FacilitiesCountThreeTimesAndNewsNameTheTeam) {
    RelGame r;
    r.w.PlayerCount = 2;
    // Team 3 belongs to a second player, so it is skipped as a rival. The script holds dice for
    // team 2 only, and `remaining() == 0` confirms team 3 drew none.
    r.w.PlayerTeam[2] = 3; // the second player's team waits for its own evening
    r.w.TeamWindTunnel(2, 2) = true;
    // Budget 2 plus one wind tunnel sets the bound at 5. Engine 4, electronics 1 and oils 2
    // succeed, and gearbox 5 fails.
    r.w.TeamTestingBudget[2] = 2;                                      // X < 5
    // A success draws a third die that picks one of the news texts. The failed gearbox area draws
    // no third die, so its entry has two dice.
    r.g.random = Random::scripted({Die(4, 1, 60), Die(3, 1, 3), 0.7,   // engine, text 2
                                   Die(5, 1, 60), Die(1, 1, 3),        // gearbox: no
                                   Die(1, 1, 60), Die(1, 1, 3), 0.1,   // electronics, text 1
                                   Die(2, 1, 60), Die(2, 1, 3), 0.4}); // oils, text 1
    FindReliabilityRivals(r.g);
    EXPECT_EQ(r.g.random.remaining(), 0u);
    // Engine gain 3 adds three tenths: 10 to 10.3. The failed gearbox stays at 10.
    EXPECT_EQ(r.w.TeamEngineReliability[2], LevelOf(10.3));
    EXPECT_EQ(r.w.TeamGearboxReliability[2], LevelOf(10));
    EXPECT_EQ(r.w.TeamOilReliability[2], LevelOf(10.2));
    EXPECT_EQ(r.w.TeamEngineReliability[3], LevelOf(10));
    // Each news line names the team through TeamName and ends with "\r". Successes are listed in
    // area order.
    EXPECT_EQ(r.w.NewsLines[2], "Talli2-talli saa käyttöönsä luotettavammat moottorit.\r"
                                "Talli2 parantaa elektroniikan luotettavuutta.\r"
                                "Talli2 saa luotettavammat öljyt ja bensat.\r");
}

} // namespace
