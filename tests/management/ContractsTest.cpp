// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "management/Contracts.h"

using namespace vp;

namespace {

// Three teams, one player running team 2, week 40: late enough for announcements.
struct ContractsGame {
    Game g;
    World& w = g.world();
    // Team 2 is the player's, so its seats are checked as the player's own and teams 1 and 3 as
    // rivals. Week 40 is past the week-30 start of announcements, and a money factor of 1 leaves
    // sponsor prices unscaled.
    ContractsGame() {
        w.TeamCount = 3;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 2;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 2;
        w.Week = 40;
        w.difficultyMoney() = 1;
    }
    // Fills one person slot. The id is 100 + slot, so moved drivers can be traced, and all five
    // skills are 15. Team 2 holds slots 5 to 8; slots past the team seats, such as 53, form the
    // free pool.
    void driver(int p, const std::string& name, int age, int seasonPoints = 0) {
        w.PersonName[p] = name;
        w.PersonId[p] = static_cast<i16>(100 + p);
        w.PersonAge[p] = static_cast<i16>(age);
        w.PersonSeasonPoints[p] = static_cast<i16>(seasonPoints);
        for (int k = 1; k <= 5; ++k) w.PersonSkill(k, p) = 15;
    }
    void designer(int t, const std::string& name, int age) {
        w.TeamDesignerName[t] = name;
        w.TeamDesignerAge[t] = static_cast<i16>(age);
    }
    // An empty script makes any roll fail, so a case with no dice proves that no die was cast.
    void dice(std::vector<double> u) { g.random = Random::scripted(std::move(u)); }
};

// U values that make Int(U x N) + 1 equal 4 (the retirement die) or miss it.
constexpr double FourOf15 = 0.21; // Int(3.15) + 1
// Int(0.11 x 30) + 1 = Int(3.3) + 1 = 4.
constexpr double FourOf30 = 0.11; // Int(3.3) + 1
// A roll of 0.5 lands on 8 of 15 or 16 of 30, never on 4.
constexpr double Miss = 0.5;

// Sentence tails for drivers and designers: aged for the 15-face branch, younger for the 30-face
// branch. Each tail follows the person's name.
const std::string AgedDriver = " on ikääntynyt ja päättää lopettaa uransa sopimuksen loputtua.";
const std::string YoungerDriver = " päättää vetäytyä eläkkeelle nykyisen kontrahdin loputtua.";
const std::string AgedDesigner =
    " on ikääntynyt ja päättää lopettaa uransa pääsuunnittelija sopimuksen loputtua.";
const std::string YoungerDesigner = " päättää lopettaa autojen suunnittelun nykyisen kontrahdin loputtua.";

// Two carriage returns go before and one after, so successive announcements concatenate directly.
std::string Announcement(const std::string& name, const std::string& sentence) {
    return "\r\r" + name + sentence + "\r";
}

} // namespace

// ---- Retirement announcements -----------------------------------------------------------------

TEST(ContractsRetirement, DriverRuleFollowsAgePointsAndTheDie) {
    // The cases fit this rule. From age 30 a driver may announce. Up to age 34 he needs fewer than
    // 11 season points and a 4 on a 30-face die; from 35 he needs fewer than 21 points and a 4 on
    // a 15-face die.
    struct Case {
        int age, points;
        std::vector<double> dice; // empty: the rule must not even roll
        bool announces;
        std::string sentence;
    };
    const std::vector<Case> cases = {
        {29, 0, {}, false, ""},                    // too young to think of it
        {30, 10, {FourOf30}, true, YoungerDriver}, // 10 < 11, one chance in 30
        {30, 11, {}, false, ""},                   // 11 points keep a younger driver going
        {34, 0, {FourOf30}, true, YoungerDriver},  // 34 is not yet old
        {34, 0, {FourOf15}, false, ""},            // ... so the die has 30 faces
        {35, 0, {FourOf15}, true, AgedDriver},     // over 34: 15 faces
        {36, 20, {FourOf15}, true, AgedDriver},    // 20 < 21 can still retire
        {36, 21, {}, false, ""},                   // 21 points keep him
        {40, 0, {Miss}, false, ""},                // the die says no
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.age) + ", points " + std::to_string(c.points));
        ContractsGame cg;
        // Slot 5 is team 2's first seat, so the player's own check covers it and reports to
        // MessageLines[3].
        cg.driver(5, "A. Vanha", c.age, c.points); // team 2, the player's first driver
        cg.dice(c.dice);
        CheckOwnDriverRetirements(cg.g);
        EXPECT_EQ(cg.w.PersonRetiring[5], c.announces);
        EXPECT_EQ(cg.w.MessageLines[3], c.announces ? Announcement("A. Vanha", c.sentence) : "");
        // Exactly the dice given were used: one roll when age and points allow it, none otherwise.
        EXPECT_EQ(cg.g.random.remaining(), 0u);
    }
}

