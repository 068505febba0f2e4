// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Persons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vp {

void SetMood(World& w, int slot, int amount, int weeks, MoodSlot which) {
    if (which == MoodSlot::NamedOnly && (slot < 1 || slot > MaxPersons || w.PersonName[slot].empty())) return;
    w.personMood(slot) = static_cast<i16>(amount);
    w.personMoodWeeks(slot) = static_cast<i16>(weeks);
}

void SwapPersons(World& w, int a, int b) {
    // Slot 0 exists in every table but holds nobody; moving a driver there would lose him.
    for (int s : {a, b})
        if (s < 1 || s > MaxPersons) throwIndexError(s, MaxPersons, 1);
    if (a == b) return;
    // Both players' bids and deal flags go with the driver: a negotiation belongs to the
    // person, and leaving the other player's entries behind would hand them to whoever
    // moves into the slot.
    ForEachPersonTable([&](const char*, auto table) {
        ForEachSlotEntry(w.*table, a, b, [](auto& x, auto& y) {
            using std::swap;
            swap(x, y);
        });
    });
}

void RenumberPersonIds(World& w) {
    std::vector<i16*> refs; // every place that holds a serial number
    for (int p = 1; p <= MaxPersons; ++p) refs.push_back(&w.PersonId[p]);
    for (const TopTableRef& t : TopTables(w))
        if (t.id)
            for (int k = 1; k <= TopRanks; ++k) refs.push_back(&(*t.id)[k]);
    std::vector<i16> used;
    for (const i16* id : refs)
        if (*id != 0) used.push_back(*id);
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    // The same old number becomes the same new one wherever it stands, so a driver's TOP-20
    // rows stay his.
    for (i16* id : refs)
        if (*id != 0)
            *id = static_cast<i16>(1 + (std::lower_bound(used.begin(), used.end(), *id) - used.begin()));
    w.NextPersonId = static_cast<i16>(used.size() + 1);
}

i16 TakePersonId(World& w) {
    if (w.NextPersonId < 1 || w.NextPersonId >= MaxPersonId) RenumberPersonIds(w);
    const i16 id = w.NextPersonId;
    w.NextPersonId = static_cast<i16>(id + 1);
    return id;
}

namespace {
// The whole part, as the rules' draws take it.
int Int(double v) {
    return static_cast<int>(std::floor(v));
}
} // namespace

void NewDriver(Game& g, int p) {
    World& w = g.world();
    // A new person: nothing of whoever had the slot before stays with him.
    w.PersonName[p] = "";
    w.PersonNationality[p] = "";
    w.PersonId[p] = 0;
    w.PersonContract[p] = 0;
    w.PersonSalary[p] = Currency(0);
    for (int n = 1; n <= MaxPlayers; ++n) {
        w.PersonAskingSalary(n, p) = Currency(0);
        w.PersonDealOpen(n, p) = false;
        w.PersonDealAgreed(n, p) = false;
    }
    w.PersonFastestLapsTotal[p] = 0;
    w.PersonTitles[p] = 0;
    w.PersonSeasonFastestLaps[p] = 0;
    for (int r = 1; r <= RaceCount; ++r) w.PersonRaceResult(r, p) = 0;
    w.PersonCondition[p] = 0;
    w.personMood(p) = 0;
    w.personMoodWeeks(p) = 0;
    w.PersonRetiring[p] = false;
    w.PersonMarketFlag(1, p) = false;
    w.PersonMarketFlag(2, p) = false;

    // The draws, in this order: group, country, surname, initial, age, five skills.
    const int group = Int(g.random.uniform() * 10) + 1;
    const int country = Int(g.random.uniform() * w.CountryCount[group]) + 1;
    const int surname = 1 + Int(w.SurnameCount[group].value() * g.random.uniform());
    const char initial = static_cast<char>(Int(g.random.uniform() * 25) + 65);
    w.PersonName[p] = std::string(1, initial) + ". " + w.SurnamePool(surname, group);
    w.PersonNationality[p] = w.CountryPool(country, group);
    w.PersonAge[p] = static_cast<i16>(Int(g.random.uniform() * 15) + 18);
    int sum = 0;
    for (int k = 1; k <= 5; ++k) {
        w.PersonSkill(k, p) = static_cast<i16>(Int(g.random.uniform() * 10) + 10);
        sum += w.PersonSkill(k, p);
    }
    w.PersonRacesTotal[p] = 0;
    w.PersonPointsTotal[p] = 0;
    w.PersonPolesTotal[p] = 0;
    w.PersonWinsTotal[p] = 0;
    w.PersonSeasonRaces[p] = 0;
    w.PersonSeasonPoints[p] = 0;
    w.PersonSeasonPoles[p] = 0;
    w.PersonSeasonWins[p] = 0;
    const int a = Int(sum / 5.0);
    w.PersonSalary[p] = Currency::fromDouble(Int(10.0 * a * a / 60.0) / 10.0);
}

} // namespace vp
