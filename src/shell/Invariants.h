#pragma once
// What must hold of the world between the weeks; the autoplay driver checks it after every
// season and the soak tests rely on it. Each broken rule is one line of Finnish-free text for
// the developer.

#include <string>
#include <vector>

#include "world/World.h"

namespace vp {

// Skills, seats and ids, the free pool, the TOP-20 tables, counters and money.
std::vector<std::string> CheckWorldInvariants(const World& w);
// The contracts: lengths within what each kind can be signed for, no negative price, bid or
// demand, and no running contract without a name. Part of CheckWorldInvariants.
std::vector<std::string> CheckContractInvariants(const World& w);
// The workshop's figures: part levels and reliabilities, loans, workers and wages, trucks,
// spending levels and the build countdowns. Part of CheckWorldInvariants.
std::vector<std::string> CheckWorkshopInvariants(const World& w);
// The season's points agree with the race-by-race results (run before the rollover clears them).
std::vector<std::string> CheckSeasonPoints(const World& w);
// What the evenings keep true at the end of every week (after the last player's evening):
// trucks 0..15, staff morale within its weekly clamps, drivers' condition and mood within
// what the rules can produce, money finite.
std::vector<std::string> CheckWeekEndInvariants(const World& w);

// What a saved game must keep to be played on: the world's invariants and the season's points
// above, and what only a damaged file can break (the track figures the race reads as numbers).
// The save and load paths hold every slot to it.
std::vector<std::string> CheckSavedWorld(const World& w);

} // namespace vp
