// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Settings.h"

#include <algorithm>
#include <cmath>

#include "world/Dialogs.h"
#include "shell/NewGame.h"

namespace vp {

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
    for (const auto& p : DifficultyPresets)
        if (same(w.difficultyMoney().value(), p.money) && same(w.difficultyRivals().value(), p.rivals) &&
            same(w.difficultyLuck().value(), p.luck))
            return p.name;
    return "Mukautettu";
}

void SettingsScreen::activate() {
    v_ = SettingsView{};
    for (int k = 0; k < 3; ++k) {
        const auto& p = CommentatorPairs[k];
        v_.pairCaptions[k] =
            std::string(p.first[0]) + " " + p.surname[0] + " ja " + p.first[1] + " " + p.surname[1];
    }
    selectPair(std::clamp<int>(g_.world().CommentatorPair, 1, 3));
    v_.raceReports = g_.world().RaceReportsOn;
    v_.difficulty = DifficultyLabel(g_.world());
}

void SettingsScreen::selectPair(int pair) {
    v_.selectedPair = std::clamp(pair, 1, 3);
    v_.programme = CommentatorPairs[v_.selectedPair - 1].programme;
}

void SettingsScreen::setRaceReports(bool on) {
    v_.raceReports = on;
}

void SettingsScreen::apply() {
    g_.world().CommentatorPair = static_cast<i16>(v_.selectedPair);
    ApplySettings(g_.world());
    g_.world().RaceReportsOn = v_.raceReports;
}

void SettingsScreen::help() {
    g_.dialogs->tell("Asetukset",
                     "Valitse mieluisesi selostajat/kisaselostukset(ON/OFF) ja paina 'Muuta asetuksia'.");
}

} // namespace vp
