// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "events/News.h"
#include "management/Standings.h"
#include "support/Figures.h"
#include "world/Persons.h"
#include "world/Tr.h"

using namespace vp;
using test::Die;

namespace {

// Twelve teams, one player running team 1, week 20, race 5 next: every seat filled, every
// level 10, 50 M€ and morale 5 everywhere.
struct NewsGame {
    Game g;
    // Bound to the world inside g. It is declared after g, so g is built before this reference is
    // taken from it.
    World& w = g.world();
    // player2 of zero means a one-player game. Any other value is the team run by a second player,
    // who never becomes the current player here.
    explicit NewsGame(int teams = 12, int player1 = 1, int player2 = 0) {
        w.TeamCount = teams;
        w.PlayerCount = player2 ? 2 : 1;
        w.PlayerTeam[1] = player1;
        w.PlayerTeam[2] = player2;
        w.CurrentPlayer = 1;
        w.CurrentTeam = player1;
        w.Week = 20;
        w.NextRaceIndex = 5;
        w.SeasonYear = 2000;
        // The calendar puts race r in week 4 + 2r, so race 1 falls in week 6 and race 5 in week
        // 14. Place and country carry the race number, so a test can find a given race in the text
        // by searching for "Rata 17" or "Maa 17".
        for (int r = 1; r <= RaceCount; ++r) {
            w.RaceWeek[r] = 4 + 2 * r;
            w.TrackPlace[r] = "Rata " + std::to_string(r);
            w.TrackCountry[r] = "Maa " + std::to_string(r);
        }
        // The suffix k makes every team's names distinct, so a text shows which team a rule
        // picked. The designer's age runs 41, 42, …, and the contract t % 3 cycles 1, 2, 0.
        for (int t = 1; t <= teams; ++t) {
            const std::string k = std::to_string(t);
            w.TeamName[t] = "Talli" + k;
            w.TeamPrincipal[t] = "Pomo" + k;
            w.TeamDesignerName[t] = "Suunnittelija" + k;
            w.TeamDesignerAge[t] = static_cast<i16>(40 + t);
            w.TeamDesignerContract[t] = static_cast<i16>(t % 3);
            w.TeamDesignerSalary[t] = Currency(t);
            // Designer skill s of team t is t + s, so team 3 has skill 2 at 5. The designer swap
            // of item 68 shows up as changed numbers.
            for (int s = 1; s <= 5; ++s) w.TeamDesignerSkill(s, t) = static_cast<i16>(t + s);
            w.TeamEngineName[t] = "Moottori" + k;
            w.TeamEngineLevel[t] = Currency(10);
            w.TeamAeroLevel[t] = Currency(10);
            w.TeamGearboxLevel[t] = Currency(10);
            w.TeamMoney[t] = Currency(50 * EurosPerMillion);
            w.TeamStaffMorale[t] = 5;
            // Points fall by one per team: team 1 has 99 and team 12 has 88. The standings place
            // of each team is therefore its own number until a test changes the points.
            w.TeamSeasonPoints[t] = static_cast<i16>(100 - t); // everyone stands at his number
        }
        // Four slots per team, filled in order. Team t's first driver sits in slot 4(t − 1) + 1
        // and its second in the slot after. For example, team 6 has slots 21 and 22, and team 5's
        // first driver is Kuski17.
        for (int s = 1; s <= 4 * teams; ++s) {
            w.PersonName[s] = "Kuski" + std::to_string(s);
            w.PersonId[s] = static_cast<i16>(s);
            w.PersonContract[s] = 2;
            w.PersonSalary[s] = Currency(2);
            w.PersonCondition[s] = 10;
            for (int k = 1; k <= 5; ++k) w.PersonSkill(k, s) = 10;
        }
        // Ids continue after the last filled slot: 49 with twelve teams.
        w.NextPersonId = static_cast<i16>(4 * teams + 1);
        // Five spare principal names. Items that sack a principal swap one of these with the
        // team's principal.
        w.ManagerNameCount = 5;
        for (int k = 1; k <= 5; ++k) w.ManagerNamePool[k] = "Varapomo" + std::to_string(k);
        // CommentatorName takes the name part first and the commentator second. Greeting 2 reads
        // "Raimo Kolu" from the second column.
        w.CommentatorName(1, 1) = "Veikko";
        w.CommentatorName(2, 1) = "Hanhela";
        w.CommentatorName(1, 2) = "Raimo";
        w.CommentatorName(2, 2) = "Kolu";
        w.NewsProgrammeName = "Maalisuora";
    }
    // Replaces the random source with a script of U values, used in order. Tests then check that
    // remaining() is zero, which proves the code made exactly the scripted draws.
    void dice(std::vector<double> u) { g.random = Random::scripted(std::move(u)); }
};

// U values that make the named draw fall where a test wants it.
double Team(int t, int teams = 12) {
    return Die(t, teams);
} // uniform team draw
// PickRandomRaceDriver's two draws for team t's first (seat 1) or second (seat 2) driver.
std::vector<double> Seat(int t, int seat, int teams = 12) {
    return {Die(t, teams), seat == 1 ? 0.75 : 0.25};
}

// Concatenates the scripts in the given order, because the code consumes the draws in that
// sequence.
std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

// ---- The draw of the week's number ---------------------------------------------------------------

TEST(NewsDraw, NeverRepeatsTheLastNumberAndQuietWeeksMayFollowEachOther) {
    // The two scripted 61s each equal last week's number and are drawn again. Only the third
    // value, 100, is taken.
    NewsGame ng;
    ng.w.LastNewsIndex = 61;
    ng.dice({Die(61, 120), Die(61, 120), Die(100, 120)});
    EXPECT_EQ(DrawNewsNumber(ng.g), 100); // 61 twice redrawn
    // The taken number is stored, so next week's draw avoids it.
    EXPECT_EQ(ng.w.LastNewsIndex.floorInt(), 100);
    // 101 right after 100 is allowed: both are quiet numbers above NewsItemCount, but they are
    // different numbers.
    ng.dice({Die(101, 120)});
    EXPECT_EQ(DrawNewsNumber(ng.g), 101); // a second quiet week right after the first

    // Over many weeks: never the same number twice in a row, and quiet weeks do run twice.
    NewsGame seeded;
    // A seeded source makes the 5000-week run repeatable.
    seeded.g.random = Random::seeded(3);
    int last = 0, quietPairs = 0;
    std::set<int> seen;
    for (int week = 0; week < 5000; ++week) {
        const int n = DrawNewsNumber(seeded.g);
        ASSERT_NE(n, last);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 120);
        // Counts weeks where this number and the previous one are both quiet. A positive count
        // shows quiet weeks are not treated as one repeated number.
        quietPairs += n > NewsItemCount && last > NewsItemCount;
        seen.insert(n);
        last = n;
    }
    // All 120 numbers appeared, so the redraw rule leaves no number unreachable.
    EXPECT_EQ(seen.size(), 120u);
    EXPECT_GT(quietPairs, 0);
}

// ---- Subject rules --------------------------------------------------------------------------------

