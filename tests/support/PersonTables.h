// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests that walk every per-slot table of the world (ForEachPersonTable).

#include <string>
#include <type_traits>

#include "world/World.h"

namespace vp::test {

// A value for one table entry that differs from every other entry the test sets (booleans can
// only differ between two slots).
template <class T> T Distinct(int tag) {
    if constexpr (std::is_same_v<T, std::string>)
        return "arvo " + std::to_string(tag);
    else if constexpr (std::is_same_v<T, bool>)
        return tag % 2 == 0;
    else if constexpr (std::is_same_v<T, Currency>)
        return Currency::fromRaw(12345 + tag);
    else if constexpr (std::is_same_v<T, float>)
        return static_cast<float>(tag) + 0.25f;
    else
        return static_cast<T>(tag);
}

// Calls f(k) for every leading index of a per-slot table: 0 alone for a plain table.
template <class TableT, class F> void ForEachLeading(F&& f) {
    if constexpr (TableT::rank == 1)
        f(0);
    else
        for (int k = 1; k <= static_cast<int>(TableT::capacity(0)); ++k) f(k);
}

template <class TableT> auto& Entry(TableT& t, int k, int slot) {
    if constexpr (TableT::rank == 1)
        return t[slot];
    else
        return t(k, slot);
}

} // namespace vp::test
