// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "events/Evening.h"
#include "files/SavedGame.h"
#include "shell/Shell.h"
#include "support/TestSupport.h"

using namespace vp;

namespace {
// A one-player game on the evening of event 9 (a question); later dice high: no theft, no
// worn truck, no development step.
struct QuestionGame {
    test::TestGame t;
    Shell shell{t.game};
    QuestionGame() {
        shell.startUp();
        test::StartNewGame(t.game, 2000, {4});
        shell.enter(ScreenId::Office);
        t.w().PendingEvent[1] = 0;
        std::vector<double> dice{0.085};
        dice.insert(dice.end(), 300, 0.999);
        t.game.random = Random::scripted(dice);
        shell.enter(ScreenId::Evening);
    }
    EveningScreen& evening() { return shell.model<EveningScreen>(ScreenId::Evening); }
};
} // namespace

TEST(EveningShell, AnOpenQuestionCannotBeLeftButByANewGame) {
    QuestionGame g;
    ASSERT_TRUE(g.evening().questionPending());
    g.shell.ok();
    EXPECT_EQ(g.shell.screen(), ScreenId::Evening);
    g.shell.menuLoad();
    EXPECT_EQ(g.shell.dialog(), ScreenId::None);
    g.shell.menuSave();
    EXPECT_EQ(g.shell.dialog(), ScreenId::None);
    g.shell.menuStatistics();
    EXPECT_EQ(g.shell.screen(), ScreenId::Evening);
    // Looking at the intro comes back to the same open question.
    g.shell.menuIntro();
    g.shell.introOk();
    EXPECT_EQ(g.shell.screen(), ScreenId::Evening);
    EXPECT_TRUE(g.evening().questionPending());

    g.t.dialogs.answer(true); // "Haluatko varmasti lopettaa nykyisen pelin?"
    g.shell.menuNewGame();
    EXPECT_EQ(g.shell.screen(), ScreenId::NewGame);
    EXPECT_FALSE(g.evening().questionPending());
    g.shell.menuLoad();
    EXPECT_EQ(g.shell.dialog(), ScreenId::Load);
}

TEST(EveningShell, AnsweredQuestionLetsTheWeekEnd) {
    QuestionGame g;
    g.evening().yes();
    g.shell.menuLoad();
    EXPECT_EQ(g.shell.dialog(), ScreenId::Load);
    g.shell.loadDialogCancel();
    g.shell.ok();
    EXPECT_EQ(g.shell.screen(), ScreenId::Office);
}

TEST(EveningShell, TheOpenQuestionIsNeverSaved) {
    // Saved games carry the last event drawn, not the question: a loaded game starts at the
    // office with nothing to answer and the same event barred from the next evening.
    QuestionGame g;
    World& w = g.t.w();
    const std::string saved = WriteSaveData(w);
    w.EveningQuestionPending = false;
    EXPECT_EQ(WriteSaveData(w), saved);
    EXPECT_EQ(w.PendingEvent[1].floorInt(), 9);
}