TEST(NewsSubjects, TeamRulesKeepToTheirRanges) {
    // Team 5 is the current player's; a second player runs team 7 in the two-player case.
    for (int player2 : {0, 7}) {
        SCOPED_TRACE("second player's team " + std::to_string(player2));
        NewsGame ng(12, 5, player2);
        // 3000 seeded draws per rule are enough for every allowed team to appear. The set
        // comparisons below then show the exact range of each rule.
        ng.g.random = Random::seeded(11);
        std::set<int> firstTen, firstEleven, another, swapTeams, lowerHalf, middle, rival;
        for (int i = 0; i < 3000; ++i) {
            firstTen.insert(DrawFirstTen(ng.g));
            firstEleven.insert(DrawFirstEleven(ng.g));
            another.insert(DrawAnotherTeam(ng.g));
            lowerHalf.insert(DrawLowerHalfRival(ng.g));
            middle.insert(DrawMiddleRival(ng.g));
            rival.insert(DrawRivalTeam(ng.g));
            // The pair is checked for distinct teams on every draw, not only by the final set.
            const auto [a, b] = DrawSwapPair(ng.g);
            ASSERT_NE(a, b);
            swapTeams.insert(a);
            swapTeams.insert(b);
        }
        // Builds the set lo..hi without the listed teams. When player2 is 0, the 0 in `except`
        // lies outside every range and removes nothing.
        auto range = [](int lo, int hi, std::set<int> except) {
            std::set<int> s;
            for (int t = lo; t <= hi; ++t)
                if (!except.count(t)) s.insert(t);
            return s;
        };
        // The second player's team may be named by these three; the first player's never.
        EXPECT_EQ(firstTen, range(1, 10, {5}));
        EXPECT_EQ(firstEleven, range(1, 11, {5}));
        EXPECT_EQ(another, range(1, 12, {5}));
        // The swap pair never names teams 1 and 2 or the last team; no rule names a player's team.
        EXPECT_EQ(swapTeams, range(3, 11, {5, player2}));
        EXPECT_EQ(lowerHalf, range(6, 11, {5, player2}));
        EXPECT_EQ(middle, range(6, 11, {5, player2}));
        EXPECT_EQ(rival, range(1, 12, {5, player2}));
    }
}

TEST(NewsSubjects, RedrawsFollowTheDice) {
    // The current player runs team 4 here, so team 4 is the one rules avoid.
    NewsGame ng(12, 4);
    // First ten: 4 is the current team, drawn again.
    ng.dice({Die(4, 10), Die(10, 10)});
    // Die(4, 10) lands on the player's team and is drawn again; Die(10, 10) then gives team 10.
    EXPECT_EQ(DrawFirstTen(ng.g), 10);
    // Lower half: whole part of (6 + 6U); U near 1 gives 11, never 12.
    ng.dice({0.999});
    // 6 + 6 × 0.999 = 11.994, whose whole part is 11. Even the highest U stays below 12.
    EXPECT_EQ(DrawLowerHalfRival(ng.g), 11);
    // Middle rival: 6 + whole part of 6U.
    ng.dice({0.0});
    // U = 0 gives the lowest middle rival, 6 + 0.
    EXPECT_EQ(DrawMiddleRival(ng.g), 6);
    // The swap pair: 3 + whole part of 9U. Team 4 is the player's and 3 cannot pair with
    // itself, so both are drawn again.
    ng.dice({Die(2, 9), 0.0, 0.0, 0.999});
    // Die(2, 9) gives 3 + 1 = 4, the player's team, so it is redrawn. The first 0.0 gives 3. The
    // second 0.0 gives 3 again, which cannot pair with itself, so it is redrawn. Then 0.999 gives
    // 3 + 8 = 11.
    EXPECT_EQ(DrawSwapPair(ng.g), std::make_pair(3, 11));
    // All four values were consumed: two redraws and two accepted teams.
    EXPECT_EQ(ng.g.random.remaining(), 0u);
}

TEST(NewsSubjects, RulesThatCanFindNobodyGiveUpAtOnce) {
    // Two teams, both run by players: no rival team, no rival driver, no swap pair.
    NewsGame two(2, 1, 2);
    // The script is empty, so these calls must return their zeros without drawing anything.
    two.dice({});
    EXPECT_EQ(DrawRivalTeam(two.g), 0);
    EXPECT_EQ(DrawLowerHalfRival(two.g), 0);
    EXPECT_EQ(DrawMiddleRival(two.g), 0);
    EXPECT_EQ(DrawSwapPair(two.g), std::make_pair(0, 0));
    EXPECT_EQ(DrawRivalPerson(two.g), 0);
    // Such an item runs as a quiet week, without a draw.
    const NewsDraw d = ComposeNewsItem(two.g, 14);
    EXPECT_EQ(d.teamA, 0);
    EXPECT_EQ(two.w.NewsLines[2], QuietWeekText);
    // One team alone has no "another team".
    NewsGame one(1, 1);
    one.dice({});
    // With one team, which is the player's, even the first-ten rule has nobody to name.
    EXPECT_EQ(DrawAnotherTeam(one.g), 0);
    EXPECT_EQ(DrawFirstTen(one.g), 0);
}

TEST(NewsSubjects, FewerTeamsThanTheRuleCountsNeverNameAMissingTeam) {
    // Ten teams with the player on team 1. The eleven-team rule must then stop at 10 and cannot
    // name team 1.
    NewsGame ng(10, 1);
    ng.g.random = Random::seeded(5);
    for (int i = 0; i < 2000; ++i) {
        const int eleven = DrawFirstEleven(ng.g);
        ASSERT_GE(eleven, 2);
        ASSERT_LE(eleven, 10);
        const int middle = DrawMiddleRival(ng.g);
        ASSERT_GE(middle, 6);
        ASSERT_LE(middle, 10);
    }
    // With eight teams the middle rule's upper end of 11 must shrink to the team count.
    NewsGame eight(8, 1);
    eight.g.random = Random::seeded(6);
    for (int i = 0; i < 500; ++i) ASSERT_LE(DrawMiddleRival(eight.g), 8);
}

TEST(NewsSubjects, HostCountryNamesARaceToComeOrOneOfTheCalendar) {
    NewsGame ng;
    // Races 15 onward are still to come, so the host-country draw starts from 15.
    ng.w.NextRaceIndex = 15;
    // r = 15 + whole part of 3U; rival team 3; X = 40; any race driver: team 5's first.
    ng.dice(Join({{0.999, Team(3), Die(40, 100)}, Seat(5, 1)}));
    NewsDraw d = ComposeNewsItem(ng.g, 11);
    // 15 + whole part of 3 × 0.999 = 15 + 2 = 17.
    EXPECT_EQ(d.race, 17);
    EXPECT_NE(ng.w.NewsLines[2].find("Maa 17:aan"), std::string::npos);
    EXPECT_NE(ng.w.NewsLines[2].find("yli 4000:n"), std::string::npos);
    EXPECT_NE(ng.w.NewsLines[2].find("Rata 17:n GP"), std::string::npos);
    EXPECT_NE(ng.w.NewsLines[2].find("Pomo3 on todennut"), std::string::npos);
    // Kuski17 sits in team 5's first seat, slot 17.
    EXPECT_NE(ng.w.NewsLines[2].find("Kuski17 kapinoi"), std::string::npos);
    // Every race run: a race of the calendar, never the empty race 0.
    ng.w.NextRaceIndex = 0;
    ng.dice(Join({{0.0, Team(3), Die(1, 100)}, Seat(5, 1)}));
    d = ComposeNewsItem(ng.g, 11);
    EXPECT_EQ(d.race, 1);
    EXPECT_NE(ng.w.NewsLines[2].find("Maa 1:aan"), std::string::npos);
}