TEST(ContractsRetirement, NobodyAnnouncesBeforeWeek30OrTwice) {
    ContractsGame cg;
    cg.driver(5, "A. Vanha", 38);
    cg.designer(2, "D. Vanha", 55);
    // Week 29 is too early, and at week 30 people already announced are skipped, so neither check
    // rolls.
    cg.dice({}); // any roll would throw
    cg.w.Week = 29;
    CheckOwnDriverRetirements(cg.g);
    CheckOwnDesignerRetirement(cg.g);
    EXPECT_FALSE(cg.w.PersonRetiring[5]);
    EXPECT_FALSE(cg.w.TeamDesignerRetiring[2]);

    cg.w.Week = 30;
    cg.w.PersonRetiring[5] = true;
    cg.w.TeamDesignerRetiring[2] = true;
    CheckOwnDriverRetirements(cg.g);
    CheckOwnDesignerRetirement(cg.g);
    EXPECT_EQ(cg.w.MessageLines[3], "");
}

TEST(ContractsRetirement, RivalDriversMakeTheNewsOnlyFromTeamSeats) {
    ContractsGame cg;
    cg.driver(1, "A. Kilpa", 40);  // team 1: a rival
    cg.driver(6, "B. Oma", 40);    // team 2: the player's, not checked here
    cg.driver(12, "C. Testi", 40); // team 3's second test driver
    cg.driver(53, "D. Vapaa", 40); // free pool
    // Three rolls, one for each old driver outside the player's team: slots 1 and 12 on rival
    // teams and slot 53 in the pool. Slot 6 is the player's and is left to the own check.
    cg.dice({FourOf15, FourOf15, FourOf15});
    // Earlier news stays, and rival announcements are appended after it.
    cg.w.NewsLines[2] = "Aiempi uutinen.";
    CheckRivalDriverRetirements(cg.g);
    EXPECT_TRUE(cg.w.PersonRetiring[1]);
    EXPECT_FALSE(cg.w.PersonRetiring[6]);
    EXPECT_TRUE(cg.w.PersonRetiring[12]);
    // The pool driver's retirement is decided but reported nowhere.
    EXPECT_TRUE(cg.w.PersonRetiring[53]); // decided, but nobody reports it
    EXPECT_EQ(cg.w.NewsLines[2], "Aiempi uutinen." + Announcement("A. Kilpa", AgedDriver) +
                                     Announcement("C. Testi", AgedDriver));
    EXPECT_EQ(cg.w.MessageLines[3], "");
}

TEST(ContractsRetirement, OwnCheckCoversTheCurrentTeamsFourSeatsOnly) {
    ContractsGame cg;
    for (int p = 4; p <= 9; ++p) cg.driver(p, "K" + std::to_string(p), 32);
    // Slots 4 and 9 belong to other teams and take no roll. The dice alternate, so only K5 and K7
    // announce, in slot order.
    cg.dice({FourOf30, Miss, FourOf30, Miss}); // slots 5, 6, 7, 8
    CheckOwnDriverRetirements(cg.g);
    EXPECT_EQ(cg.w.MessageLines[3], Announcement("K5", YoungerDriver) + Announcement("K7", YoungerDriver));
    EXPECT_FALSE(cg.w.PersonRetiring[4]);
    EXPECT_FALSE(cg.w.PersonRetiring[9]);
    // Announcements about the player's own drivers go only to MessageLines[3], never to the news.
    EXPECT_EQ(cg.w.NewsLines[2], "");
}

