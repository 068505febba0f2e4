// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check of a data folder without a window: reads the name pools and every starting season
// into a throw-away game, as start-up and a new game would. For `vauhtipomo --check-data`,
// which lets an installation be checked on a machine without a display.

#include <filesystem>
#include <string>
#include <vector>

namespace vp {

struct DataCheckResult {
    std::vector<std::string> problems; // one message per file that could not be read
    int seasonsRead = 0;
    bool ok() const { return problems.empty(); }
};

DataCheckResult CheckDataFiles(const std::filesystem::path& dataDir);

} // namespace vp
