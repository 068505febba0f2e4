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

// Where the bulletin leads: the calendar broadcast in week 51, the season's end in week 53,
// the season preview in week 6, and the evening in every other week.
ScreenId ScreenAfterNews(const World& w);

// Where the chain goes on in place of a screen of the week that this version of the game does
// not have (running what must still happen there).
ScreenId PassOverMissingScreen(Game& g, ScreenId id);

} // namespace vp
