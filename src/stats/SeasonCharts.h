// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The season's two championships as cumulative points race by race, for the charts tab of the
// statistics screen. Everything comes from the per-race tables the world already keeps
// (PersonRaceResult, TeamRacePoints), so the charts need nothing saved of their own.

#include <string>
#include <vector>

#include "world/Tr.h"
#include "world/World.h"

namespace vp {

struct ChartLine {
    std::string name;
    // Points after races 1..racesHeld: points[r - 1] is the total once race r was run.
    std::vector<int> points;
    bool own = false; // a player's team, or a driver in a player's race seat
};

struct ChampionshipChart {
    std::string title;
    // The leaders in championship order, then the players' own that are not among them.
    std::vector<ChartLine> lines;
};

struct SeasonChart {
    int racesHeld = 0;
    std::vector<std::string> raceNames; // the venue of each race held, in calendar order
    std::string axisRaces = Tr("Kilpailu");
    std::string axisPoints = Tr("Pisteet");
    std::string noRacesYet = Tr("Kauden ensimmäistä kilpailua ei ole vielä ajettu.");
    ChampionshipChart drivers{Tr("Kuljettajien pisteet"), {}};
    ChampionshipChart teams{Tr("Tallien pisteet"), {}};
};

// What a point of a line says when the player points at it: the race, its venue, the line's
// name and its points after that race, e.g. "3. kilpailu, Monza: B. Berg 24 pistettä". Race 0 is
// the start of the season; a race the line has no point for gives "".
std::string ChartPointText(const SeasonChart& chart, const ChartLine& line, int race);

// How many of this season's races have been run: NextRaceIndex points at the next one and
// turns 0 once the last race is over.
int RacesHeld(const World& w);

// The charts of the season so far: the `leaders` best drivers and teams by season points (ties
// in the standings' own order), and every player's team and its two race drivers.
SeasonChart SeasonChartData(const World& w, int leaders = 5);

} // namespace vp
