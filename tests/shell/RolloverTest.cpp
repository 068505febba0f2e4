// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "files/SavedGame.h"
#include "management/Contracts.h"
#include "management/DriverPool.h"
#include "shell/Rollover.h"
#include "shell/SeasonEnd.h"
#include "support/TestSupport.h"
#include "world/Persons.h"

using namespace vp;

namespace {

// Three teams, each with a name, a few distinct values and four named seats.
struct RolloverGame {
    Game g;
    World& w = g.world();
    RolloverGame() {
        w.TeamCount = 3;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 1;
        // Each team's values derive from t and each seat's values from its slot p. Every value is
        // therefore distinct, and a value found in a new slot can be traced back to the team it
        // came from.
        for (int t = 1; t <= 3; ++t) {
            w.TeamName[t] = "Talli " + std::to_string(t);
            w.TeamMoney[t] = Currency(1000 * t);
            w.TeamEngineLevel[t] = Currency(10 + t);
            w.TeamDesignerName[t] = "Suunnittelija " + std::to_string(t);
            w.TeamDesignerSkill(4, t) = static_cast<i16>(10 + t);
            // Gadget 7 is true only for team 2, so the flag visibly moves with that team.
            w.TeamGadget(7, t) = t == 2;
            w.TeamRacePoints(3, t) = static_cast<i16>(t);
            w.BetStake[t] = 100 * t;
            for (int seat = 0; seat < 4; ++seat) {
                const int p = FirstDriverSlot(t) + seat;
                w.PersonName[p] = "K" + std::to_string(t) + "." + std::to_string(seat + 1);
                w.PersonId[p] = static_cast<i16>(p);
                w.PersonSkill(2, p) = static_cast<i16>(p);
                w.personMoodWeeks(p) = static_cast<i16>(seat);
                w.PersonAskingSalary(2, p) = Currency(p);
            }
        }
    }
    // Sets only the season points, which alone decide the standings order.
    void points(int a, int b, int c) {
        w.TeamSeasonPoints[1] = static_cast<i16>(a);
        w.TeamSeasonPoints[2] = static_cast<i16>(b);
        w.TeamSeasonPoints[3] = static_cast<i16>(c);
    }
};

} // namespace

// ---- Renumbering the teams ---------------------------------------------------------------------