// ---- Every item that changes the world ------------------------------------------------------------

TEST(NewsEffects, EveryItemChangesExactlyWhatItSays) {
    // One row per world-changing item. Each row gives the item number, the script it consumes, the
    // edit that turns the fixture world into the expected one, and the week, 20 unless stated.
    struct Case {
        int n;
        std::vector<double> dice;
        std::function<void(World&)> expect; // the fixture world as the item must leave it
        int week = 20;
    };
    // Adds euros, which may be negative, to a team's money in the expected world.
    auto money = [](int t, long long euros) { return [=](World& e) { e.TeamMoney[t] += Currency(euros); }; };
    // Adds a to the staff morale through value(), so a negative a lowers it.
    auto morale = [](int t, int a) {
        return [=](World& e) { e.TeamStaffMorale[t] = e.TeamStaffMorale[t].value() + a; };
    };
    // Sets a driver's mood and the number of weeks it lasts.
    auto mood = [](int s, int a, int weeks) {
        return [=](World& e) {
            e.personMood(s) = static_cast<i16>(a);
            e.personMoodWeeks(s) = static_cast<i16>(weeks);
        };
    };
    // Swaps the team's principal with pool entry k, so the old principal's name ends up in the
    // pool.
    auto newPrincipal = [](int t, int k) {
        return [=](World& e) { std::swap(e.TeamPrincipal[t], e.ManagerNamePool[k]); };
    };
    // The U for the first of five replies. Rows use it wherever the reply choice changes only the
    // text.
    const double reply = Die(1, 5);
    const std::vector<Case> cases = {
        {2, {Die(4, 10)}, money(4, 10 * EurosPerMillion)},
        {3, {Die(4, 10)}, money(4, -10 * EurosPerMillion)},
        {5, {Die(4, 10), Die(1, 2), Die(1, 6)}, morale(4, 3)},
        {5, {Die(4, 10), Die(2, 2), Die(4, 6)}, morale(4, 0)},
        {5, {Die(4, 10), Die(1, 2), Die(6, 6)}, morale(4, -2)},
        {6,
         {Team(3), Team(5), Die(1, 3)},
         [&](World& e) { money(3, 2 * EurosPerMillion)(e), money(5, -2 * EurosPerMillion)(e); }},
        {6,
         {Team(3), Team(5), Die(2, 3)},
         [&](World& e) { money(3, -2 * EurosPerMillion)(e), money(5, 2 * EurosPerMillion)(e); }},
        {6, {Team(3), Team(5), Die(3, 3)}, [](World&) {}},
        {13, Join({Seat(6, 1), {Die(2, 2)}}),
         [&](World& e) { e.PersonSalary[21] = Currency::fromRaw(17000), morale(6, -1)(e); }},
        {14, {Team(7), reply}, [](World& e) { e.TeamEngineLevel[7] = Currency::fromRaw(95000); }},
        {15, {Team(7), reply}, [](World& e) { e.TeamEngineLevel[7] = Currency::fromRaw(105000); }},
        {16, {Team(5), reply, Die(3, 5)}, newPrincipal(5, 3)}, // team 5 made to rank last below
        {17, Join({Seat(6, 2), {reply, Die(3, 3), Die(4, 5)}}),
         [&](World& e) { morale(6, 1)(e), mood(22, 3, 4)(e); }},
        {18, {Team(7)}, morale(7, -5)},
        {19, Join({Seat(6, 1), {Die(2, 3), Die(5, 5)}}), mood(21, -2, 5)},
        {24, {Team(7)}, morale(7, 1)},
        {25, {Team(7)}, morale(7, -1)},
        {26, {Team(7)}, [&](World& e) { money(7, 10 * EurosPerMillion)(e), morale(7, 1)(e); }},
        {27, Seat(6, 1), [&](World& e) { e.PersonContract[21] = 3, mood(21, 2, 3)(e); }},
        {28, {Die(2, 9), Die(6, 9), Die(2, 4), Die(4, 4)}, [](World& e) { SwapPersons(e, 14, 32); }},
        {28, {}, [](World&) {}, 4}, // a rule proposal in the first weeks
        {30, {Team(7)}, morale(7, 1)},
        {31, {Team(7)}, morale(7, -1)},
        {32, {Team(7)}, morale(7, 1)},
        {33, {Team(7)}, morale(7, 1)},
        {37, {Team(7)}, money(7, -20 * EurosPerMillion)},
        {39,
         {},
         [&](World& e) {
             // The levy hits all twelve teams, the player's team 1 included.
             for (int t = 1; t <= 12; ++t) money(t, -3 * EurosPerMillion)(e);
         }},
        {43, {Die(22, 48), Die(1, 2)}, [](World& e) { e.PersonSkill(2, 22) = 12; }},
        {43, {Die(22, 48), Die(2, 2)}, [](World& e) { e.PersonSkill(2, 22) = 9; }},
        {56,
         {Team(5), reply, Die(2, 5)},
         [&](World& e) { money(5, -10 * EurosPerMillion)(e), newPrincipal(5, 2)(e); }},
        {63,
         {Die(3, 6), Die(1, 5), Die(1, 5), Die(3, 5), Die(5, 5), Die(2, 5)},
         [](World& e) {
             // Die(3, 6) picks middle rival 6 + 2 = 8, whose first driver is slot 29. The five
             // picks 1, 1, 3, 5, 2 give skill 1 two points and skills 2, 3 and 5 one each, so 10
             // becomes 12 and 11.
             e.PersonSkill(1, 29) = 12, e.PersonSkill(2, 29) = 11, e.PersonSkill(3, 29) = 11;
             e.PersonSkill(5, 29) = 11;
         }},
        {63, {Team(8)}, mood(29, 3, 3), 4},
        {64, Seat(6, 1), mood(21, 5, 3)},
        {65, Seat(6, 1), mood(21, -5, 4)},
        {66, Seat(6, 1), [](World& e) { e.PersonCondition[21] = 5; }},
        {67, Seat(6, 1), [](World& e) { e.PersonCondition[21] = 12; }},
        {68,
         {Team(3), Team(9), reply},
         [](World& e) {
             // The designer moves between teams 3 and 9 with every designer field, including the
             // renewal talks and the retiring flag.
             std::swap(e.TeamDesignerName[3], e.TeamDesignerName[9]);
             std::swap(e.TeamDesignerAge[3], e.TeamDesignerAge[9]);
             std::swap(e.TeamDesignerContract[3], e.TeamDesignerContract[9]);
             std::swap(e.TeamDesignerSalary[3], e.TeamDesignerSalary[9]);
             std::swap(e.TeamDesignerRenewalOffer[3], e.TeamDesignerRenewalOffer[9]);
             std::swap(e.TeamDesignerRenewalAgreed[3], e.TeamDesignerRenewalAgreed[9]);
             std::swap(e.TeamDesignerRenewalOpen[3], e.TeamDesignerRenewalOpen[9]);
             std::swap(e.TeamDesignerRetiring[3], e.TeamDesignerRetiring[9]);
             for (int k = 1; k <= 5; ++k) std::swap(e.TeamDesignerSkill(k, 3), e.TeamDesignerSkill(k, 9));
         }},
        {69, {Team(7)}, [](World& e) { e.TeamAeroLevel[7] = Currency(11); }},
        {74,
         {Team(3), Team(5), Die(1, 3), Die(3, 3)},
         [&](World& e) { money(3, -15 * EurosPerMillion)(e), money(5, -15 * EurosPerMillion)(e); }},
        {75, {Team(7)}, [](World& e) { e.TeamGearboxLevel[7] = Currency::fromRaw(105000); }},
        {78, Seat(6, 1), mood(21, -5, 5)},
        {80, {Team(7)}, [&](World& e) { mood(25, 3, 5)(e), mood(26, 3, 5)(e); }},
        {81, {Team(7)}, mood(26, 3, 5)},
    };
    // Collects the item numbers tested here, so the catalogue check below can find an untested
    // world-changing item.
    std::set<int> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.n) + " in week " + std::to_string(c.week));
        // Each row gets a fresh world, so no row sees another row's changes.
        NewsGame ng;
        ng.w.Week = c.week;
        ng.w.PersonSalary[21] = Currency(2);         // 2 x 0.85 = 1.7
        if (c.n == 16) ng.w.TeamSeasonPoints[5] = 0; // team 5 ranks last, below its number
        if (c.n == 68) { // the renewal talks and the retiring flag go with the designer
            ng.w.TeamDesignerRenewalOffer[3] = 1.5;
            ng.w.TeamDesignerRenewalAgreed[3] = true;
            ng.w.TeamDesignerRenewalOpen[9] = true;
            ng.w.TeamDesignerRetiring[3] = true;
        }
        // The copy is taken after the row's setup and before the item runs, so the expected world
        // starts from the same state as the real one.
        auto expected = std::make_unique<World>(ng.w);
        c.expect(*expected);
        ng.dice(c.dice);
        ComposeNewsItem(ng.g, c.n);
        // A leftover value means the item made fewer draws than the row assumes.
        EXPECT_EQ(ng.g.random.remaining(), 0u) << "dice left over";
        // The text is copied across, so the comparison judges only the world's other fields.
        expected->NewsLines[2] = ng.w.NewsLines[2];
        EXPECT_TRUE(*expected == ng.w);
        EXPECT_NE(ng.w.NewsLines[2], QuietWeekText);
        covered.insert(c.n);
    }
    // Every item that changes the world is in the table above.
    for (const NewsItem& item : NewsCatalogue()) {
        if (item.changesWorld()) {
            EXPECT_TRUE(covered.count(item.number)) << "item " << item.number << " untested";
        }
    }
}

