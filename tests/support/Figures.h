#pragma once
// Small helpers for writing the rules' figures in tests.

#include "world/Values.h"

namespace vp::test {

// Millions written as the rules write them: M(2.5) is 2,5 M€ as a Currency of that many units.
inline Currency M(double v) {
    return Currency::fromDouble(v);
}

// The uniform draw in 0..1 that makes the whole number k out of lo..hi.
inline double Die(int k, int lo, int hi) {
    return (k - lo + 0.5) / (hi - lo + 1);
}

} // namespace vp::test
