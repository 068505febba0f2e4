// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "race/Tuning.h"

using namespace vp;

namespace {

// Three teams; the current one (2) has its own percentages, its neighbours others.
struct TuningFixture : ::testing::Test {
    Game game;
    World& w = game.world();
    TuningScreen screen{game};

    void SetUp() override {
        w.TeamCount = 3;
        w.CurrentTeam = 2;
        const std::array<int, 4> own{80, 95, 110, 120};
        for (int k = 1; k <= 4; ++k) {
            w.TeamTuning(k, 1) = Currency(101);
            w.TeamTuning(k, 2) = Currency(own[k - 1]);
            w.TeamTuning(k, 3) = Currency(99);
        }
    }
    void ExpectOthersUntouched() {
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(w.TeamTuning(k, 1), Currency(101));
            EXPECT_EQ(w.TeamTuning(k, 3), Currency(99));
        }
    }
};

} // namespace

TEST_F(TuningFixture, OpeningShowsTheCurrentTeamsFourPercentages) {
    screen.activate();
    const auto v = screen.view();
    const std::array<int, 4> expected{80, 95, 110, 120};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.parts[i].value, expected[i]) << i;
        EXPECT_EQ(v.parts[i].number, std::to_string(expected[i])) << i;
        EXPECT_FALSE(v.parts[i].caption.empty()) << i;
    }
    EXPECT_EQ(v.sliderMin, 80);
    EXPECT_EQ(v.sliderMax, 120);
    EXPECT_EQ(v.smallStep, 1);
    EXPECT_EQ(v.largeStep, 10);
    EXPECT_EQ(v.scaleLeft, "80%");
    EXPECT_EQ(v.scaleRight, "120%");
    EXPECT_EQ(v.resetCaption, "Laita kaikki \"ruuvit\" 100%:iin");
    EXPECT_EQ(v.backCaption, "Takaisin");
    EXPECT_EQ(v.limits,
              "Osista on aina otettava jonkin verran tehoja irti. Vähintään 80%. Mutta siitä voinee "
              "ottaa vähän extraakin. Mutta enintään 120%. Tällaisillä asioilla on aina vaikutus "
              "luotettavuuteen.");
}

TEST_F(TuningFixture, MovingASliderStoresOnlyItsOwnPartOfTheCurrentTeam) {
    struct Case {
        int slider, value;
    };
    // Slider i is part i + 1: 0 engine, 1 gearbox, 2 oil, 3 electronics.
    for (const Case c : {Case{0, 117}, Case{1, 80}, Case{2, 120}, Case{3, 88}}) {
        SetUp();
        screen.activate();
        screen.moveSlider(c.slider, c.value);
        const std::array<int, 4> was{80, 95, 110, 120};
        for (int i = 0; i < 4; ++i) {
            const int want = i == c.slider ? c.value : was[i];
            EXPECT_EQ(w.TeamTuning(i + 1, 2), Currency(want)) << "slider " << c.slider << ", part " << i + 1;
            EXPECT_EQ(screen.view().parts[i].value, want);
            EXPECT_EQ(screen.view().parts[i].number, std::to_string(want));
        }
        ExpectOthersUntouched();
    }
}

TEST_F(TuningFixture, ResetPutsEveryPartBackToHundred) {
    screen.activate();
    screen.resetAll();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.TeamTuning(i + 1, 2), Currency(100));
        EXPECT_EQ(screen.view().parts[i].value, 100);
        EXPECT_EQ(screen.view().parts[i].number, "100");
    }
    ExpectOthersUntouched();
}

// In a two-player game each player tunes the team whose turn it is.
TEST_F(TuningFixture, FollowsTheTeamWhoseTurnItIs) {
    w.CurrentTeam = 3;
    screen.activate();
    EXPECT_EQ(screen.view().parts[0].value, 99);
    screen.moveSlider(0, 105);
    EXPECT_EQ(w.TeamTuning(1, 3), Currency(105));
    EXPECT_EQ(w.TeamTuning(1, 2), Currency(80));
}

// The simulation divides reliabilities by the square of the percentage, so nothing outside
// 80..120 may reach the world, and a slider that does not exist is a bug.
TEST_F(TuningFixture, HoldsValuesToTheSliderRange) {
    screen.activate();
    screen.moveSlider(0, 150);
    screen.moveSlider(1, 0);
    EXPECT_EQ(w.TeamTuning(1, 2), Currency(120));
    EXPECT_EQ(w.TeamTuning(2, 2), Currency(80));
    EXPECT_THROW(screen.moveSlider(4, 100), std::out_of_range);
    EXPECT_THROW(screen.moveSlider(-1, 100), std::out_of_range);

    // A stored value outside the range is shown on the number label as it is, while the
    // slider and the bar stand at their nearest end.
    w.TeamTuning(3, 2) = Currency(1);
    screen.activate();
    EXPECT_EQ(screen.view().parts[2].value, 80);
    EXPECT_EQ(screen.view().parts[2].number, "1");
}

TEST_F(TuningFixture, BackLeadsToTheTestWeek) {
    screen.activate();
    EXPECT_EQ(screen.back(), ScreenId::TestWeek);
}
