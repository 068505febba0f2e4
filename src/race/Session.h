#pragma once
// The session simulation: qualifying, race and free running for the whole field. Results
// stand in the world's session tables (SessionLapTime, SessionTimeText, SessionGapText,
// SessionOrder, SessionFastestCar, GridSlot).

#include "world/Game.h"

namespace vp {

enum SessionKind { Qualifying = 1, Race = 2, FreeRunning = 3 };
enum Weather { Dry = 1, Wet = 2 };

void SimulateSession(Game& g, int kind, int weather);

} // namespace vp
