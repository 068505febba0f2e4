// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/Outcomes.h"

namespace vp {

namespace {

// Calls the pending event's chosen answer through the member pointer. With no event or no handler
// for that answer, nothing changes; otherwise the returned text replaces MessageLines[2].
void Answer(Game& g, EventAnswer EveningEvent::*which) {
    World& w = g.world();
    const EveningEvent* event = FindEveningEvent(w.PendingEvent[w.CurrentPlayer].floorInt());
    if (!event || !(event->*which)) return;
    EventContext c(g);
    w.MessageLines[2] = (event->*which)(c);
}

} // namespace

void ApplyYesAnswer(Game& g) {
    Answer(g, &EveningEvent::yes);
}
void ApplyNoAnswer(Game& g) {
    Answer(g, &EveningEvent::no);
}

} // namespace vp