TEST(RolloverResort, TeamsTakeTheNumbersOfTheirFinalPlaces) {
    struct Case {
        std::vector<int> points;
        std::vector<int> order; // new number of teams 1..3
    };
    // StandingsOrder leaves index 0 unused, so it is dropped before comparing. Element i is team
    // i's new number. For {10, 30, 20}, team 2 leads and becomes 1, team 3 becomes 2 and team 1
    // becomes 3. For {5, 5, 9}, team 3 leads, and the tied teams 1 and 2 keep their order as 2 and
    // 3.
    const std::vector<Case> cases = {
        {{10, 30, 20}, {3, 1, 2}},
        {{30, 20, 10}, {1, 2, 3}},
        {{5, 5, 9}, {2, 3, 1}}, // level teams keep their relative order
        {{0, 0, 0}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        RolloverGame r;
        r.points(c.points[0], c.points[1], c.points[2]);
        const std::vector<int> order = StandingsOrder(r.w);
        EXPECT_EQ(std::vector<int>(order.begin() + 1, order.end()), c.order);
    }
}

TEST(RolloverResort, EveryTeamMovesWithItsPeopleAndThePlayerFollows) {
    RolloverGame r;
    World& w = r.w;
    r.points(10, 30, 20); // team 1 -> 3, team 2 -> 1, team 3 -> 2
    // Copies the whole world so that every moved field can be compared with its old slot.
    const World before = w;
    ResortTeams(w);
    // Index 0 is unused; to[t] is team t's new number, the same mapping as {10, 30, 20} above.
    const int to[4] = {0, 3, 1, 2};
    for (int t = 1; t <= 3; ++t) {
        const int s = to[t];
        SCOPED_TRACE("team " + std::to_string(t) + " -> " + std::to_string(s));
        EXPECT_EQ(w.TeamName[s], before.TeamName[t]);
        EXPECT_EQ(w.TeamMoney[s], before.TeamMoney[t]);
        EXPECT_EQ(w.TeamEngineLevel[s], before.TeamEngineLevel[t]);
        EXPECT_EQ(w.TeamDesignerName[s], before.TeamDesignerName[t]);
        EXPECT_EQ(w.TeamDesignerSkill(4, s), before.TeamDesignerSkill(4, t));
        EXPECT_EQ(w.TeamGadget(7, s), before.TeamGadget(7, t));
        EXPECT_EQ(w.TeamRacePoints(3, s), before.TeamRacePoints(3, t));
        EXPECT_EQ(w.TeamSeasonPoints[s], before.TeamSeasonPoints[t]);
        EXPECT_DOUBLE_EQ(w.BetStake[s].value(), before.BetStake[t].value());
        for (int seat = 0; seat < 4; ++seat) {
            // People move as a block: seat k of old team t lands in seat k of the team's new
            // number.
            const int from = FirstDriverSlot(t) + seat, at = FirstDriverSlot(s) + seat;
            EXPECT_EQ(w.PersonName[at], before.PersonName[from]);
            EXPECT_EQ(w.PersonId[at], before.PersonId[from]);
            EXPECT_EQ(w.PersonSkill(2, at), before.PersonSkill(2, from));
            EXPECT_EQ(w.personMoodWeeks(at), before.personMoodWeeks(from));
            EXPECT_EQ(w.PersonAskingSalary(2, at), before.PersonAskingSalary(2, from));
        }
    }
    // The player finished third: he manages team 3 now.
    EXPECT_EQ(w.PlayerTeam[1].value(), 3);
    EXPECT_EQ(w.CurrentTeam.value(), 3);
    EXPECT_EQ(w.TeamName[3], "Talli 1");
    // PlayerCount is 1, so PlayerTeam[2] was empty; renumbering must not turn that empty value
    // into a team.
    EXPECT_TRUE(w.PlayerTeam[2].isEmpty()); // nobody's second player stays nobody's
}

// Points of 30, 20 and 10 keep every team in place. The whole World, including a stray coupon
// mark, must compare equal to the copy.
TEST(RolloverResort, TeamsAlreadyInOrderLeaveTheWorldAsItWas) {
    RolloverGame r;
    r.points(30, 20, 10);
    r.w.BetCoupon(2, 3) = "X";
    const World before = r.w;
    ResortTeams(r.w);
    EXPECT_TRUE(r.w == before);
}

// BetCoupon(pairing, team) is remapped on both indices. Team 2 becomes 1, so its marks move to
// column 1. The pairing of old team 1 becomes row 3, and that of old team 3 becomes row 2. Row 1
// now belongs to old team 2's pairing, which had no mark, so it is empty.
TEST(RolloverResort, AStandingCouponStillNamesTheSameTeams) {
    RolloverGame r;
    r.w.PlayerCount = 2;
    r.w.PlayerTeam[2] = 2;
    r.points(10, 30, 20);
    r.w.BetCoupon(1, 2) = "2"; // team 2's mark for team 1's pairing
    r.w.BetCoupon(3, 2) = "X";
    ResortTeams(r.w);
    EXPECT_EQ(r.w.PlayerTeam[2].value(), 1);
    EXPECT_EQ(r.w.BetCoupon(3, 1), "2"); // team 1 is now team 3
    EXPECT_EQ(r.w.BetCoupon(2, 1), "X"); // team 3 is now team 2
    EXPECT_EQ(r.w.BetCoupon(1, 1), "");
}

// ---- Season counters and car decay -------------------------------------------------------------

TEST(RolloverSeason, SeasonStatisticsAreClearedAndCareersKept) {
    RolloverGame r;
    World& w = r.w;
    w.RaceWinner[17] = "K1.1";
    w.PersonRaceResult(17, 136) = 4;
    w.PersonSeasonRaces[1] = 17;
    w.PersonSeasonPoints[1] = 40;
    w.PersonSeasonPoles[1] = 2;
    w.PersonSeasonWins[1] = 3;
    w.PersonSeasonFastestLaps[1] = 1;
    w.PersonRacesTotal[1] = 100;
    w.PersonPointsTotal[1] = 300;
    r.points(5, 6, 7);
    w.TeamSeasonPoles[3] = 1;
    w.TeamSeasonWins[3] = 1;
    w.TeamSeasonFastestLaps[3] = 1;
    w.TeamWinsTotal[3] = 10;
    // Per-race and per-season figures of both people and teams are cleared. Career totals (races,
    // points, wins) are left as they were.
    ResetSeasonStatistics(w);
    EXPECT_EQ(w.RaceWinner[17], "");
    EXPECT_EQ(w.PersonRaceResult(17, 136), 0);
    EXPECT_EQ(w.TeamRacePoints(3, 3), 0);
    EXPECT_EQ(w.PersonSeasonRaces[1], 0);
    EXPECT_EQ(w.PersonSeasonPoints[1], 0);
    EXPECT_EQ(w.PersonSeasonPoles[1], 0);
    EXPECT_EQ(w.PersonSeasonWins[1], 0);
    EXPECT_EQ(w.PersonSeasonFastestLaps[1], 0);
    EXPECT_EQ(w.TeamSeasonPoints[3], 0);
    EXPECT_EQ(w.TeamSeasonPoles[3], 0);
    EXPECT_EQ(w.TeamSeasonWins[3], 0);
    EXPECT_EQ(w.TeamSeasonFastestLaps[3], 0);
    EXPECT_EQ(w.PersonRacesTotal[1], 100);
    EXPECT_EQ(w.PersonPointsTotal[1], 300.0f);
    EXPECT_EQ(w.TeamWinsTotal[3], 10);
}

TEST(RolloverSeason, LevelsDecayAboveFiveAndReliabilitiesAboveTen) {
    struct Case {
        double value;
        bool reliability;
        std::vector<double> dice; // empty: the value does not decay, no die is cast
        double after;
    };
    // From these cases, a level decays only above 5 and a reliability only above 10. The new value
    // is Int(value − 1.5 × die). For example, 5.5 with a die of 0.34 gives 5.5 − 0.51 = 4.99,
    // which truncates to 4. A value at or below its line casts no die.
    const std::vector<Case> cases = {
        {5, false, {}, 5},         {4.9, false, {}, 4.9},   {5.5, false, {0.3}, 5}, // Int(5.05)
        {5.5, false, {0.34}, 4},                                                    // Int(4.99)
        {12, false, {0.0}, 12},                             // only a die of exactly 0 keeps a whole value
        {12, false, {0.5}, 11},                             // 1.5 x 0.5 = 0.75
        {12, false, {0.7}, 10},                             // 1.05
        {10, true, {}, 10},        {10.2, true, {0.1}, 10}, // Int(10.05)
        {10.2, true, {0.2}, 9},    // Int(9.9): below the line it never decays further
        {18.75, true, {0.99}, 17}, // Int(17.265)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.reliability ? " reliability" : " level"));
        Game g;
        World& w = g.world();
        w.TeamCount = 1;
        (c.reliability ? w.TeamGearboxReliability[1] : w.TeamAeroLevel[1]) = Currency::fromDouble(c.value);
        g.random = Random::scripted(c.dice);
        DecayCarLevels(g);
        EXPECT_EQ(c.reliability ? w.TeamGearboxReliability[1] : w.TeamAeroLevel[1],
                  Currency::fromDouble(c.after));
        // An empty dice list means no die may be drawn; otherwise exactly one die must be used per
        // decaying value.
        EXPECT_EQ(g.random.remaining(), 0u);
    }
}

TEST(RolloverSeason, EveryPartDecaysWithItsOwnDieInOrder) {
    Game g;
    World& w = g.world();
    w.TeamCount = 2;
    for (int t = 1; t <= 2; ++t)
        for (Currency* v :
             {&w.TeamEngineLevel[t], &w.TeamTyreLevel(1, t), &w.TeamTyreLevel(2, t), &w.TeamOilLevel[t],
              &w.TeamGearboxLevel[t], &w.TeamAeroLevel[t], &w.TeamElectronicsLevel[t], &w.TeamCoolingLevel[t],
              &w.TeamEngineReliability[t], &w.TeamOilReliability[t], &w.TeamElectronicsReliability[t],
              &w.TeamGearboxReliability[t]})
            *v = 15;
    // Only the cooling level itself sits at 0, below its line, so it alone casts no die. The other
    // eleven values of team 2 still decay.
    w.TeamCoolingLevel[2] = 0; // no car: nothing to decay
    // Team 1: twelve values; the electronics level (7th) and oil reliability (10th) lose 2.
    std::vector<double> dice(12, 0.1);
    // A die of 0.1 takes 15 to Int(14.85) = 14, and 0.9 takes it to Int(13.65) = 13. Team 2's dice
    // of 0.5 give Int(14.25) = 14.
    dice[6] = 0.9;
    dice[9] = 0.9;
    // Team 2: eleven values, all lose 1.
    dice.insert(dice.end(), 11, 0.5);
    g.random = Random::scripted(dice);
    DecayCarLevels(g);
    EXPECT_EQ(g.random.remaining(), 0u);
    EXPECT_EQ(w.TeamElectronicsLevel[1], Currency(13));
    EXPECT_EQ(w.TeamOilReliability[1], Currency(13));
    EXPECT_EQ(w.TeamAeroLevel[1], Currency(14));
    EXPECT_EQ(w.TeamTyreLevel(2, 1), Currency(14));
    EXPECT_EQ(w.TeamGearboxReliability[2], Currency(14));
    EXPECT_EQ(w.TeamCoolingLevel[2], Currency(0));
}

// ---- The whole change of season ----------------------------------------------------------------

namespace {

// The invariants a new season must start from.
void ExpectConsistentWorld(const World& w) {
    std::set<int> ids;
    for (int p = 1; p <= MaxPersons; ++p) {
        SCOPED_TRACE("slot " + std::to_string(p));
        const bool named = !w.PersonName[p].empty();
        // A slot is named exactly when it carries a nonzero id, and each id must be unique and
        // below NextPersonId.
        EXPECT_EQ(named, w.PersonId[p] != 0);
        if (!named) continue;
        EXPECT_TRUE(ids.insert(w.PersonId[p]).second) << "id " << w.PersonId[p] << " twice";
        EXPECT_LT(w.PersonId[p], w.NextPersonId);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_GE(w.PersonSkill(k, p), 1);
            EXPECT_LE(w.PersonSkill(k, p), 20);
        }
        EXPECT_GE(w.PersonContract[p], 0);
        EXPECT_EQ(w.PersonSeasonPoints[p], 0);
        // Slots past the seats of existing teams and before the pool must be empty.
        if (p > w.personSlotsInUse() && p < FirstPoolSlot)
            ADD_FAILURE() << "a seat of a team that does not exist";
    }
    // The pool stands packed from slot 53.
    bool gap = false;
    // Once an empty pool slot is seen, every later pool slot must be empty too.
    for (int p = FirstPoolSlot; p <= MaxPersons; ++p) {
        if (w.PersonName[p].empty())
            gap = true;
        else
            EXPECT_FALSE(gap) << "slot " << p << " after an empty pool slot";
    }
    for (int t = 1; t <= w.teamCount(); ++t) {
        EXPECT_EQ(w.TeamSeasonPoints[t], 0);
        EXPECT_FALSE(w.TeamName[t].empty());
    }
}

// Plays a season on paper: every team scores, the first team of the list the least.
void ScoreASeason(World& w) {
    // Team t scores 5 × t, so the last team wins and the standings reverse the numbering.
    for (int t = 1; t <= w.teamCount(); ++t) w.TeamSeasonPoints[t] = static_cast<i16>(5 * t);
    for (int p = 1; p <= w.personSlotsInUse(); ++p) {
        if (w.PersonName[p].empty()) continue;
        // Assumes four slots per team from slot 1; seats 0 and 1 race. The first driver gets 3
        // extra points over p % 7.
        const int seat = (p - 1) % 4;
        if (seat < 2) {
            w.PersonSeasonRaces[p] = 17;
            w.PersonSeasonPoints[p] = static_cast<i16>(p % 7 + (seat == 0 ? 3 : 0));
            w.PersonRacesTotal[p] = static_cast<i16>(w.PersonRacesTotal[p] + 17);
        }
    }
    // The week stays 53 until the rollover completes, as the two-player test checks.
    w.Week = 53;
}

} // namespace

