// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/DealOutlook.h"

#include "management/Negotiation.h"
#include "world/Tr.h"

namespace vp {

DealOutlook OutlookOf(const World& w, const Deal& deal) {
    DealOutlook o;
    // Before a game has begun no team is anyone's to weigh a deal for.
    const int t = w.CurrentTeam.floorInt();
    if (t < 1 || t > w.teamCount() || w.CurrentPlayer < 1 || w.CurrentPlayer > MaxPlayers) return o;
    o.budget = Fill(Tr("Vuosibudjetti tällä sopimuksella: {1} M€ (nyt {2} M€)"),
                    BuildYearlyBudget(w, deal).netMillions, BuildYearlyBudget(w).netMillions);
    if (deal.seasons < 2) return o;

    // A contract runs through the season it is signed in and counts down at each change of
    // season: n seasons reach to this year + n - 1.
    const int next = w.SeasonYear.floorInt() + 1;
    const int last = w.SeasonYear.floorInt() + deal.seasons - 1;
    const std::string money = MillionsText(deal.yearly);
    if (last == next)
        o.later = Fill(Tr("Sitoo tallin kaudeksi {1}: {2} M€"), next, money);
    else
        o.later = Fill(Tr("Sitoo tallin kausiksi {1}–{2}: {3} M€/kausi"), next, last, money);
    // The sponsor pays the same sum however well the team does meanwhile.
    if (deal.line == BudgetLine::Sponsor) o.later += Fill(Tr(" (kiinteä summa {1} kautta)"), deal.seasons);
    return o;
}

} // namespace vp
