// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "Autoplay.h"
#include "files/SavedGame.h"
#include "stats/SeasonCharts.h"
#include "support/TestSupport.h"

namespace vp {
namespace {

using Points = std::vector<int>;

// Collects the line names in chart order, so one assertion can check both which lines are charted
// and their order.
std::vector<std::string> Names(const ChampionshipChart& c) {
    std::vector<std::string> out;
    for (const auto& l : c.lines) out.push_back(l.name);
    return out;
}

// Returns the first line with this name. Throwing instead of returning something fails the test
// with the missing name in the message.
const ChartLine& Line(const ChampionshipChart& c, const std::string& name) {
    for (const auto& l : c.lines)
        if (l.name == name) return l;
    throw std::runtime_error("no line " + name);
}

// Index 0 means the season is over, so all 17 races count as held. Any other index n means n - 1
// races are done.
TEST(SeasonCharts, RacesHeldFollowTheNextRace) {
    struct Case {
        int next;
        int held;
    };
    // 1 before the first race, 0 once the last one is over.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{17, 16}, Case{0, 17}}) {
        World w;
        w.NextRaceIndex = c.next;
        EXPECT_EQ(RacesHeld(w), c.held) << "next race " << c.next;
    }
}

// Members are initialised in declaration order, so world is built before w binds to it. The tests
// edit the world only through w.
class SeasonChartsWorld : public ::testing::Test {
  protected:
    std::unique_ptr<World> world = std::make_unique<World>();
    World& w = *world;

