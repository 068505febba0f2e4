// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "files/DataLoader.h"
#include "shell/NewGame.h"
#include "shell/Settings.h"
#include "files/Cp1252.h"
#include "support/ShellGame.h"
#include "support/TestSupport.h"

using namespace vp;
using test::TestGame;

namespace {
// A script of n draws all equal to u.
std::vector<double> Same(double u, std::size_t n = 6000) {
    // A scripted Random fed this vector returns u on every draw, so every random choice in the
    // code under test lands on the same fraction and the expected values can be worked out by
    // hand.
    return std::vector<double>(n, u);
}

// The new-game screen up to the first manager, with the given options.
NewGameScreen OptionsDone(Game& g, int players, int difficulty, int year) {
    // EXPECT rather than ASSERT because gtest's ASSERT macros return void and cannot be used in a
    // function that returns a screen; a failure is recorded and the steps go on.
    EXPECT_TRUE(BeginNewGame(g));
    NewGameScreen s(g);
    s.activate();
    // selectPlayers takes a zero-based index, so one player is index 0.
    s.selectPlayers(players - 1);
    s.selectDifficulty(difficulty);
    // The year is turned into its position in StartingYears; a year missing from the list gives
    // the list's size, which is past the end.
    s.selectYear(static_cast<int>(std::find(StartingYears.begin(), StartingYears.end(), year) -
                                  StartingYears.begin()));
    s.confirmOptions();
    return s;
}
} // namespace

TEST(GenerateWorld, SponsorMoneyFollowsTeamPlaceAndMoneyFactor) {
    struct Case {
        int team;
        double money;
        double u;
        double expected;
    };
    // The cases fit a base of 150 for team 1 and 40 for team 12, plus Int(10u), then scaled by the
    // square root of the money factor and truncated: team 12 with u 0.5 gives 40 + 5 = 45, then
    // 31.8, so 31.
    const Case cases[] = {
        {1, 1.0, 0.95, 159}, {1, 1.0, 0.0, 150},   {12, 1.0, 0.95, 49},
        {12, 1.0, 0.0, 40},  {1, 0.85, 0.95, 146}, // Int(sqrt(0.85) x 159) = Int(146.59)
        {12, 0.5, 0.5, 31},                        // Int(sqrt(0.5) x 45) = Int(31.8)
    };
    for (const auto& c : cases) {
        TestGame t;
        t.w().SeasonYear = 1988;
        t.w().StartYear = 1988;
        LoadSeasonData(t.game);
        t.w().PlayerCount = 1;
        t.w().PlayerTeam[1] = c.team;
        t.w().difficultyMoney() = c.money;
        t.game.random = Random::scripted(Same(c.u));
        GenerateWorld(t.game);
        // All draws are equal, so all fifteen offers carry the same sum.
        for (int k = 1; k <= 15; ++k) EXPECT_EQ(t.w().SponsorOfferMoney(k, 1).value(), c.expected) << c.team;
        EXPECT_TRUE(t.w().SponsorOfferOpen(15, 1));
        // Sponsor years are floor(3u) + 1: u 0.95 gives 3 years and u 0 gives 1.
        EXPECT_EQ(t.w().SponsorOfferYears(1, 1).value(), std::floor(c.u * 3) + 1);
        EXPECT_TRUE(t.w().SponsorOfferName(16, 1).empty()); // the sixteenth place is the renewal's
    }
}

