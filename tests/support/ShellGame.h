// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game driven through the shell as the window drives it: started on the new-game screen,
// standing on player 1's office.

#include <vector>

#include "shell/Shell.h"
#include "support/TestSupport.h"

namespace vp::test {

struct ShellGame {
    TestGame t;
    Shell shell{t.game};
    explicit ShellGame(std::vector<int> teams, int year = 2000) {
        shell.startUp();
        StartNewGame(t.game, year, teams);
        shell.enter(ScreenId::Office);
    }
    World& w() { return t.w(); }
};

} // namespace vp::test
