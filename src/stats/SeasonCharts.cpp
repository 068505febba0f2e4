// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/SeasonCharts.h"

#include <algorithm>
#include <functional>

#include "stats/Records.h"

namespace vp {

namespace {

// The players' teams that exist in this world, player 1 first.
std::vector<int> PlayerTeams(const World& w) {
    std::vector<int> teams;
    const int players = std::clamp<int>(w.PlayerCount, 0, MaxPlayers);
    for (int p = 1; p <= players; ++p) {
        const int t = w.PlayerTeam[p].floorInt();
        if (t >= 1 && t <= w.teamCount() && std::find(teams.begin(), teams.end(), t) == teams.end())
            teams.push_back(t);
    }
    return teams;
}

// Candidates 1..n by season points; `leaders` of those who scored, then the own ones missing.
template <class RacePoints>
ChampionshipChart Chart(std::string title, const std::vector<int>& seasonPoints, const std::vector<int>& own,
                        int leaders, int races, RacePoints&& racePoints,
                        const std::function<std::string(int)>& name) {
    ChampionshipChart chart{std::move(title), {}};
    std::vector<int> shown = ChampionshipOrder(seasonPoints);
    if (static_cast<int>(shown.size()) > leaders)
        shown.resize(static_cast<std::size_t>(std::max(leaders, 0)));
    for (int i : own)
        if (std::find(shown.begin(), shown.end(), i) == shown.end()) shown.push_back(i);
    for (int i : shown) {
        ChartLine line{name(i), {}, std::find(own.begin(), own.end(), i) != own.end()};
        int total = 0;
        for (int r = 1; r <= races; ++r) line.points.push_back(total += racePoints(r, i));
        chart.lines.push_back(std::move(line));
    }
    return chart;
}

} // namespace

std::string ChartPointText(const SeasonChart& chart, const ChartLine& line, int race) {
    if (race < 1) return Fill(Tr("Kauden alku: {1} 0 pistettä"), line.name);
    // No such point: nothing to say rather than a neighbour's figure.
    if (race > static_cast<int>(line.points.size()) || race > static_cast<int>(chart.raceNames.size()))
        return "";
    const int points = line.points[static_cast<std::size_t>(race - 1)];
    // TRANSLATORS: {1} the race's number, {2} its track, {3} a driver or team, {4} the points.
    return Fill(TrN("{1}. kilpailu, {2}: {3} {4} piste", "{1}. kilpailu, {2}: {3} {4} pistettä", points),
                race, chart.raceNames[static_cast<std::size_t>(race - 1)], line.name, points);
}

int RacesHeld(const World& w) {
    const int next = w.NextRaceIndex.floorInt();
    if (next == 0) return RaceCount;
    return std::clamp(next - 1, 0, RaceCount);
}

SeasonChart SeasonChartData(const World& w, int leaders) {
    SeasonChart chart;
    chart.racesHeld = RacesHeld(w);
    for (int r = 1; r <= chart.racesHeld; ++r) chart.raceNames.push_back(w.TrackPlace[r]);

    const std::vector<int> ownTeams = PlayerTeams(w);

    std::vector<int> driverPoints;
    for (int p = 1; p <= MaxPersons; ++p) driverPoints.push_back(w.PersonSeasonPoints[p]);
    std::vector<int> ownDrivers;
    for (int t : ownTeams)
        for (int s : {FirstDriverSlot(t), SecondDriverSlot(t)})
            if (!w.PersonName[s].empty()) ownDrivers.push_back(s);
    chart.drivers = Chart(
        chart.drivers.title, driverPoints, ownDrivers, leaders, chart.racesHeld,
        [&](int r, int s) { return static_cast<int>(w.PersonRaceResult(r, s)); },
        [&](int s) { return w.PersonName[s]; });

    std::vector<int> teamPoints;
    for (int t = 1; t <= w.teamCount(); ++t) teamPoints.push_back(w.TeamSeasonPoints[t]);
    chart.teams = Chart(
        chart.teams.title, teamPoints, ownTeams, leaders, chart.racesHeld,
        [&](int r, int t) { return static_cast<int>(w.TeamRacePoints(r, t)); },
        [&](int t) { return w.TeamName[t]; });
    return chart;
}

} // namespace vp
