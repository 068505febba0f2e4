// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contracts running out, people growing old and retiring: the announcements made during the
// season and the contract steps of the change of season.

#include "world/Game.h"

namespace vp {

// ---- Retirement announcements (from week 30 on) -------------------------------------------
// Each announcement is appended to its text line as two line breaks, the name, the sentence
// and a line break (line breaks are carriage returns, as in every text buffer).

// Drivers of every team no player runs, the free pool included; only team seats make the
// news (NewsLines(2)). Run by the news bulletin once a week.
void CheckRivalDriverRetirements(Game& g);
// Chief designers of the teams no player runs, into NewsLines(2); after the drivers.
void CheckRivalDesignerRetirements(Game& g);
// The current team's four drivers, into MessageLines(3). Run by each player's evening.
void CheckOwnDriverRetirements(Game& g);
// The current team's chief designer, into MessageLines(3); after the drivers.
void CheckOwnDesignerRetirement(Game& g);

// ---- The change of season, in this order ----------------------------------------------------

// Every named driver, every team's chief designer and every named designer candidate one
// year older.
void AgePeople(World& w);
// Team drivers' contracts and every team's supplier, sponsor and designer contracts one
// season shorter (never below 0).
void CountDownContracts(World& w);
// Drivers who announced their retirement and whose contract is 0 leave: their slot is
// emptied completely (a team seat stays empty).
void RemoveRetiredDrivers(World& w);
// Chief designers who announced their retirement and whose contract is 0 leave their team;
// a renewal signed after the announcement keeps them on, as it does a driver.
void RemoveRetiredDesigners(World& w);
// Closes up the free pool: its drivers keep their order and stand from slot 53 on, the
// empty slots after them.
void PackFreePool(World& w);
// Fresh prices and salary demands for every expired contract, and every renewal negotiation
// (the players' sponsor renewals included) starting afresh.
void PriceRenewals(Game& g);

// A driver's salary demand in M€ from his career and skills: Int(10 x (W / 2 + P / 15 +
// A^2 / 10) / 6) / 10 with W career wins, P career points, A the whole part of his mean skill.
Currency DriverSalaryDemand(const World& w, int p);

} // namespace vp