TEST(GenerateWorld, SupplierPricesAndDesignerSalariesFromTheirFormulas) {
    TestGame t;
    t.w().SeasonYear = 2000;
    t.w().StartYear = 2000;
    LoadSeasonData(t.game);
    t.w().PlayerCount = 2;
    t.w().PlayerTeam[1] = 1;
    t.w().PlayerTeam[2] = 2;
    t.w().difficultyMoney() = 1;
    // Every draw is 0.5, so each supplier and designer is built from the middle of its ranges, as
    // the worked numbers below show.
    t.game.random = Random::scripted(Same(0.5));
    GenerateWorld(t.game);
    const World& w = t.w();
    for (int n = 1; n <= 2; ++n) {
        // Levels Int(0.5 x 10) + 10 = 15.
        EXPECT_EQ(w.TyreOfferLevel(1, 3, n).value(), 15);
        EXPECT_EQ(w.TyreOfferPrice(3, n).value(), 6.5); // Int(10 x (37.5 + 1.5) / 6) / 10
        EXPECT_EQ(w.TyreOfferBid(3, n).value(), 6.5);
        // The engine level comes out at 15, the same as the tyre level above.
        EXPECT_EQ(w.EngineOfferLevel(3, n), 15);
        EXPECT_EQ(w.EngineOfferReliability(3, n).value(), 17);
        EXPECT_EQ(w.EngineOfferPrice(3, n).value(), 43.7); // Int(10 x (225 + 37.5) / 6) / 10
        EXPECT_EQ(w.OilOfferPrice(3, n).value(), 1.4);     // Int(10 x (7.5 + 1) / 6) / 10
        // Designer skills 15 each: v = 15 - 1 + Int(1.5) = 15; salary Int(10 x 225 / 90) / 10 = 2.5.
        EXPECT_EQ(w.DesignerOfferSkill(5, 18, n).value(), 15);
        EXPECT_EQ(w.DesignerOfferSalary(18, n).value(), 2.5);
        EXPECT_EQ(w.DesignerOfferAge(18, n).value(), 32);
        // Offer 18 is filled and offer 19 has no name, yet slot 30 still counts as open, so the
        // open flag is set apart from the names.
        EXPECT_TRUE(w.DesignerOfferName(19, n).empty());
        EXPECT_TRUE(w.DesignerOfferOpen(30, n));
    }
    // Every team's tuning row 4 starts at 100, while a blank world holds 1 (see the BeginNewGame
    // test).
    for (int t2 = 1; t2 <= w.teamCount(); ++t2) EXPECT_EQ(w.TeamTuning(4, t2), Currency(100));
    // A generated world starts at week 1 with race 1 next.
    EXPECT_EQ(w.Week.value(), 1);
    EXPECT_EQ(w.NextRaceIndex.value(), 1);
}

TEST(NewDriver, SalaryTableByMeanSkill) {
    const std::pair<int, double> table[] = {{10, 1.6}, {11, 2.0}, {12, 2.4}, {13, 2.8}, {14, 3.2},
                                            {15, 3.7}, {16, 4.2}, {17, 4.8}, {18, 5.4}, {19, 6.0}};
    for (const auto& [skill, salary] : table) {
        TestGame t;
        // Puts each skill draw in the middle of its tenth: skill 13 gives u 0.35, so all five
        // skills are 13, their mean is 13 and the salary is 2.8.
        const double u = (skill - 10 + 0.5) / 10;
        // group, country, surname, initial, age, five skills
        t.game.random = Random::scripted({0.05, 0.0, 0.0, 0.999, 0.999, u, u, u, u, u});
        NewDriver(t.game, 60);
        EXPECT_EQ(t.w().PersonSalary[60], Currency::fromDouble(salary)) << skill;
        EXPECT_EQ(t.w().PersonName[60], "Y. " + t.w().SurnamePool(1, 1));
        EXPECT_EQ(t.w().PersonNationality[60], "Suomi");
        EXPECT_EQ(t.w().PersonAge[60], 32);
        // NewDriver must use exactly the ten scripted draws, no more and no fewer.
        EXPECT_EQ(t.game.random.remaining(), 0u);
    }
}

TEST(NewDriver, ANewPersonInheritsNothingFromTheSlot) {
    TestGame t;
    // Slot 70 is given old titles, a fastest-lap total, a race result and a retiring flag, and
    // each must be cleared when a new driver takes the slot.
    t.w().PersonTitles[70] = 3;
    t.w().PersonFastestLapsTotal[70] = 9;
    t.w().PersonRaceResult(4, 70) = 6;
    t.w().PersonRetiring[70] = true;
    // Ten draws, the number NewDriver uses in the salary test above.
    t.game.random = Random::scripted(Same(0.3, 10));
    NewDriver(t.game, 70);
    EXPECT_EQ(t.w().PersonTitles[70], 0);
    EXPECT_EQ(t.w().PersonFastestLapsTotal[70], 0);
    EXPECT_EQ(t.w().PersonRaceResult(4, 70), 0);
    EXPECT_FALSE(t.w().PersonRetiring[70]);
}

