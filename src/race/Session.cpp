// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/Session.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "world/TimeText.h"
#include "world/Tr.h"

namespace vp {

namespace {

// Car ratings are summed exactly. Levels and tuning percentages are four-decimal values, so a
// tuned level (level x percent / 100) is a whole number of 1e-10 units; a floating-point sum
// can land a hair below a multiple of three and cost the car a whole rating point.
using Exact = std::int64_t;
constexpr Exact Unit = 10'000'000'000;
Exact whole(long long n) {
    return n * Unit;
}
Exact exact(Currency c) {
    return c.raw() * 1'000'000;
}
Exact exact(const Number& n) {
    return std::llround(n.value() * 1e10);
}
Exact tuned(Currency level, Currency percent) {
    return level.raw() * percent.raw();
}

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

void checkSession(int kind, int weather) {
    if (kind != Qualifying && kind != Race && kind != FreeRunning)
        throw std::invalid_argument("unknown session kind " + std::to_string(kind));
    if (weather != Dry && weather != Wet)
        throw std::invalid_argument("unknown weather " + std::to_string(weather));
}

int carCount(const World& w) {
    return 2 * w.teamCount();
}

// A computer team has no factory, so its material modifiers are all zero.
int material(const World& w, int k, int part, int player) {
    return player == 0 ? 0 : w.PartMaterial(k, part, player);
}

// Whole seconds of a car's lap before the random fraction: the track's base lap plus what the
// driver and the car lose or gain on it.
long long wholeLapSeconds(const World& w, int c, double baseLap) {
    const double ratingLoss =
        20 - (2 * w.SessionDriverRating[c].toDouble() + w.SessionCarRating[TeamOfCar(c)].toDouble()) / 13;
    return static_cast<long long>(std::floor(ratingLoss + baseLap));
}

// Rain costs every car ten seconds a lap; the track's length costs with its square.
double baseLapSeconds(const World& w, int weather) {
    const double km = ReadTrackNumber(w.TrackLength[w.CurrentRaceTrack.floorInt()]);
    return km * km / 1.5 + 50 + 10 * weather;
}

struct FailureCheck {
    TeamTable<Currency> World::*reliability;
    int tunedPart;    // 1 engine .. 4 electronics
    int materialPart; // factory material that backs the part up, 0 for a bought-in part
    std::vector<const char*> reasons;
};

const std::array<FailureCheck, 4>& failureChecks() {
    static const std::array<FailureCheck, 4> checks = {{
        {&World::TeamEngineReliability,
         1,
         2,
         // TRANSLATORS: reasons for retiring, shown in capitals in the race results.
         {N_("KONERIKKO"), N_("KIERTOKANKI KATKESI"), N_("KANNENTIIVISTE PETTI")}},
        {&World::TeamGearboxReliability, 2, 3, {N_("VAIHTEISTO HAJOSI"), N_("VAIHTEET HÄVISIVÄT")}},
        {&World::TeamOilReliability, 3, 0, {N_("ÖLJYNPAINEET HÄVISIVÄT"), N_("BENSALETKU KATKESI")}},
        {&World::TeamElectronicsReliability, 4, 0, {N_("SÄHKÖVIKA"), N_("ELEKTRONIIKKA PETTI")}},
    }};
    return checks;
}

// A part fails when the die (1..40) beats 2 x (reliability / (percent / 100)^2 + material).
// Compared in whole numbers so that a threshold of exactly 40 (reliability 12.8 at 80 %, say)
// holds against a 40.
bool partFails(int die, Currency reliability, Currency percent, int materialBonus) {
    const std::int64_t p = percent.raw();
    if (p <= 0) return false; // a zero percentage would divide by zero: no finite threshold, no failure
    return (die - 2LL * materialBonus) * p * p > 2 * reliability.raw() * 100'000'000LL;
}

// The first part of the car that breaks, or nullptr. Each check draws its die, and a broken
// part draws its reason; the checks stop at the first failure.
const char* firstFailure(Game& g, int t, int player) {
    const World& w = g.world();
    for (const FailureCheck& check : failureChecks()) {
        const int die = g.random.wholeNumber(40);
        const int bonus = check.materialPart == 0 ? 0 : material(w, 3, check.materialPart, player);
        if (partFails(die, (w.*check.reliability)[t], w.TeamTuning(check.tunedPart, t), bonus))
            return check.reasons[g.random.draw(static_cast<int>(check.reasons.size()))];
    }
    return nullptr;
}

void runLaps(Game& g, int kind, int weather) {
    World& w = g.world();
    const double baseLap = baseLapSeconds(w, weather);
    for (int c = 1; c <= carCount(w); ++c) {
        const std::int64_t lap = 1000 * wholeLapSeconds(w, c, baseLap) + g.random.draw(700);
        w.SessionLapTime[c] = static_cast<std::int32_t>(lap);
        w.SessionTimeText[c] = LapTimeText(lap);
    }

    RankSession(w);
    if (kind == Qualifying)
        for (int c = 1; c <= carCount(w); ++c) w.GridSlot[c] = w.SessionOrder[c];

    const int fastest = w.SessionFastestCar.floorInt();
    for (int c = 1; c <= carCount(w); ++c) {
        const std::int64_t gap = std::int64_t{w.SessionLapTime[c]} - w.SessionLapTime[fastest];
        w.SessionGapText[c] = c == fastest ? "0.000" : LapGapText(gap);
        // Empty seats and hopeless cars drop out of the lists this way.
        if (gap > ListedGapLimitMs) w.SessionTimeText[c] = "";
    }
}

void runRace(Game& g, int weather) {
    World& w = g.world();
    const double baseLap = baseLapSeconds(w, weather);
    const double km = ReadTrackNumber(w.TrackLength[w.CurrentRaceTrack.floorInt()]);
    const double laps = ReadTrackNumber(w.TrackLaps[w.NextRaceIndex.floorInt()]);

    for (int c = 1; c <= carCount(w); ++c) {
        const int t = TeamOfCar(c);
        const int player = ManagingPlayer(w, t);

        // Ten flying laps from the grid slot (each place behind costs a second a lap) plus
        // 14 s for every kilometre of the race distance.
        const std::int64_t flying =
            1000 * wholeLapSeconds(w, c, baseLap) + g.random.draw(500) + 1000LL * w.GridSlot[c];
        const std::int64_t time = std::llround(10.0 * static_cast<double>(flying) + 14000.0 * km * laps);
        w.SessionLapTime[c] = static_cast<std::int32_t>(time);
        w.SessionTimeText[c] = RaceTimeText(time);

        const int retirementOrder = g.random.wholeNumber(100);
        const char* reason = firstFailure(g, t, player);
        if (reason == nullptr) {
            const int die = g.random.wholeNumber(23);
            if (die > 20 + material(w, 3, 1, player) + material(w, 3, 4, player)) reason = N_("ULOSAJO");
        }
        if (reason != nullptr) {
            w.SessionTimeText[c] = reason;
            w.SessionLapTime[c] = RetiredTimeBase + retirementOrder;
        }

        if (!SeatFilled(w, DriverOfCar(c))) {
            w.SessionTimeText[c] = "";
            w.SessionLapTime[c] = EmptySeatTimeBase + g.random.draw(100);
        }
    }

    RankSession(w);

    const int winner = w.SessionFastestCar.floorInt();
    for (int c = 1; c <= carCount(w); ++c)
        w.SessionGapText[c] =
            c == winner ? "0.000" : RaceGapText(std::int64_t{w.SessionLapTime[c]} - w.SessionLapTime[winner]);
}

// The ranking as it is meant: by time, and of equal times the higher car number ahead.
void rankByTime(World& w, int n) {
    std::vector<int> cars(static_cast<std::size_t>(n));
    for (int c = 1; c <= n; ++c) cars[static_cast<std::size_t>(c - 1)] = c;
    std::sort(cars.begin(), cars.end(), [&](int a, int b) {
        if (w.SessionLapTime[a] != w.SessionLapTime[b]) return w.SessionLapTime[a] < w.SessionLapTime[b];
        return a > b;
    });
    for (int k = 1; k <= n; ++k) w.SessionOrder[cars[static_cast<std::size_t>(k - 1)]] = static_cast<i16>(k);
    w.SessionFastestCar = cars.front();
}

bool placesAreWhole(const World& w, int n) {
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    for (int c = 1; c <= n; ++c) {
        const int p = w.SessionOrder[c];
        if (p < 1 || p > n || taken[static_cast<std::size_t>(p)]) return false;
        taken[static_cast<std::size_t>(p)] = true;
    }
    const int fastest = w.SessionFastestCar.floorInt();
    return fastest >= 1 && fastest <= n && w.SessionOrder[fastest] == 1;
}

} // namespace

int ManagingPlayer(const World& w, int t) {
    // Only the players of this game: PlayerTeam of an absent second player may still hold a
    // team from an earlier game.
    const int players = std::min<int>(w.PlayerCount, MaxPlayers);
    for (int p = 1; p <= players; ++p)
        if (w.PlayerTeam[p].floorInt() == t) return p;
    return 0;
}

bool SeatFilled(const World& w, int slot) {
    return w.PersonContract[slot] > 0 && !w.PersonName[slot].empty();
}

double ReadTrackNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string digits;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') digits += '-';
        ++i;
    }
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            digits += ch;
        } else if ((ch == '.' || ch == ',') && !separator) {
            digits += '.';
            separator = true;
        } else {
            break;
        }
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

