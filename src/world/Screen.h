// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every screen model of the game offers the shell. A model rebuilds what it shows from the
// world; the shell decides when it is entered (its week's work, exactly once) and when it is only
// shown again (after a dialog, the intro or the about box), which never calls enter().

#include "world/ScreenId.h"

namespace vp {

class Screen {
  public:
    virtual ~Screen() = default;

    // The week's chain or a button brings the player here: the screen's work, done exactly once
    // per entry. Returns ScreenId::None to stay, or the screen to hand over to at once (a stage
    // with nothing to show).
    virtual ScreenId enter() { return ScreenId::None; }

    // The screen's main button ("OK", "Takaisin", "Päätä testit"...): its work for the week, and
    // the screen that follows (ScreenId::None: stay on this screen).
    virtual ScreenId ok() { return ScreenId::Office; }
};

} // namespace vp
