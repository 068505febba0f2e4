// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/DealOutlook.h"

#include "management/Negotiation.h"

namespace vp {

DealOutlook OutlookOf(const World& w, const Deal& deal) {
    DealOutlook o;
    // Before a game has begun no team is anyone's to weigh a deal for.
    const int t = w.CurrentTeam.floorInt();
    if (t < 1 || t > w.teamCount() || w.CurrentPlayer < 1 || w.CurrentPlayer > MaxPlayers) return o;
    o.budget = "Vuosibudjetti tällä sopimuksella: " + BuildYearlyBudget(w, deal).netMillions + " M€ (nyt " +
               BuildYearlyBudget(w).netMillions + " M€)";
    if (deal.seasons < 2) return o;

    // A contract runs through the season it is signed in and counts down at each change of
    // season: n seasons reach to this year + n - 1.
    const int next = w.SeasonYear.floorInt() + 1;
    const int last = w.SeasonYear.floorInt() + deal.seasons - 1;
    const std::string money = MillionsText(deal.yearly) + " M€";
    if (last == next)
        o.later = "Sitoo tallin kaudeksi " + std::to_string(next) + ": " + money;
    else
        o.later = "Sitoo tallin kausiksi " + std::to_string(next) + "–" + std::to_string(last) + ": " +
                  money + "/kausi";
    // The sponsor pays the same sum however well the team does meanwhile.
    if (deal.line == BudgetLine::Sponsor)
        o.later += " (kiinteä summa " + std::to_string(deal.seasons) + " kautta)";
    return o;
}

} // namespace vp
