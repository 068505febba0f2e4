// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/SeasonEnd.h"

using namespace vp;

namespace {

// Three teams with one player on team 2, at the end of a season.
struct SeasonGame {
    Game g;
    World& w = g.world();
    SeasonGame() {
        w.TeamCount = 3;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 2;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 2;
        w.Week = 53;
        w.difficultyLuck() = 1;
        for (int t = 1; t <= 3; ++t) w.TeamName[t] = "Talli " + std::to_string(t);
    }
    void driver(int p, const std::string& name, int age, int skill = 15) {
        w.PersonName[p] = name;
        w.PersonId[p] = static_cast<i16>(p);
        w.PersonAge[p] = static_cast<i16>(age);
        for (int k = 1; k <= 5; ++k) w.PersonSkill(k, p) = static_cast<i16>(skill);
    }
    void dice(std::vector<double> u) { g.random = Random::scripted(std::move(u)); }
    std::vector<int> skills(int p) const {
        std::vector<int> s;
        for (int k = 1; k <= 5; ++k) s.push_back(w.PersonSkill(k, p));
        return s;
    }
    std::vector<int> designerSkills(int t) const {
        std::vector<int> s;
        for (int k = 1; k <= 5; ++k) s.push_back(w.TeamDesignerSkill(k, t));
        return s;
    }
};

// U for "skill k" of a random skill draw Int(5U) + 1.
double SkillDie(int k) {
    return (k - 1) / 5.0 + 0.01;
}

} // namespace

// ---- The sponsor's verdict ---------------------------------------------------------------------

TEST(SeasonEndSponsor, TargetIsJudgedByTheSeason) {
    struct Case {
        int target, points, wins;
        bool missed;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, false},                    // no target, nothing to miss
        {1, 0, 0, true},                     // "Pisteille" without a point
        {1, 1, 0, false},  {2, 19, 0, true}, // "Yli 20 pistettä" with 19
        {2, 20, 0, false},                   // exactly 20 is enough
        {3, 50, 0, true},                    // "Voitto(ja)" without a win
        {3, 0, 1, false},  {4, 30, 0, true}, // "Mestaruus": team 1 has 40
        {4, 40, 0, true},                    // level with team 1, which keeps the title on its lower number
        {4, 41, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target) + ", points " + std::to_string(c.points));
        SeasonGame s;
        s.w.TeamSponsorName[2] = "Sponsori";
        s.w.TeamSponsorContract[2] = 2;
        s.w.TeamSponsorTarget[2] = static_cast<i16>(c.target);
        s.w.TeamSeasonPoints[1] = 40;
        s.w.TeamSeasonPoints[2] = static_cast<i16>(c.points);
        s.w.TeamSeasonWins[2] = static_cast<i16>(c.wins);
        EXPECT_EQ(SponsorTargetMissed(s.w, 2), c.missed);
    }
}

TEST(SeasonEndSponsor, OnlyASponsorUnderContractCanClaim) {
    SeasonGame s;
    s.w.TeamSponsorTarget[2] = 1;
    s.w.TeamSponsorPenalty[2] = 5;
    // Dismissed during the season: the name is gone, the old target and penalty linger.
    EXPECT_FALSE(SponsorTargetMissed(s.w, 2));
    // Attached but expired since last season: it paid nothing this year.
    s.w.TeamSponsorName[2] = "Sponsori";
    EXPECT_FALSE(SponsorTargetMissed(s.w, 2));
    s.w.TeamSponsorContract[2] = 1;
    EXPECT_TRUE(SponsorTargetMissed(s.w, 2));
}

