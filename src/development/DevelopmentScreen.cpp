// SPDX-License-Identifier: GPL-3.0-or-later
#include "development/DevelopmentScreen.h"

#include <algorithm>

#include "world/Tr.h"

namespace vp {

namespace {

// Indexed 0..6 by slider; the area number is the index plus 1.
const std::array<const char*, DevelopmentAreas> AreaCaptions = {
    N_("Aerodynamiikka:"), N_("Jäähdytys:"), N_("Moottori:"),      N_("Vaihdelaatikko:"),
    N_("Renkaat:"),        N_("Öljyt:"),     N_("Elektroniikka:"),
};

int LevelOf(Currency c) {
    // Keeps only the whole part of the budget and clamps it to 0..10, so 3.7 shows as level 3 and
    // any negative value as 0.
    return std::clamp(static_cast<int>(c.raw() / Currency::Scale), 0, 10);
}

} // namespace

std::string DevelopmentCostText(int level) {
    // The labels as the screen has always written them; level 0 costs nothing and says so.
    static const char* const Texts[] = {
        N_("      0 euroa/viikko"), N_(" 15 000 euroa/viikko"), N_(" 30 000 euroa/viikko"),
        N_(" 45 000 euroa/viikko"), N_(" 60 000 euroa/viikko"), N_(" 75 000 euroa/viikko"),
        N_("100 000 euroa/viikko"), N_("150 000 euroa/viikko"), N_("200 000 euroa/viikko"),
        N_("300 000 euroa/viikko"), N_("400 000 euroa/viikko"),
    };
    // An out-of-range level reads as the nearest end, so 12 shows the level 10 label.
    return Tr(Texts[std::clamp(level, 0, 10)]);
}

DevelopmentView DevelopmentScreen::view() const {
    const World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    DevelopmentView v;
    for (int i = 0; i < DevelopmentAreas; ++i) v.areas[i].caption = Tr(AreaCaptions[i]);
    // Captions are filled before this check, so with no valid team the sliders still show
    // captions, but with value 0 and an empty cost.
    if (t < 1 || t > w.teamCount()) return v;
    for (int i = 0; i < DevelopmentAreas; ++i) {
        const int level = LevelOf(w.TeamDevelopmentBudget(i + 1, t));
        v.areas[i].caption = Tr(AreaCaptions[i]);
        v.areas[i].value = level;
        v.areas[i].cost = DevelopmentCostText(level);
    }
    return v;
}

void DevelopmentScreen::setLevel(int slider, int level) {
    if (slider < 0 || slider >= DevelopmentAreas) return;
    World& w = g_.world();
    // Slider i writes area i+1 as a whole level clamped to 0..10, so 14 stores 10.
    w.TeamDevelopmentBudget(slider + 1, w.CurrentTeam.floorInt()) = Currency(std::clamp(level, 0, 10));
}

} // namespace vp
