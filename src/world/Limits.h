// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bounds that keep the world within what a saved game can hold.

namespace vp {

// A team's money either way, in euros. No game played by the rules comes near it (a season
// brings a few hundred million), but a standing bet of a trillion a race would: the pool stops
// booking at this bound, so that the money always fits the saved game (which holds up to
// 9.2 x 10^14). A loaded game may hold up to ten times the bound, room for a season's other
// bookings on top of a capped pool.
inline constexpr double MaxTeamMoney = 1e13;
inline constexpr double MaxLoadedTeamMoney = 10 * MaxTeamMoney;

} // namespace vp
