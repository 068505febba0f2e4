// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game writes session times and gaps. The results screens, the press conferences and
// the record tables all show times in these four forms, so they live in one place.

#include <cstdint>
#include <string>

namespace vp {

// A lap: minutes without leading zeros, seconds with two digits, thousandths with three:
// 89 046 ms reads "1:29.046".
std::string LapTimeText(std::int64_t ms);

// A race: hours without leading zeros, then minutes and seconds with two digits each and
// thousandths with three: 5 525 071 ms reads "1:32:05.071".
std::string RaceTimeText(std::int64_t ms);

// A gap behind the race winner: minutes and seconds with (at least) two digits each and
// thousandths with three: 12 345 ms reads "00:12.345".
std::string RaceGapText(std::int64_t ms);

// A gap behind the fastest lap in qualifying or free running: seconds and thousandths with a
// point: 734 ms reads "0.734", 12 345 ms "12.345".
std::string LapGapText(std::int64_t ms);

} // namespace vp
