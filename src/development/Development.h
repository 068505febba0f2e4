// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weekly development of the cars. Each team spends a level 0..10 a week on each of seven
// areas; once a week each area gets one chance of a step forward. The players' teams develop
// on their own evenings (the notes go to MessageLines(3)); the teams no player runs develop
// while the news is composed (the news lines go to NewsLines(2)).
//
// Draw order, for tests that script the dice (U is one uniform draw), per area 1..7:
//   threshold X, gain g1, gain g2, reliability change r, and for a computer team's applied
//   success one more U choosing between its two news texts.
// Then, for a player's team whose new car is ready, six candidates: aerodynamics, cooling,
// gearbox, electronics, gearbox reliability, electronics reliability.

#include <string>

#include "world/Game.h"

namespace vp {

// The development areas, in their fixed order.
enum DevelopmentArea {
    AreaAero = 1,
    AreaCooling,
    AreaEngine,
    AreaGearbox,
    AreaTyres,
    AreaOils,
    AreaElectronics,
};

// Whether one of the game's players (1..PlayerCount) runs team t.
bool RunByPlayer(const World& w, int t);

// The team's development score S for the week: the whole part of staff morale + facilities in
// use + workers / 50 (player n's team only; 0 for a computer team) + the race drivers' third
// skills / 10. player is 0 for a computer team.
int DevelopmentScore(const World& w, int t, int player);

// One area's step for team t, given the dice. Returns whether it was applied: a success on
// an area with nothing to build on (0) or nothing left to gain (20) is dropped.
bool ApplyDevelopmentStep(World& w, int t, int area, Currency g1, Currency g2, Currency r);

// The current player's weekly step, on his evening: the seven areas, then the new car when
// its design is ready, then a wind tunnel or a test track whose building is finished. Notes
// go to MessageLines(3).
void DevelopPlayerTeam(Game& g);

// The computer teams' weekly step, while the news is composed: every team no player runs, in
// team order. News lines go to NewsLines(2).
void DevelopRivalTeams(Game& g);

} // namespace vp
