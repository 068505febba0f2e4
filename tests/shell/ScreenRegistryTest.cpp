// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "events/Evening.h"
#include "files/SavedGame.h"
#include "shell/Office.h"
#include "shell/ScreenRegistry.h"
#include "shell/Shell.h"
#include "support/ShellGame.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {

// Everything a saved game holds, as its files would hold it.
std::string Snapshot(const World& w) {
    return WriteSlotInfo(w) + WriteSaveData(w);
}

} // namespace

TEST(ScreenRegistry, EveryRowIsOneScreenWithItsOwnName) {
    std::set<ScreenId> ids;
    std::set<std::string> names;
    for (const auto& row : ScreenRows()) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_EQ(FindScreenRow(row.id), &row);
    }
    EXPECT_EQ(FindScreenRow(ScreenId::None), nullptr);
}

TEST(ScreenRegistry, EveryScreenEntersAndLeavesOverAFixtureGame) {
    for (const auto& row : ScreenRows()) {
        if (!row.make || row.kind == ScreenKind::Dialog) continue;
        SCOPED_TRACE(row.name);
        test::ShellGame g({3});
        World& w = g.t.w();
        // A race week, so that the weekend's screens have a race to show.
        w.Week = w.RaceWeek[1];
        w.RaceWeekendStage = 1;
        EXPECT_NO_THROW(g.shell.enter(row.id));
        EXPECT_NE(g.shell.screen(), ScreenId::None);
        EXPECT_NO_THROW(g.shell.ok());
    }
}

// The week's work belongs to entering a screen: the intro and the about box over any screen of
// the week, and coming back from them, leave the game exactly as it was.
TEST(ScreenRegistry, LookingAgainAtAScreenOfTheWeekChangesNothing) {
    for (const std::vector<int>& teams : {std::vector<int>{3}, std::vector<int>{2, 5}}) {
        test::ShellGame g(teams);
        World& w = g.t.w();
        w.RaceReportsOn = true;
        std::set<ScreenId> seen;
        // From a week before the first race to the new year: test weeks, a race weekend with
        // its commentary, the accounts, the special screens and the season's end.
        const int firstRace = w.RaceWeek[1].floorInt();
        w.Week = firstRace - 1;
        g.shell.enter(ScreenId::Office);
        int steps = 0;
        auto look = [&] {
            const ScreenId screen = g.shell.screen();
            seen.insert(screen);
            const std::string before = Snapshot(w);
            g.shell.menuIntro();
            EXPECT_EQ(g.shell.screen(), ScreenId::Intro);
            g.shell.introOk();
            g.shell.menuAbout();
            EXPECT_EQ(g.shell.dialog(), ScreenId::About);
            g.shell.aboutOk();
            EXPECT_EQ(g.shell.screen(), screen);
            EXPECT_EQ(Snapshot(w), before)
                << "screen " << static_cast<int>(screen) << ", week " << w.Week.value();
        };
        for (; steps < 400 && !(w.Week.floorInt() == 2 && g.shell.screen() == ScreenId::Office); ++steps) {
            look();
            if (g.shell.screen() == ScreenId::Office) {
                // Skip the quiet weeks of the summer: they only repeat what is seen already.
                if (w.CurrentPlayer == 1 && w.Week.floorInt() == firstRace + 2) w.Week = 50;
                g.shell.endTurn();
            } else {
                if (g.shell.screen() == ScreenId::Evening)
                    g.shell.model<EveningScreen>(ScreenId::Evening).no();
                g.shell.ok();
            }
        }
        ASSERT_LT(steps, 400) << "the weeks never came round";
        for (ScreenId id :
             {ScreenId::Office, ScreenId::RaceResults, ScreenId::PressConference, ScreenId::Commentary,
              ScreenId::PoolResults, ScreenId::TestWeek, ScreenId::Accounts, ScreenId::CalendarBroadcast,
              ScreenId::SeasonEnd, ScreenId::NewYear, ScreenId::Evening})
            EXPECT_TRUE(seen.count(id)) << static_cast<int>(id);
    }
}

TEST(ScreenRegistry, AnOfficeButtonLeadsOnlyToAScreenThatExists) {
    test::ShellGame g({3});
    World& w = g.t.w();
    EXPECT_TRUE(g.shell.officeButtonEnabled(ScreenId::OtherTeams));
    // "Formulavakio" only in a race week.
    w.Week = w.RaceWeek[1].floorInt() - 1;
    EXPECT_FALSE(g.shell.officeButtonEnabled(ScreenId::PoolCoupon));
    w.Week = w.RaceWeek[1];
    EXPECT_TRUE(g.shell.officeButtonEnabled(ScreenId::PoolCoupon));
    EXPECT_FALSE(g.shell.officeButtonEnabled(ScreenId::None));
}

TEST(ShellGuard, AFailedActionIsToldAndLeavesTheGameAsItWas) {
    test::ShellGame g({3});
    World& w = g.t.w();
    const std::string before = Snapshot(w);
    const Currency money = w.TeamMoney[3];
    const bool ran = g.shell.guarded([&] {
        w.TeamMoney[3] = Currency(1);
        g.shell.enter(ScreenId::OtherTeams);
        (void)w.TeamName[99]; // out of range: the tables throw
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(w.TeamMoney[3], money);
    EXPECT_EQ(Snapshot(w), before);
    EXPECT_EQ(g.shell.screen(), ScreenId::Office);
    ASSERT_FALSE(g.t.dialogs.shown.empty());
    EXPECT_FALSE(g.t.dialogs.shown.back().question);
    EXPECT_TRUE(g.shell.guarded([] {}));
}
