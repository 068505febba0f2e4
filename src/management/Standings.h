#pragma once
// Championship places and the random driver pickers that news, events and commentary share.

#include "world/Game.h"

namespace vp {

// Team t's place 1..TeamCount in the constructors' standings; equal points favour the lower
// team number.
int StandingPosition(const World& w, int t);
// Person slot s's place in the drivers' standings, 0 without season points; equal points
// favour the lower slot.
int DriverStandingPosition(const World& w, int s);

// A first or second driver of any team (the last draw if 1001 draws find nobody).
int PickRandomRaceDriver(Game& g);
// A race driver of a team no player runs.
int PickRivalRaceDriver(Game& g);
// A driver of the current team, or a rival's race driver when the team has nobody.
int PickOwnDriver(Game& g);

} // namespace vp