TEST(GenerateWorld, FillsThePoolWithNewIdsAndRerollsOldNonScorers) {
    TestGame t;
    t.w().SeasonYear = 2003;
    t.w().StartYear = 2003;
    LoadSeasonData(t.game);
    t.w().PlayerCount = 1;
    t.w().PlayerTeam[1] = 3;
    t.w().difficultyMoney() = 1;
    // Taken before generation, so every pool person must carry an id issued during GenerateWorld.
    const int firstId = t.w().NextPersonId;
    GenerateWorld(t.game);
    const World& w = t.w();
    std::set<int> ids;
    for (int p = FirstPoolSlot; p <= 90; ++p) {
        ASSERT_FALSE(w.PersonName[p].empty());
        EXPECT_GE(w.PersonId[p], firstId);
        // std::set::insert reports false for an id it already holds, so any repeated id fails
        // here.
        EXPECT_TRUE(ids.insert(w.PersonId[p]).second);
        EXPECT_LE(w.PersonAge[p], 32);
        EXPECT_EQ(w.PersonAskingSalary(1, p), w.PersonSalary[p]);
        EXPECT_EQ(w.PersonAskingSalary(2, p), w.PersonSalary[p]);
        EXPECT_TRUE(w.PersonDealOpen(1, p));
    }
    EXPECT_TRUE(w.PersonName[91].empty());
    // At least 38 ids must have been handed out.
    EXPECT_GE(w.NextPersonId, firstId + 38);
}

