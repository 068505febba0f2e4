#include "management/Standings.h"

#include <cmath>
#include <vector>

namespace vp {

namespace {
// Position = competitors - (those with fewer points); then equal positions are pulled apart,
// the later index giving way, until no two are equal.
std::vector<int> RankByPoints(const std::vector<int>& points) {
    const int n = static_cast<int>(points.size());
    std::vector<int> pos(n);
    for (int i = 0; i < n; ++i) {
        int fewer = 0;
        for (int j = 0; j < n; ++j) fewer += points[j] < points[i];
        pos[i] = n - fewer;
    }
    for (int pass = 0; pass < n; ++pass)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (i != j && pos[i] == pos[j]) --pos[i];
    return pos;
}
} // namespace

int StandingPosition(const World& w, int t) {
    std::vector<int> points;
    for (int i = 1; i <= w.teamCount(); ++i) points.push_back(w.TeamSeasonPoints[i]);
    return RankByPoints(points)[t - 1];
}

int DriverStandingPosition(const World& w, int s) {
    if (w.PersonSeasonPoints[s] <= 0) return 0;
    int last = 0;
    for (int i = 1; i <= 100; ++i)
        if (w.PersonSeasonPoints[i] > 0) last = i;
    std::vector<int> points;
    for (int i = 1; i <= last; ++i) points.push_back(w.PersonSeasonPoints[i]);
    return RankByPoints(points)[s - 1];
}

int PickRandomRaceDriver(Game& g) {
    const World& w = g.world();
    int s = 0;
    for (int attempt = 0; attempt < 1001; ++attempt) {
        const int team = static_cast<int>(std::floor(1 + w.teamCount() * g.random.uniform()));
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
        if (!w.PersonName[s].empty() && !IsPlayerTeam(w, team, PlayerColumns::Both)) break;
    }
    return s;
}

int PickRivalTeam(Game& g, WhenNoneFits giveUp, const std::function<bool(int)>& fits) {
    const World& w = g.world();
    const int teams = w.teamCount();
    const auto rival = [&](int t) { return !IsPlayerTeam(w, t, PlayerColumns::Both) && (!fits || fits(t)); };
    if (giveUp == WhenNoneFits::NoTeam) return DrawUntil(1, teams, [&] { return g.random.wholeNumber(teams); }, rival);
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
    if (!anyone) return PickRivalRaceDriver(g);
    int s;
    do {
        s = 4 * t - static_cast<int>(std::floor(4 * g.random.uniform()));
    } while (w.PersonName[s].empty());
    return s;
}

} // namespace vp
