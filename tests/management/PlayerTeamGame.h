// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bare world of thirteen teams where player 1 runs `team` (player 2, when there is one, the
// team after it), with money to spend and scripted message boxes and dice.

#include <utility>
#include <vector>

#include "world/Dialogs.h"
#include "world/Game.h"

namespace vp::test {

struct PlayerTeamGame {
    ScriptedDialogs dialogs;
    Game g;
    World& w = g.world();
    PlayerTeamGame(int team, int players) {
        g.dialogs = &dialogs;
        w.TeamCount = 13;
        w.PlayerCount = static_cast<i16>(players);
        w.PlayerTeam[1] = team;
        w.PlayerTeam[2] = team + 1;
        w.CurrentPlayer = 1;
        w.CurrentTeam = team;
        w.TeamMoney[team] = Currency(100'000'000);
    }
    void dice(std::vector<double> u) { g.random = Random::scripted(std::move(u)); }
};

} // namespace vp::test
