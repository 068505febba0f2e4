// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers to the evening's questions: each reads the question's event from
// PendingEvent(CurrentPlayer) and its parameters from EventPerson, applies its effect and
// writes the outcome text to MessageLines(2).

#include "events/EveningEvents.h"

namespace vp {

// "Kyllä". Nothing happens when the pending event asks nothing.
void ApplyYesAnswer(Game& g);
// "Ei".
void ApplyNoAnswer(Game& g);

} // namespace vp
