// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Championship places and the random driver pickers that news, events and commentary share.

#include <functional>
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

// Draws until the value fits. The rules redraw "until" without a bound, which is safe only
// when something fits at all: a world without a fitting subject (a two-team game run by two
// players, a rival team without drivers) gets 0 at once. The attempt cap only guards against
// a generator that never comes round.
template <class Draw, class Fits> int DrawUntil(int lo, int hi, Draw draw, Fits fits) {
    bool possible = false;
    for (int v = lo; v <= hi && !possible; ++v) possible = fits(v);
    if (!possible) return 0;
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const int v = draw();
        if (fits(v)) return v;
    }
    return 0;
}

// How a rival-team draw gives up when no team fits: the evening's rule draws at most 1001
// times and keeps its last draw, whoever's team it is; the news see first whether any team
// fits and take none (0) when nobody does.
enum class WhenNoneFits { KeepLastOf1001, NoTeam };
// A team no player runs (both player columns, see PlayerColumns), drawn 1..TeamCount until
// `fits` (if given) accepts it too.
int PickRivalTeam(Game& g, WhenNoneFits giveUp, const std::function<bool(int)>& fits = {});

} // namespace vp
