// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "development/Development.h"
#include "support/Figures.h"

using namespace vp;

namespace {

using test::Die;
using test::LevelOf;

// One area's dice: threshold, gains in tenths (1..3) and the reliability change -1..1.
struct Dice {
    // The threshold roll; whether it succeeds depends on the team's score and spending level, as
    // the chance test counts.
    int x;
    int g1 = 1, g2 = 1, r = 0;
};

// Appends one area's four draws: the threshold over 2..top, the two gains over 1..3, and the
// reliability change stored as r + 1 over 0..2 so that -1..1 fits.
void Push(std::vector<double>& s, const Dice& d, int top) {
    s.push_back(Die(d.x, 2, top));
    s.push_back(Die(d.g1, 1, 3));
    s.push_back(Die(d.g2, 1, 3));
    s.push_back(Die(d.r + 1, 0, 2));
}

// The dice for all seven areas: each area's own when given, else a threshold that fails.
std::vector<double> PlayerWeek(std::vector<std::pair<int, Dice>> areas, std::vector<double> extra = {}) {
    std::vector<double> s;
    for (int a = 1; a <= 7; ++a) {
        // Areas are filled in order 1..7; an area not listed gets Dice{51}, the highest threshold,
        // which with the fixture's score 0 and spending 0 never succeeds.
        Dice d{51};
        for (auto& [area, dice] : areas)
            if (area == a) d = dice;
        Push(s, d, 51);
    }
    // Extra draws, such as a new car's six, come after all seven areas.
    s.insert(s.end(), extra.begin(), extra.end());
    return s;
}

// Three teams; player 1 runs team 1. Every level 10, every reliability 10, no spending, staff
// morale 0, no facilities, 10 workers (a fifth of a point) and drivers without a third skill,
// so the score is 0 unless a test says otherwise.
struct DevGame {
    Game g;
    // Bound after g is built because g is declared first; reversing the two members would bind w
    // into a Game not yet constructed.
    World& w = g.world();
    DevGame() {
        w.TeamCount = 3;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 1;
        w.Week = 10;
        w.StaffWorkforce(1, 1) = 10;
        w.StaffWorkforce(2, 1) = 1000;
        for (int t = 1; t <= 3; ++t) {
            w.TeamName[t] = "Talli" + std::to_string(t);
            w.TeamStaffMorale[t] = 0;
            // Every level and reliability, both tyre values included, starts at 10 so that a
            // single tenth up or down shows in the checks.
            for (Currency* v :
                 {&w.TeamAeroLevel[t], &w.TeamCoolingLevel[t], &w.TeamEngineLevel[t],
                  &w.TeamEngineReliability[t], &w.TeamGearboxLevel[t], &w.TeamGearboxReliability[t],
                  &w.TeamTyreLevel(1, t), &w.TeamTyreLevel(2, t), &w.TeamOilLevel[t],
                  &w.TeamOilReliability[t], &w.TeamElectronicsLevel[t], &w.TeamElectronicsReliability[t]})
                *v = Currency(10);
        }
    }
    // Replaces the game's dice with the given draws in order; tests read remaining() to check that
    // every scripted draw was taken.
    void script(std::vector<double> s) { g.random = Random::scripted(std::move(s)); }
};

// The note texts are matched exactly as the game writes them, in Finnish.
const char* const AeroNote = "Pääsuunnittelijamme kehittää uuden aerodynaamisen ratkaisun.";
const char* const NewCarNote =
    "Auton uusi kehitysversio on valmis. Kehitystyö on varsin onnistunut. Jo aamulla voinet "
    "käydä ihailemassa uutta autoasi.";
const char* const NoNewCarNote =
    "Pääsuunnittelijasi ei tällä kerralla keksinyt oikeastaan mitään uutta. Suunnitteluun "
    "kohdistetut euron valuivat hukkaan...";

TEST(DevelopmentScore, AddsMoraleFacilitiesWorkforceAndDriversThirdSkills) {
    struct Case {
        double morale;
        bool tunnel, track;
        int workers, skill1, skill2, player, expected;
    };
    // The score is the floor of morale, 1 per facility in use, workers / 50 for a player team and
    // the two race drivers' third skills / 10; 100 workers with skills 10 and 10 give 5 + 1 + 1 +
    // 2 + 2 = 11.
    const Case cases[] = {
        {0, false, false, 10, 0, 0, 1, 0},   // 10 workers are a fifth of a point
        {0, false, false, 10, 0, 0, 0, 0},   // a computer team's workforce never counts
        {5, true, true, 100, 10, 10, 1, 11}, // 5 + 2 + 2 + 2
        {5, true, true, 100, 10, 10, 0, 9},  // the same team run by the computer
        {2.9, false, false, 5, 0, 0, 1, 3},  // 2.9 + 0.1 is a whole 3
        {0, false, false, 120, 7, 8, 1, 3},  // 2.4 + 1.5
        {-4, false, true, 0, 5, 0, 1, -3},   // -4 + 1 + 0.5 rounds down
    };
    for (const auto& c : cases) {
        DevGame d;
        d.w.TeamStaffMorale[1] = c.morale;
        d.w.TeamWindTunnel(2, 1) = c.tunnel;
        d.w.TeamTestTrack(2, 1) = c.track;
        d.w.StaffWorkforce(1, 1) = c.workers;
        // Person slots 1 and 2 are team 1's race drivers, FirstDriverSlot(1) and
        // SecondDriverSlot(1); row 3 is the skill the score reads.
        d.w.PersonSkill(3, 1) = static_cast<i16>(c.skill1);
        d.w.PersonSkill(3, 2) = static_cast<i16>(c.skill2);
        // The third argument is the case's player field; 0 scores the team as the computer's,
        // which drops the workforce term.
        EXPECT_EQ(DevelopmentScore(d.w, 1, c.player), c.expected) << c.morale << " " << c.workers;
    }
}

// Every threshold the dice can show, counted: the chance is (S + L - 2) / 50 for a player and
// (S + L - 2) / 40 for a computer team.
TEST(DevelopmentChance, CountsTheSucceedingThresholds) {
    struct Case {
        double morale;
        int level;
        bool player;
        int successes;
    };
    const Case cases[] = {
        {0, 10, true, 8},   {0, 10, false, 8}, // score 0, level 10
        {3, 0, true, 1},    {3, 0, false, 1},  // level 0 still has a chance above score 2
        {2, 0, true, 0},    {0, 0, true, 0},   // ...and none at score 2
        {-15, 10, true, 0},                    // low morale shuts every level out
        {45, 10, true, 50}, {35, 10, false, 40},
    };
    for (const auto& c : cases) {
        // Thresholds run 2..51 for the player and 2..41 for the computer, so the counts match S +
        // L - 2 out of 50 or 40; score 0 and level 10 leave 8 successes.
        const int top = c.player ? 51 : 41;
        int successes = 0;
        for (int x = 2; x <= top; ++x) {
            DevGame d;
            // Team 1 is the player's, so team 2 is the first computer team and rolls first.
            const int t = c.player ? 1 : 2;
            d.w.TeamStaffMorale[t] = c.morale;
            d.w.TeamDevelopmentBudget(AreaCooling, t) = c.level;
            if (c.player) {
                d.script(PlayerWeek({{AreaCooling, Dice{x}}}));
                DevelopPlayerTeam(d.g);
            } else {
                // Team 2 rolls cooling at x; after it every die reads 0.99, which fails every
                // threshold whether or not a news text took one of them.
                std::vector<double> s;
                Push(s, Dice{41}, 41);
                Push(s, Dice{x}, 41);
                // Pads team 2's other five areas and team 3's seven at four draws each, plus one
                // for the news-text draw that a cooling success takes.
                s.resize(s.size() + 4 * 5 + 4 * 7 + 1, 0.99);
                d.script(s);
                DevelopRivalTeams(d.g);
            }
            // Any success raises cooling by at least a tenth from 10, so a changed level marks it.
            if (d.w.TeamCoolingLevel[t] != Currency(10)) ++successes;
        }
        EXPECT_EQ(successes, c.successes) << c.morale << " " << c.level << " " << c.player;
    }
}

TEST(DevelopmentStep, GainsAndReliabilityNudgePerArea) {
    DevGame d;
    d.w.TeamStaffMorale[1] = 60; // every threshold succeeds
    // Gains are tenths: g1 moves the area's level and g2 only the wet tyres, while r moves
    // reliability (engine and electronics down to 9.9, gearbox up to 10.1); aero's {2, 3, 1, 0}
    // gives 10 + 0.3.
    d.script(PlayerWeek({{AreaAero, {2, 3, 1, 0}},
                         {AreaCooling, {2, 1, 3, 1}},
                         {AreaEngine, {2, 2, 1, -1}},
                         {AreaGearbox, {2, 1, 1, 1}},
                         {AreaTyres, {2, 3, 2, -1}},
                         {AreaOils, {2, 2, 2, 0}},
                         {AreaElectronics, {2, 1, 3, -1}}}));
    DevelopPlayerTeam(d.g);
    const World& w = d.w;
    EXPECT_EQ(w.TeamAeroLevel[1], LevelOf(10.3));
    EXPECT_EQ(w.TeamCoolingLevel[1], LevelOf(10.1)); // g2 and r belong to other areas
    EXPECT_EQ(w.TeamEngineLevel[1], LevelOf(10.2));
    EXPECT_EQ(w.TeamEngineReliability[1], LevelOf(9.9));
    EXPECT_EQ(w.TeamGearboxLevel[1], LevelOf(10.1));
    EXPECT_EQ(w.TeamGearboxReliability[1], LevelOf(10.1));
    EXPECT_EQ(w.TeamTyreLevel(1, 1), LevelOf(10.3));
    EXPECT_EQ(w.TeamTyreLevel(2, 1), LevelOf(10.2));
    EXPECT_EQ(w.TeamOilLevel[1], LevelOf(10.2));
    EXPECT_EQ(w.TeamOilReliability[1], LevelOf(10));
    EXPECT_EQ(w.TeamElectronicsLevel[1], LevelOf(10.1));
    EXPECT_EQ(w.TeamElectronicsReliability[1], LevelOf(9.9));
    // MessageLines[3] collects the player's notes, each opened by a carriage return.
    const std::string notes = w.MessageLines[3];
    EXPECT_EQ(notes.substr(0, 1), "\r");
    EXPECT_NE(notes.find(std::string("\r") + AeroNote + "\rInsinöörit kehittivät uuden"), std::string::npos);
    EXPECT_NE(notes.find(
                  "\rInsinöörit ovat pistäneet parastaan ja ovatkin saaneet aikaan paljon uusia elektronisia "
                  "härveleitä."),
              std::string::npos);
    // Another team is left alone.
    EXPECT_EQ(w.TeamAeroLevel[2], LevelOf(10));
}

TEST(DevelopmentStep, AnAreaAtTwentyOrZeroNeverChanges) {
    struct Case {
        double aero;
        bool changes;
        double after;
    };
    // Aero's gain is 0.3: 19.9 and 19.95 are capped at 20, 0.1 rises to 0.4, and a level already
    // at 0 or 20 neither moves nor writes its note.
    const Case cases[] = {
        {0, false, 0}, {20, false, 20}, {19.9, true, 20}, {0.1, true, 0.4}, {19.95, true, 20}};
    for (const auto& c : cases) {
        DevGame d;
        d.w.TeamStaffMorale[1] = 60;
        d.w.TeamAeroLevel[1] = LevelOf(c.aero);
        d.script(PlayerWeek({{AreaAero, {2, 3, 3, 1}}}));
        DevelopPlayerTeam(d.g);
        EXPECT_EQ(d.w.TeamAeroLevel[1], LevelOf(c.after)) << c.aero;
        EXPECT_EQ(d.w.MessageLines[3].find(AeroNote) != std::string::npos, c.changes) << c.aero;
    }
}

TEST(DevelopmentStep, TyresNeedOnlyOneOfTheirTwoValuesToHaveRoom) {
    struct Case {
        double dry, wet;
        double dryAfter, wetAfter;
    };
    // The area has room when either value lies strictly between 0 and 20; both then take their
    // gains (dry 0.1, wet 0.2), capped at 20, so dry 0 rises beside wet 10, while 20/0 and 0/20
    // both stay.
    const Case cases[] = {{20, 10, 20, 10.2}, {0, 10, 0.1, 10.2}, {20, 0, 20, 0}, {0, 20, 0, 20}};
    for (const auto& c : cases) {
        DevGame d;
        d.w.TeamStaffMorale[1] = 60;
        d.w.TeamTyreLevel(1, 1) = LevelOf(c.dry);
        d.w.TeamTyreLevel(2, 1) = LevelOf(c.wet);
        d.script(PlayerWeek({{AreaTyres, {2, 1, 2, 0}}}));
        DevelopPlayerTeam(d.g);
        EXPECT_EQ(d.w.TeamTyreLevel(1, 1), LevelOf(c.dryAfter)) << c.dry << "/" << c.wet;
        EXPECT_EQ(d.w.TeamTyreLevel(2, 1), LevelOf(c.wetAfter)) << c.dry << "/" << c.wet;
    }
}

TEST(DevelopmentStep, AStepCapsEveryValueOfTheTeamAtTwentyButLiftsNoneFromBelow) {
    DevGame d;
    d.w.TeamStaffMorale[1] = 60;
    d.w.TeamOilReliability[1] = LevelOf(21.5);    // an event pushed it over
    d.w.TeamEngineReliability[1] = LevelOf(0.05); // falls below 0 by its nudge
    d.script(PlayerWeek({{AreaEngine, {2, 1, 1, -1}}}));
    DevelopPlayerTeam(d.g);
    // The step's cap pulls 21.5 back to 20 even though oil's dice, with r 0, leave its reliability
    // unchanged.
    EXPECT_EQ(d.w.TeamOilReliability[1], LevelOf(20));
    // 0.05 - 0.1 stays at -0.05: no floor at 0 is applied.
    EXPECT_EQ(d.w.TeamEngineReliability[1], LevelOf(-0.05));
}

struct NewCarCase {
    int skill;
    int die; // 0..2: the candidate is skill - 1 + die
    bool taken;
};

TEST(NewCar, IsTakenOnlyWhenTheSixValueSumStrictlyRises) {
    // The car: six values of 10, sum 60. Candidates all equal: 6 x (skill + die - 1).
    const NewCarCase cases[] = {{10, 1, false}, {10, 2, true}, {11, 0, false}, {9, 2, false}, {20, 2, true}};
    for (const auto& c : cases) {
        DevGame d;
        for (int k = 1; k <= 4; ++k) d.w.TeamDesignerSkill(k, 1) = static_cast<i16>(c.skill);
        d.w.CarDesignWeeks[1] = 1;
        // After the seven failing areas come the six design draws, one per designed value.
        d.script(PlayerWeek({}, std::vector<double>(6, Die(c.die, 0, 2))));
        DevelopPlayerTeam(d.g);
        const int v = std::min(20, c.skill + c.die - 1);
        const Currency expected = c.taken ? Currency(v) : Currency(10);
        EXPECT_EQ(d.w.TeamAeroLevel[1], expected) << c.skill << " " << c.die;
        EXPECT_EQ(d.w.TeamGearboxReliability[1], expected);
        EXPECT_EQ(d.w.TeamElectronicsReliability[1], expected);
        // Engine level comes with the supplier and is not among the six designed values.
        EXPECT_EQ(d.w.TeamEngineLevel[1], Currency(10)); // outside parts never move
        EXPECT_EQ(d.w.MessageLines[3], std::string("\rSuunnittelupuolelta tulee viesti:\r") +
                                           (c.taken ? NewCarNote : NoNewCarNote));
    }
}

TEST(NewCar, SetsEachValueFromItsOwnSkillAndMayLowerOne) {
    DevGame d;
    d.w.TeamDesignerSkill(1, 1) = 3;  // aerodynamics
    d.w.TeamDesignerSkill(2, 1) = 14; // cooling
    d.w.TeamDesignerSkill(3, 1) = 15; // gearbox, gearbox reliability
    d.w.TeamDesignerSkill(4, 1) = 16; // electronics, electronics reliability
    d.w.CarDesignWeeks[1] = 1;
    d.w.TeamMoney[1] = 5; // untouched: the design was paid when ordered
    // Design draws go aero, cooling, gearbox, electronics, gearbox reliability, electronics
    // reliability; dice 0, 1 and 2 subtract 1, add 0 or add 1, so aero falls from 10 to 2 while
    // the sum of 79 still beats 60.
    d.script(
        PlayerWeek({}, {Die(0, 0, 2), Die(1, 0, 2), Die(2, 0, 2), Die(0, 0, 2), Die(1, 0, 2), Die(2, 0, 2)}));
    DevelopPlayerTeam(d.g);
    EXPECT_EQ(d.w.TeamAeroLevel[1], Currency(2));
    EXPECT_EQ(d.w.TeamCoolingLevel[1], Currency(14));
    EXPECT_EQ(d.w.TeamGearboxLevel[1], Currency(16));
    EXPECT_EQ(d.w.TeamElectronicsLevel[1], Currency(15));
    EXPECT_EQ(d.w.TeamGearboxReliability[1], Currency(15));
    EXPECT_EQ(d.w.TeamElectronicsReliability[1], Currency(17));
    EXPECT_EQ(d.w.TeamMoney[1], Currency(5));
}

TEST(NewCar, AFoundedTeamsFirstCarIsAlwaysTaken) {
    DevGame d;
    for (Currency* v :
         {&d.w.TeamAeroLevel[1], &d.w.TeamCoolingLevel[1], &d.w.TeamGearboxLevel[1],
          &d.w.TeamElectronicsLevel[1], &d.w.TeamGearboxReliability[1], &d.w.TeamElectronicsReliability[1]})
        *v = Currency(0);
    for (int k = 1; k <= 4; ++k) d.w.TeamDesignerSkill(k, 1) = 5;
    d.w.CarDesignWeeks[1] = 1;
    // Starting from a sum of 0, six values of 5 - 1 = 4 sum to 24, so the car is taken.
    d.script(PlayerWeek({}, std::vector<double>(6, Die(0, 0, 2))));
    DevelopPlayerTeam(d.g);
    EXPECT_EQ(d.w.TeamCoolingLevel[1], Currency(4));
}

TEST(NewCar, NothingHappensBeforeTheLastWeekOfTheDesign) {
    // A count of 0 or above 1 takes no design draws; remaining() of 0 shows that only the 28 area
    // draws were used.
    for (int weeks : {0, 2, 4}) {
        DevGame d;
        for (int k = 1; k <= 4; ++k) d.w.TeamDesignerSkill(k, 1) = 20;
        d.w.CarDesignWeeks[1] = weeks;
        d.script(PlayerWeek({}));
        DevelopPlayerTeam(d.g);
        EXPECT_EQ(d.w.TeamAeroLevel[1], Currency(10)) << weeks;
        EXPECT_EQ(d.w.MessageLines[3], "") << weeks;
        EXPECT_EQ(d.g.random.remaining(), 0u);
    }
}

TEST(Facilities, AreAnnouncedAndBuiltOnTheEveningTheirCountReadsOne) {
    DevGame d;
    d.w.TeamDevelopmentBudget(AreaAero, 1) = 10;
    d.w.WindTunnelBuildWeeks[1] = 1;
    d.w.TestTrackBuildWeeks[1] = 1;
    // Aero at spending 10 succeeds at threshold 2, so its note stands before the facility notes.
    d.script(PlayerWeek({{AreaAero, {2}}}));
    DevelopPlayerTeam(d.g);
    EXPECT_TRUE(d.w.TeamWindTunnel(1, 1));
    EXPECT_TRUE(d.w.TeamTestTrack(1, 1));
    EXPECT_FALSE(d.w.TeamWindTunnel(2, 1)); // built, but the player switches it on
    // A facility note follows earlier notes after "\r...\r", but opens the lines with a bare "\r"
    // when it is the first, as the second game shows.
    EXPECT_EQ(d.w.MessageLines[3],
              std::string("\r") + AeroNote +
                  "\r...\rTuulitunneli on valmis ja voit ottaa sen käyttöösi vaikka tänä "
                  "iltana!\r...\rTestirtata on valmis ja voit ottaa sen käyttöösi vaikka tänä "
                  "iltana!");

    DevGame e;
    // Two weeks left: the tunnel stays unbuilt this evening while the track, at one week, is
    // finished.
    e.w.WindTunnelBuildWeeks[1] = 2;
    e.w.TestTrackBuildWeeks[1] = 1;
    e.script(PlayerWeek({}));
    DevelopPlayerTeam(e.g);
    EXPECT_FALSE(e.w.TeamWindTunnel(1, 1));
    EXPECT_EQ(e.w.MessageLines[3], "\rTestirtata on valmis ja voit ottaa sen käyttöösi vaikka tänä iltana!");
}

TEST(RivalDevelopment, WritesNewsForComputerTeamsOnlyAndLeavesPlayersAlone) {
    DevGame d;
    // Team 3 becomes player 2's, leaving team 2 the only computer team.
    d.w.PlayerCount = 2;
    d.w.PlayerTeam[2] = 3;
    d.w.NewsLines[2] = "Uutinen.";
    for (int t = 1; t <= 3; ++t)
        for (int a = 1; a <= 7; ++a) d.w.TeamDevelopmentBudget(a, t) = 10;
    // Only team 2 is the computer's: aerodynamics with text 1, electronics with text 2.
    std::vector<double> s;
    for (int a = 1; a <= 7; ++a) {
        Push(s, Dice{a == AreaAero || a == AreaElectronics ? 2 : 41}, 41);
        // The draw after a success picks the news wording; 0.2 and 0.7 select the two texts the
        // expected news shows.
        if (a == AreaAero) s.push_back(0.2);
        if (a == AreaElectronics) s.push_back(0.7);
    }
    d.script(s);
    DevelopRivalTeams(d.g);
    EXPECT_EQ(d.g.random.remaining(), 0u);
    // The news follows the existing lines as "\r...\r" and then one line per success, each ending
    // in "\r".
    EXPECT_EQ(d.w.NewsLines[2],
              "Uutinen.\r...\rTalli2-talli kehittää autoihinsa paremman aerodynamiikkaratkaisun.\r"
              "Talli2-talli kehittää autojensa elektroniikkaa.\r");
    EXPECT_EQ(d.w.TeamAeroLevel[2], LevelOf(10.1));
    EXPECT_EQ(d.w.TeamAeroLevel[1], Currency(10));
    EXPECT_EQ(d.w.TeamAeroLevel[3], Currency(10));
}

TEST(RivalDevelopment, ADroppedSuccessGivesNoNewsLine) {
    DevGame d;
    d.w.TeamDevelopmentBudget(AreaCooling, 2) = 10;
    d.w.TeamDevelopmentBudget(AreaCooling, 3) = 10;
    d.w.TeamCoolingLevel[2] = Currency(20);
    d.w.TeamCoolingLevel[3] = Currency(0);
    std::vector<double> s;
    for (int t = 2; t <= 3; ++t)
        for (int a = 1; a <= 7; ++a) Push(s, Dice{a == AreaCooling ? 2 : 41}, 41);
    d.script(s);
    DevelopRivalTeams(d.g);
    // Both successes find no room, take no text draw and add no line, yet the "\r...\r" separator
    // is still written.
    EXPECT_EQ(d.w.NewsLines[2], "\r...\r");
}

TEST(RivalDevelopment, AOnePlayerGameDevelopsTheTeamPlayerTwoOnceHeld) {
    DevGame d;
    // DevelopRivalTeams counts only player columns 1..PlayerCount, so a stale PlayerTeam[2] leaves
    // team 2 developing as the computer's.
    d.w.PlayerTeam[2] = 2; // stale: only one player plays
    d.w.TeamDevelopmentBudget(AreaAero, 2) = 10;
    std::vector<double> s;
    for (int t = 2; t <= 3; ++t)
        for (int a = 1; a <= 7; ++a) {
            Push(s, Dice{(t == 2 && a == AreaAero) ? 2 : 41}, 41);
            // 0.9 picks a wording other than those of 0.2 and 0.7, the one checked below.
            if (t == 2 && a == AreaAero) s.push_back(0.9);
        }
    d.script(s);
    DevelopRivalTeams(d.g);
    EXPECT_EQ(d.w.TeamAeroLevel[2], LevelOf(10.1));
    EXPECT_NE(d.w.NewsLines[2].find("Talli2 onnistuu kehittämään aerodynamiikkaansa."), std::string::npos);
}

} // namespace