TEST(SeasonEndSponsor, NewYearChargesThePenaltyAndMayLoseTheSponsor) {
    auto run = [](int contract, double luck, double die, int teamOnePoints, int teamThreePoints) {
        SeasonGame s;
        s.w.difficultyLuck() = luck;
        s.w.TeamSponsorName[2] = "Sponsori";
        s.w.TeamSponsorContract[2] = static_cast<i16>(contract);
        s.w.TeamSponsorMoney[2] = 40;
        s.w.TeamSponsorTarget[2] = 2;
        s.w.TeamSponsorPenalty[2] = 6;
        s.w.TeamMoney[2] = Currency(10'000'000);
        s.w.TeamSeasonPoints[1] = static_cast<i16>(teamOnePoints);
        s.w.TeamSeasonPoints[2] = 10;
        s.w.TeamSeasonPoints[3] = static_cast<i16>(teamThreePoints);
        // The withdrawal die, then the rule changes: none of the gadget dice repeat, no points change.
        s.dice({die, 0.0, 0.0, 0.0});
        NewYearScreen screen(s.g);
        screen.activate();
        return std::make_pair(screen.view(), s.w.TeamSponsorName[2]);
    };

    // Missed "Yli 20 pistettä" with 10 points: 6 M€ go back, whatever happens next.
    {
        const auto [v, sponsor] = run(2, 1, 0.0, 0, 0);
        EXPECT_EQ(v.sponsorPenalty,
                  "Sposorisi ei ollut tyytyväinen tallisi kauden suorituksiin ja perii sinulta 6 "
                  "miljoonaa euroa itselleen.");
        EXPECT_EQ(v.sponsorWithdrawal, ""); // two seasons left: he stays
        EXPECT_EQ(sponsor, "Sponsori");
    }
    const std::string leaving =
        "Sponsorisi ei ole tyytyväinen kuluneen kauden menestykseen, ja koska sopimuskin "
        "loppuu, päättävät he vetäytyä jatkoneuvotteluista.";
    // Last season, x = 3 x 0.33 = 0.99 <= 1: he leaves although the team finished first.
    {
        const auto [v, sponsor] = run(1, 1, 0.33, 0, 0);
        EXPECT_EQ(v.sponsorWithdrawal, leaving);
        EXPECT_EQ(sponsor, "");
    }
    // x = 1.02 and the team finished first (above its number 2): he stays.
    {
        const auto [v, sponsor] = run(1, 1, 0.34, 0, 0);
        EXPECT_EQ(v.sponsorWithdrawal, "");
        EXPECT_EQ(sponsor, "Sponsori");
    }
    // x = 1.02 but the team finished third, below its number: he leaves.
    {
        const auto [v, sponsor] = run(1, 1, 0.34, 20, 20);
        EXPECT_EQ(v.sponsorWithdrawal, leaving);
        EXPECT_EQ(sponsor, "");
    }
    // A lower luck factor shrinks x, here to 0.67 x 3 x 0.5 = 1.005: second place, as good as
    // number 2, keeps him.
    {
        const auto [v, sponsor] = run(1, 0.67, 0.5, 20, 0);
        EXPECT_EQ(v.sponsorWithdrawal, "");
        EXPECT_EQ(sponsor, "Sponsori");
    }
}

TEST(SeasonEndSponsor, PenaltyComesOutOfTheTeamsCashAndWithdrawalClearsTheSponsor) {
    SeasonGame s;
    World& w = s.w;
    w.TeamSponsorName[2] = "Sponsori";
    w.TeamSponsorContract[2] = 1;
    w.TeamSponsorMoney[2] = 40;
    w.TeamSponsorTarget[2] = 3;
    w.TeamSponsorPenalty[2] = Currency::fromDouble(2.5);
    w.TeamMoney[2] = Currency(10'000'000);
    s.dice({0.1, 0.0, 0.0, 0.0});
    NewYearScreen screen(s.g);
    screen.activate();
    EXPECT_EQ(w.TeamMoney[2], Currency(7'500'000));
    EXPECT_NE(screen.view().sponsorPenalty.find(" 2,5 miljoonaa"), std::string::npos);
    EXPECT_EQ(w.TeamSponsorName[2], "");
    EXPECT_EQ(w.TeamSponsorMoney[2], Currency(0));
    EXPECT_EQ(w.TeamSponsorContract[2], 0);
    EXPECT_EQ(w.TeamSponsorPenalty[2], Currency(0));
    EXPECT_EQ(w.TeamSponsorTarget[2], 0);
}

// ---- Skills over the winter --------------------------------------------------------------------

