#pragma once
// Championship places and the random driver pickers that news, events and commentary share.

#include <vector>

#include "world/Game.h"

namespace vp {

// Team t's place 1..TeamCount in the constructors' standings; equal points favour the lower
// team number.
int StandingPosition(const World& w, int t);
// Person slot s's place in the drivers' standings, 0 without season points; equal points
// favour the lower slot.
int DriverStandingPosition(const World& w, int s);
// Every place at once, for callers that ask for many: TeamStandings(w)[t] for teams
// 1..TeamCount, DriverStandings(w)[s] for person slots 1..MaxPersons (0 without points).
std::vector<int> TeamStandings(const World& w);
std::vector<int> DriverStandings(const World& w);

// A first or second driver of any team (the last draw if 1001 draws find nobody).
int PickRandomRaceDriver(Game& g);
// A race driver of a team no player runs.
int PickRivalRaceDriver(Game& g);
// A driver of the current team, or a rival's race driver when the team has nobody.
int PickOwnDriver(Game& g);

} // namespace vp
