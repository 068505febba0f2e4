// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "shell/NewGame.h"
#include "shell/Settings.h"
#include "world/Dialogs.h"

using namespace vp;

// DifficultyLabel names a preset only when money, rivals and luck all equal that preset's values.
// The all-ones case matches no preset. The last case differs from Normaali in luck alone, and both
// come out as "Mukautettu".
TEST(Settings, DifficultyLabelNamesThePresetOrCustom) {
    struct Case {
        double money, rivals, luck;
        const char* label;
    };
    const Case cases[] = {{1, 0.85, 1, "Helppo"},    {0.85, 1, 1, "Normaali"},
                          {0.67, 1, 0.67, "Vaikea"}, {0.5, 1.1, 0.5, "Extreme"},
                          {1, 1, 1, "Mukautettu"},   {0.85, 1, 0.67, "Mukautettu"}};
    for (const auto& c : cases) {
        // A fresh World for each case, so no factor set by an earlier case can carry over.
        auto w = std::make_unique<World>();
        w->difficultyMoney() = c.money;
        w->difficultyRivals() = c.rivals;
        w->difficultyLuck() = c.luck;
        EXPECT_EQ(DifficultyLabel(*w), c.label);
    }
    // Custom sliders that happen to match a preset show the preset.
    auto w = std::make_unique<World>();
    // The label goes by the resulting factor values, not by how they were set. Slider positions 2,
    // 4 and 2 are expected to give the Vaikea triple.
    w->difficultyMoney() = SliderFactor(2);
    w->difficultyRivals() = SliderFactor(4);
    w->difficultyLuck() = SliderFactor(2);
    EXPECT_EQ(DifficultyLabel(*w), "Vaikea");
}

TEST(SettingsScreen, ApplyTakesTheChoicesAndCancelKeepsEverything) {
    ScriptedDialogs dialogs;
    Game g({}, {}, &dialogs);
    World* w = &g.world();
    w->CommentatorPair = 1;
    // ApplySettings brings the world's programme name and commentators in line with pair 1 before
    // the screen reads them.
    ApplySettings(*w);
    SettingsScreen s(g);
    // activate fills the view from the world. Later choices stay in the screen until apply, so
    // leaving without apply is the cancel path.
    s.activate();
    EXPECT_EQ(s.view().pairCaptions[1], "Pertti Loimu ja Sami Vaarala");
    EXPECT_EQ(s.view().programme, "Maalisuora");
    // Choosing pair 2 changes the programme name shown in the view only; the world keeps pair 1's
    // name, as checked below.
    s.selectPair(2);
    EXPECT_EQ(s.view().programme, "Varikkosuora");
    s.setRaceReports(true);
    // "Peruuta": the dialog simply closes; nothing was applied.
    EXPECT_EQ(w->CommentatorPair, 1);
    EXPECT_EQ(w->NewsProgrammeName, "Maalisuora");
    EXPECT_FALSE(w->RaceReportsOn);

    // A second activate throws away the unapplied choices, and the view starts again from the
    // world's pair 1.
    s.activate();
    EXPECT_EQ(s.view().selectedPair, 1);
    s.selectPair(3);
    s.setRaceReports(true);
    // apply writes the pair, its programme name, the commentator names and the race-report switch
    // into the world at once.
    s.apply();
    EXPECT_EQ(w->CommentatorPair, 3);
    EXPECT_EQ(w->NewsProgrammeName, "Lajikulma");
    EXPECT_EQ(w->CommentatorName(1, 2), "Tauno");
    EXPECT_EQ(w->CommentatorName(2, 1), "Ruusu");
    EXPECT_TRUE(w->RaceReportsOn);

    // help shows exactly one dialog, which ScriptedDialogs records in shown.
    s.help();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Valitse mieluisesi selostajat/kisaselostukset(ON/OFF) ja paina 'Muuta asetuksia'.");
}

// The language is offered as the window left it and taken only by "Muuta asetukset".
TEST(SettingsScreen, TheLanguageChoiceIsTakenOnlyByApply) {
    ScriptedDialogs dialogs;
    Game g({}, {}, &dialogs);
    SettingsScreen s(g);
    // The start language is set before activate because activate copies it into the view.
    s.setStartLanguage(Language::English);
    s.activate();
    EXPECT_EQ(s.view().language, Language::English);
    s.selectLanguage(Language::Finnish);
    EXPECT_EQ(s.view().language, Language::Finnish);
    EXPECT_EQ(s.startLanguage(), Language::English); // "Peruuta" leaves it here
    s.activate();
    EXPECT_EQ(s.view().language, Language::English);
    s.selectLanguage(Language::Finnish);
    // Only apply copies the selected language back into startLanguage.
    s.apply();
    EXPECT_EQ(s.startLanguage(), Language::Finnish);
}
