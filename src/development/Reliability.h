// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reliability findings of the test weeks. Each team gets one chance a week per reliability
// area (1 engine, 2 gearbox, 3 electronics, 4 oils) of a step of 0.1..0.3, more likely with a
// bigger testing budget and facilities in use (and, for the players, more workers).
//
// Draw order, for tests that script the dice, per area 1..4: threshold X (1..60), gain g, and
// for a computer team's applied finding one more U choosing between its two news texts.

#include "world/Game.h"

namespace vp {

// Whether this week's evening is one for findings: the season's races are not over and the
// last race was not run in the week just played.
bool ReliabilityFindingsWeek(const World& w);

// The current player's team, on his evening; notes go to MessageLines(3). Nothing outside a
// findings week.
void FindReliabilityPlayer(Game& g);

// The teams no player runs, in team order, while the news is composed; news lines go to
// NewsLines(2). Nothing outside a findings week.
void FindReliabilityRivals(Game& g);

} // namespace vp
