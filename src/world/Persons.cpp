#include "world/Persons.h"

namespace vp {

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

} // namespace vp
