// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weekly checks around the evening: the post-race inspection, wage discontent and truck
// ageing on each player's evening; the drivers' recovery and the staff morale once a week,
// after the last player's evening. Findings are notes in MessageLines(3).

#include "world/Game.h"

namespace vp {

// Appends a note to the week's notes: a carriage return, then the sentence.
void AddEveningNote(World& w, const std::string& sentence);

// While an inspection is due (a race weekend was run this week): one gadget 1..12 is looked
// at, and a banned one fitted costs the season's points, 50 M€ and 3 points of morale; a team
// whose two race drivers both lack a contract is fined 10 M€ and 1 point of morale.
// Draws: the gadget, only while the inspection is due.
void InspectAfterRace(Game& g);

// Workers paid under 750 € a week may grumble, steal 1 M€ or lose motivation.
// Draws: x 1..750, then, when x is above the wage, the kind 1..3.
void CheckWageDiscontent(Game& g);

// One truck in 52 weeks wears out. Draws: x 1..52.
void AgeTrucks(Game& g);

// Every named person regains a point of condition up to 3; temporary motivation runs down
// (cleared when its weeks are already 0, then the weeks count down). No draws.
void WeeklyDriverTick(World& w);

// Every team's staff morale from its standing (from week 21 on), its money and its trucks,
// then clamped to -20..5 (computer teams -10..5). Reseeds first.
// Draws per team: r 0..1 (from week 21 on), 1..2 when in debt, x 1..30.
void UpdateStaffMorale(Game& g);

// The morale clamps of the weekly update, for the invariants.
inline constexpr int MoraleCeiling = 5;
inline constexpr int PlayerMoraleFloor = -20;
inline constexpr int RivalMoraleFloor = -10;

} // namespace vp