TEST(RolloverEndToEnd, ARealSeasonRollsOverIntoASavedWeekOne) {
    test::TestGame tg;
    test::StartNewGame(tg.game, 2000, {3});
    World& w = tg.w();
    w.SaveSlot = 3;
    ScoreASeason(w);
    const int teams = w.teamCount();
    const std::string playerTeamName = w.TeamName[3];
    const std::string firstDriver = w.PersonName[FirstDriverSlot(3)];
    const std::string lastTeamName = w.TeamName[teams]; // scored the most: the new champion

    // A retiring driver whose contract runs out goes; one with a season left stays.
    const int leaving = FirstDriverSlot(5), staying = SecondDriverSlot(5);
    ASSERT_FALSE(w.PersonName[leaving].empty());
    ASSERT_FALSE(w.PersonName[staying].empty());
    const int leavingId = w.PersonId[leaving], stayingId = w.PersonId[staying];
    w.PersonRetiring[leaving] = true;
    w.PersonContract[leaving] = 1;
    w.PersonRetiring[staying] = true;
    w.PersonContract[staying] = 2;
    // Gaps in the pool to be closed: one the world generation would fill anyway, and a driver
    // standing far behind the pool's end.
    ClearPersonSlot(w, FirstPoolSlot + 2);
    ASSERT_TRUE(w.PersonName[100].empty());
    const int loner = TestDriverSlot(4, 2);
    ASSERT_FALSE(w.PersonName[loner].empty());
    const int lonerId = w.PersonId[loner];
    w.PersonAge[loner] = 20; // young enough not to make way for a new driver
    // Slot 100 was empty, so the swap leaves the test seat empty and puts the driver far beyond
    // the pool's packed end. The rollover must pull him back below slot 100.
    SwapPersons(w, loner, 100);
    w.PersonContract[100] = 0; // in the pool he is nobody's, with no years on a contract

    // With one player, the season end leads to the new year, and its ok goes straight to the
    // evening after rolling over.
    SeasonEndScreen end(tg.game);
    end.activate();
    EXPECT_EQ(end.ok(), ScreenId::NewYear);
    NewYearScreen year(tg.game);
    year.activate();
    EXPECT_EQ(year.ok(), ScreenId::Evening);

    EXPECT_EQ(w.SeasonYear.value(), 2001);
    EXPECT_EQ(w.Week.value(), 1);
    EXPECT_EQ(w.NextRaceIndex.value(), 1);
    EXPECT_EQ(w.CurrentPlayer, 1);
    // The player's team finished teams - 2: it carries that number now, with its people.
    const int newNumber = teams - 2;
    EXPECT_EQ(w.PlayerTeam[1].value(), newNumber);
    EXPECT_EQ(w.CurrentTeam.value(), newNumber);
    EXPECT_EQ(w.TeamName[newNumber], playerTeamName);
    EXPECT_EQ(w.PersonName[FirstDriverSlot(newNumber)], firstDriver);
    EXPECT_EQ(w.TeamName[1], lastTeamName);

    bool leaverFound = false, stayerFound = false;
    for (int p = 1; p <= MaxPersons; ++p) {
        leaverFound |= w.PersonId[p] == leavingId;
        stayerFound |= w.PersonId[p] == stayingId;
    }
    EXPECT_FALSE(leaverFound);
    EXPECT_TRUE(stayerFound);
    int lonerAt = 0;
    for (int p = FirstPoolSlot; p <= MaxPersons; ++p)
        if (w.PersonId[p] == lonerId) lonerAt = p;
    EXPECT_GE(lonerAt, FirstPoolSlot);
    EXPECT_LT(lonerAt, 100);
    ExpectConsistentWorld(w);

    // The game was saved into its slot as the new season's first week.
    const SlotStatus slot = ProbeSlot(tg.game.saveDir, 3);
    ASSERT_TRUE(slot.inUse);
    EXPECT_FALSE(slot.damaged) << slot.problem;
    EXPECT_EQ(slot.info.year, 2001);
    EXPECT_EQ(slot.info.week, 1);
    EXPECT_EQ(slot.info.teamName, playerTeamName);
}