TEST(SeasonEndSkills, DriversLoseSkillWithAge) {
    // The random +1 and -1 both fall on skill 1 and cancel out; no merits.
    const std::vector<std::pair<int, int>> cases = {{30, 0}, {31, -1}, {35, -1}, {36, -2}, {45, -2}};
    for (const auto& [age, change] : cases) {
        SCOPED_TRACE("age " + std::to_string(age));
        SeasonGame s;
        s.driver(60, "Vapaa", age); // a pool driver: no team to judge
        s.dice({SkillDie(1), SkillDie(1)});
        DevelopDriverSkills(s.g);
        EXPECT_EQ(s.skills(60), std::vector<int>(5, 15 + change));
        EXPECT_EQ(s.g.random.remaining(), 0u);
    }
}

TEST(SeasonEndSkills, DriverMeritsEachBringAPoint) {
    struct Case {
        int wins, points, poles, fastest;
        bool teamImproved;
        int merits;
    };
    const std::vector<Case> cases = {
        {0, 10, 5, 5, false, 0}, {1, 11, 0, 0, false, 2}, {4, 51, 0, 0, false, 4},
        {6, 91, 6, 6, false, 8}, {0, 0, 0, 0, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("wins " + std::to_string(c.wins) + ", points " + std::to_string(c.points));
        SeasonGame s;
        s.driver(9, "Kuski", 25, 10); // team 3's first driver
        s.w.PersonSeasonWins[9] = static_cast<i16>(c.wins);
        s.w.PersonSeasonPoints[9] = static_cast<i16>(c.points);
        s.w.PersonSeasonPoles[9] = static_cast<i16>(c.poles);
        s.w.PersonSeasonFastestLaps[9] = static_cast<i16>(c.fastest);
        s.w.TeamSeasonPoints[3] = c.teamImproved ? 100 : 0;
        s.w.TeamSeasonPoints[1] = 50;
        s.w.TeamSeasonPoints[2] = 50;
        // +1 and -1 on skill 1, then every merit on skill 4.
        std::vector<double> dice = {SkillDie(1), SkillDie(1)};
        dice.insert(dice.end(), c.merits, SkillDie(4));
        s.dice(dice);
        DevelopDriverSkills(s.g);
        EXPECT_EQ(s.skills(9), (std::vector<int>{10, 10, 10, 10 + c.merits, 10}));
        EXPECT_EQ(s.g.random.remaining(), 0u);
    }
}

TEST(SeasonEndSkills, APointlessFullSeasonCostsASkillPoint) {
    const std::vector<std::pair<int, int>> cases = {{10, 0}, {11, -1}};
    for (const auto& [races, change] : cases) {
        SeasonGame s;
        s.driver(60, "Vapaa", 25);
        s.w.PersonSeasonRaces[60] = static_cast<i16>(races);
        s.dice({SkillDie(2), SkillDie(3)}); // +1 on skill 2, -1 on skill 3
        DevelopDriverSkills(s.g);
        EXPECT_EQ(s.skills(60),
                  (std::vector<int>{15 + change, 16 + change, 14 + change, 15 + change, 15 + change}))
            << races << " races";
    }
}

TEST(SeasonEndSkills, DriverSkillsStayWithin1And20) {
    SeasonGame s;
    s.driver(53, "Huippu", 25, 20);
    s.w.PersonSeasonWins[53] = 1; // one merit
    s.driver(54, "Vanhus", 40, 2);
    s.w.PersonSkill(5, 54) = 1;
    // Slot 53: +1 skill 1, -1 skill 2, merit +1 skill 1. Slot 54: +1 skill 5, -1 skill 5.
    s.dice({SkillDie(1), SkillDie(2), SkillDie(1), SkillDie(5), SkillDie(5)});
    DevelopDriverSkills(s.g);
    EXPECT_EQ(s.skills(53), (std::vector<int>{20, 19, 20, 20, 20}));
    // 2 - 2 for age = 0, raised to 1; skill 5: 1 - 2 + 1 - 1 = -1, raised to 1.
    EXPECT_EQ(s.skills(54), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(SeasonEndSkills, DesignersAgeAndAnswerForTheirTeam) {
    struct Case {
        int team, age, wins, poles;
        std::vector<int> points; // teams 1..3
        int change;              // to every skill before the merits
        int merits;
    };
    const std::vector<Case> cases = {
        {2, 40, 0, 0, {30, 20, 10}, 0, 1}, // stays second; more than 10 points
        {2, 41, 0, 0, {30, 20, 10}, -1, 1}, {2, 50, 0, 0, {30, 20, 10}, -1, 1},
        {2, 51, 0, 0, {30, 20, 10}, -2, 1}, {2, 35, 0, 0, {30, 5, 10}, -1, 0}, // fell to third
        {3, 35, 7, 7, {30, 20, 130}, 0, 9}, // every merit: champion from number 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("team " + std::to_string(c.team) + ", age " + std::to_string(c.age));
        SeasonGame s;
        for (int t = 1; t <= 3; ++t) s.w.TeamSeasonPoints[t] = static_cast<i16>(c.points[t - 1]);
        s.w.TeamSeasonWins[c.team] = static_cast<i16>(c.wins);
        s.w.TeamSeasonPoles[c.team] = static_cast<i16>(c.poles);
        s.w.TeamDesignerName[c.team] = "Suunnittelija";
        s.w.TeamDesignerAge[c.team] = static_cast<i16>(c.age);
        for (int k = 1; k <= 5; ++k) s.w.TeamDesignerSkill(k, c.team) = 10;
        s.dice(std::vector<double>(c.merits, SkillDie(3)));
        DevelopDesignerSkills(s.g);
        const int base = 10 + c.change;
        EXPECT_EQ(s.designerSkills(c.team), (std::vector<int>{base, base, base + c.merits, base, base}));
        EXPECT_EQ(s.g.random.remaining(), 0u);
    }
}

TEST(SeasonEndSkills, DesignerSkillsStayWithin1And20AndEmptyPostsAreSkipped) {
    SeasonGame s;
    s.w.TeamSeasonPoints[1] = 200; // champion: > 10, > 50, > 120 and first
    s.w.TeamDesignerName[1] = "Nero";
    for (int k = 1; k <= 5; ++k) s.w.TeamDesignerSkill(k, 1) = 20;
    s.w.TeamDesignerName[3] = "Vanha";
    s.w.TeamDesignerAge[3] = 70;
    for (int k = 1; k <= 5; ++k) s.w.TeamDesignerSkill(k, 3) = 2;
    s.w.TeamSeasonPoints[2] = 10; // team 3 ends third, as its number says: no fall
    s.w.TeamDesignerAge[2] = 60;  // no designer on team 2: nothing happens there
    s.dice({SkillDie(1), SkillDie(1), SkillDie(1), SkillDie(1)});
    DevelopDesignerSkills(s.g);
    EXPECT_EQ(s.designerSkills(1), std::vector<int>(5, 20));
    EXPECT_EQ(s.designerSkills(3), std::vector<int>(5, 1));
    EXPECT_EQ(s.designerSkills(2), std::vector<int>(5, 0));
}

// ---- Rule changes ------------------------------------------------------------------------------

TEST(SeasonEndRules, GadgetsToggleOnceEachAndTheScoringMaySwitch) {
    SeasonGame s;
    World& w = s.w;
    w.GadgetAllowed[2] = true;
    const int classic[8] = {10, 6, 4, 3, 2, 1, 0, 0};
    for (int k = 1; k <= 8; ++k) w.PointsForPosition[k] = classic[k - 1];
    // Two changes: gadget 1, gadget 1 again (drawn anew), gadget 2; then r = 3.
    s.dice({0.5, 0.0, 0.1, 0.2, 0.5});
    const std::string text = ChangeRules(s.g);
    EXPECT_EQ(text, "-Sallimme luistoneston käytön.\n"
                    "-Turbo on tästä lähtien kielletty.\n"
                    "-Muutamme pistelaskusysteemin 10-8-6-5-4-3-2-1-muotoon. Tämän toivomme tasoittavan "
                    "tallien eroja.");
    EXPECT_TRUE(w.GadgetAllowed[1]);
    EXPECT_FALSE(w.GadgetAllowed[2]);
    const int wide[8] = {10, 8, 6, 5, 4, 3, 2, 1};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(w.PointsForPosition[k].value(), wide[k - 1]) << k;
    EXPECT_EQ(s.g.random.remaining(), 0u);

    // Back again: three changes on gadgets 6, 5, 4 and the scoring the other way.
    s.dice({0.9, 0.99, 0.7, 0.5, 0.6});
    EXPECT_EQ(
        ChangeRules(s.g),
        "-Sallimme aika-ajomoottorien käytön, koska ne tuovat kilpailuihin vaihtelua.\n"
        "-Maaefektin käyttö tuo lisää ohituksia kilpailuihin, joten sallimme sen käytön.\n"
        "-Olemme todenneet aktiivijousituksen lajille hyväksi, joten sen käyttö on sallittu.\n"
        "-Muutamme pistelaskusysteemin 10-6-4-3-2-1-muotoon. Tämän uskomme lisäävän taistelua pisteistä.");
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(w.PointsForPosition[k].value(), classic[k - 1]) << k;

    // One change, no new scoring (r = 1).
    s.dice({0.0, 0.4, 0.0});
    EXPECT_EQ(ChangeRules(s.g),
              "-Lukkiutumattomat jarrut lisäävät kuljettajien turvallisuutta ja ne ovat nyt "
              "sallittujen apujen listalla.\n");
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(w.PointsForPosition[k].value(), classic[k - 1]) << k;
}

// ---- The new-year screen for two players -------------------------------------------------------

TEST(SeasonEndNewYear, BothPlayersSeeTheirPeopleButOnlyTheFirstChangesTheRules) {
    SeasonGame s;
    World& w = s.w;
    w.PlayerCount = 2;
    w.PlayerTeam[1] = 2;
    w.PlayerTeam[2] = 3;
    s.driver(5, "Eka", 25, 14);   // team 2, first driver
    s.driver(8, "Testi", 25, 12); // team 2, second test driver (seat 6 and 7 empty)
    s.driver(9, "Toka", 25, 16);  // team 3
    w.TeamDesignerName[2] = "Suunnittelija";
    for (int k = 1; k <= 5; ++k) w.TeamDesignerSkill(k, 2) = 13;
    w.TeamSeasonPoints[1] = 30;
    w.TeamSeasonPoints[2] = 11; // second, as its number says: the designer's one merit is > 10 points

    // Player 1: withdrawal die; drivers 5, 8, 9 (+1 and -1 each); designer merit; rules.
    s.dice({0.9, SkillDie(1), SkillDie(2), SkillDie(3), SkillDie(3), SkillDie(1), SkillDie(1), SkillDie(5),
            0.0, 0.0, 0.0});
    NewYearScreen screen(s.g);
    screen.activate();
    NewYearView v = screen.view();
    EXPECT_EQ(v.driverNames, "Eka\nTesti\n");
    EXPECT_EQ(v.driverSkillsBefore, "14 14 14 14 14\n12 12 12 12 12\n");
    EXPECT_EQ(v.driverSkillsAfter, "15 13 14 14 14\n12 12 12 12 12\n");
    EXPECT_EQ(v.designerName, "Suunnittelija");
    EXPECT_EQ(v.designerSkillsBefore, "13 13 13 13 13");
    EXPECT_EQ(v.designerSkillsAfter, "13 13 13 13 14");
    EXPECT_EQ(v.ruleChanges, "-Sallimme luistoneston käytön.\n");
    EXPECT_TRUE(w.GadgetAllowed[1]);
    EXPECT_EQ(s.g.random.remaining(), 0u);

    EXPECT_EQ(screen.ok(), ScreenId::NewYear);
    EXPECT_EQ(w.CurrentPlayer, 2);
    EXPECT_EQ(w.CurrentTeam.value(), 3);

    // Player 2: withdrawal die, the same development for everybody again, no rule dice.
    s.dice({0.9, SkillDie(1), SkillDie(1), SkillDie(1), SkillDie(1), SkillDie(2), SkillDie(2), SkillDie(5)});
    screen.activate();
    v = screen.view();
    EXPECT_EQ(v.driverNames, "Toka\n");
    EXPECT_EQ(v.driverSkillsBefore, "16 16 16 16 16\n");
    EXPECT_EQ(v.driverSkillsAfter, "16 16 16 16 16\n");
    EXPECT_EQ(v.designerName, ""); // team 3 has none: nothing of player 1's designer lingers
    EXPECT_EQ(v.designerSkillsBefore, "");
    EXPECT_EQ(v.ruleChanges, "-Sallimme luistoneston käytön.\n");
    EXPECT_TRUE(w.GadgetAllowed[1]);
    EXPECT_EQ(w.TeamDesignerSkill(5, 2), 15); // developed on both screens
    EXPECT_EQ(s.g.random.remaining(), 0u);
}

// ---- The season-end screen ---------------------------------------------------------------------

TEST(SeasonEndScreen, HandsOutTitlesPrizesAndTheRookieAward) {
    SeasonGame s;
    World& w = s.w;
    s.driver(1, "Konkari", 30);
    s.driver(5, "Mestari", 28);
    s.driver(6, "Tulokas", 21);
    s.driver(9, "Toinen tulokas", 20);
    s.driver(10, "Nollamies", 20);
    w.PersonSeasonPoints[1] = 20;
    w.PersonSeasonPoints[5] = 40;
    w.PersonSeasonPoints[6] = 20;
    w.PersonSeasonPoints[9] = 20;
    w.PersonRacesTotal[1] = 90;
    w.PersonRacesTotal[5] = 60;
    w.PersonRacesTotal[6] = 17; // a first season counts at most 17 races
    w.PersonRacesTotal[9] = 12;
    w.TeamSeasonPoints[1] = 20;
    w.TeamSeasonPoints[2] = 60;
    w.TeamSeasonPoints[3] = 20;
    for (int t = 1; t <= 3; ++t) w.TeamMoney[t] = Currency(0);

    // Prize dice per place: v = -0.5, +0.5, 0.
    s.dice({0.0, 0.99, 0.5});
    SeasonEndScreen screen(s.g);
    screen.activate();
    const SeasonEndView v = screen.view();

    EXPECT_EQ(v.driverPositions, "1\n2\n3\n4\n");
    EXPECT_EQ(v.driverNames, "Mestari\nKonkari\nTulokas\nToinen tulokas\n");
    EXPECT_EQ(v.driverPoints, "40\n20\n20\n20\n");
    EXPECT_EQ(w.PersonTitles[5], 1);
    EXPECT_EQ(w.TeamDriverTitles[2], 1);
    EXPECT_EQ(w.PersonTitles[1], 0);

    // Teams 1 and 3 level: the lower number takes second place.
    EXPECT_EQ(v.teamPositions, "1\n2\n3\n");
    EXPECT_EQ(v.teamNames, "Talli 2\nTalli 1\nTalli 3\n");
    EXPECT_EQ(v.teamPoints, "60\n20\n20\n");
    EXPECT_EQ(w.TeamConstructorTitles[2], 1);
    EXPECT_EQ(w.TeamConstructorTitles[1], 0);

    // 21 - 1.5 k + v: 19.5 - 0.5, 18 + 0.5, 16.5 + 0.
    EXPECT_EQ(v.prizePositions, "1\n2\n3\n");
    EXPECT_EQ(v.prizeTeams, "Talli 2\nTalli 1\nTalli 3\n");
    EXPECT_EQ(v.prizes, "19\n18,5\n16,5\n");
    EXPECT_EQ(v.prizeUnits, "M€ \nM€ \nM€ \n");
    EXPECT_EQ(w.TeamMoney[2], Currency(19'000'000));
    EXPECT_EQ(w.TeamMoney[1], Currency(18'500'000));
    EXPECT_EQ(w.TeamMoney[3], Currency(16'500'000));

    // Slots 6 and 9 both newcomers on 20 points: the lower slot wins.
    EXPECT_EQ(v.rookie, "Tulokas");
    EXPECT_EQ(s.g.random.remaining(), 0u);
    EXPECT_EQ(screen.ok(), ScreenId::NewYear);
}

TEST(SeasonEndScreen, PrizesRangeByPlace) {
    struct Case {
        int place;
        double die;
        const char* prize;
    };
    const std::vector<Case> cases = {{1, 0.0, "19"}, {1, 0.999, "20"}, {12, 0.0, "2,5"}, {12, 0.999, "3,5"}};
    for (const auto& c : cases) {
        SeasonGame s;
        s.w.TeamCount = 12;
        for (int t = 1; t <= 12; ++t) s.w.TeamName[t] = "T" + std::to_string(t);
        std::vector<double> dice(12, 0.5);
        dice[c.place - 1] = c.die;
        s.dice(dice);
        SeasonEndScreen screen(s.g);
        screen.activate();
        std::string line, prizes = screen.view().prizes;
        for (int k = 0; k < c.place; ++k) {
            const auto end = prizes.find('\n');
            line = prizes.substr(0, end);
            prizes.erase(0, end + 1);
        }
        EXPECT_EQ(line, c.prize) << "place " << c.place;
    }
}

TEST(SeasonEndScreen, ASeasonWithoutPointsListsOnlyThePrizes) {
    SeasonGame s;
    s.driver(1, "Kuski", 25);
    s.dice({0.5, 0.5, 0.5});
    SeasonEndScreen screen(s.g);
    screen.activate();
    const SeasonEndView v = screen.view();
    EXPECT_EQ(v.driverNames, "");
    EXPECT_EQ(v.teamNames, "");
    EXPECT_EQ(v.teamPositions, "");
    EXPECT_EQ(v.rookie, "");
    EXPECT_EQ(v.prizeTeams, "Talli 1\nTalli 2\nTalli 3\n");
    EXPECT_EQ(s.w.PersonTitles[1], 0);
}

// ---- In English --------------------------------------------------------------------------------

// The new year and the season's end in English: every caption, the sponsor's verdicts and every
// rule change come from the catalogue, the amount in its place.
TEST(SeasonEndEnglish, EveryTextComesFromTheCatalogue) {
    ASSERT_TRUE(SetLanguage(Language::English, VAUHTIPOMO_GAME_LOCALE_DIR));
    struct BackToFinnish {
        ~BackToFinnish() { SetLanguage(Language::Finnish); }
    } back;
    const std::size_t missedBefore = TextsWithoutTranslation().size();

    SeasonGame s;
    World& w = s.w;
    w.TeamSponsorName[2] = "Sponsori";
    w.TeamSponsorContract[2] = 1;
    w.TeamSponsorTarget[2] = 2; // 20 points, and team 2 has 10
    w.TeamSponsorPenalty[2] = 6;
    w.TeamSeasonPoints[1] = 20;
    w.TeamSeasonPoints[2] = 10;
    w.TeamSeasonPoints[3] = 20;
    // Third, below its number: the sponsor leaves. Then three gadgets change and the scoring too.
    s.dice({0.34, 0.9, 0.0, 0.2, 0.4, 0.6});
    NewYearScreen year(s.g);
    year.activate();
    const NewYearView v = year.view();
    EXPECT_NE(v.sponsorPenalty.find(" 6 million euros "), std::string::npos) << v.sponsorPenalty;
    // Every gadget allowed and banned, and both scoring systems.
    std::string rules = v.ruleChanges + "\n";
    const std::vector<double> firstThree = {0.0, 0.2, 0.4}, lastThree = {0.6, 0.7, 0.9};
    for (const auto* gadgets : {&firstThree, &lastThree, &lastThree}) {
        s.dice({0.9, (*gadgets)[0], (*gadgets)[1], (*gadgets)[2], 0.6});
        rules += ChangeRules(s.g) + "\n";
    }
    std::set<std::string> ruleLines;
    std::istringstream in(rules);
    for (std::string line; std::getline(in, line);) {
        EXPECT_EQ(line.front(), '-') << line;
        ruleLines.insert(line);
    }
    EXPECT_EQ(ruleLines.size(), 2u * RuleGadgetCount + 2) << rules;

    s.dice({0.5, 0.5, 0.5});
    SeasonEndScreen end(s.g);
    end.activate();
    const SeasonEndView e = end.view();

    const std::string texts[] = {
        v.intro, v.sponsorPenalty, v.sponsorWithdrawal,   v.driversCaption, v.designerCaption,
        rules,   e.driversCaption, e.constructorsCaption, e.prizeCaption,   e.rookieCaption};
    for (const std::string& text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("ä"), std::string::npos) << text;
        EXPECT_EQ(text.find("ö"), std::string::npos) << text;
    }
    auto missed = TextsWithoutTranslation();
    missed.erase(missed.begin(), missed.begin() + static_cast<std::ptrdiff_t>(missedBefore));
    EXPECT_TRUE(missed.empty()) << missed.front();
}