TEST(NewsEffects, ItemsThatOnlyTalkChangeNothing) {
    for (const NewsItem& item : NewsCatalogue()) {
        // Items that change the world are covered by the table test.
        if (item.changesWorld()) continue;
        SCOPED_TRACE("item " + std::to_string(item.number));
        NewsGame ng;
        // Seeding by the item number gives each item its own repeatable draws.
        ng.g.random = Random::seeded(static_cast<std::uint64_t>(item.number));
        const auto before = std::make_unique<World>(ng.w);
        ComposeNewsItem(ng.g, item.number);
        EXPECT_NE(ng.w.NewsLines[2], QuietWeekText);
        // A brace left in the text would be an unfilled placeholder.
        EXPECT_EQ(ng.w.NewsLines[2].find('{'), std::string::npos) << ng.w.NewsLines[2];
        // The text is put back so that the whole-world comparison checks only that nothing else
        // moved.
        ng.w.NewsLines[2] = before->NewsLines[2];
        EXPECT_TRUE(*before == ng.w);
    }
}

TEST(NewsEffects, LevyTakesThreeMillionFromThePlayersToo) {
    // The players run teams 2 and 7. Both lose the same 3 M€ as computer teams: 50 − 3 = 47.
    NewsGame ng(12, 2, 7);
    // With 1 M€, team 5 ends at 1 − 3 = −2 M€, which shows that no floor is applied.
    ng.w.TeamMoney[5] = Currency(1 * EurosPerMillion); // a computer team may go below zero
    ng.dice({});
    ComposeNewsItem(ng.g, 39);
    EXPECT_EQ(ng.w.TeamMoney[2], Currency(47 * EurosPerMillion));
    EXPECT_EQ(ng.w.TeamMoney[7], Currency(47 * EurosPerMillion));
    EXPECT_EQ(ng.w.TeamMoney[5], Currency(-2 * EurosPerMillion));
}

TEST(NewsEffects, PrincipalStaysWhenTheTeamRanksAtOrAboveItsNumber) {
    // 200 points put team 5 first. 95 is its fixture score, leaving it fifth. 93 places it sixth,
    // below its number.
    for (int points : {200, 95, 93}) { // 1st, 5th (its own number), 6th
        SCOPED_TRACE(points);
        NewsGame ng;
        ng.w.TeamSeasonPoints[5] = static_cast<i16>(points);
        // The place decides the script. A sacking needs a third value to pick the replacement from
        // the pool.
        const int place = StandingPosition(ng.w, 5);
        ng.dice(place > 5 ? std::vector<double>{Team(5), Die(1, 5), Die(1, 5)}
                          : std::vector<double>{Team(5), Die(1, 5)});
        ComposeNewsItem(ng.g, 16);
        if (place <= 5) {
            EXPECT_EQ(ng.w.TeamPrincipal[5], "Pomo5");
            // rfind with position 0 is a starts-with test: the praise line opens the text.
            EXPECT_EQ(ng.w.NewsLines[2].rfind("Pomo5 on saanut tunnustuta talliltaan.", 0), 0u);
        } else {
            EXPECT_EQ(ng.w.TeamPrincipal[5], "Varapomo1");
            // The sacked principal's name takes the replacement's place in the pool.
            EXPECT_EQ(ng.w.ManagerNamePool[1], "Pomo5");
            EXPECT_NE(ng.w.NewsLines[2].find("Uudeksi tallipäälliköksi on valittu Varapomo1."),
                      std::string::npos);
        }
    }
}

TEST(NewsEffects, DriverImprovesByMoodEarlyAndByFiveSkillPointsLater) {
    // Weeks 1 and 4 fall in the early rule; weeks 5 and 30 in the later one.
    for (int week : {1, 4, 5, 30}) {
        SCOPED_TRACE("week " + std::to_string(week));
        NewsGame ng;
        ng.w.Week = week;
        ng.g.random = Random::seeded(static_cast<std::uint64_t>(week));
        const NewsDraw d = ComposeNewsItem(ng.g, 63);
        const int s = d.personA;
        // The improved driver is always the first seat of the drawn team.
        ASSERT_EQ(s, FirstDriverSlot(d.teamA));
        int sum = 0;
        for (int k = 1; k <= 5; ++k) sum += ng.w.PersonSkill(k, s);
        if (week <= 4) {
            // Early weeks leave the five skills at their fixture sum of 5 × 10 and raise the mood
            // for three weeks instead.
            EXPECT_EQ(sum, 50);
            EXPECT_EQ(ng.w.personMood(s), 3);
            EXPECT_EQ(ng.w.personMoodWeeks(s), 3);
        } else {
            EXPECT_GE(d.teamA, 6); // a middle rival
            // Later weeks add five skill points in total: 50 + 5 = 55.
            EXPECT_EQ(sum, 55);
            EXPECT_EQ(ng.w.personMood(s), 0);
        }
    }
    // A skill at 20 stays at 20; the others take their points.
    NewsGame top;
    // Skill 1 already sits at the cap of 20.
    top.w.PersonSkill(1, 29) = 20;
    // Picks 1, 1, 2, 2, 1 aim three points at skill 1, which stays at 20, and two at skill 2,
    // which goes from 10 to 12.
    top.dice({Die(3, 6), Die(1, 5), Die(1, 5), Die(2, 5), Die(2, 5), Die(1, 5)});
    ComposeNewsItem(top.g, 63);
    EXPECT_EQ(top.w.PersonSkill(1, 29), 20);
    EXPECT_EQ(top.w.PersonSkill(2, 29), 12);
}