TEST(StartGame, MoneyStaffAndPointsOfANewGame) {
    struct Case {
        int year;
        std::vector<int> teams;
        int difficulty;
        double money;
        std::vector<std::pair<int, int>> staff; // workers, wage per player
        std::array<int, 8> points;
    };
    // A team of 0 in the teams list means the manager founds a new team. Starting money follows
    // the difficulty (100, 85, 67 and 50 million for 0 to 3), the workforce follows the team (150
    // for team 1, 40 for 12, 110 for 5, and 10 at wage 500 for a founded team), and only the 2003
    // season pays points down to eighth place.
    const Case cases[] = {
        {2000, {1}, 1, 85'000'000, {{150, 750}}, {10, 6, 4, 3, 2, 1, 0, 0}},
        {1982, {12}, 0, 100'000'000, {{40, 750}}, {10, 6, 4, 3, 2, 1, 0, 0}},
        {2003, {0}, 2, 67'000'000, {{10, 500}}, {10, 8, 6, 5, 4, 3, 2, 1}},
        {2001, {5, 0}, 3, 50'000'000, {{110, 750}, {10, 500}}, {10, 6, 4, 3, 2, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        TestGame t;
        test::StartNewGame(t.game, c.year, c.teams, c.difficulty);
        const World& w = t.w();
        // Every team, not only the players' teams, starts with the same money and a testing budget
        // of 1.
        for (int team = 1; team <= w.teamCount(); ++team) {
            EXPECT_EQ(w.TeamMoney[team], Currency::fromDouble(c.money)) << c.year;
            EXPECT_EQ(w.TeamTestingBudget[team], Currency(1));
        }
        for (std::size_t n = 1; n <= c.staff.size(); ++n) {
            EXPECT_EQ(w.StaffWorkforce(1, n).value(), c.staff[n - 1].first) << c.year;
            EXPECT_EQ(w.StaffWorkforce(2, n).value(), c.staff[n - 1].second) << c.year;
        }
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(w.PointsForPosition[k].value(), c.points[k - 1]) << c.year;
        EXPECT_EQ(w.CurrentPlayer, 1);
        EXPECT_EQ(w.CurrentTeam.value(), w.PlayerTeam[1].value());
        EXPECT_EQ(w.SaveSlot, 99);
        EXPECT_TRUE(w.GameStarted);
        EXPECT_EQ(w.CommentatorPair, 1);
        EXPECT_EQ(w.NewsProgrammeName, "Maalisuora");
    }
}

TEST(NewGameScreen, FoundedTeamIsEmptyAndNumberedAfterTheField) {
    TestGame t;
    test::StartNewGame(t.game, 2000, {0}, 1, {"Äänekosken Ässät"});
    const World& w = t.w();
    ASSERT_EQ(w.teamCount(), 12);
    EXPECT_EQ(w.PlayerTeam[1].value(), 12);
    EXPECT_EQ(w.TeamName[12], "Äänekosken Ä"); // twelve characters, not bytes
    EXPECT_EQ(w.TeamPrincipal[12], "Manageri 1");
    EXPECT_EQ(w.TeamCoolingLevel[12], Currency(0));
    EXPECT_TRUE(w.PersonName[45].empty());
    EXPECT_TRUE(w.TeamEngineName[12].empty());
    for (int a = 1; a <= DevelopmentAreas; ++a) EXPECT_EQ(w.TeamDevelopmentBudget(a, 12), Currency(1));
}

TEST(NewGameScreen, TwoFoundersInAnElevenTeamSeason) {
    TestGame t;
    // The 2001 season has eleven teams, so list index 11 is the entry for founding a twelfth.
    NewGameScreen s = OptionsDone(t.game, 2, 1, 2001);
    s.selectTeam(1, 11);
    s.confirmManager(1);
    s.setOwnTeamName(1, "Kotitalli-ABCDEF");
    s.confirmOwnTeam(1);
    ASSERT_TRUE(s.view().managers[1].visible);
    // A second team can still be founded, so manager 2's list again ends with the founding entry.
    EXPECT_EQ(s.view().managers[1].teams.back(), "Uusi talli");
    // Index 12 is now the second founded team, which becomes team 13.
    s.selectTeam(2, 12);
    s.confirmManager(2);
    ASSERT_TRUE(s.view().managers[1].ownTeamVisible);
    // Cut to twelve characters the two names would be the same.
    s.setOwnTeamName(2, "Kotitalli-ABXYZ");
    s.confirmOwnTeam(2);
    // A refused name shows one dialog and leaves the own-team step open for another try.
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text, "Nimi on jo käytössä!");
    s.setOwnTeamName(2, "Beeta");
    s.confirmOwnTeam(2);
    ASSERT_EQ(s.startGame(), ScreenId::Office);
    const World& w = t.w();
    EXPECT_EQ(w.teamCount(), 13);
    EXPECT_EQ(w.TeamName[12], "Kotitalli-AB");
    EXPECT_EQ(w.TeamName[13], "Beeta");
    EXPECT_EQ(w.PlayerTeam[2].value(), 13);
    // A founded team starts with 10 workers, as in the table above.
    EXPECT_EQ(w.StaffWorkforce(1, 2).value(), 10);
}

TEST(NewGameScreen, RefusesDuplicateNamesAndTheSameTeamTwice) {
    TestGame t;
    // The 1992 season has twelve teams, so index 12 founds a thirteenth.
    NewGameScreen s = OptionsDone(t.game, 2, 1, 1992);
    ASSERT_TRUE(s.view().managers[0].visible);
    const std::string existing = t.w().TeamName[3];
    s.selectTeam(1, 12); // "Uusi talli"
    s.confirmManager(1);
    ASSERT_TRUE(s.view().managers[0].ownTeamVisible);
    // Confirming the manager already adds the founded team to the world, before its name is given.
    EXPECT_EQ(t.w().teamCount(), 13);

    // Both a name already in use and an empty name get the same refusal and leave the name field
    // enabled.
    for (const std::string& refused : {existing, std::string("")}) {
        t.dialogs.shown.clear();
        s.setOwnTeamName(1, refused);
        s.confirmOwnTeam(1);
        ASSERT_EQ(t.dialogs.shown.size(), 1u) << refused;
        EXPECT_EQ(t.dialogs.shown[0].text, "Nimi on jo käytössä!");
        EXPECT_TRUE(s.view().managers[0].ownTeamEnabled);
    }
    s.setOwnTeamName(1, "Kotitalli");
    s.confirmOwnTeam(1);
    ASSERT_TRUE(s.view().managers[1].visible);
    // Thirteen teams: no room for another founded team.
    EXPECT_EQ(s.view().managers[1].teams.size(), 13u);
    EXPECT_EQ(s.view().managers[1].teams.back(), "Kotitalli");

    t.dialogs.shown.clear();
    s.selectTeam(2, 12); // manager 1's team
    s.confirmManager(2);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text, "Et voi valita samaa tallia kuin Manageri 1");
    EXPECT_FALSE(s.view().startVisible);
    // List indices count from 0, so index 4 is team 5, whose 110 workers match the table above.
    s.selectTeam(2, 4);
    s.confirmManager(2);
    EXPECT_TRUE(s.view().startVisible);
    EXPECT_EQ(t.w().PlayerTeam[2].value(), 5);
    EXPECT_EQ(t.w().StaffWorkforce(1, 2).value(), 110);
}

