// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contracts a sensible manager keeps: a missing or expired engine, tyre or oil supply,
// chief designer or main sponsor is negotiated and signed through the screens, now and then a
// running one is dismissed, and the opening bids vary so that long runs meet every answer the
// other side can give.

#include "shell/Shell.h"
#include "world/Random.h"

namespace vp::autoplay {

// One office turn of the current player: each kind of contract in turn, each screen entered and
// left with "Takaisin" as a player would.
void ContractPolicy(Shell& shell, Random& policy);

} // namespace vp::autoplay
