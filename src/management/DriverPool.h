// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The free pool of drivers (person slots 53..136): a driver who leaves a team seat joins it.

#include "world/World.h"

namespace vp {

// Moves the driver in team seat `place` (1..52) to the head of the free pool: the pool moves
// up one slot (whoever stood in slot 136 drops out of the game), the driver takes slot 53 with
// everything stored for him and a fresh salary demand, and the seat is left empty.
//
// His willingness towards each player travels with him, so a driver whose renewal talks broke
// down stays unwilling towards that player; one let go with years left on his contract had no
// talks that could break down and is willing towards both. Any accepted deal is void and each
// player's bid starts again from the new demand. Releasing an empty seat changes nothing. A
// place outside the team seats is a bug and throws IndexError.
void ReleaseDriverToPool(World& w, int place);

// Moves the free driver at pool place `from` (53..136) into the empty team seat `seat` (1..52)
// with everything stored for him, and closes up the pool behind him: each later place moves
// one forward and slot 136 is left empty. The signing sets his contract and salary. A place
// outside those ranges, an empty pool place or a filled seat is a bug and throws.
void SignPoolDriver(World& w, int from, int seat);

// The salary in M€ a released driver asks for: Int(10 x (wins / 2 + points / 100 + A² / 100)) / 10,
// A being the whole part of his mean skill.
Currency ReleasedDriverDemand(const World& w, int slot);

// Empties person slot s completely, every per-slot table included.
void ClearPersonSlot(World& w, int s);

} // namespace vp
