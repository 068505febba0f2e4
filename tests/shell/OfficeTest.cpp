// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "shell/Office.h"
#include "support/TestSupport.h"

namespace vp {
namespace {

// Splits on '\n' with getline. A trailing newline adds no element, but an empty line in the middle
// stays as "", which the points test relies on.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// One team with every part and every seat, player 1 running it.
struct OfficeGame {
    ScriptedDialogs dialogs;
    Game g{"", "", &dialogs, Random::scripted({})};
    World& w = g.world();
    // Fills every part and every seat of team 1, so each case only has to break the one thing it
    // tests.
    OfficeGame() {
        w.TeamCount = 1;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 1;
        w.TeamName[1] = "Talli";
        w.TeamAeroLevel[1] = Currency(11);
        w.TeamCoolingLevel[1] = Currency(12);
        w.TeamEngineLevel[1] = Currency(13);
        w.TeamEngineContract[1] = 2;
        w.TeamEngineReliability[1] = Currency(17);
        w.TeamGearboxLevel[1] = Currency(14);
        w.TeamGearboxReliability[1] = Currency(16);
        // The expected tyre row shows "25" against "/40": the sum of the two tyre levels, 15 + 10.
        w.TeamTyreLevel(1, 1) = Currency(15);
        w.TeamTyreLevel(2, 1) = Currency(10);
        w.TeamTyreContract[1] = 1;
        w.TeamOilLevel[1] = Currency(9);
        w.TeamOilContract[1] = 1;
        w.TeamOilReliability[1] = Currency(18);
        w.TeamElectronicsLevel[1] = Currency(8);
        w.TeamElectronicsReliability[1] = Currency(19);
        // Seat s gets all five skills at 10 + s. Seat 1 therefore sums to 5 × 11 = 55, seat 2 to
        // 60, seat 3 to 65 and seat 4 to 70, each against "/100".
        for (int s = 1; s <= 4; ++s) {
            w.PersonName[s] = "Kuski " + std::to_string(s);
            for (int k = 1; k <= 5; ++k) w.PersonSkill(k, s) = static_cast<i16>(10 + s);
        }
    }
};

TEST(OfficeView, PartsTheTeamLacksAndEmptySeatsShowADashWithoutAScale) {
    struct Case {
        const char* what;
        void (*change)(World&);
        // Order of the rows: aero, cooling, engine, gearbox, tyres, oils, electronics, then the
        // four seats.
        std::vector<std::string> levels;        // the eleven rows
        std::vector<std::string> scales;        // the eleven rows
        std::vector<std::string> reliabilities; // engine, gearbox, oils, electronics
    };
    const std::vector<std::string> fullScales = {"/20", "/20",  "/20",  "/20",  "/40", "/20",
                                                 "/20", "/100", "/100", "/100", "/100"};
    // The cases show that a zero cooling level, or a contract of 0 for engine, tyres or oils,
    // prints "-" with an empty scale even when an old level is still stored. An engine without a
    // contract also dashes its reliability. An empty name dashes a seat, but a driver whose skills
    // are all 0 still prints "0" against "/100".
    const Case cases[] = {
        {"everything in place",
         [](World&) {},
         {"11", "12", "13", "14", "25", "9", "8", "55", "60", "65", "70"},
         fullScales,
         {"17", "16", "18", "19"}},
        {"no car yet",
         [](World& w) { w.TeamCoolingLevel[1] = Currency(0); },
         {"11", "-", "13", "14", "25", "9", "8", "55", "60", "65", "70"},
         {"/20", "", "/20", "/20", "/40", "/20", "/20", "/100", "/100", "/100", "/100"},
         {"17", "16", "18", "19"}},
        {"engine contract run out, the old level still stored",
         [](World& w) { w.TeamEngineContract[1] = 0; },
         {"11", "12", "-", "14", "25", "9", "8", "55", "60", "65", "70"},
         {"/20", "/20", "", "/20", "/40", "/20", "/20", "/100", "/100", "/100", "/100"},
         {"-", "16", "18", "19"}},
        {"no tyres and no oils",
         [](World& w) {
             w.TeamTyreContract[1] = 0;
             w.TeamOilContract[1] = 0;
         },
         {"11", "12", "13", "14", "-", "-", "8", "55", "60", "65", "70"},
         {"/20", "/20", "/20", "/20", "", "", "/20", "/100", "/100", "/100", "/100"},
         {"17", "16", "-", "19"}},
        {"second seat and second test seat empty",
         [](World& w) {
             w.PersonName[2] = "";
             w.PersonName[4] = "";
         },
         {"11", "12", "13", "14", "25", "9", "8", "55", "-", "65", "-"},
         {"/20", "/20", "/20", "/20", "/40", "/20", "/20", "/100", "", "/100", ""},
         {"17", "16", "18", "19"}},
        {"a driver who scored nothing in his skills is still there",
         [](World& w) {
             for (int k = 1; k <= 5; ++k) w.PersonSkill(k, 3) = 0;
         },
         {"11", "12", "13", "14", "25", "9", "8", "55", "60", "0", "70"},
         fullScales,
         {"17", "16", "18", "19"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfficeGame o;
        c.change(o.w);
        const OfficeView v = OfficeScreen(o.g).view();
        EXPECT_EQ(Lines(v.levels), c.levels);
        EXPECT_EQ(v.qualityScales, c.scales);
        const auto rel = Lines(v.reliabilities);
        ASSERT_EQ(rel.size(), 7u);
        EXPECT_EQ((std::vector<std::string>{rel[2], rel[3], rel[5], rel[6]}), c.reliabilities);
        // A reliability in figures stands against "/20"; a dash and the rows without one have none.
        std::vector<std::string> relScales(11, "");
        // Builds the expected eleven reliability scales. Each of those four rows gets "/20" unless
        // its expected value is a dash; every other row stays empty.
        const int rows[] = {2, 3, 5, 6};
        for (int k = 0; k < 4; ++k)
            if (c.reliabilities[static_cast<std::size_t>(k)] != "-")
                relScales[static_cast<std::size_t>(rows[k])] = "/20";
        EXPECT_EQ(v.reliabilityScales, relScales);
    }
}

TEST(OfficeView, AnEmptyRaceSeatShowsADashForItsPoints) {
    OfficeGame o;
    // Empties the second race seat, then gives driver 1 and the team six points each. The expected
    // lines are "6(1)" for seat 1, "-" for the empty seat, an empty line, then the team's "6(1)".
    o.w.PersonName[2] = "";
    o.w.PersonSeasonPoints[1] = 6;
    o.w.TeamSeasonPoints[1] = 6;
    const OfficeView v = OfficeScreen(o.g).view();
    EXPECT_TRUE(v.pointsVisible);
    EXPECT_EQ(Lines(v.pointsValues), (std::vector<std::string>{"6(1)", "-", "", "6(1)"}));
}

} // namespace
} // namespace vp