// The cases fit this rule. From age 40, up to 44 a designer needs a 30-face die and team points of
// at most 3 x F; from 45 a 15-face die and at most 5 x F. F is 12 for team 1, 10 for team 3 and 0
// for team 13, which fits 13 minus the team number. Rival announcements go to NewsLines[2].
TEST(ContractsRetirement, DesignerRuleExpectsMorePointsOfBetterTeams) {
    struct Case {
        int team, age, points;
        std::vector<double> dice;
        bool announces;
        std::string sentence;
    };
    const std::vector<Case> cases = {
        {1, 39, 0, {}, false, ""},
        {1, 45, 60, {FourOf15}, true, AgedDesigner},    // 5 x 12 = 60 is not above
        {1, 45, 61, {}, false, ""},                     // a team over 60 keeps him
        {1, 44, 36, {FourOf30}, true, YoungerDesigner}, // 3 x 12
        {1, 44, 37, {}, false, ""},
        {3, 40, 30, {FourOf30}, true, YoungerDesigner}, // 3 x 10
        {3, 50, 51, {}, false, ""},                     // 5 x 10
        {3, 50, 0, {Miss}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("team " + std::to_string(c.team) + ", age " + std::to_string(c.age) + ", points " +
                     std::to_string(c.points));
        ContractsGame cg;
        cg.designer(c.team, "D. Suunnittelija", c.age);
        // The team's season points are compared, not the designer's own.
        cg.w.TeamSeasonPoints[c.team] = static_cast<i16>(c.points);
        cg.dice(c.dice);
        CheckRivalDesignerRetirements(cg.g);
        EXPECT_EQ(cg.w.TeamDesignerRetiring[c.team], c.announces);
        EXPECT_EQ(cg.w.NewsLines[2], c.announces ? Announcement("D. Suunnittelija", c.sentence) : "");
        EXPECT_EQ(cg.g.random.remaining(), 0u);
    }
}

TEST(ContractsRetirement, Team13DesignerGoesWheneverTheTeamHasNoPoints) {
    ContractsGame cg;
    cg.w.TeamCount = 13;
    cg.designer(13, "D. Viimeinen", 41);
    // With 0 points the limit 3 x 0 is met, so the die decides. One point puts team 13 above its
    // limit, and no roll is made.
    cg.dice({FourOf30});
    CheckRivalDesignerRetirements(cg.g);
    EXPECT_TRUE(cg.w.TeamDesignerRetiring[13]);

    ContractsGame scored;
    scored.w.TeamCount = 13;
    scored.designer(13, "D. Viimeinen", 41);
    scored.w.TeamSeasonPoints[13] = 1;
    scored.dice({});
    CheckRivalDesignerRetirements(scored.g);
    EXPECT_FALSE(scored.w.TeamDesignerRetiring[13]);
}

TEST(ContractsRetirement, DesignerChecksSkipThePlayersAndTeamsWithoutADesigner) {
    ContractsGame cg;
    // The player's designer is left to the own check. Team 3's post has no name, so its stale age
    // does not count.
    cg.designer(2, "D. Oma", 60); // the player's: only the evening checks him
    cg.w.TeamDesignerAge[3] = 60; // an old age left behind, but nobody holds the post
    cg.dice({});
    CheckRivalDesignerRetirements(cg.g);
    EXPECT_FALSE(cg.w.TeamDesignerRetiring[2]);
    EXPECT_FALSE(cg.w.TeamDesignerRetiring[3]);
    EXPECT_EQ(cg.w.NewsLines[2], "");

    // The own check handles the player's team and reports to MessageLines[3].
    cg.dice({FourOf15});
    CheckOwnDesignerRetirement(cg.g);
    EXPECT_TRUE(cg.w.TeamDesignerRetiring[2]);
    EXPECT_EQ(cg.w.MessageLines[3], Announcement("D. Oma", AgedDesigner));
}

// ---- Change of season --------------------------------------------------------------------------

TEST(ContractsSeasonChange, AgePeopleAgesEveryNamedPersonOnce) {
    // Only slots with a name age by one year. That includes team designers and each player's
    // designer offers, whose second index is the player; nameless slots keep their leftover age.
    ContractsGame cg;
    cg.driver(1, "A", 25);
    cg.driver(60, "B", 30);
    cg.w.PersonAge[2] = 7; // an empty slot's leftover stays as it is
    cg.designer(1, "D", 44);
    cg.w.DesignerOfferName(1, 1) = "E";
    cg.w.DesignerOfferAge(1, 1) = 30;
    cg.w.DesignerOfferName(19, 2) = "F"; // a designer player 2 dismissed
    cg.w.DesignerOfferAge(19, 2) = 50;
    cg.w.DesignerOfferAge(2, 1) = 33; // no name: nobody there
    AgePeople(cg.w);
    EXPECT_EQ(cg.w.PersonAge[1], 26);
    EXPECT_EQ(cg.w.PersonAge[60], 31);
    EXPECT_EQ(cg.w.PersonAge[2], 7);
    EXPECT_EQ(cg.w.TeamDesignerAge[1], 45);
    EXPECT_EQ(cg.w.DesignerOfferAge(1, 1).value(), 31);
    EXPECT_EQ(cg.w.DesignerOfferAge(19, 2).value(), 51);
    EXPECT_EQ(cg.w.DesignerOfferAge(2, 1).value(), 33);
}

// CountDownContracts lowers each running team-seat and team contract by one and stops at zero.
// Pool contracts, such as slot 53's, stay as they are.
TEST(ContractsSeasonChange, CountDownStopsAtZeroAndLeavesThePoolAlone) {
    ContractsGame cg;
    cg.driver(1, "A", 25);
    cg.w.PersonContract[1] = 2;
    cg.driver(2, "B", 25);
    cg.w.PersonContract[2] = 0;
    cg.driver(53, "C", 25);
    cg.w.PersonContract[53] = 2;
    cg.w.TeamEngineContract[1] = 1;
    cg.w.TeamTyreContract[1] = 3;
    cg.w.TeamOilContract[1] = 0;
    cg.w.TeamSponsorContract[3] = 2;
    cg.w.TeamDesignerContract[3] = 1;
    CountDownContracts(cg.w);
    EXPECT_EQ(cg.w.PersonContract[1], 1);
    EXPECT_EQ(cg.w.PersonContract[2], 0);
    EXPECT_EQ(cg.w.PersonContract[53], 2);
    EXPECT_EQ(cg.w.TeamEngineContract[1], 0);
    EXPECT_EQ(cg.w.TeamTyreContract[1], 2);
    EXPECT_EQ(cg.w.TeamOilContract[1], 0);
    EXPECT_EQ(cg.w.TeamSponsorContract[3], 1);
    EXPECT_EQ(cg.w.TeamDesignerContract[3], 0);
}

// A driver is removed only when he announced retirement and has no contract left. Every field tied
// to his slot is then cleared, including each player's talks with him and his retiring flag.
TEST(ContractsSeasonChange, OnlyAnnouncedRetirementsWithoutAContractTakeEffect) {
    ContractsGame cg;
    cg.driver(1, "Lähtee", 38);
    cg.w.PersonRetiring[1] = true;
    cg.w.PersonContract[1] = 0;
    cg.w.PersonSalary[1] = 3;
    cg.w.PersonPointsTotal[1] = 120;
    cg.w.PersonRaceResult(4, 1) = 6;
    cg.w.PersonAskingSalary(2, 1) = 4; // the other player's talks go with him too
    cg.w.PersonDealOpen(2, 1) = true;
    cg.driver(2, "Jatkoi", 38);
    cg.w.PersonRetiring[2] = true;
    // A driver renewed after announcing stays, and his flag stays set.
    cg.w.PersonContract[2] = 1; // renewed after announcing
    cg.driver(3, "Sopimukseton", 38);
    // An expired contract without an announcement keeps the driver.
    cg.w.PersonContract[3] = 0;
    cg.driver(60, "Vapaa", 38);
    // A pool driver has no contract, so his announcement takes effect.
    cg.w.PersonRetiring[60] = true;

    RemoveRetiredDrivers(cg.w);
    EXPECT_EQ(cg.w.PersonName[1], "");
    EXPECT_EQ(cg.w.PersonId[1], 0);
    EXPECT_EQ(cg.w.PersonAge[1], 0);
    EXPECT_EQ(cg.w.PersonSalary[1], Currency(0));
    EXPECT_EQ(cg.w.PersonPointsTotal[1], 0.0f);
    EXPECT_EQ(cg.w.PersonRaceResult(4, 1), 0);
    EXPECT_FALSE(cg.w.PersonRetiring[1]);
    EXPECT_EQ(cg.w.PersonAskingSalary(2, 1), Currency(0));
    EXPECT_FALSE(cg.w.PersonDealOpen(2, 1));
    EXPECT_EQ(cg.w.PersonName[2], "Jatkoi");
    EXPECT_TRUE(cg.w.PersonRetiring[2]);
    EXPECT_EQ(cg.w.PersonName[3], "Sopimukseton");
    EXPECT_EQ(cg.w.PersonName[60], "");
}

TEST(ContractsSeasonChange, AnnouncedDesignerLeavesWhenHisContractIsOut) {
    ContractsGame cg;
    cg.designer(1, "Lähtee", 50);
    cg.w.TeamDesignerRetiring[1] = true;
    cg.w.TeamDesignerContract[1] = 0;
    cg.w.TeamDesignerSalary[1] = 2;
    for (int k = 1; k <= 5; ++k) cg.w.TeamDesignerSkill(k, 1) = 17;
    cg.designer(3, "Jatkaa", 50);
    cg.w.TeamDesignerRetiring[3] = true;
    cg.w.TeamDesignerContract[3] = 1;

    // Designers follow the same rule: name, skills, salary and the retiring flag are cleared, so
    // the next designer in the post starts without the flag.
    RemoveRetiredDesigners(cg.w);
    EXPECT_EQ(cg.w.TeamDesignerName[1], "");
    EXPECT_EQ(cg.w.TeamDesignerSkill(3, 1), 0);
    EXPECT_EQ(cg.w.TeamDesignerSalary[1], Currency(0));
    EXPECT_FALSE(cg.w.TeamDesignerRetiring[1]); // the next designer starts with a clean slate
    EXPECT_EQ(cg.w.TeamDesignerName[3], "Jatkaa");
    EXPECT_TRUE(cg.w.TeamDesignerRetiring[3]);
}

// PackFreePool moves the named pool drivers down to start at FirstPoolSlot, in their old order and
// with every field, per-player ones included. All slots after them, up to MaxPersons, are cleared,
// and team seats are not touched.
TEST(ContractsSeasonChange, PackFreePoolClosesGapsKeepingOrderAndWholeDrivers) {
    ContractsGame cg;
    cg.driver(1, "Tallissa", 25); // team seats stay where they are, even with gaps
    const std::vector<int> named = {54, 57, 58, 100, 136};
    for (int p : named) {
        cg.driver(p, "P" + std::to_string(p), 25);
        cg.w.PersonSalary[p] = p;
        cg.w.PersonContract[p] = 1;
        cg.w.PersonAskingSalary(1, p) = p + 1;
        cg.w.PersonDealOpen(2, p) = true;
        // Skills vary by slot, so a mix-up between drivers would show.
        cg.w.PersonSkill(2, p) = static_cast<i16>(p % 20);
    }
    cg.w.PersonAskingSalary(1, 55) = 9; // a leftover in an empty slot belongs to nobody

    PackFreePool(cg.w);
    EXPECT_EQ(cg.w.PersonName[1], "Tallissa");
    for (std::size_t i = 0; i < named.size(); ++i) {
        const int p = FirstPoolSlot + static_cast<int>(i);
        const int was = named[i];
        SCOPED_TRACE("slot " + std::to_string(p));
        EXPECT_EQ(cg.w.PersonName[p], "P" + std::to_string(was));
        EXPECT_EQ(cg.w.PersonId[p], 100 + was);
        EXPECT_EQ(cg.w.PersonSalary[p], Currency(was));
        EXPECT_EQ(cg.w.PersonContract[p], 1);
        EXPECT_EQ(cg.w.PersonAskingSalary(1, p), Currency(was + 1));
        EXPECT_TRUE(cg.w.PersonDealOpen(2, p));
        EXPECT_EQ(cg.w.PersonSkill(2, p), was % 20);
    }
    for (int p = FirstPoolSlot + static_cast<int>(named.size()); p <= MaxPersons; ++p) {
        EXPECT_EQ(cg.w.PersonName[p], "") << p;
        EXPECT_EQ(cg.w.PersonId[p], 0) << p;
        EXPECT_EQ(cg.w.PersonAskingSalary(1, p), Currency(0)) << p;
    }
}

// ---- Renewal prices ----------------------------------------------------------------------------

TEST(ContractsRenewals, DriverDemandFollowsCareerAndSkills) {
    // The cases fit this rule: A is the whole part of the mean skill, and 10 x (wins / 2 + points
    // / 15 + A² / 10) / 6 is taken in tenths of a million and cut. For example, 44.4 gives 4.4 M€.
    struct Case {
        int wins;
        float points;
        std::vector<int> skills;
        Currency demand;
    };
    const std::vector<Case> cases = {
        // 10 x (1.5 + 40 / 15 + 22.5) / 6 = 44.4..: A = Int(15.6) = 15.
        {3, 40, {15, 15, 16, 16, 16}, Currency::fromDouble(4.4)},
        // 10 x 14.4 / 6 = 24 exactly: the whole part must not slip to 23.
        {0, 0, {12, 12, 12, 12, 12}, Currency::fromDouble(2.4)},
        // 10 x 32.4 / 6 = 54 exactly.
        {0, 0, {18, 18, 18, 18, 18}, Currency::fromDouble(5.4)},
        // 10 x (2 + 1.5 + 10) / 6 = 22.5: 45 half points.
        {4, 22.5f, {10, 10, 10, 10, 10}, Currency::fromDouble(2.2)},
    };
    for (const auto& c : cases) {
        ContractsGame cg;
        cg.driver(1, "A", 25);
        cg.w.PersonWinsTotal[1] = static_cast<i16>(c.wins);
        cg.w.PersonPointsTotal[1] = c.points;
        for (int k = 1; k <= 5; ++k) cg.w.PersonSkill(k, 1) = static_cast<i16>(c.skills[k - 1]);
        EXPECT_EQ(DriverSalaryDemand(cg.w, 1), c.demand) << c.wins << " wins, " << c.points << " points";
    }
}

// Only team 2 has named suppliers, a designer and a sponsor, so only it draws: one value each, in
// the order of the script. Teams with empty names draw nothing.
TEST(ContractsRenewals, ExpiredContractsGetFreshPricesInTheirOrder) {
    ContractsGame cg;
    World& w = cg.w;
    const int t = 2;
    w.TeamTyreName[t] = "Renkaat";
    w.TeamTyreLevel(1, t) = 12;
    w.TeamTyreLevel(2, t) = 13;
    w.TeamEngineName[t] = "Moottori";
    w.TeamEngineLevel[t] = 15;
    w.TeamOilName[t] = "Öljy";
    w.TeamOilLevel[t] = 16;
    w.TeamDesignerName[t] = "Suunnittelija";
    const int skills[5] = {15, 15, 16, 16, 18};
    for (int k = 1; k <= 5; ++k) w.TeamDesignerSkill(k, t) = static_cast<i16>(skills[k - 1]);
    w.TeamSponsorName[t] = "Sponsori";
    // Tyres, engine, oils, designer, sponsor: one draw each, in that order.
    cg.dice({0.5, 0.3, 0.25, 0.7, 0.45});
    // Prices come out in tenths of a million and are cut: engines at 412.5 give 41.2 M€, and a
    // sponsor at 1 440 gives 144.
    PriceRenewals(cg.g);
    // (3 x 0.5 + 12.5 x 2.5) / 6 x 10 = 54.58..
    EXPECT_EQ(w.TeamTyrePrice[t], Currency::fromDouble(5.4));
    // (225 + 5 x 15 x 0.3) / 6 x 10 = 412.5
    EXPECT_EQ(w.TeamEnginePrice[t], Currency::fromDouble(41.2));
    // (2 x 0.25 + 8) / 6 x 10 = 14.16..
    EXPECT_EQ(w.TeamOilPrice[t], Currency::fromDouble(1.4));
    // X = 16 - 1 + Int(2.1) = 17; 10 x 289 / 90 = 32.1..
    EXPECT_EQ(w.TeamDesignerSalary[t], Currency::fromDouble(3.2));
    // 10 x 1 x (Int(4.5) + 160 - 20) = 1440
    EXPECT_EQ(w.TeamSponsorMoney[t], Currency(144));
    EXPECT_EQ(cg.g.random.remaining(), 0u);
    // The renewal talks start from the new prices.
    EXPECT_DOUBLE_EQ(w.TeamTyreRenewalOffer[t].value(), 5.4);
    EXPECT_DOUBLE_EQ(w.TeamEngineRenewalOffer[t].value(), 41.2);
    EXPECT_DOUBLE_EQ(w.TeamOilRenewalOffer[t].value(), 1.4);
    EXPECT_DOUBLE_EQ(w.TeamDesignerRenewalOffer[t].value(), 3.2);
}

// Sponsor money scales with the square root of the money factor, and the base falls by 10 per team
// number. For team 3 with a roll of 0.99, 10 x sqrt(0.85) x (9 + 160 - 30) = 1 281.5.., cut to
// 128.1 M€.
TEST(ContractsRenewals, SponsorMoneyScalesWithTheMoneyFactorAndTeamNumber) {
    ContractsGame cg;
    cg.w.difficultyMoney() = 0.85;
    cg.w.TeamSponsorName[3] = "Sponsori";
    cg.dice({0.99});
    PriceRenewals(cg.g);
    // 10 x sqrt(0.85) x (9 + 160 - 30) = 1281.5..
    EXPECT_EQ(cg.w.TeamSponsorMoney[3], Currency::fromDouble(128.1));
}

// A running contract keeps its price, and that price becomes the renewal offer. For every team the
// renewal talks reopen and agreements clear, and each player's sponsor offers are reset, all
// without a roll.
TEST(ContractsRenewals, RunningContractsKeepTheirPricesButTalksStartAfresh) {
    ContractsGame cg;
    World& w = cg.w;
    w.TeamEngineName[1] = "Moottori";
    w.TeamEngineContract[1] = 2;
    w.TeamEnginePrice[1] = 30;
    w.TeamEngineRenewalOpen[1] = false;
    w.TeamEngineRenewalAgreed[1] = true;
    w.TeamDesignerName[1] = "Suunnittelija";
    w.TeamDesignerContract[1] = 1;
    w.TeamDesignerSalary[1] = 2;
    w.TeamDesignerRenewalOpen[1] = false;
    w.TeamSponsorRenewalOpen[1] = false;
    // Flags are set on team 3 as well, to show that the reset covers every team.
    w.TeamTyreRenewalAgreed[3] = true;
    w.TeamOilRenewalOpen[3] = false;
    for (int n = 1; n <= 2; ++n) {
        w.SponsorOfferNegotiated(16, n) = true;
        w.SponsorOfferOpen(16, n) = false;
    }
    // Nothing has expired that needs a new price, so no draw is allowed.
    cg.dice({});
    PriceRenewals(cg.g);
    EXPECT_EQ(w.TeamEnginePrice[1], Currency(30));
    EXPECT_DOUBLE_EQ(w.TeamEngineRenewalOffer[1].value(), 30);
    EXPECT_DOUBLE_EQ(w.TeamDesignerRenewalOffer[1].value(), 2);
    for (int t = 1; t <= 3; ++t) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(w.TeamEngineRenewalOpen[t]);
        EXPECT_TRUE(w.TeamTyreRenewalOpen[t]);
        EXPECT_TRUE(w.TeamOilRenewalOpen[t]);
        EXPECT_TRUE(w.TeamDesignerRenewalOpen[t]);
        EXPECT_TRUE(w.TeamSponsorRenewalOpen[t]);
        EXPECT_FALSE(w.TeamEngineRenewalAgreed[t]);
        EXPECT_FALSE(w.TeamTyreRenewalAgreed[t]);
        EXPECT_FALSE(w.TeamOilRenewalAgreed[t]);
        EXPECT_FALSE(w.TeamDesignerRenewalAgreed[t]);
    }
    for (int n = 1; n <= 2; ++n) {
        EXPECT_FALSE(w.SponsorOfferNegotiated(16, n));
        EXPECT_TRUE(w.SponsorOfferOpen(16, n));
    }
}

