// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "events/Evening.h"
#include "shell/Shell.h"
#include "shell/WeekChain.h"
#include "support/ShellGame.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {

// One observed step: the screen shown and whose turn it was. The defaulted == lets EXPECT_EQ
// compare whole vectors of steps.
struct Step {
    ScreenId screen;
    int player;
    friend bool operator==(const Step&, const Step&) = default;
};

// Failure messages print the screen as its integer value.
std::ostream& operator<<(std::ostream& o, const Step& s) {
    return o << "(" << static_cast<int>(s.screen) << ", player " << s.player << ")";
}

// Presses "Seuraava viikko" for every player, then the main button of every screen until the
// office is back for player 1; returns the screens seen on the way.
std::vector<Step> PlayWeek(Shell& shell) {
    std::vector<Step> seen;
    World& w = shell.game().world();
    EXPECT_EQ(shell.screen(), ScreenId::Office);
    // Ends player 1's turn. Every screen from here on is recorded, including the final office that
    // stops the loop.
    shell.endTurn();
    // The guard caps the walk at 100 steps, so a chain that never returns to player 1's office
    // fails instead of hanging.
    for (int guard = 0; guard < 100; ++guard) {
        // Recorded before acting. Other players' offices therefore appear in the list too, e.g.
        // {Office, 2} right after player 1 ends his turn.
        seen.push_back({shell.screen(), w.CurrentPlayer});
        if (shell.screen() == ScreenId::Office) {
            if (w.CurrentPlayer == 1) return seen;
            // Another player's office: end his turn as well, which moves the chain on to the
            // week's screens.
            shell.endTurn();
        } else {
            // An evening's question must be answered before its OK leads on.
            if (shell.screen() == ScreenId::Evening) shell.model<EveningScreen>(ScreenId::Evening).yes();
            shell.ok();
        }
    }
    ADD_FAILURE() << "the week never came back to the office";
    return seen;
}

} // namespace

// One player owning team 3 in a week without a race: test week, accounts, news, evening, then the
// office again, one week later.
TEST(WeekChain, ATestWeekForOnePlayer) {
    test::ShellGame g({3});
    World& w = g.t.w();
    const Currency before = w.TeamMoney[3];
    const auto seen = PlayWeek(g.shell);
    const std::vector<Step> expected = {{ScreenId::TestWeek, 1},
                                        {ScreenId::Accounts, 1},
                                        {ScreenId::News, 1},
                                        {ScreenId::Evening, 1},
                                        {ScreenId::Office, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(w.Week.value(), 2);
    // The week's accounts changed the team's money, whatever the sign.
    EXPECT_NE(w.TeamMoney[3], before); // the week was booked
    // Saving is offered again once player 1 is back in his office.
    EXPECT_TRUE(g.shell.menus().save);
}

// Each player sees his own test week, accounts and evening, in player order. The news shows once,
// during player 1's turn.
TEST(WeekChain, TwoPlayersSeeTheirOwnScreensAndTheSharedOnesOnce) {
    test::ShellGame g({3, 5});
    const auto seen = PlayWeek(g.shell);
    // The bulletin once, with player 1's turn.
    const std::vector<Step> expected = {
        {ScreenId::Office, 2},   {ScreenId::TestWeek, 1}, {ScreenId::TestWeek, 2},
        {ScreenId::Accounts, 1}, {ScreenId::Accounts, 2}, {ScreenId::News, 1},
        {ScreenId::Evening, 1},  {ScreenId::Evening, 2},  {ScreenId::Office, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(g.t.w().Week.value(), 2);
}

// During player 2's turn, CurrentTeam follows his team, and the save and statistics menus are
// shut.
TEST(WeekChain, SavingIsPlayerOnesAloneDuringTheTurns) {
    test::ShellGame g({1, 2});
    EXPECT_TRUE(g.shell.menus().save);
    g.shell.endTurn();
    EXPECT_EQ(g.t.w().CurrentPlayer, 2);
    EXPECT_EQ(g.t.w().CurrentTeam.value(), 2);
    EXPECT_FALSE(g.shell.menus().save);
    EXPECT_FALSE(g.shell.menus().statistics);
}

TEST(WeekChain, ARaceWeekendRunsItsStagesAndMovesToTheNextRace) {
    test::ShellGame g({1});
    World& w = g.t.w();
    // Putting the week on the first race's week makes this a race weekend. With RaceReportsOn the
    // chain also shows the commentary stage.
    w.Week = w.RaceWeek[1];
    w.RaceReportsOn = true;
    const auto seen = PlayWeek(g.shell);
    std::vector<ScreenId> screens;
    for (const auto& s : seen) screens.push_back(s.screen);
    const std::vector<ScreenId> expected = {
        ScreenId::RaceResults, ScreenId::PressConference, ScreenId::RaceResults, ScreenId::Commentary,
        ScreenId::RaceResults, ScreenId::PressConference, ScreenId::PoolResults, ScreenId::Accounts,
        ScreenId::News,        ScreenId::Evening,         ScreenId::Office};
    EXPECT_EQ(screens, expected);
    EXPECT_EQ(w.NextRaceIndex.value(), 2);
    EXPECT_FALSE(w.RaceWinner[1].empty());
    EXPECT_EQ(w.Week.value(), w.RaceWeek[1].value() + 1);
    int points = 0;
    for (int t = 1; t <= w.teamCount(); ++t) points += w.TeamSeasonPoints[t];
    // The team season points add up to 26, the six scoring places of the one race run.
    EXPECT_EQ(points, 10 + 6 + 4 + 3 + 2 + 1);
}

TEST(WeekChain, AfterTheLastRaceEveryWeekIsATestWeek) {
    test::ShellGame g({2});
    World& w = g.t.w();
    // NextRaceIndex 0 together with the week of race 17 puts the season past its races, so the
    // chain opens with a test week.
    w.NextRaceIndex = 0;
    w.Week = w.RaceWeek[17];
    const auto seen = PlayWeek(g.shell);
    EXPECT_EQ(seen.front().screen, ScreenId::TestWeek);
}
