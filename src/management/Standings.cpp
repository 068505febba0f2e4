// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/Standings.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace vp {

namespace {
// Places 1..n by points, more points first; equal points keep the order of their index, so the
// lower index takes the better place. One stable sort: O(n log n).
std::vector<int> RankByPoints(const std::vector<int>& points) {
    const int n = static_cast<int>(points.size());
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Example: points {5, 9, 5} sort to the order {1, 0, 2}, because the stable sort keeps index 0
    // ahead of index 2 when their points are equal.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return points[a] > points[b]; });
    std::vector<int> pos(n);
    // Inverts the order: the order {1, 0, 2} gives the places {2, 1, 3}.
    for (int k = 0; k < n; ++k) pos[order[k]] = k + 1;
    return pos;
}
} // namespace

// Teams 1..teamCount are ranked as 0-based indices. The 0 put in front afterwards lines index t up
// with team t.
std::vector<int> TeamStandings(const World& w) {
    std::vector<int> points;
    points.reserve(w.teamCount());
    for (int i = 1; i <= w.teamCount(); ++i) points.push_back(w.TeamSeasonPoints[i]);
    std::vector<int> pos = RankByPoints(points);
    pos.insert(pos.begin(), 0);
    return pos;
}

std::vector<int> DriverStandings(const World& w) {
    // Only the slots from 1 up to the last slot with points, within 1..100, are ranked; every
    // later slot keeps place 0.
    int last = 0;
    for (int i = 1; i <= 100; ++i)
        if (w.PersonSeasonPoints[i] > 0) last = i;
    std::vector<int> points;
    points.reserve(last);
    for (int i = 1; i <= last; ++i) points.push_back(w.PersonSeasonPoints[i]);
    std::vector<int> ranked = RankByPoints(points);
    std::vector<int> pos(MaxPersons + 1, 0);
    for (int i = 1; i <= last; ++i)
        if (w.PersonSeasonPoints[i] > 0) pos[i] = ranked[i - 1];
    return pos;
}

// Ranks every team on each call, so callers that need many places use TeamStandings once.
int StandingPosition(const World& w, int t) {
    return TeamStandings(w)[t];
}

int DriverStandingPosition(const World& w, int s) {
    // A slot without positive points has no place, so the full ranking is skipped.
    if (w.PersonSeasonPoints[s] <= 0) return 0;
    return DriverStandings(w)[s];
}

int PickRandomRaceDriver(Game& g) {
    const World& w = g.world();
    int s = 0;
    for (int attempt = 0; attempt < 1001; ++attempt) {
        // floor(1 + teamCount x u) maps a draw u in [0, 1) onto 1..teamCount.
        const int team = static_cast<int>(std::floor(1 + w.teamCount() * g.random.uniform()));
        // Slots 4t - 3 and 4t - 2 are the first two of the team's four slots, and an even chance
        // picks either.
        s = g.random.uniform() < 0.5 ? 4 * team - 2 : 4 * team - 3;
        if (!w.PersonName[s].empty()) break;
    }
    return s;
}

int PickRivalRaceDriver(Game& g) {
    const World& w = g.world();
    int s = 0;
    for (int attempt = 0; attempt < 1001; ++attempt) {
        s = PickRandomRaceDriver(g);
        const int team = TeamOfPerson(s);
        // The search ends at a named driver whose team neither player column runs; if none is
        // found, the last draw is returned.
        if (!w.PersonName[s].empty() && !IsPlayerTeam(w, team, PlayerColumns::Both)) break;
    }
    return s;
}

int PickRivalTeam(Game& g, WhenNoneFits giveUp, const std::function<bool(int)>& fits) {
    const World& w = g.world();
    const int teams = w.teamCount();
    // When no fits is given, any team that no player runs is accepted.
    const auto rival = [&](int t) { return !IsPlayerTeam(w, t, PlayerColumns::Both) && (!fits || fits(t)); };
    // With NoTeam, DrawUntil first checks 1..teams and returns 0 when no team fits.
    if (giveUp == WhenNoneFits::NoTeam)
        return DrawUntil(
            1, teams, [&] { return g.random.wholeNumber(teams); }, rival);
    int t = 0;
    for (int attempt = 0; attempt < 1001; ++attempt) {
        t = g.random.wholeNumber(teams);
        if (rival(t)) break;
    }
    return t;
}

int PickOwnDriver(Game& g) {
    const World& w = g.world();
    const int t = w.CurrentTeam.floorInt();
    bool anyone = false;
    for (int s = 4 * t - 3; s <= 4 * t; ++s) anyone |= !w.PersonName[s].empty();
    // A team with all four slots empty would keep the loop below running without end, so a rival's
    // driver stands in.
    if (!anyone) return PickRivalRaceDriver(g);
    int s;
    do {
        // 4t minus floor(4u) gives one of 4t - 3..4t, and the check above makes sure a named slot
        // ends the loop.
        s = 4 * t - static_cast<int>(std::floor(4 * g.random.uniform()));
    } while (w.PersonName[s].empty());
    return s;
}

} // namespace vp
