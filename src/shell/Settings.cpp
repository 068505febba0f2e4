// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Settings.h"

#include <algorithm>
#include <cmath>

#include "world/Dialogs.h"
#include "shell/NewGame.h"

namespace vp {

// The stored pair is clamped to 1..3 before indexing the three-entry table, so a saved 0 takes
// pair 1 and a 7 takes pair 3. The first index of CommentatorName picks first name (1) or surname
// (2), and the second picks the commentator.
void ApplySettings(World& w) {
    const auto& pair = CommentatorPairs[std::clamp<int>(w.CommentatorPair, 1, 3) - 1];
    for (int k = 1; k <= 2; ++k) {
        w.CommentatorName(1, k) = pair.first[k - 1];
        w.CommentatorName(2, k) = pair.surname[k - 1];
    }
    w.NewsProgrammeName = pair.programme;
}

std::string DifficultyLabel(const World& w) {
    auto same = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    // The factors are doubles, so each one is compared within 1e-9. A preset names the game only
    // when all three factors match, and the first match in table order wins.
    for (const auto& p : DifficultyPresets)
        if (same(w.difficultyMoney().value(), p.money) && same(w.difficultyRivals().value(), p.rivals) &&
            same(w.difficultyLuck().value(), p.luck))
            return Tr(p.name);
    return Tr("Mukautettu");
}

void SettingsScreen::activate() {
    v_ = SettingsView{};
    for (int k = 0; k < 3; ++k) {
        const auto& p = CommentatorPairs[k];
        // TRANSLATORS: the two commentators, each a first name {1} {3} and a surname {2} {4}.
        v_.pairCaptions[k] =
            Fill(Tr("{1} {2} ja {3} {4}"), p.first[0], p.surname[0], p.first[1], p.surname[1]);
    }
    // Goes through selectPair so the programme shown always belongs to the highlighted pair.
    selectPair(std::clamp<int>(g_.world().CommentatorPair, 1, 3));
    v_.raceReports = g_.world().RaceReportsOn;
    v_.difficulty = DifficultyLabel(g_.world());
    v_.language = startLanguage_;
}

void SettingsScreen::selectPair(int pair) {
    v_.selectedPair = std::clamp(pair, 1, 3);
    v_.programme = CommentatorPairs[v_.selectedPair - 1].programme;
}

void SettingsScreen::setRaceReports(bool on) {
    v_.raceReports = on;
}

void SettingsScreen::selectLanguage(Language lang) {
    v_.language = lang;
}

// CommentatorPair is written before ApplySettings because ApplySettings reads it. Until this point
// every choice lives only in v_, so closing without apply leaves the world untouched.
void SettingsScreen::apply() {
    startLanguage_ = v_.language;
    g_.world().CommentatorPair = static_cast<i16>(v_.selectedPair);
    ApplySettings(g_.world());
    g_.world().RaceReportsOn = v_.raceReports;
}

void SettingsScreen::help() {
    g_.dialogs->tell(Tr("Asetukset"),
                     Tr("Valitse mieluisesi selostajat/kisaselostukset(ON/OFF) ja paina 'Muuta asetuksia'."));
}

} // namespace vp