TEST(NewsEffects, FrightNeverTakesASkillBelowOneNorEnlightenmentAboveTwenty) {
    NewsGame ng;
    // Die(2, 2) is the fright outcome, which takes one point (10 to 9 in the table). From 1 the
    // skill cannot go lower.
    ng.w.PersonSkill(2, 22) = 1;
    ng.dice({Die(22, 48), Die(2, 2)});
    ComposeNewsItem(ng.g, 43);
    EXPECT_EQ(ng.w.PersonSkill(2, 22), 1);
    // Die(1, 2) adds two points (10 to 12 in the table). From 19 it stops at 20.
    ng.w.PersonSkill(2, 22) = 19;
    ng.dice({Die(22, 48), Die(1, 2)});
    ComposeNewsItem(ng.g, 43);
    EXPECT_EQ(ng.w.PersonSkill(2, 22), 20);
}

TEST(NewsEffects, LevelsStopAtTwentyAndZero) {
    NewsGame ng;
    // Raw levels count 1/10 000 of a unit, so 198000 is 19.8.
    ng.w.TeamEngineLevel[7] = Currency::fromRaw(198000); // 19.8
    ng.w.TeamAeroLevel[7] = Currency::fromRaw(195000);
    ng.w.TeamGearboxLevel[7] = Currency(20);
    // Item 15 takes Team(7) and a reply, while items 69 and 75 take only Team(7), so the four
    // values cover all three calls.
    ng.dice({Team(7), Die(1, 5), Team(7), Team(7)});
    ComposeNewsItem(ng.g, 15);
    ComposeNewsItem(ng.g, 69);
    ComposeNewsItem(ng.g, 75);
    // 19.8 + 0.5 = 20.3, 19.5 + 1 = 20.5 and 20 + 0.5 are all held at 20.
    EXPECT_EQ(ng.w.TeamEngineLevel[7], Currency(20));
    EXPECT_EQ(ng.w.TeamAeroLevel[7], Currency(20));
    EXPECT_EQ(ng.w.TeamGearboxLevel[7], Currency(20));
    ng.w.TeamEngineLevel[7] = Currency::fromRaw(3000); // 0.3
    ng.dice({Team(7), Die(1, 5)});
    // 0.3 − 0.5 would go below zero and is held at 0.
    ComposeNewsItem(ng.g, 14);
    EXPECT_EQ(ng.w.TeamEngineLevel[7], Currency(0));
}

TEST(NewsEffects, JailedDriverLosesFifteenPerCentRoundedToATenth) {
    struct Case {
        long long raw; // salary in 1/10 000 M€
        long long expected;
    };
    // 2.0 × 0.85 = 1.70 and 3.0 × 0.85 = 2.55, which rounds up to 2.6. 1.2 × 0.85 = 1.02 gives
    // 1.0, and zero stays zero.
    for (const Case c : {Case{20000, 17000}, Case{30000, 26000}, Case{12000, 10000}, Case{0, 0}}) {
        NewsGame ng;
        ng.w.PersonSalary[21] = Currency::fromRaw(c.raw);
        ng.dice(Join({Seat(6, 1), {Die(1, 2)}}));
        ComposeNewsItem(ng.g, 13);
        EXPECT_EQ(ng.w.PersonSalary[21].raw(), c.expected) << c.raw;
        EXPECT_EQ(ng.w.TeamStaffMorale[6].value(), 5); // the even chance fell on "no change"
    }
}

TEST(NewsEffects, NewPrincipalNeverAlreadyLeadsATeam) {
    NewsGame ng;
    // Pool entry 1 holds the same name as team 3's principal.
    ng.w.ManagerNamePool[1] = "Pomo3"; // a name a player might type
    ng.w.TeamSeasonPoints[5] = 0;
    // After the team and the reply, the pool pick Die(1, 5) hits the name already leading team 3
    // and is drawn again. Die(4, 5) then gives Varapomo4.
    ng.dice({Team(5), Die(1, 5), Die(1, 5), Die(4, 5)});
    ComposeNewsItem(ng.g, 16);
    EXPECT_EQ(ng.w.TeamPrincipal[5], "Varapomo4");
    EXPECT_EQ(ng.w.ManagerNamePool[4], "Pomo5");
    // The skipped pool entry is left alone; only entry 4 takes the sacked name.
    EXPECT_EQ(ng.w.ManagerNamePool[1], "Pomo3");
}

// ---- Texts ------------------------------------------------------------------------------------------

