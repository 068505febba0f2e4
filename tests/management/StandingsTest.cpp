// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "management/Standings.h"

using namespace vp;

namespace {
// The ranking rule word for word: position = competitors - (those with fewer points); then, as
// many times over as there are competitors, for every ordered pair of different competitors in
// index order, equal positions send the first of the pair one place up.
std::vector<int> LiteralRanking(const std::vector<int>& points) {
    const int n = static_cast<int>(points.size());
    std::vector<int> pos(n);
    for (int i = 0; i < n; ++i) {
        int fewer = 0;
        for (int j = 0; j < n; ++j) fewer += points[j] < points[i];
        pos[i] = n - fewer;
    }
    for (int pass = 0; pass < n; ++pass)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (i != j && pos[i] == pos[j]) --pos[i];
    return pos;
}
} // namespace

TEST(Standings, EqualPointsFavourTheLowerTeamNumber) {
    struct Case {
        std::vector<int> points;
        std::vector<int> places;
    };
    const Case cases[] = {
        {{10, 10, 0}, {1, 2, 3}},
        {{0, 0, 0, 0}, {1, 2, 3, 4}},
        {{3, 9, 9, 9, 1}, {4, 1, 2, 3, 5}},
        {{0, 5, 0, 5, 7}, {4, 2, 5, 3, 1}},
    };
    for (const auto& c : cases) {
        auto w = std::make_unique<World>();
        w->TeamCount = static_cast<int>(c.points.size());
        for (std::size_t t = 1; t <= c.points.size(); ++t)
            w->TeamSeasonPoints[t] = static_cast<i16>(c.points[t - 1]);
        for (std::size_t t = 1; t <= c.points.size(); ++t)
            EXPECT_EQ(StandingPosition(*w, static_cast<int>(t)), c.places[t - 1]) << "team " << t;
    }
}

TEST(Standings, DriversWithoutPointsHaveNoPlace) {
    auto w = std::make_unique<World>();
    w->PersonSeasonPoints[1] = 6;
    w->PersonSeasonPoints[2] = 10;
    w->PersonSeasonPoints[6] = 6;
    w->PersonSeasonPoints[9] = 1;
    w->PersonSeasonPoints[120] = 50; // beyond slot 100: not in the standings
    EXPECT_EQ(DriverStandingPosition(*w, 2), 1);
    EXPECT_EQ(DriverStandingPosition(*w, 1), 2);
    EXPECT_EQ(DriverStandingPosition(*w, 6), 3);
    EXPECT_EQ(DriverStandingPosition(*w, 9), 4);
    EXPECT_EQ(DriverStandingPosition(*w, 5), 0);
}

// Random fields crowded with ties (few distinct scores, many zeros), teams and drivers, against
// the rule as written.
TEST(Standings, EveryPlaceMatchesTheRuleAsWritten) {
    std::mt19937 rng(2024);
    for (int round = 0; round < 400; ++round) {
        const int distinct = 1 + static_cast<int>(rng() % 6);
        const int scale = (rng() % 2) ? 1 : 9;
        auto score = [&] {
            return static_cast<i16>((rng() % 3 == 0) ? 0 : scale * static_cast<int>(rng() % distinct));
        };
        auto w = std::make_unique<World>();

        w->TeamCount = 1 + static_cast<int>(rng() % MaxTeams);
        std::vector<int> teamPoints;
        for (int t = 1; t <= w->teamCount(); ++t) teamPoints.push_back(w->TeamSeasonPoints[t] = score());
        const std::vector<int> teamWant = LiteralRanking(teamPoints);
        const std::vector<int> teams = TeamStandings(*w);
        for (int t = 1; t <= w->teamCount(); ++t) {
            ASSERT_EQ(teams[t], teamWant[t - 1]) << "round " << round << ", team " << t;
            ASSERT_EQ(StandingPosition(*w, t), teamWant[t - 1]) << "round " << round << ", team " << t;
        }

        // Scorers anywhere among slots 1..100; a slot beyond 100 never counts.
        const int filled = static_cast<int>(rng() % 101);
        for (int s = 1; s <= filled; ++s) w->PersonSeasonPoints[s] = score();
        w->PersonSeasonPoints[101 + static_cast<int>(rng() % 36)] = 99;
        int last = 0;
        for (int s = 1; s <= 100; ++s)
            if (w->PersonSeasonPoints[s] > 0) last = s;
        std::vector<int> driverPoints;
        for (int s = 1; s <= last; ++s) driverPoints.push_back(w->PersonSeasonPoints[s]);
        const std::vector<int> driverWant = LiteralRanking(driverPoints);
        const std::vector<int> drivers = DriverStandings(*w);
        for (int s = 1; s <= MaxPersons; ++s) {
            const int want = (s <= last && w->PersonSeasonPoints[s] > 0) ? driverWant[s - 1] : 0;
            ASSERT_EQ(drivers[s], want) << "round " << round << ", slot " << s;
            ASSERT_EQ(DriverStandingPosition(*w, s), want) << "round " << round << ", slot " << s;
        }
    }
}

TEST(Pickers, DrawTheSeatsTheRulesAllow) {
    Game g;
    World& w = g.world();
    w.TeamCount = 3;
    w.PlayerTeam[1] = 1;
    w.PlayerTeam[2] = 3;
    for (int s : {1, 2, 5, 6, 10}) w.PersonName[s] = "K. Kuski" + std::to_string(s);

    // Team Int(1 + 3U), then the seat: below one half the second driver.
    g.random = Random::scripted({0.0, 0.1, 0.4, 0.9});
    EXPECT_EQ(PickRandomRaceDriver(g), 2); // team 1, second driver
    EXPECT_EQ(PickRandomRaceDriver(g), 5); // team 2, first driver
    // Rival picker: team 1 belongs to a player, then team 2's second driver.
    g.random = Random::scripted({0.1, 0.9, 0.5, 0.2});
    EXPECT_EQ(PickRivalRaceDriver(g), 6);
    // Own driver: 4t - Int(4U) until a named place; team 3 has only slot 10.
    w.CurrentTeam = 3;
    g.random = Random::scripted({0.0, 0.5, 0.9});
    EXPECT_EQ(PickOwnDriver(g), 10); // 12 (empty), 10
    EXPECT_EQ(g.random.remaining(), 1u);
    // A team with nobody falls back on a rival's race driver.
    w.PersonName[10] = "";
    w.CurrentTeam = 3;
    g.random = Random::scripted({0.4, 0.7});
    EXPECT_EQ(PickOwnDriver(g), 5);
}
