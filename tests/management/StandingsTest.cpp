#include <gtest/gtest.h>

#include "management/Standings.h"

using namespace vp;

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
        for (std::size_t t = 1; t <= c.points.size(); ++t) w->TeamSeasonPoints[t] = static_cast<i16>(c.points[t - 1]);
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

TEST(Pickers, DrawTheSeatsTheRulesAllow) {
    Game g;
    World& w = g.world();
    w.TeamCount = 3;
    w.PlayerTeam[1] = 1;
    w.PlayerTeam[2] = 3;
    for (int s : {1, 2, 5, 6, 10}) w.PersonName[s] = "K. Kuski" + std::to_string(s);

    // Team Int(1 + 3U), then the seat: below one half the second driver.
    g.random = Random::scripted({0.0, 0.1, 0.4, 0.9});
    EXPECT_EQ(PickRandomRaceDriver(g), 2);  // team 1, second driver
    EXPECT_EQ(PickRandomRaceDriver(g), 5);  // team 2, first driver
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
