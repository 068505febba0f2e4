// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teams no player runs. They are managed by fixed rules once a week, after the last
// player's weekly accounts and before the news: every week they book their money; in weeks
// 2..4 of a season they fill whatever their contracts left open; in week 53 the better
// scorer of each team's two race drivers becomes its first driver.
//
// Every size a computer team works with follows from its sponsor money M (TeamSponsorMoney,
// M€ a season), and M from the team's number, so last season's champion is the richest.
//
// Draw order, for tests that script the dice (U is one uniform draw):
//  - sponsor:   M, name, contract years;
//  - engine:    name, years, reliability, level;   tyres: name, years, dry level, wet level;
//               oils: name, years, reliability, level;
//  - designer:  name group, surname, initial, age, years, level base, five skills;
//  - new car:   aerodynamics, cooling, gearbox, electronics, gearbox and electronics
//               reliability;
//  - each seat without a contract whose driver falls short: stay-or-go (not for an empty
//    seat), then for a new driver name group, initial, surname, country, age, years and five
//    skills.

#include "world/Game.h"

namespace vp {

// A team that neither player runs. Only players 1..PlayerCount count: a one-player game has
// no second player's team, whatever PlayerTeam(2) holds.
bool IsComputerTeam(const World& w, int t);

// The computer teams' weekly turn. Reseeds the generator, then runs the steps of the week
// (Week as the chain has already advanced it): accounts every week; the sponsor in week 2;
// suppliers, designer, budgets and gadgets in week 3; a new car and the drivers in week 4;
// the driver order in week 53. Each step visits the computer teams in team order.
void RunRivalTeams(Game& g);

// Weekly money: sponsor income, development, salaries, supplier prices and the designer, and
// the testing budget unless last week was a race weekend.
void RivalWeeklyAccounts(World& w);

// Week 2: a team without a sponsor signs one, M by its number and the rivals' difficulty.
void RivalSignSponsors(Game& g);

// Week 3: a team whose supplier contract ran out signs a new one from the pool, priced by M.
void RivalSignEngines(Game& g);
void RivalSignTyres(Game& g);
void RivalSignOils(Game& g);

// Week 3: a team without a chief designer's contract hires a new one, as good as M pays for.
void RivalHireDesigners(Game& g);

// Week 3: the highest common development level 1..10 whose weekly cost fits in a quarter of
// the weekly sponsor income.
void RivalSetDevelopment(World& w);
Currency RivalDevelopmentLevel(Currency sponsorMoney);

// Week 3: the testing budget, Int(M / 16) tenths of a million a test week, within 1..30.
void RivalSetTesting(World& w);
Currency RivalTestingBudget(Currency sponsorMoney);

// Week 3: every gadget the rules allow, and none of the others.
void RivalSetGadgets(World& w);

// Week 4: ten million for a new car, which replaces the old one only if it is better overall.
void RivalBuildNewCar(Game& g);

// Week 4: each seat without a contract keeps its driver for a year if he is good enough for
// the team (or, one time in four, anyway); otherwise he goes to the free pool and a new
// driver takes the seat. An empty seat always gets a new driver.
void RivalSignDrivers(Game& g);

// The rating a computer team expects of a driver: Int(5 x (M / 40 x 1.4 + 11)).
int RivalDriverExpectation(Currency sponsorMoney);

// Week 53: the second driver moves up when he scored more this season.
void RivalOrderDrivers(World& w);

} // namespace vp
