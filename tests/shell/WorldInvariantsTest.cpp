// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shell/Invariants.h"
#include "support/TestSupport.h"

using namespace vp;

// The walk autoplay runs after every bulletin leaves out only the ranges of the values, which
// the save and the load walk: whatever else breaks, both tell it in the same words.
TEST(WorldInvariants, TheStructureIsTheWholeLessTheRanges) {
    struct Case {
        const char* what;
        std::function<void(World&)> spoil;
        enum { Sound, Range, Structure } fault; // Range: a value out of its range alone
    };
    const Case cases[] = {
        {"a new game", [](World&) {}, Case::Sound},
        {"sixteen trucks", [](World& w) { w.TeamTrucks[3] = 16; }, Case::Range},
        {"a skill beyond the rules", [](World& w) { w.PersonSkill(2, 7) = 23; }, Case::Range},
        {"a driver's id twice", [](World& w) { w.PersonId[6] = w.PersonId[5]; }, Case::Structure},
        {"races out of order", [](World& w) { w.RaceWeek[4] = w.RaceWeek[3]; }, Case::Structure},
        {"a running sponsor deal with no name",
         [](World& w) {
             w.TeamSponsorContract[2] = 2;
             w.TeamSponsorName[2] = "";
         },
         Case::Structure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame t;
        test::StartNewGame(t.game, 1992, {1, 4});
        World& w = t.w();
        c.spoil(w);
        const auto whole = CheckWorldInvariants(w);
        const auto structure = CheckWorldStructure(w);
        for (const auto& line : structure)
            EXPECT_NE(std::find(whole.begin(), whole.end(), line), whole.end()) << line;
        if (c.fault == Case::Sound) {
            EXPECT_TRUE(whole.empty()) << whole.front();
        } else if (c.fault == Case::Range) {
            EXPECT_TRUE(structure.empty()) << structure.front();
            EXPECT_FALSE(whole.empty());
        } else {
            EXPECT_FALSE(structure.empty());
            EXPECT_EQ(structure, whole);
        }
    }
}
