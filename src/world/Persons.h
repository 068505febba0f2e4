// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving people between person slots. A driver is everything stored for his slot, so every
// per-slot table travels with him; the list below is the one place that names those tables.

#include <utility>

#include "world/Game.h"
#include "world/World.h"

namespace vp {

// Calls f(name, &World::Table) for every table of the world indexed by person slot (the slot is
// always the table's last index). A per-slot table added to the world belongs in this list
// too: the swap below and its test walk it.
template <class F> void ForEachPersonTable(F&& f) {
    f("PersonName", &World::PersonName);
    f("PersonNationality", &World::PersonNationality);
    f("PersonId", &World::PersonId);
    f("PersonAge", &World::PersonAge);
    f("PersonContract", &World::PersonContract);
    f("PersonSkill", &World::PersonSkill);
    f("PersonSalary", &World::PersonSalary);
    f("PersonAskingSalary", &World::PersonAskingSalary);
    f("PersonDealOpen", &World::PersonDealOpen);
    f("PersonDealAgreed", &World::PersonDealAgreed);
    f("PersonRacesTotal", &World::PersonRacesTotal);
    f("PersonWinsTotal", &World::PersonWinsTotal);
    f("PersonPolesTotal", &World::PersonPolesTotal);
    f("PersonFastestLapsTotal", &World::PersonFastestLapsTotal);
    f("PersonPointsTotal", &World::PersonPointsTotal);
    f("PersonTitles", &World::PersonTitles);
    f("PersonSeasonRaces", &World::PersonSeasonRaces);
    f("PersonSeasonPoints", &World::PersonSeasonPoints);
    f("PersonSeasonWins", &World::PersonSeasonWins);
    f("PersonSeasonPoles", &World::PersonSeasonPoles);
    f("PersonSeasonFastestLaps", &World::PersonSeasonFastestLaps);
    f("PersonRaceResult", &World::PersonRaceResult);
    f("PersonCondition", &World::PersonCondition);
    f("PersonMorale", &World::PersonMorale);
    f("PersonRetiring", &World::PersonRetiring);
    f("PersonMarketFlag", &World::PersonMarketFlag);
}

// Calls g(element of slot a, element of slot b) for every entry a per-slot table keeps for the
// two slots: one pair for a plain table, one per leading index (1..capacity) otherwise.
template <class TableT, class G> void ForEachSlotEntry(TableT& table, int a, int b, G&& g) {
    static_assert(TableT::capacity(TableT::rank - 1) == MaxPersons, "not a per-slot table");
    if constexpr (TableT::rank == 1) {
        g(table[a], table[b]);
    } else {
        static_assert(TableT::rank == 2, "per-slot tables have at most one leading index");
        for (int k = 1; k <= static_cast<int>(TableT::capacity(0)); ++k) g(table(k, a), table(k, b));
    }
}

// Exchanges everything stored for person slots a and b (1..136): identity, skills, contract,
// money, career and season figures, condition, morale, and both players' negotiation state
// with each of the two drivers. A slot outside 1..136 is a bug and throws IndexError.
// Mood + amount for `weeks` weeks on person slot `slot`. The news move only a named driver's
// mood; the evening sets the slot its event drew as it stands.
enum class MoodSlot { NamedOnly, AsDrawn };
void SetMood(World& w, int slot, int amount, int weeks, MoodSlot which);

void SwapPersons(World& w, int a, int b);

// The largest serial number a person can have: the saved game holds it in 16 bits.
inline constexpr int MaxPersonId = 32767;

// Gives a new person the next serial number (NextPersonId, which then moves on). Should the
// numbers the file can hold run out, the numbers in use are first renumbered from 1, so that
// however long the game goes on every person's number stays his alone.
i16 TakePersonId(World& w);

// Renumbers every serial number in use, the persons' in the slots and those the drivers' TOP-20
// tables keep for drivers who have left, to 1..n in their old order; each table that refers to
// a person follows him, and NextPersonId becomes n + 1. At most 136 + 7 x 20 numbers are in use,
// so n stays far below MaxPersonId.
void RenumberPersonIds(World& w);

// A random name of a pool: pool(1 + Int(count x U)).
template <class Pool> const std::string& PickName(Game& g, const Pool& pool, const Number& count) {
    return pool[1 + g.random.draw(count.floorInt())];
}

// A random driver for person slot p; the slot's previous contents are gone.
void NewDriver(Game& g, int p);

} // namespace vp