// Drivers without a contract, whether at a team seat or in the pool, get a fresh salary from
// DriverSalaryDemand. Both players' asking salaries take that value and their talks reopen
// unagreed, while running contracts keep both salary and asking price.
TEST(ContractsRenewals, DriversWithoutAContractAskAgainFromBothPlayers) {
    ContractsGame cg;
    World& w = cg.w;
    cg.driver(5, "Ilman", 28); // team 2, expired
    w.PersonWinsTotal[5] = 3;
    w.PersonPointsTotal[5] = 40;
    w.PersonSkill(3, 5) = 16;    // mean 15.2: A = 15
    cg.driver(6, "Sopimus", 28); // running contract: untouched
    w.PersonContract[6] = 2;
    w.PersonSalary[6] = 7;
    w.PersonAskingSalary(1, 6) = 8;
    cg.driver(53, "Vapaa", 28); // pool driver without a contract
    // Stale talk state is set first, so the reset is visible.
    for (int p : {5, 53}) {
        w.PersonAskingSalary(1, p) = 1;
        w.PersonDealOpen(2, p) = false;
        w.PersonDealAgreed(1, p) = true;
    }
    // Salary demands use no dice.
    cg.dice({});
    PriceRenewals(cg.g);
    // 10 x (1.5 + 2.66.. + 22.5) / 6 = 44.4..
    EXPECT_EQ(w.PersonSalary[5], Currency::fromDouble(4.4));
    // 10 x 22.5 / 6 = 37.5
    EXPECT_EQ(w.PersonSalary[53], Currency::fromDouble(3.7));
    for (int p : {5, 53})
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE("slot " + std::to_string(p) + ", player " + std::to_string(n));
            EXPECT_EQ(w.PersonAskingSalary(n, p), w.PersonSalary[p]);
            EXPECT_TRUE(w.PersonDealOpen(n, p));
            EXPECT_FALSE(w.PersonDealAgreed(n, p));
        }
    EXPECT_EQ(w.PersonSalary[6], Currency(7));
    EXPECT_EQ(w.PersonAskingSalary(1, 6), Currency(8));
}