TEST(NewsTexts, ItemsReadExactlyAsWritten) {
    struct Case {
        int n;
        std::vector<double> dice;
        std::string text;
    };
    const std::vector<Case> cases = {
        {1,
         {Team(3), Team(5), Die(1, 5), Die(5, 5)},
         "F1 piireissä on kiertänyt huhu, että Talli3 olisi käyttänyt ylileveitä ilmanohjaimia. Varsinkin "
         "Talli5 on "
         "vaatinut FIA:a tutkimaan heidän keräämänsä todistusaineiston. Talli3-tallin tallipäällikkö Pomo3 "
         "kommentoi "
         "asiaa seuraavasti:\r-Täysin perättömiä väitöksiä... Ei muuta kommentoitavaa.        \rNämä "
         "varsin... "
         "mielenkiintoiset kommentit siis antoi Pomo3. FIA joka tapauksessa tutki Talli5-tallin kuvanauhat. "
         "Ja päätyi "
         "siihen tulokseen, ettei mitään laitonta ole.\r-No olisivathan he voineet edes avata television... "
         "\rKommentoi Pomo5."},
        {73,
         {Team(7), Die(5, 5)},
         "Pomo7 kertoo, että heidän tallinsa on joutunut maksamaan FIAlle ylimääräisiä euroja. Hän toivookin "
         "nyt, että "
         "asiaan puututtaisiin ja he saisivat rahansa takaisin. Archie Fairbrace kommentoi asiaa "
         "seuraavasti:\r-\r"},
        {74,
         {Team(3), Team(5), Die(3, 3), Die(3, 3)},
         "Talli3-tallin tallipäällikkö Pomo3 on kimpaantunut Talli5-tallin toimintaan. Hänen mukaansa Talli5 "
         "on usean "
         "kerran harjoituksissa komentanut autonsa radalle vain häiritäkseen heidän suoritustaan.-Täysin "
         "vastenmielistä "
         "ja oksettavaa toimintaa. Haluan käskyjen antajat edesvastuuseen tästä!\rJotta soppa olisi vieläkin "
         "sekavampi, kommentoi Pomo5 edellistä seuraavasti:\r-Halveksun väitöksiä, sillä tallimme "
         "prioriteetteihin ei "
         "kuulu tuollainen toiminta. Tekisi mieli haastaa Pomo3 oikeuteen.\rYllättäen FIA päätti puuttua "
         "asiaa ja "
         "mätkäisi molemmille talleille 15 miljoonan euron sakot. Perusteluina olivat: lajin imagon "
         "likaaminen ja "
         "perustelemattomien väitteiden esittäminen."},
        {44,
         {Team(7)},
         " Verottaja ahdistelee Talli7-tallia. Tallin tiedotteessa kuitenkin todetaan, etteivät he ole rahaa "
         "auki "
         "mihinkään suuntaan ja verottajan syytökset ovat täysin perättömiä. Verovirkailijat joutuvat "
         "syömään "
         "laskunsa."},
        {70,
         {Team(7)},
         "Talli7-talli joutuu muuttamaan autojensa ''audio''-järjestelmää, sillä muuten Tähtisade FM puskee "
         "päälle "
         "liian vahvasti eivät kuljettajat kuule varikkohenkilökunnan viestejä. "},
        {5,
         {Die(4, 10), Die(2, 2), Die(6, 6)},
         "Talli4-talli on pyytänyt yhtä maailman kuuluisimmista bändeistä Sinikettua soittamaan tallin "
         "tehtaalla. "
         "Konsertin jälkeen Sulo Haavisto kommentoi konserttia seuraavasti:\r-Eivät taineen ihmiset oikein "
         "tuntea "
         "meitä... Sääli.\rSelvä."},
        {28,
         {Die(2, 9), Die(6, 9), Die(2, 4), Die(4, 4)},
         "Talli4 ja Talli8 -tallit päätyvät vaihtamaan kuljettajiaan. Kuski14 ja Kuski32 vaihtavat "
         "työnantajiaan.\r"},
        {56,
         {Team(5), Die(3, 5), Die(2, 5)},
         "Talli5-talli jää kiinni muiden tallien vakoilusta. Talli tuomitaan maksamaan 10 miljoonaa euroa "
         "sakkoa. "
         "Seuraavassa tallipäällikkö Pomo5:n palautetta FIAlle:\r-En kommentoi asiaa. Olemme menossa "
         "korkeampaan "
         "oikeuteen.\rTalli5-talli vaihtaa tallipäällikköään. Pomo5 saa potkut ja tilalle astuu Varapomo2."},
        {61,
         {Team(7)},
         "Talli7-tallin tallipäällikkö Pomo7 antaa kuljettajilleen tehtäväksi kohentaa yleiskuntoa sekä "
         "juoksemalla "
         "että pyöräilemällä. Vähintään toinen pitää toteuttaa. Kuski25 ilmoittaa, että, jos toinen tehdään, "
         "niin "
         "sitten kyllä tehdään molemmat! Kuski26 vastustaa ajatusta kovasti ja toteaa, että Kuski25 voisi "
         "hänen "
         "puolestaan olla hiljaa, sillä hän ei aio tehdä kuin toisen kuntotreeneistä - jos nyt sitäkään. Hän "
         "toteaa "
         "vielä, että tuollainen toiminta on kuin kerjäisi verta nenästään..."},
        {90, {}, "Viikolla on hiljaista..."},
    };
    // Each row runs in a fresh game, so the text depends only on the row's own dice.
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.n));
        NewsGame ng;
        ng.dice(c.dice);
        ComposeNewsItem(ng.g, c.n);
        EXPECT_EQ(ng.w.NewsLines[2], c.text);
        // Every scripted value was used, so the text came from exactly those draws.
        EXPECT_EQ(ng.g.random.remaining(), 0u);
    }
}

TEST(NewsTexts, ReplyListsHaveTheirLengthsAndEveryEntryCanBeDrawn) {
    for (const NewsItem& item : NewsCatalogue()) {
        for (const NewsForm& form : item.forms) {
            for (std::size_t k = 0; k < form.lists.size(); ++k) {
                const std::size_t n = form.lists[k].size();
                // Reply lists hold five entries. Items 55, 74 and 6 hold three, item 5 has a list
                // of two and then one of six, and item 43 has a list of two.
                std::size_t expected = 5;
                if (item.number == 55 || item.number == 74 || item.number == 6) expected = 3;
                if (item.number == 5) expected = k == 0 ? 2 : 6;
                if (item.number == 43) expected = 2;
                EXPECT_EQ(n, expected) << "item " << item.number << " list " << k + 1;
            }
        }
    }
    // A three-entry list never yields a fourth reply: U just below 1 gives the third.
    NewsGame ng;
    // 0.9999 × 3 has the whole part 2, so the third entry is chosen. A three-entry list cannot
    // yield a fourth.
    ng.dice({Team(3), Team(5), 0.9999, 0.9999});
    const NewsDraw d = ComposeNewsItem(ng.g, 55);
    // Picks are numbered from 1.
    EXPECT_EQ(d.pick[0], 3);
    EXPECT_EQ(d.pick[1], 3);
}

TEST(NewsTexts, NamesAreInsertedOnceAndNeverReadAsTemplates) {
    NewsGame ng;
    // A team name that looks like placeholders.
    ng.w.TeamName[4] = "{PA}{R1}";
    ng.dice({Die(4, 10)});
    ComposeNewsItem(ng.g, 2);
    // The name appears verbatim. Substitution makes one pass and does not expand the placeholders
    // inside inserted values.
    EXPECT_EQ(ng.w.NewsLines[2].rfind("{PA}{R1} on saanut liian vähän", 0), 0u);
}

// ---- The bulletin --------------------------------------------------------------------------------

// The computer teams' weekly development rolls four dice for each of seven areas; 0.99 makes
// every roll too high to develop anything, so the rolls add no news.
std::vector<double> NoDevelopment(int rivalTeams) {
    // 28 values per computer team, four dice for each of seven areas, all at 0.99.
    return std::vector<double>(static_cast<std::size_t>(28 * rivalTeams), 0.99);
}

