#include "development/DevelopmentScreen.h"

#include <algorithm>

#include "management/Accounts.h"

namespace vp {

namespace {

const std::array<const char*, DevelopmentAreas> AreaCaptions = {
    "Aerodynamiikka:", "Jäähdytys:", "Moottori:", "Vaihdelaatikko:", "Renkaat:", "Öljyt:", "Elektroniikka:",
};

// Euros with a space between the thousands: 150000 -> "150 000".
std::string Grouped(long long euros) {
    const std::string digits = std::to_string(euros);
    std::string s;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) s += ' ';
        s += digits[i];
    }
    return s;
}

int LevelOf(Currency c) { return std::clamp(static_cast<int>(c.raw() / Currency::Scale), 0, 10); }

} // namespace

std::string DevelopmentCostText(int level) {
    const std::string amount = Grouped(DevelopmentLevelCost(Currency(level)));
    const std::string pad(amount.size() < 7 ? 7 - amount.size() : 0, ' ');
    return pad + amount + " euroa/viikko";
}

DevelopmentView DevelopmentScreen::view() const {
    const World& w = g_.world();
    const int t = w.CurrentTeam.floorInt();
    DevelopmentView v;
    for (int i = 0; i < DevelopmentAreas; ++i) {
        const int level = LevelOf(w.TeamDevelopmentBudget(i + 1, t));
        v.areas[i].caption = AreaCaptions[i];
        v.areas[i].value = level;
        v.areas[i].cost = DevelopmentCostText(level);
    }
    return v;
}

void DevelopmentScreen::setLevel(int slider, int level) {
    if (slider < 0 || slider >= DevelopmentAreas) return;
    World& w = g_.world();
    w.TeamDevelopmentBudget(slider + 1, w.CurrentTeam.floorInt()) = Currency(std::clamp(level, 0, 10));
}

} // namespace vp
