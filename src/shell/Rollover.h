// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The change of season: the finished season becomes the next one, the teams renumbered by
// the final constructors' standings, the world's markets generated anew and the game saved.

#include <vector>

#include "world/Game.h"

namespace vp {

// After the last player's new-year screen: year, week and calendar position restart, the
// teams are renumbered, people age, contracts count down, season figures are cleared, cars
// lose some of their edge, retirements take effect, the pool closes up, expired contracts
// are priced, and the world generation creates the new markets and saves the game into its
// slot.
void StartNewSeason(Game& g);

// The new number of every team (index t = 1..TeamCount; index 0 unused): its place in the
// constructors' standings, equal points keeping the lower number ahead.
std::vector<int> StandingsOrder(const World& w);

// Renumbers the teams by the final standings: every team table and the team's four person
// slots (each driver keeping his seat) move to the team's new number, and both players'
// teams and the current team follow.
void ResortTeams(World& w);

// Clears the season's race winners, race points and season counters of every team and slot.
void ResetSeasonStatistics(World& w);

// Car part levels above 5 and reliabilities above 10 drop to the whole part of
// value - 1.5 x U (one draw each); lower values stay.
void DecayCarLevels(Game& g);

} // namespace vp