TEST(NewsBulletin, GreetsTellsAnnouncesAndCloses) {
    // Players run teams 1 and 2; team 3 is the computer's.
    NewsGame ng(3, 1, 2);
    ng.w.Week = 40;
    ng.w.NextRaceIndex = 0; // the season's races are run: no reliability findings
    // Last week ran item 2, so a draw of 2 this week is redrawn.
    ng.w.LastNewsIndex = 2;
    // Team 3's veteran without points is ready to announce his retirement; no designer is old
    // enough to think of it.
    ng.w.PersonAge[9] = 38;
    for (int t = 1; t <= 3; ++t) ng.w.TeamDesignerAge[t] = 30;
    // Greeting 2; item 2 (redrawn, it ran last week), then quiet 100; the veteran's die
    // shows 4 of 15; no development; closing 3.
    ng.dice(Join({{Die(2, 3), Die(2, 120), Die(100, 120), Die(4, 15)}, NoDevelopment(1), {Die(3, 3)}}));
    ComposeNewsBulletin(ng.g);
    EXPECT_EQ(ng.g.random.remaining(), 0u);
    // Greeting 2 joins commentator 2's first and last names.
    EXPECT_EQ(ng.w.NewsLines[1], "Iltaa. Minä olen Raimo Kolu ja tältä näyttävät formulauutiset.");
    const std::string body =
        "Viikolla on hiljaista...\r\rKuski9 on ikääntynyt ja päättää lopettaa uransa sopimuksen loputtua.\r";
    EXPECT_EQ(ng.w.NewsLines[2].substr(0, body.size()), body);
    EXPECT_EQ(ng.w.NewsLines[3],
              "No ne loppuivat siihen, mutta lisää taas ensi viikolla. Hyvää illan jatkoa.");
    // The stored number is the accepted 100, not the redrawn 2.
    EXPECT_EQ(ng.w.LastNewsIndex.floorInt(), 100);
    EXPECT_EQ(ng.g.random.reseedCount(), 2);
    EXPECT_TRUE(ng.w.PersonRetiring[9]);

    // The screen reads the composed lines. It turns each lone CR into CR LF, which adds three
    // characters over the three CRs in the body.
    NewsScreen screen(ng.g);
    const NewsView v = screen.view();
    EXPECT_EQ(v.programme, "Formulauutiset teille tarjoaa Maalisuora.");
    EXPECT_EQ(v.greeting, ng.w.NewsLines[1]);
    EXPECT_EQ(v.body.substr(0, body.size() + 3),
              "Viikolla on hiljaista...\r\n\r\nKuski9 on ikääntynyt ja päättää lopettaa uransa sopimuksen "
              "loputtua.\r\n");
    // The body ends in CR LF, so the last CR is converted too.
    EXPECT_EQ(v.body.find('\r', v.body.size() - 2), v.body.size() - 2); // every CR followed by LF
    EXPECT_EQ(v.okCaption, "OK");
}

TEST(NewsBulletin, GreetingsAndClosingsFollowTheirDice) {
    const std::vector<std::string> greetings = {
        "Hyvää iltaa. Olen Veikko Hanhela ja tässä ovat formulasähkeet.",
        "Iltaa. Minä olen Raimo Kolu ja tältä näyttävät formulauutiset.",
        "Ehtoota. Olen Veikko Hanhela ja kerron teille formulasähkeet.",
    };
    const std::vector<std::string> closings = {
        "Siinä olivatkin tämän päivän tärkeimmät F1 asiat. Pysykää kanavalla.",
        "Formula-asiat ovat purkissa. Hyvää sunnuntain jatkoa.",
        "No ne loppuivat siihen, mutta lisää taas ensi viikolla. Hyvää illan jatkoa.",
    };
    for (int k = 1; k <= 3; ++k) {
        // With both teams run by players, nothing but the greeting, the number and the closing is
        // rolled. That makes a three-value script enough.
        NewsGame ng(2, 1, 2); // no computer team: nothing else rolls
        ng.w.Week = 10;
        ng.w.NextRaceIndex = 0;
        // The greeting and the closing use the same k, so each pair of expected lines is checked
        // together.
        ng.dice({Die(k, 3), Die(100, 120), Die(k, 3)});
        ComposeNewsBulletin(ng.g);
        EXPECT_EQ(ng.w.NewsLines[1], greetings[k - 1]);
        EXPECT_EQ(ng.w.NewsLines[3], closings[k - 1]);
    }
}

TEST(NewsBulletin, OkLeadsToTheSpecialScreensOrTheEvening) {
    NewsGame ng;
    // One screen serves every case. ok() reads the world's week when it is called, not when the
    // screen is built.
    NewsScreen screen(ng.g);
    const std::vector<std::pair<int, ScreenId>> cases = {
        {51, ScreenId::CalendarBroadcast}, {53, ScreenId::SeasonEnd},
        {6, ScreenId::SeasonPreview},      {7, ScreenId::Evening},
        {52, ScreenId::Evening},           {5, ScreenId::Evening},
    };
    for (const auto& [week, next] : cases) {
        ng.w.Week = week;
        EXPECT_EQ(screen.ok(), next) << "week " << week;
    }
}

TEST(NewsBulletin, EnteringComposesOnceAndViewingOnlyDraws) {
    NewsGame ng;
    ng.g.random = Random::seeded(9);
    NewsScreen screen(ng.g);
    // enter() composes the bulletin and draws a new number.
    screen.enter();
    const int number = ng.w.LastNewsIndex.floorInt();
    const auto after = std::make_unique<World>(ng.w);
    const NewsView first = screen.view();
    const NewsView second = screen.view();
    // view() only reads the lines, so two views agree and the world copy taken after enter() still
    // matches.
    EXPECT_EQ(first.body, second.body);
    EXPECT_TRUE(*after == ng.w);
    screen.enter();
    // A second enter() composes again. Its number must differ from the last, by the no-repeat
    // rule.
    EXPECT_NE(ng.w.LastNewsIndex.floorInt(), number);
}

TEST(NewsEffects, DriverSwapDrawsBothSlotsAgainUntilBothHoldSomebody) {
    NewsGame ng;
    // Team 4's second seat, slot 14, is emptied.
    ng.w.PersonName[14].clear();
    ng.w.PersonId[14] = 0;
    // Teams 4 and 8; slots 14 (empty) and 32, then 13 and 32.
    ng.dice({Die(2, 9), Die(6, 9), Die(2, 4), Die(4, 4), Die(1, 4), Die(4, 4)});
    const NewsDraw d = ComposeNewsItem(ng.g, 28);
    EXPECT_EQ(ng.g.random.remaining(), 0u);
    EXPECT_EQ(d.personA, 13);
    EXPECT_EQ(d.personB, 32);
    EXPECT_EQ(ng.w.PersonName[13], "Kuski32");
    EXPECT_EQ(ng.w.PersonName[32], "Kuski13");
    // The empty slot takes no part in the swap.
    EXPECT_TRUE(ng.w.PersonName[14].empty());
    EXPECT_EQ(ng.w.NewsLines[2], "Talli4 ja Talli8 -tallit päätyvät vaihtamaan kuljettajiaan. Kuski13 ja "
                                 "Kuski32 vaihtavat työnantajiaan.\r");
}

TEST(NewsSubjects, EveryItemComesToRestInWorldsWithTooFewSubjects) {
    // Each case gives a label, the team count, the two players' teams, and whether every seat
    // after slot 8 is emptied.
    struct World_ {
        const char* what;
        int teams, player1, player2;
        bool emptyRivalSeats;
    };
    for (const World_ c :
         {World_{"two teams, both players'", 2, 1, 2, false}, World_{"three teams", 3, 1, 3, false},
          World_{"rivals without anybody", 12, 1, 2, true}}) {
        SCOPED_TRACE(c.what);
        for (int n = 1; n <= NewsItemCount; ++n) {
            SCOPED_TRACE("item " + std::to_string(n));
            NewsGame ng(c.teams, c.player1, c.player2);
            if (c.emptyRivalSeats)
                for (int s = 9; s <= 4 * c.teams; ++s) ng.w.PersonName[s].clear(), ng.w.PersonId[s] = 0;
            ng.g.random = Random::seeded(static_cast<std::uint64_t>(n));
            const NewsDraw d = ComposeNewsItem(ng.g, n);
            const std::string& text = ng.w.NewsLines[2];
            // Every item writes some text, even when it finds no subject.
            EXPECT_FALSE(text.empty());
            // Named subjects exist; an item that found nobody is a quiet week.
            if (text != QuietWeekText) {
                for (int s : {d.personA, d.personB}) {
                    if (s) {
                        EXPECT_FALSE(ng.w.PersonName[s].empty()) << "slot " << s;
                    }
                }
                // Named teams must exist in a world of c.teams teams.
                for (int t : {d.teamA, d.teamB}) EXPECT_LE(t, c.teams);
            }
        }
    }
}

