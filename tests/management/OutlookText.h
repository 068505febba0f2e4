// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The budget line of a contract screen as it must read: the yearly budget with the deal in
// place and as it stands now, both as the organisation screen writes them.

#include <string>

namespace vp::test {

inline std::string BudgetOutlook(const std::string& withDeal, const std::string& now) {
    return "Vuosibudjetti tällä sopimuksella: " + withDeal + " M€ (nyt " + now + " M€)";
}

} // namespace vp::test
