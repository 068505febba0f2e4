// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small world for the evening's tests: twelve teams with full seats, one player, scripted
// dice.

#include <string>
#include <vector>

#include "support/Figures.h"
#include "world/Game.h"

namespace vp::test {

struct EveningGame {
    Game g;
    World& w = g.world();

    explicit EveningGame(int team = 2, int teams = 12) {
        w.TeamCount = teams;
        w.PlayerCount = 1;
        w.PlayerTeam[1] = team;
        w.CurrentPlayer = 1;
        w.CurrentTeam = team;
        w.Week = 10;
        w.NextRaceIndex = 0; // the season's races are over: no reliability findings to draw
        for (int k = 1; k <= 3; ++k) w.Difficulty[k] = 1;
        w.StaffWorkforce(1, 1) = 100;
        w.StaffWorkforce(2, 1) = 750; // content workers: the wage check draws once and stops
        for (int t = 1; t <= teams; ++t) {
            w.TeamName[t] = "Talli" + std::to_string(t);
            w.TeamPrincipal[t] = "Pomo" + std::to_string(t);
            w.TeamMoney[t] = Currency(50'000'000);
            w.TeamTrucks[t] = 5;
            w.TeamStaffMorale[t] = 0;
            for (int s = 4 * t - 3; s <= 4 * t; ++s) person(s, "Kuski" + std::to_string(s));
        }
        w.NextPersonId = 1000;
        for (int k = 1; k <= 40; ++k) w.SponsorNamePool[k] = "Sponsori" + std::to_string(k);
        w.SponsorNameCount = 40;
    }
    void person(int s, const std::string& name) {
        w.PersonName[s] = name;
        w.PersonId[s] = static_cast<i16>(s);
        w.PersonAge[s] = 25;
        w.PersonContract[s] = 2;
        w.PersonSalary[s] = Currency(2);
        for (int k = 1; k <= 5; ++k) w.PersonSkill(k, s) = 12;
    }
    void empty(int s) {
        w.PersonName[s].clear();
        w.PersonId[s] = 0;
        w.PersonContract[s] = 0;
    }
    int team() const { return w.CurrentTeam.floorInt(); }
    Currency& money() { return w.TeamMoney[team()]; }
    double morale() const { return w.TeamStaffMorale[team()].value(); }
    void dice(std::vector<double> u) { g.random = Random::scripted(std::move(u)); }
};

// Luck rolls at the normal luck factor: favourable at U up to 0.5.
inline constexpr double Lucky = 0.1;
inline constexpr double Unlucky = 0.9;

} // namespace vp::test