void RateCars(World& w, int kind, int weather) {
    checkSession(kind, weather);
    for (int t = 1; t <= w.teamCount(); ++t) {
        // A part nobody supplies still runs, but it costs the car dearly.
        const Exact missing = whole(-20);
        const Exact engine =
            w.TeamEngineContract[t] < 1 ? missing : tuned(w.TeamEngineLevel[t], w.TeamTuning(1, t));
        const Exact gearbox = tuned(w.TeamGearboxLevel[t], w.TeamTuning(2, t));
        const Exact tyres = w.TeamTyreContract[t] < 1 ? missing : exact(w.TeamTyreLevel(weather, t));
        const Exact oil = w.TeamOilContract[t] < 1 ? missing : tuned(w.TeamOilLevel[t], w.TeamTuning(3, t));
        const Exact electronics = tuned(w.TeamElectronicsLevel[t], w.TeamTuning(4, t));
        // The qualifying engine (gadget 6) only counts in qualifying.
        int gadgets = 0;
        for (int k = 1; k <= GadgetCount; ++k)
            if (k != 6 && w.TeamGadget(k, t)) ++gadgets;

        const Exact sum = 3 * engine + exact(w.TeamAeroLevel[t]) + exact(w.TeamCoolingLevel[t]) + gearbox +
                          tyres + oil + electronics + 2 * exact(w.TeamStaffMorale[t]) + whole(gadgets);
        long long rating = 0;
        switch (kind) {
        case FreeRunning:
            rating = floorDiv(sum, 3 * Unit);
            break;
        case Qualifying:
            rating = floorDiv(sum + 2 * engine + whole(w.TeamGadget(6, t) ? 5 : 0), 3 * Unit);
            break;
        case Race:
            rating = floorDiv(sum + whole(2LL * w.TeamDesignerSkill(5, t) - 50), 3 * Unit);
            break;
        }

        if (const int p = ManagingPlayer(w, t); p != 0) {
            int materials = 0;
            for (int part = 1; part <= 4; ++part) materials += w.PartMaterial(2, part, p);
            rating += floorDiv(materials, 2);
        }
        w.SessionCarRating[t] = Currency(rating);
    }
}

