// SPDX-License-Identifier: GPL-3.0-or-later
#include "management/DriverPool.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "world/Persons.h"

namespace vp {

namespace {

template <class TableT, class F> void ForEachEntryOf(TableT& table, int s, F&& f) {
    if constexpr (TableT::rank == 1) {
        f(table[s]);
    } else {
        for (int k = 1; k <= static_cast<int>(TableT::capacity(0)); ++k) f(table(k, s));
    }
}

// Slot `to` takes everything stored for slot `from`; `from` keeps its copy.
void CopyPerson(World& w, int from, int to) {
    ForEachPersonTable([&](const char*, auto table) {
        ForEachSlotEntry(w.*table, to, from, [](auto& dst, auto& src) { dst = src; });
    });
}

} // namespace

void ClearPersonSlot(World& w, int s) {
    ForEachPersonTable([&](const char*, auto table) {
        ForEachEntryOf(w.*table, s, [](auto& x) { x = std::remove_reference_t<decltype(x)>{}; });
    });
}

Currency ReleasedDriverDemand(const World& w, int slot) {
    int sum = 0;
    for (int k = 1; k <= 5; ++k) sum += w.PersonSkill(k, slot);
    const int a = static_cast<int>(std::floor(sum / 5.0));
    // 10 x (W / 2 + P / 100 + A² / 100) = (50W + P + A²) / 10. Career points come in halves at
    // most, so the sum is exact and only the last division rounds.
    const double tenths =
        std::floor((50.0 * w.PersonWinsTotal[slot] + static_cast<double>(w.PersonPointsTotal[slot]) +
                    static_cast<double>(a) * a) /
                   10.0);
    return Currency::fromRaw(static_cast<std::int64_t>(tenths) * (Currency::Scale / 10));
}

void ReleaseDriverToPool(World& w, int place) {
    if (place < 1 || place >= FirstPoolSlot) throwIndexError(place, FirstPoolSlot - 1, 1);
    // An empty seat has nobody to release; pushing a blank into slot 53 would also break the
    // pool's rule that its drivers stand packed from the front.
    if (w.PersonName[place].empty()) return;
    // Talks happen only over an expired contract; with years left nobody has fallen out with
    // him, whatever the seat's flags were left at when he was signed.
    if (w.PersonContract[place] > 0)
        for (int n = 1; n <= MaxPlayers; ++n) w.PersonDealOpen(n, place) = true;

    for (int q = MaxPersons; q > FirstPoolSlot; --q) CopyPerson(w, q - 1, q);
    CopyPerson(w, place, FirstPoolSlot);

    const Currency demand = ReleasedDriverDemand(w, FirstPoolSlot);
    w.PersonSalary[FirstPoolSlot] = demand;
    // Years left count only in a team seat; a pool driver with years on the clock would
    // never be priced again at the change of season.
    w.PersonContract[FirstPoolSlot] = 0;
    for (int n = 1; n <= MaxPlayers; ++n) {
        // A deal made while he sat in a team seat was for that seat, not for the market.
        w.PersonDealAgreed(n, FirstPoolSlot) = false;
        w.PersonAskingSalary(n, FirstPoolSlot) = demand;
    }

    ClearPersonSlot(w, place);
}

void SignPoolDriver(World& w, int from, int seat) {
    if (from < FirstPoolSlot || from > MaxPersons) throwIndexError(from, MaxPersons, 1);
    if (seat < 1 || seat >= FirstPoolSlot) throwIndexError(seat, FirstPoolSlot - 1, 1);
    // Signing over a driver or signing nobody would lose a person or invent one.
    if (w.PersonName[from].empty() || !w.PersonName[seat].empty())
        throw std::logic_error("a signing needs a free driver and an empty seat");
    CopyPerson(w, from, seat);
    for (int q = from; q < MaxPersons; ++q) CopyPerson(w, q + 1, q);
    ClearPersonSlot(w, MaxPersons);
}

} // namespace vp
