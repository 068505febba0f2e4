// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DataCheck.h"

#include "files/DataLoader.h"
#include "files/RecordFormat.h"
#include "world/Game.h"
#include "world/Tr.h"

namespace vp {

// An empty path stands for a missing data folder: one problem is reported, nothing is read and
// seasonsRead stays 0.
DataCheckResult CheckDataFiles(const std::filesystem::path& dataDir) {
    DataCheckResult result;
    if (dataDir.empty()) {
        result.problems.push_back(Tr("Pelin tiedostokansiota data ei löytynyt."));
        return result;
    }
    Game g(dataDir, {}, nullptr);
    try {
        LoadNamePools(g);
    } catch (const FileError& e) {
        result.problems.push_back(e.what());
    }
    // A name pool failure does not stop the seasons. Each year goes into SeasonYear first because
    // LoadSeasonData takes the year from there.
    for (int year : StartingYears) {
        g.world().SeasonYear = year;
        try {
            LoadSeasonData(g);
            ++result.seasonsRead;
        } catch (const FileError& e) {
            result.problems.push_back(e.what());
        }
    }
    // The Help menu shows it.
    std::error_code ec;
    // With an error_code nothing throws; a failed look counts as the file missing.
    if (!std::filesystem::is_regular_file(dataDir / "readme.txt", ec))
        result.problems.push_back(
            Fill(Tr("Ohjetta readme.txt ei löytynyt kansiosta {1}."), dataDir.string()));
    return result;
}

} // namespace vp
