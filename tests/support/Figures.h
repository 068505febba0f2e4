// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for writing the rules' figures in tests.

#include "world/Values.h"

namespace vp::test {

// Millions written as the rules write them: MillionsOf(2.5) is 2,5 M€.
inline Millions MillionsOf(double v) {
    return Currency::fromDouble(v);
}

// A part's level or reliability as the rules write it: LevelOf(10.2).
inline Level LevelOf(double v) {
    return Currency::fromDouble(v);
}

// The uniform draw in 0..1 that makes the whole number k out of lo..hi.
inline double Die(int k, int lo, int hi) {
    return (k - lo + 0.5) / (hi - lo + 1);
}
// The same for the whole number k out of 1..n.
inline double Die(int k, int n) {
    return Die(k, 1, n);
}

} // namespace vp::test