TEST(RolloverEndToEnd, TwoPlayersSeeTheNewYearInTurnAndBothTeamsAreRenumbered) {
    test::TestGame tg(11);
    // After the rollover, player 2 holds team 1, the top scorer, which places player 2's starting
    // team last in the list.
    test::StartNewGame(tg.game, 1992, {1, 0});
    World& w = tg.w();
    w.SaveSlot = 5;
    ScoreASeason(w);
    const int teams = w.teamCount();
    const std::string founded = w.TeamName[teams];
    const std::string first = w.TeamName[1];

    SeasonEndScreen end(tg.game);
    end.activate();
    end.ok();
    NewYearScreen year(tg.game);
    year.activate();
    const std::string rules = year.view().ruleChanges;
    EXPECT_FALSE(rules.empty());
    // The first ok passes the new year screen to player 2 without rolling anything over. Both
    // players see the same rule changes, and only the second ok rolls the world over and returns
    // to player 1.
    EXPECT_EQ(year.ok(), ScreenId::NewYear);
    EXPECT_EQ(w.CurrentPlayer, 2);
    EXPECT_EQ(w.Week.value(), 53); // nothing rolled over yet

    year.activate();
    EXPECT_EQ(year.view().ruleChanges, rules);
    EXPECT_EQ(year.ok(), ScreenId::Evening);

    // The founded team scored the most, team 1 the least.
    EXPECT_EQ(w.TeamName[1], founded);
    EXPECT_EQ(w.TeamName[teams], first);
    EXPECT_EQ(w.PlayerTeam[1].value(), teams);
    EXPECT_EQ(w.PlayerTeam[2].value(), 1);
    EXPECT_EQ(w.CurrentPlayer, 1);
    EXPECT_EQ(w.CurrentTeam.value(), teams);
    EXPECT_EQ(w.SeasonYear.value(), 1993);
    ExpectConsistentWorld(w);
    // The slot 5 folder must contain the saved data file after the two-player rollover.
    EXPECT_TRUE(std::filesystem::exists(SlotFolder(tg.game.saveDir, 5) / "savedata.444"));
}
