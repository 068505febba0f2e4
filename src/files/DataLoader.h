// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loaders of the shipped data files: the name pools at start-up, and a starting season
// (teams, people, calendar, tracks, manager names and all-time records) at a new game.
//
// Both load into a copy of the world and hand it over only when every file has been read
// in full, so a missing or damaged file leaves the running world exactly as it was. Errors
// are FileError with a message for the player that names the file and the field.

#include <array>
#include <filesystem>

#include "files/RecordFormat.h"
#include "world/Game.h"

namespace vp {

inline constexpr std::array<int, 7> StartingYears = {1982, 1988, 1992, 2000, 2001, 2002, 2003};
bool IsStartingYear(int year);

// Reads sponsori, moottori, oljyt, renkaat and driver1..driver10 from the data folder.
void LoadNamePools(Game& g);
// Reads data{year}, rata{year}, manageri and stat{year} for SeasonYear; clears the lap records
// and reseeds the random generator.
void LoadSeasonData(Game& g);

// The single files, for the loaders above, the fuzzers and the tests. Each reads its fields
// from the reader into the world and expects the file to end after them.
enum class NamePoolFile { Sponsors, Engines, Oils, Tyres };
void ReadNamePoolFile(RecordReader& in, World& w, NamePoolFile which);
void ReadNameGroupFile(RecordReader& in, World& w, int group);
void ReadSeasonTeamsFile(RecordReader& in, World& w);
void ReadTrackFile(RecordReader& in, World& w);
void ReadManagerFile(RecordReader& in, World& w);
void ReadRecordTablesFile(RecordReader& in, World& w);

} // namespace vp