TEST(NewGameScreen, CustomDifficultyFromTheSliders) {
    TestGame t;
    // A custom difficulty opens the sliders and keeps the manager step hidden until confirmCustom.
    NewGameScreen s = OptionsDone(t.game, 1, CustomDifficulty, 2000);
    EXPECT_TRUE(s.view().customVisible);
    EXPECT_FALSE(s.view().managers[0].visible);
    s.setSlider(0, 5);
    s.setSlider(1, 1);
    s.setSlider(2, 2);
    // The help button shows one dialog and does not close the slider step.
    s.customHelp();
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].title, "Kuinkas tämä nyt toimii");
    s.confirmCustom();
    EXPECT_TRUE(s.view().managers[0].visible);
    // Sliders 5, 1 and 2 give factors 1.2, 0.5 and 0.67 for money, rivals and luck.
    EXPECT_EQ(t.w().difficultyMoney().value(), 1.2);
    EXPECT_EQ(t.w().difficultyRivals().value(), 0.5);
    EXPECT_EQ(t.w().difficultyLuck().value(), 0.67);
}

TEST(NewGameScreen, MissingSeasonFileIsReportedAndTheOptionsStayOpen) {
    test::TempDir data;
    test::CopyDataDir(data.path());
    // The 1982 season file is removed from a copy of the data, so loading that season must fail.
    std::filesystem::remove(data / "rata1982.444");
    TestGame t;
    t.game.dataDir = data.path();
    NewGameScreen s = OptionsDone(t.game, 1, 1, 1982);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_NE(t.dialogs.shown[0].text.find("rata1982.444"), std::string::npos);
    EXPECT_TRUE(s.view().optionsEnabled);
    EXPECT_FALSE(s.view().managers[0].visible);
    // The error is shown with the file's name, the options stay enabled, the manager step stays
    // hidden and no teams are loaded.
    EXPECT_EQ(t.w().teamCount(), 0);
}

