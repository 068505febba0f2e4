// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's all-time memory: the fifteen TOP-20 tables rebuilt from the career counters, and
// the pair of season standings files ("stat{year}.444" drivers, "stad{year}.444" teams) that
// every finished season leaves in the game's save slot.

#include <filesystem>
#include <string>
#include <vector>

#include "world/Game.h"

namespace vp {

// Rebuilds the fifteen TOP-20 tables, 1 to 15, from today's career counters. Every driver
// (person slots 1..136, in order) and every team is taken out of each table and put back with
// its current value behind every row of the same value, so a holder who fell behind row 20
// leaves, and among equal values the rows of holders no longer in the game (which stay as they
// are) come first, then today's holders in slot or team order. No holder stands on two rows.
void UpdateRecordTables(World& w);

// Indices 1..n in championship order: more points first, equal points the lower index first
// (the order the standings use). Only competitors with points other than 0 are listed.
// points[i - 1] holds competitor i's points.
std::vector<int> ChampionshipOrder(const std::vector<int>& points);

enum class SeasonFileKind { Drivers, Teams };

// "stat1983.444" for the drivers, "stad1983.444" for the teams; the year's last four characters.
std::string SeasonFileName(SeasonFileKind kind, int year);
// Where the game keeps a season file: its save slot's folder.
std::filesystem::path SeasonFilePath(const Game& g, SeasonFileKind kind, int year);

// The two files' texts (UTF-8), exactly as they are written. Drivers: the count of listed
// drivers, then per driver in championship order his name and PersonRaceResult of races 1..17,
// for the drivers in person slots 1..100 with season points. Teams: the same with TeamName
// and TeamRacePoints over teams 1..TeamCount.
std::string DriverSeasonFileText(const World& w);
std::string TeamSeasonFileText(const World& w);

// Writes this season's two files into the save slot (the week the season ends, before the
// rollover clears the season's counters). A file that cannot be written costs the player only
// that season's page of the statistics: he is told, and false comes back; the game goes on.
bool WriteSeasonFiles(Game& g);

// What reading a season file found.
struct SeasonArchiveRead {
    enum class Status { Complete, Missing, Damaged };
    Status status = Status::Complete;
    std::string problem; // for the player (Finnish); empty when complete
};

// Reads a finished season's file into SeasonArchiveName(k), SeasonArchivePoints(race, k) and
// ArchiveEntryCount. A missing file leaves the buffer empty; a damaged one keeps the rows read
// whole before the damage; rows beyond the buffer's 70 are left out. Never throws for the file.
SeasonArchiveRead ReadSeasonArchive(Game& g, SeasonFileKind kind, int year);

} // namespace vp