// ---- In English ----------------------------------------------------------------------------------

namespace {

// The game's own English catalogue, as the programs find it in the build tree (a program path
// with no catalogue beside it falls back to the build's).
class NewsInEnglish : public ::testing::Test {
  protected:
    // The English catalogue is loaded from the build's locale folder. A failed load ends the test
    // before any text is compared.
    void SetUp() override { ASSERT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR)); }
    // Restores Finnish, so tests run after this fixture read Finnish texts.
    void TearDown() override { SetLanguage(Language::Finnish); }
};

} // namespace

TEST_F(NewsInEnglish, ABulletinReadsInEnglishWithItsNamesAndRepliesInPlace) {
    // The same dice as the Finnish item 1 above: Talli3 accused, Talli5 accusing, replies 1 and 5.
    NewsGame ng;
    // Team(3) and Team(5) name the accused and the accuser; Die(1, 5) and Die(5, 5) pick the two
    // replies.
    ng.dice({Team(3), Team(5), Die(1, 5), Die(5, 5)});
    ComposeNewsItem(ng.g, 1);
    EXPECT_EQ(ng.g.random.remaining(), 0u);
    EXPECT_EQ(
        ng.w.NewsLines[2],
        "Rumour has it in F1 circles that Talli3 has been using extra-wide wings. Talli5 in particular "
        "has demanded that the FIA look into the evidence they have gathered. Talli3 team principal "
        "Pomo3 had this to say:\r-Totally groundless accusations... No further comment.        \rThose "
        "rather... interesting comments came from Pomo3. The FIA looked at Talli5's video tapes anyway, "
        "and concluded that there was nothing illegal about it.\r-They could at least have switched the "
        "telly on... \rSaid Pomo5.");

    // The presenter, a quiet week, the sign-off and the sponsor's line around it.
    NewsGame two(2, 1, 2);
    two.w.Week = 10;
    two.w.NextRaceIndex = 0;
    // Greeting 2, quiet number 100 and closing 3: the only draws in a two-player world.
    two.dice({Die(2, 3), Die(100, 120), Die(3, 3)});
    ComposeNewsBulletin(two.g);
    const NewsView v = NewsScreen(two.g).view();
    EXPECT_EQ(v.programme, "The Formula news is brought to you by Maalisuora.");
    EXPECT_EQ(v.greeting, "Evening. My name is Raimo Kolu and this is how the Formula news looks.");
    // The body begins with the quiet-week line, its CR already turned into CR LF by the view.
    EXPECT_EQ(v.body.rfind("It's a quiet week...\r\n", 0), 0u) << v.body;
    EXPECT_EQ(v.closing, "Well, that's all for now, but there's more next week. Have a nice evening.");
}

TEST_F(NewsInEnglish, EveryItemAndEveryReplyComesOutTranslatedWithTheSameDraws) {
    // Each item under a run of seeds, early in the season and late, with the standings as the
    // numbers and upside down (a principal praised or sacked): first in Finnish, then in English.
    struct Run {
        NewsDraw draw;
        std::string text;
    };
    // Runs every item for two weeks, both standings and 30 seeds: 120 runs per item, in a fixed
    // order. Finnish and English runs can then be paired by index.
    auto composeAll = [] {
        std::vector<Run> runs;
        for (int n = 1; n <= NewsItemCount; ++n)
            for (int week : {2, 20})
                for (bool upsideDown : {false, true})
                    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
                        NewsGame ng;
                        ng.w.Week = week;
                        if (upsideDown)
                            for (int t = 1; t <= 12; ++t) ng.w.TeamSeasonPoints[t] = static_cast<i16>(t);
                        ng.g.random = Random::seeded(seed);
                        const NewsDraw d = ComposeNewsItem(ng.g, n);
                        runs.push_back({d, ng.w.NewsLines[2]});
                    }
        return runs;
    };
    // Finnish is set explicitly, so the first pass does not depend on the language another test
    // left behind.
    SetLanguage(Language::Finnish);
    const std::vector<Run> finnish = composeAll();
    ASSERT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR));
    // The number of texts found without a translation before the English pass. It must not grow
    // during it.
    const std::size_t missedBefore = TextsWithoutTranslation().size();
    const std::vector<Run> english = composeAll();
    ASSERT_EQ(english.size(), finnish.size());

    std::set<std::tuple<int, int, int, int>> drawn; // item, form, list, entry
    for (std::size_t i = 0; i < english.size(); ++i) {
        const NewsDraw& d = english[i].draw;
        SCOPED_TRACE("item " + std::to_string(d.number) + ", run " + std::to_string(i));
        // The language changes no draw.
        EXPECT_EQ(std::tie(d.teamA, d.teamB, d.personA, d.personB, d.form, d.pick[0], d.pick[1], d.race),
                  std::tie(finnish[i].draw.teamA, finnish[i].draw.teamB, finnish[i].draw.personA,
                           finnish[i].draw.personB, finnish[i].draw.form, finnish[i].draw.pick[0],
                           finnish[i].draw.pick[1], finnish[i].draw.race));
        // The same draws give a different text, so the item did not fall back to Finnish.
        EXPECT_NE(english[i].text, finnish[i].text);
        // Every place filled: the fixture's names hold no braces.
        EXPECT_EQ(english[i].text.find('{'), std::string::npos) << english[i].text;
        // No Finnish sentence left in it: the fixture's names are plain letters, and only a radio
        // station and a Swedish reply keep an umlaut in English.
        const bool umlauts =
            english[i].text.find("ä") != std::string::npos || english[i].text.find("ö") != std::string::npos;
        // Item 70 and reply 4 of item 17 are the only texts allowed to keep an umlaut.
        const bool keepsUmlauts = d.number == 70 || (d.number == 17 && d.pick[0] == 4);
        EXPECT_FALSE(umlauts && !keepsUmlauts) << english[i].text;
        // Each nonzero pick records which entry of which list of which form was read.
        for (int k = 0; k < 2; ++k)
            if (d.pick[k]) drawn.insert({d.number, d.form, k, d.pick[k]});
    }
    EXPECT_EQ(TextsWithoutTranslation().size(), missedBefore);
    // The runs reached every reply of every list, so each was read in English above.
    std::size_t entries = 0;
    for (const NewsItem& item : NewsCatalogue())
        for (const NewsForm& form : item.forms)
            for (const auto& list : form.lists) entries += list.size();
    // The drawn set holds as many entries as all catalogue lists together, so every reply was
    // reached in English at least once.
    EXPECT_EQ(drawn.size(), entries);
}