void RateDrivers(World& w, int kind, int weather) {
    checkSession(kind, weather);
    for (int c = 1; c <= carCount(w); ++c) {
        const int s = DriverOfCar(c);
        const int rating = SeatFilled(w, s) ? w.PersonSkill(kind, s) + w.PersonSkill(weather + 3, s) +
                                                  w.PersonCondition[s] + w.personMood(s)
                                            : EmptySeatRating;
        w.SessionDriverRating[c] = Currency(rating);
    }
    // A player's second car is built from what is left over unless he pays for equal
    // equipment; computer teams always run two equal cars.
    const int players = std::min<int>(w.PlayerCount, MaxPlayers);
    for (int p = 1; p <= players; ++p) {
        const int t = w.PlayerTeam[p].floorInt();
        if (w.EqualEquipment[p] || t < 1 || t > w.teamCount()) continue;
        w.SessionDriverRating[2 * t] -= Currency(SecondCarHandicap);
    }
}

void RankSession(World& w) {
    const int n = carCount(w);
    for (int c = 1; c <= n; ++c) {
        int position = n;
        for (int j = 1; j <= n; ++j) {
            // j = c included: every car's own time grows by a millisecond here, and a car that
            // drew another's time pushes that one back, so the later car number comes out ahead.
            if (w.SessionLapTime[j] == w.SessionLapTime[c]) ++w.SessionLapTime[j];
            if (w.SessionLapTime[c] < w.SessionLapTime[j]) --position;
        }
        if (position == 1) w.SessionFastestCar = c;
        w.SessionOrder[c] = static_cast<i16>(position);
    }

    // The counts above are taken while the times are still moving, so two cars can end on the
    // same place; a few passes move the earlier car of such a pair up into the free place.
    // The passes only ever move a car that shares its place, so when every place is taken once
    // (nearly every session) they have nothing to do.
    for (int pass = 1; pass <= 5 && !placesAreWhole(w, n); ++pass)
        for (int c = 1; c <= n; ++c)
            for (int j = 1; j <= n; ++j)
                if (j != c && w.SessionOrder[c] == w.SessionOrder[j])
                    w.SessionOrder[c] = static_cast<i16>(w.SessionOrder[c] - 1);

    // When very many cars share a time, five passes are not enough and two cars would still
    // share a place (and another place stay empty). Then rank by the times themselves.
    if (n > 0 && !placesAreWhole(w, n)) rankByTime(w, n);
}

void SimulateSession(Game& g, int kind, int weather) {
    checkSession(kind, weather);
    World& w = g.world();
    RateCars(w, kind, weather);
    RateDrivers(w, kind, weather);
    g.random.reseedFromClock();
    if (carCount(w) == 0) return;
    if (kind == Race)
        runRace(g, weather);
    else
        runLaps(g, kind, weather);
}

} // namespace vp
