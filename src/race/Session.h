// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session simulation: qualifying, race and free running for the whole field. Results
// stand in the world's session tables (SessionLapTime, SessionTimeText, SessionGapText,
// SessionOrder, SessionFastestCar, GridSlot).

#include <cstdint>
#include <string_view>

#include "world/Game.h"

namespace vp {

enum SessionKind { Qualifying = 1, Race = 2, FreeRunning = 3 };
enum Weather { Dry = 1, Wet = 2 };

// A seat without a driver rates so low that its laps fall over a minute behind the field.
inline constexpr int EmptySeatRating = -500;
// What a player's second car gives away unless he pays for equal equipment.
inline constexpr int SecondCarHandicap = 2;
// Race times that are not finishing times: a retired car holds RetiredTimeBase + 1..100, a
// car without a driver EmptySeatTimeBase + 0..99, so both rank behind every finisher.
inline constexpr std::int32_t RetiredTimeBase = 9999999;
inline constexpr std::int32_t EmptySeatTimeBase = 10000999;
// Qualifying and free-running cars further than this behind the fastest are not listed.
inline constexpr std::int32_t ListedGapLimitMs = 30000;

// Runs one session for every car of the field. kind is a SessionKind, weather a Weather;
// anything else is a caller's bug and throws std::invalid_argument. For a race, GridSlot must
// hold this weekend's qualifying places and NextRaceIndex the race; CurrentRaceTrack names
// the track in every kind.
void SimulateSession(Game& g, int kind, int weather);

// The pieces of a session, in the order SimulateSession runs them.

// SessionCarRating of every team for this kind and weather, the factory bonus included.
void RateCars(World& w, int kind, int weather);
// SessionDriverRating of every car, empty seats and the second-car handicap included.
void RateDrivers(World& w, int kind, int weather);
// SessionOrder and SessionFastestCar from SessionLapTime. Every car's time grows by at least
// 1 ms on the way; of two equal times the higher car number ends ahead.
void RankSession(World& w);

// The player (1..PlayerCount) who runs team t, or 0 for a computer team.
int ManagingPlayer(const World& w, int t);
// A race seat counts as filled when its driver has a name and a contract.
bool SeatFilled(const World& w, int slot);
// A number written in a track's text fields, with a point or a comma as the decimal
// separator ("5.413" or "5,413"); reading stops at the first character that does not fit,
// and a text without a number reads as 0.
double ReadTrackNumber(std::string_view text);

} // namespace vp
