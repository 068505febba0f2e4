// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/Tuning.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vp {

namespace {

constexpr std::array<const char*, TuningParts> PartCaptions = {
    N_("Moottori: enemmän tehoa, enemmän kierroksia ja enemmän rikkoja."),
    N_("Vaihteisto: nopeammat vaihdot rasittavat vaihteistoa."),
    N_("Öljyt: kuumempi seos antaa tehoa, mutta paineet voivat pettää."),
    N_("Elektroniikka: tarkemmat säädöt ovat myös herkempiä vioille."),
};

int TeamOrThrow(const World& w) {
    const int t = w.CurrentTeam.floorInt();
    if (t < 1 || t > MaxTeams) throwIndexError(t, MaxTeams, 2);
    return t;
}

} // namespace

void TuningScreen::moveSlider(int i, int value) {
    if (i < 0 || i >= TuningParts) throw std::out_of_range("tuning slider " + std::to_string(i));
    World& w = g_.world();
    // The slider cannot leave its range; a value from elsewhere is held to it all the same,
    // since the simulation divides reliabilities by the square of the percentage.
    w.TeamTuning(i + 1, TeamOrThrow(w)) = Currency(std::clamp(value, TuningMin, TuningMax));
    refresh();
}

void TuningScreen::resetAll() {
    World& w = g_.world();
    const int t = TeamOrThrow(w);
    for (int k = 1; k <= TuningParts; ++k) w.TeamTuning(k, t) = Currency(TuningNeutral);
    refresh();
}

void TuningScreen::refresh() {
    const World& w = g_.world();
    const int t = TeamOrThrow(w);
    v_ = TuningView{};
    for (int i = 0; i < TuningParts; ++i) {
        auto& part = v_.parts[static_cast<std::size_t>(i)];
        part.caption = Tr(PartCaptions[static_cast<std::size_t>(i)]);
        const double percent = w.TeamTuning(i + 1, t).toDouble();
        // A slider or bar cannot show a value outside its range; the world keeps what it has.
        part.value = std::clamp(static_cast<int>(std::lround(percent)), TuningMin, TuningMax);
        part.number = std::to_string(static_cast<int>(std::lround(percent)));
    }
}

} // namespace vp
