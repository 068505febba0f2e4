// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "events/EveningFixture.h"
#include "shell/Invariants.h"

using namespace vp;
using vp::test::EveningGame;

TEST(WeekEndInvariants, CatchWhatTheEveningsMustNeverLeave) {
    // broken: the whole week's end; morale: the part the weekly walk of autoplay keeps (the
    // staff morale's clamps, which the ranges of the save leave to the week's end).
    struct Case {
        const char* what;
        std::function<void(World&)> breakIt;
        bool broken, morale;
    };
    const Case cases[] = {
        {"fixture as it is", [](World&) {}, false, false},
        {"16 trucks", [](World& w) { w.TeamTrucks[3] = 16; }, true, false},
        {"15 trucks", [](World& w) { w.TeamTrucks[3] = 15; }, false, false},
        {"negative trucks", [](World& w) { w.TeamTrucks[3] = -1; }, true, false},
        {"morale above 5", [](World& w) { w.TeamStaffMorale[2] = 6; }, true, true},
        {"player at -20", [](World& w) { w.TeamStaffMorale[2] = -20; }, false, false},
        {"player below -20", [](World& w) { w.TeamStaffMorale[2] = -21; }, true, true},
        {"rival below -10", [](World& w) { w.TeamStaffMorale[3] = -11; }, true, true},
        {"rival at -10", [](World& w) { w.TeamStaffMorale[3] = -10; }, false, false},
        {"mood weeks negative", [](World& w) { w.personMoodWeeks(9) = -1; }, true, false},
        {"mood beyond any event", [](World& w) { w.personMood(9) = 11; }, true, false},
        {"condition run away", [](World& w) { w.PersonCondition[9] = -2000; }, true, false},
    };
    for (const Case& c : cases) {
        EveningGame f;
        // What the evenings' small world leaves out and a game always has.
        for (int r = 1; r <= RaceCount; ++r) f.w.RaceWeek[r] = 2 * r;
        for (int t = 1; t <= f.w.teamCount(); ++t) {
            f.w.TeamTestingBudget[t] = Currency(1);
            for (int k = 1; k <= 4; ++k) f.w.TeamTuning(k, t) = Currency(100);
        }
        c.breakIt(f.w);
        const auto broken = CheckWeekEndInvariants(f.w);
        EXPECT_EQ(!broken.empty(), c.broken) << c.what << ": " << (broken.empty() ? "" : broken.front());
        // The morale's lines are the week's end's own, word for word.
        const auto morale = CheckWeekEndMorale(f.w);
        EXPECT_EQ(!morale.empty(), c.morale) << c.what;
        for (const auto& line : morale)
            EXPECT_NE(std::find(broken.begin(), broken.end(), line), broken.end()) << c.what << ": " << line;
    }
}

TEST(WeekEndInvariants, SeasonPointsWipedByTheInspectionAreNoFault) {
    EveningGame f;
    f.w.TeamRacePoints(1, 2) = 10;
    f.w.PersonRaceResult(1, 5) = 10;
    f.w.PersonSeasonPoints[5] = 10;
    f.w.TeamSeasonPoints[2] = 10;
    EXPECT_TRUE(CheckSeasonPoints(f.w).empty());
    f.w.TeamSeasonPoints[2] = 0; // caught after race 1
    EXPECT_TRUE(CheckSeasonPoints(f.w).empty());
    f.w.TeamRacePoints(2, 2) = 6;
    f.w.TeamSeasonPoints[2] = 6; // race 2 counts again
    EXPECT_TRUE(CheckSeasonPoints(f.w).empty());
    f.w.TeamSeasonPoints[2] = 17; // more than the races gave
    EXPECT_FALSE(CheckSeasonPoints(f.w).empty());
}