    // Four teams with three races run. The one player owns team 4, and every team and track gets a
    // numbered name so chart lines and race names can be matched by text.
    void SetUp() override {
        w.TeamCount = 4;
        w.NextRaceIndex = 4; // three races run
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 4;
        for (int t = 1; t <= 4; ++t) w.TeamName[t] = "Talli " + std::to_string(t);
        for (int r = 1; r <= RaceCount; ++r) w.TrackPlace[r] = "Rata " + std::to_string(r);
    }
    // Writes the given points into races 1, 2, 3… for the slot and sets the season points to their
    // sum, so totals and race results always agree; {9, 6, 0} gives 15.
    void Driver(int slot, const std::string& name, Points races) {
        w.PersonName[slot] = name;
        int r = 0, sum = 0;
        // The pre-increment makes the first value land in race 1, not race 0.
        for (int p : races) w.PersonRaceResult(++r, slot) = static_cast<i16>(p), sum += p;
        w.PersonSeasonPoints[slot] = static_cast<i16>(sum);
    }
    // Same as Driver, but for a team's race points and season total.
    void Team(int t, Points races) {
        int r = 0, sum = 0;
        for (int p : races) w.TeamRacePoints(++r, t) = static_cast<i16>(p), sum += p;
        w.TeamSeasonPoints[t] = static_cast<i16>(sum);
    }
};

TEST_F(SeasonChartsWorld, LeadersInStandingsOrderThenThePlayersOwn) {
    Driver(FirstDriverSlot(1), "A. Aalto", {9, 6, 0});  // 15
    Driver(SecondDriverSlot(1), "B. Berg", {6, 9, 9});  // 24
    Driver(FirstDriverSlot(2), "C. Cox", {4, 0, 6});    // 10
    Driver(SecondDriverSlot(2), "D. Dahl", {0, 4, 6});  // 10, level with C. Cox
    Driver(FirstDriverSlot(3), "E. Eke", {0, 0, 0});    // no points: charted only as one's own
    Driver(FirstDriverSlot(4), "O. Oma", {0, 1, 0});    // the player's, outside the leaders
    Driver(SecondDriverSlot(4), "P. Pari", {0, 0, 0});  // the player's, no points yet
    Driver(FirstPoolSlot + 20, "Q. Pooli", {10, 2, 0}); // 12: a pool driver's points count too
    Team(1, {15, 15, 9});
    Team(2, {4, 4, 10});
    Team(3, {0, 0, 0});
    Team(4, {0, 1, 0});

    // With 4 as the second argument, the four best scorers are charted as leaders: B. Berg, A.
    // Aalto, Q. Pooli and C. Cox. The player's drivers follow, including those with no points.
    const SeasonChart c = SeasonChartData(w, 4);

    EXPECT_EQ(c.racesHeld, 3);
    EXPECT_EQ(c.raceNames, (std::vector<std::string>{"Rata 1", "Rata 2", "Rata 3"}));
    EXPECT_EQ(c.drivers.title, "Kuljettajien pisteet");
    EXPECT_EQ(c.teams.title, "Tallien pisteet");
    EXPECT_EQ(c.axisRaces, "Kilpailu");
    EXPECT_EQ(c.axisPoints, "Pisteet");

    // C. Cox and D. Dahl have 10 each: the lower slot first, as in the standings.
    EXPECT_EQ(Names(c.drivers),
              (std::vector<std::string>{"B. Berg", "A. Aalto", "Q. Pooli", "C. Cox", "O. Oma", "P. Pari"}));
    // Chart points are running totals: 6, then 6 + 9 = 15, then 15 + 9 = 24.
    EXPECT_EQ(Line(c.drivers, "B. Berg").points, (Points{6, 15, 24}));
    EXPECT_EQ(Line(c.drivers, "A. Aalto").points, (Points{9, 15, 15}));
    EXPECT_EQ(Line(c.drivers, "O. Oma").points, (Points{0, 1, 1}));
    EXPECT_EQ(Line(c.drivers, "P. Pari").points, (Points{0, 0, 0}));
    // Only the drivers of the player's team, 4, are flagged as the player's own.
    for (const auto& l : c.drivers.lines)
        EXPECT_EQ(l.own, l.name == "O. Oma" || l.name == "P. Pari") << l.name;

    // The player's team is third of those who scored, among the leaders: not charted twice.
    EXPECT_EQ(Names(c.teams), (std::vector<std::string>{"Talli 1", "Talli 2", "Talli 4"}));
    // Running totals of 15, 15, 9. Team 3 scored nothing and belongs to no player, so it is left
    // off.
    EXPECT_EQ(Line(c.teams, "Talli 1").points, (Points{15, 30, 39}));
    EXPECT_EQ(Line(c.teams, "Talli 2").points, (Points{4, 8, 18}));
    EXPECT_TRUE(Line(c.teams, "Talli 4").own);
    EXPECT_FALSE(Line(c.teams, "Talli 1").own);
}

// Race k reads the k-th race name and the k-th running total. Race 0 is the season start with 0
// points. The last word of the text differs between 1 point and other counts.
TEST(SeasonCharts, PointTextsNameTheRaceTheVenueAndThePoints) {
    SeasonChart c;
    c.racesHeld = 2;
    c.raceNames = {"Kyalami", "Monaco"};
    // A line holds a name, its running totals per held race, and whether it is the player's.
    const ChartLine line{"B. Berg", {1, 7}, false};
    struct Case {
        int race;
        const char* text;
    };
    for (const Case k :
         {Case{0, "Kauden alku: B. Berg 0 pistettä"}, Case{1, "1. kilpailu, Kyalami: B. Berg 1 piste"},
          Case{2, "2. kilpailu, Monaco: B. Berg 7 pistettä"},
          Case{3, ""}}) // past the races held: nothing, never a neighbour's figure
        EXPECT_EQ(ChartPointText(c, line, k.race), k.text) << k.race;
}

// Two players own teams 2 and 3. Both teams and their named drivers are charted even though nobody
// has scored, because own lines are always shown.
TEST_F(SeasonChartsWorld, BeforeTheFirstRaceTheLinesAreEmptyAndTwoPlayersBothShow) {
    w.NextRaceIndex = 1;
    w.PlayerCount = 2;
    w.PlayerTeam[1] = 2;
    w.PlayerTeam[2] = 3;
    Driver(FirstDriverSlot(2), "A. Aalto", {});
    Driver(FirstDriverSlot(3), "B. Berg", {});

    const SeasonChart c = SeasonChartData(w);

    EXPECT_EQ(c.racesHeld, 0);
    EXPECT_TRUE(c.raceNames.empty());
    EXPECT_EQ(Names(c.teams), (std::vector<std::string>{"Talli 2", "Talli 3"}));
    // An empty second seat is left out.
    EXPECT_EQ(Names(c.drivers), (std::vector<std::string>{"A. Aalto", "B. Berg"}));
    for (const auto* chart : {&c.drivers, &c.teams})
        for (const auto& l : chart->lines) {
            EXPECT_TRUE(l.points.empty()) << l.name;
            EXPECT_TRUE(l.own) << l.name;
        }
}

TEST_F(SeasonChartsWorld, AfterTheLastRaceEveryRaceIsCharted) {
    // Index 0 marks the season as over. With one point a race, the last running total is 17, which
    // equals RaceCount.
    w.NextRaceIndex = 0;
    Points races(RaceCount, 1);
    Team(1, races);
    const SeasonChart c = SeasonChartData(w);
    ASSERT_EQ(c.racesHeld, RaceCount);
    EXPECT_EQ(c.raceNames.back(), "Rata 17");
    EXPECT_EQ(Line(c.teams, "Talli 1").points.back(), RaceCount);
}

// Weeks of real play: every line ends at its season points, and the charts lead with the
// standings' leaders.
TEST(SeasonChartsPlayed, LinesEndAtTheSeasonPoints) {
    // Fourteen weeks of automatic play with a fixed seed and team save into a temporary folder.
    // The test then loads save slot 1 from it and charts the world as it stood.
    test::TempDir saves;
    const auto o =
        autoplay::ParseOptions({"--year", "2001", "--team", "5", "--seed", "3", "--weeks", "14", "--save-dir",
                                saves.path().string(), "--data-dir", test::ShippedDataDir().string()});
    std::ostringstream out, err;
    // A non-zero exit fails at once and shows the program's error text.
    ASSERT_EQ(autoplay::Run(o, "autoplay", out, err), 0) << err.str();
    test::TestGame tg;
    tg.game.saveDir = saves.path();
    LoadGame(tg.game, 1);
    const World& w = tg.w();

    const SeasonChart c = SeasonChartData(w);
    ASSERT_GT(c.racesHeld, 0);
    // Finds the best season total among candidates 1 to n and expects the first charted line to
    // end at it. Every line needs one running total per held race, and the totals never fall,
    // since race points are added one race at a time.
    auto check = [&](const ChampionshipChart& chart, auto seasonPoints, int candidates) {
        int best = 0;
        for (int i = 1; i <= candidates; ++i) best = std::max(best, seasonPoints(i));
        ASSERT_FALSE(chart.lines.empty());
        EXPECT_EQ(chart.lines.front().points.back(), best) << chart.title;
        for (const auto& l : chart.lines) {
            ASSERT_EQ(static_cast<int>(l.points.size()), c.racesHeld) << l.name;
            EXPECT_TRUE(std::is_sorted(l.points.begin(), l.points.end())) << l.name;
        }
    };
    check(
        c.drivers, [&](int s) { return int(w.PersonSeasonPoints[s]); }, MaxPersons);
    check(
        c.teams, [&](int t) { return int(w.TeamSeasonPoints[t]); }, w.teamCount());
    // Finds the team by name to check that the line ends at its season points. Only the first
    // player's team may be flagged as own.
    for (const auto& l : c.teams.lines) {
        int t = 1;
        while (w.TeamName[t] != l.name) ++t;
        EXPECT_EQ(l.points.back(), w.TeamSeasonPoints[t]) << l.name;
        EXPECT_EQ(l.own, t == w.PlayerTeam[1].floorInt()) << l.name;
    }
    // Driver lines are matched to their slot by name in the same way.
    for (const auto& l : c.drivers.lines) {
        int s = 1;
        while (w.PersonName[s] != l.name) ++s;
        EXPECT_EQ(l.points.back(), w.PersonSeasonPoints[s]) << l.name;
    }
}

} // namespace
} // namespace vp
