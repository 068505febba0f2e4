// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a deal on a contract screen does before it is signed: the yearly budget of the
// organisation screen reworked with the deal in place, beside the budget as it stands, and for
// a deal over more than one season what it ties the team to in the seasons after this one.

#include <string>

#include "management/Accounts.h"
#include "world/World.h"

namespace vp {

struct DealOutlook {
    // "Vuosibudjetti tällä sopimuksella: -12,35 M€ (nyt -20,10 M€)"; empty with no deal.
    std::string budget;
    // "Sitoo tallin kaudeksi 1993: 12,5 M€"; empty for a deal of one season.
    std::string later;
};

// For the current player and team; nothing before a game has begun.
DealOutlook OutlookOf(const World& w, const Deal& deal);

} // namespace vp
