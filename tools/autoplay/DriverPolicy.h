// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autoplay driver's handling of the team's drivers, through the line-up and market screens.

#include "shell/Shell.h"

namespace vp::autoplay {

// During the office turn of the current player: renews expired contracts (or lets the driver go
// when he will not stay), fills empty race seats from the market, now and then hires or fires a
// test driver and puts the better-scoring driver in the first seat. Leaves the office shown.
void ManageDrivers(Shell& shell, Random& policy);

} // namespace vp::autoplay
