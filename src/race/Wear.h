// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/World.h"

namespace vp {

// Every driver in a race seat loses one point of condition: after each race and at the end
// of each test week.
inline void WearDrivers(World& w) {
    for (int t = 1; t <= w.teamCount(); ++t)
        for (int s : {FirstDriverSlot(t), SecondDriverSlot(t)})
            if (!w.PersonName[s].empty()) w.PersonCondition[s] = static_cast<i16>(w.PersonCondition[s] - 1);
}

} // namespace vp