TEST(BeginNewGame, AsksBeforeAbandoningAndLeavesNothingOfTheOldGame) {
    TestGame t;
    // Player 1 founds team 13, "Vanha", in the twelve-team 1992 season; the lines after it mark
    // state that a reset must clear.
    test::StartNewGame(t.game, 1992, {0, 3}, 1, {"Vanha"});
    t.w().PartMaterial(2, 3, 2) = 5;
    t.w().PendingEvent[2] = 17;
    t.w().EqualEquipment[1] = true;

    // Declining the confirmation keeps the running game untouched.
    t.dialogs.answer(false);
    EXPECT_FALSE(BeginNewGame(t.game));
    EXPECT_EQ(t.w().TeamName[13], "Vanha");

    t.dialogs.answer(true);
    ASSERT_TRUE(BeginNewGame(t.game));
    EXPECT_EQ(t.dialogs.shown.back().text, "Haluatko varmasti lopettaa nykyisen pelin?");
    EXPECT_EQ(t.dialogs.shown.back().title, "Varmistus");
    const World& w = t.w();
    EXPECT_EQ(w.CurrentTeam.value(), 0);
    EXPECT_TRUE(w.TeamName[13].empty());
    EXPECT_EQ(w.PartMaterial(2, 3, 2), 0);
    EXPECT_TRUE(w.PendingEvent[2].isEmpty());
    EXPECT_FALSE(w.EqualEquipment[1]);
    EXPECT_TRUE(w.PlayerTeam[2].isEmpty());
    EXPECT_TRUE(w.SponsorOfferName(1, 2).empty());
    EXPECT_EQ(w.PersonAskingSalary(2, 60), Currency(0));
    // Development budgets and tuning go back to 1, the blank-world value, rather than the 100 a
    // generated world sets.
    EXPECT_EQ(w.TeamDevelopmentBudget(7, 13), Currency(1));
    EXPECT_EQ(w.TeamTuning(4, 13), Currency(1));
    EXPECT_GT(w.SponsorNameCount.value(), 0); // the name pools stay
}

// Names go into every save as they stand: what the files cannot hold is refused where it is typed.
TEST(NewGameScreen, RefusesNamesTheFilesCannotHold) {
    TestGame t;
    NewGameScreen s = OptionsDone(t.game, 1, 1, 2000);
    // Empty, blank, quoted, multi-line and accented manager names are each refused with one
    // dialog. The team count stays at 11, so a refusal comes before the founded team is added.
    for (const char* name : {"", "  ", "Pomo \"Iso\"", "Jiří", "Rivi\nkaksi"}) {
        t.dialogs.shown.clear();
        s.setManagerName(1, name);
        s.selectTeam(1, 11); // "Uusi talli"
        s.confirmManager(1);
        ASSERT_EQ(t.dialogs.shown.size(), 1u) << name;
        EXPECT_TRUE(s.view().managers[0].nameEnabled) << name;
        EXPECT_EQ(t.w().teamCount(), 11) << name;
    }
    s.setManagerName(1, "Pomo");
    s.confirmManager(1);
    ASSERT_TRUE(s.view().managers[0].ownTeamVisible);
    // Refused team names get a message other than the one for a name in use.
    for (const char* name : {"Talli \"X\"", "Talli\t2", "Ji\xC5\x99\xC3\xAD"}) {
        t.dialogs.shown.clear();
        s.setOwnTeamName(1, name);
        s.confirmOwnTeam(1);
        ASSERT_EQ(t.dialogs.shown.size(), 1u) << name;
        EXPECT_NE(t.dialogs.shown[0].text, "Nimi on jo käytössä!") << name;
        EXPECT_TRUE(s.view().managers[0].ownTeamEnabled) << name;
    }
    s.setOwnTeamName(1, "Kotitalli");
    s.confirmOwnTeam(1);
    EXPECT_TRUE(s.view().startVisible);
    EXPECT_EQ(t.w().TeamPrincipal[12], "Pomo");
}

// The new-game screen is left only by "Aloita peli": the shell's main button on it, pressed
// half-way through the steps, leaves the half-made game where it is.
TEST(NewGameScreen, TheMainButtonDoesNotLeaveAHalfMadeGame) {
    test::ShellGame sg({3});
    // The dialog answer is set to yes in advance so the prompt about ending the current game is
    // accepted.
    sg.t.dialogs.answer(true);
    sg.shell.menuNewGame();
    ASSERT_EQ(sg.shell.screen(), ScreenId::NewGame);
    sg.shell.model<NewGameScreen>(ScreenId::NewGame).confirmOptions();
    // The shell's main button, pressed after the options step, keeps the screen on NewGame and
    // leaves no team chosen.
    sg.shell.ok();
    EXPECT_EQ(sg.shell.screen(), ScreenId::NewGame);
    EXPECT_EQ(sg.w().CurrentTeam.value(), 0);
}
