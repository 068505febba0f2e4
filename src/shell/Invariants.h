// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold of the world between the weeks; the autoplay driver checks it after every
// season and the soak tests rely on it, and the save and load paths hold every slot to it. Each
// broken rule is one Finnish sentence naming the value and its owner ("tallin 7 moottorin taso
// 22 (sallittu 0–40)"), since a refused load shows it to the player.

#include <string>
#include <vector>

#include "world/World.h"

namespace vp {

// Seats and ids, the free pool, the TOP-20 tables, the calendar, the contracts and every value's
// range from world/Ranges.h (save the staff morale's, which holds only at the week's end).
std::vector<std::string> CheckWorldInvariants(const World& w);
// The same less the walk over every value's range: cheap enough to run after every bulletin,
// where the save and the load (and a soak that saves every week) walk the ranges.
std::vector<std::string> CheckWorldStructure(const World& w);
// The people: nobody in two places (ids unique), every filled seat with an id and every id
// with a name, the free pool packed from slot 53, no free driver under contract, and no driver
// in a seat of a team that does not exist.
std::vector<std::string> CheckDriverInvariants(const World& w);
// What the news may change and must leave sound: no principal leads two computer teams or
// stands in the principal pool while leading one. (The levels it moves are held to their ranges
// with every other value.)
std::vector<std::string> CheckNewsInvariants(const World& w);
// The contracts: lengths and sums within their ranges, and no running contract without a name.
// Part of CheckWorldInvariants.
std::vector<std::string> CheckContractInvariants(const World& w);
// Every value against its range (world/Ranges.h), save the staff morale's. Part of
// CheckWorldInvariants.
std::vector<std::string> CheckWorkshopInvariants(const World& w);
// The season's points agree with the race-by-race results (run before the rollover clears them).
std::vector<std::string> CheckSeasonPoints(const World& w);
// What the evenings keep true at the end of every week (after the last player's evening): every
// value within its range, the staff morale within its weekly clamps included (a computer team's
// never below -10).
std::vector<std::string> CheckWeekEndInvariants(const World& w);
// What the week's end adds to the ranges the save walks: the staff morale within -20..5, a
// computer team's never below -10. The same lines as CheckWeekEndInvariants gives for them.
std::vector<std::string> CheckWeekEndMorale(const World& w);

// What a saved game must keep to be played on: the world's invariants and the season's points
// above, and what only a damaged file can break (the track figures the race reads as numbers).
// The save and load paths hold every slot to it.
std::vector<std::string> CheckSavedWorld(const World& w);

} // namespace vp
