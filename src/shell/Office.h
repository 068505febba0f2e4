// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The team office: the player's hub between the weeks.

#include <string>
#include <vector>

#include "world/Game.h"
#include "world/Text.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

// The office's warning lines for team t, in their fixed order.
std::vector<std::string> OfficeWarnings(const World& w, int t);

struct OfficeView {
    bool hasGame = false;
    std::string captions = Tr("Viikko:\nVuosi:\nManageri:");
    std::string heading; // week, year, manager
    std::string cash;
    std::string morale;
    bool nextRaceVisible = false;
    std::string nextRace; // five lines
    // The same five lines for every race of the season, so the frame can keep the width of the
    // widest all season long.
    std::vector<std::string> seasonRaces;
    bool pointsVisible = false;
    std::string pointsNames;
    std::string pointsValues;
    std::vector<std::string> qualityRows; // captions of the quality table
    // "/20", "/40", "/100"; empty on the row of a part the team lacks or an empty seat, whose
    // level shows "-" rather than a 0 out of the scale.
    std::vector<std::string> qualityScales;
    std::string levels;        // one value per line
    std::string reliabilities; // the same "-" for a part the team lacks
    // "/20" beside each reliability shown in figures, one per quality row, empty elsewhere.
    std::vector<std::string> reliabilityScales;
    std::vector<std::string> warnings; // red
    bool poolEnabled = false;          // "Formulavakio": only in a race week
    bool saveAllowed = false;          // "&Tallenna peli" and "Tila&stot" during player 1's turn
};

class OfficeScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit OfficeScreen(Game& g) : g_(g) {}
    void activate() {}
    OfficeView view() const;

  private:
    Game& g_;
};

} // namespace vp
