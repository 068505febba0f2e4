// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small world for the line-up and market tests: three teams, the player on team 3, a few
// drivers placed by hand and scripted dice and dialogs.

#include <string>
#include <vector>

#include "support/Figures.h"
#include "world/Game.h"

namespace vp::test {

struct DriverFixture {
    explicit DriverFixture(std::vector<double> draws = {}, int players = 1) {
        g.dialogs = &dialogs;
        g.random = Random::scripted(std::move(draws));
        World& w = g.world();
        w.TeamCount = 3;
        w.PlayerCount = static_cast<i16>(players);
        w.PlayerTeam[1] = 3;
        w.PlayerTeam[2] = 2;
        w.CurrentPlayer = 1;
        w.CurrentTeam = 3;
        w.NextPersonId = 500;
    }
    World& w() { return g.world(); }

    // Player n's turn.
    void turn(int n) {
        w().CurrentPlayer = static_cast<i16>(n);
        w().CurrentTeam = w().PlayerTeam[n];
    }

    // A driver in `slot`, willing towards both players and asked at his demand.
    void driver(int slot, const std::string& name, int age, double salary, int contract, int skill = 15) {
        World& x = w();
        x.PersonName[slot] = name;
        x.PersonNationality[slot] = "Suomi";
        x.PersonId[slot] = static_cast<i16>(100 + slot);
        x.PersonAge[slot] = static_cast<i16>(age);
        x.PersonSalary[slot] = Currency::fromDouble(salary);
        x.PersonContract[slot] = static_cast<i16>(contract);
        for (int k = 1; k <= 5; ++k) x.PersonSkill(k, slot) = static_cast<i16>(skill);
        x.PersonCondition[slot] = 3;
        for (int n = 1; n <= MaxPlayers; ++n) {
            x.PersonAskingSalary(n, slot) = x.PersonSalary[slot];
            x.PersonDealOpen(n, slot) = true;
            x.PersonDealAgreed(n, slot) = false;
        }
    }

    ScriptedDialogs dialogs;
    Game g;
};

} // namespace vp::test
