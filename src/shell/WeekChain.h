// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The week's turn order for two players sharing one computer.

#include "world/Game.h"
#include "world/ScreenId.h"

namespace vp {

// The turn-switch rule of every per-player screen: with two players and player 1's turn, the
// turn passes to player 2 (true: the same screen is shown again for him); otherwise the turn
// is player 1's again and the chain moves on (false).
bool NextPlayerOrContinue(World& w);

// Whether this week (before it advances) is a race week.
bool IsRaceWeek(const World& w);

// Where the chain goes on in place of a screen of the week that this version of the game does
// not have (running what must still happen there).
ScreenId PassOverMissingScreen(Game& g, ScreenId id);

} // namespace vp
