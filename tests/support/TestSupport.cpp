// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace vp::test {

// The name joins the process id, a steady-clock tick count and a per-process counter, so two
// TempDirs in one process, or in test processes running side by side, get different folders.
TempDir::TempDir() {
    // Static and atomic, so threads creating TempDirs at the same time still get distinct numbers.
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ =
        std::filesystem::temp_directory_path() / ("vauhtipomo-test-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload of remove_all does not throw, so a failed removal is ignored and the
    // destructor cannot throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// Copies only the regular files at the top of the shipped data folder; subfolders are skipped.
// Plain copy_file reports an error if a target file already exists.
void CopyDataDir(const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& e : std::filesystem::directory_iterator(ShippedDataDir()))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), to / e.path().filename());
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // trunc replaces any earlier content. The check after the write catches both a failed open and
    // a failed write.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Throws before reading, so a missing file never comes back as empty text.
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream ss;
    // Streaming the whole buffer reads the file in one go, binary-safe.
    ss << in.rdbuf();
    return ss.str();
}

} // namespace vp::test

#include <gtest/gtest.h>

#include "files/DataLoader.h"
#include "files/SavedGame.h"
#include "shell/NewGame.h"

namespace vp::test {

// Builds the game on the shipped data, with saves in a folder under this test's own temp
// directory, the test's dialogs and a seeded generator. saves must already be constructed when
// this initializer runs, because it uses saves.path().
TestGame::TestGame(std::uint64_t seed)
    : game(ShippedDataDir(), saves.path() / "save", &dialogs, Random::seeded(seed)) {
    LoadNamePools(game);
}

// Starts a game the way a player would, by going through the new-game screen. An ASSERT failure
// returns from this void function early, leaving the game part-started and the test marked failed.
void StartNewGame(Game& g, int year, const std::vector<int>& teams, int difficultyIndex,
                  const std::vector<std::string>& foundedNames) {
    ASSERT_TRUE(BeginNewGame(g));
    NewGameScreen s(g);
    s.activate();
    // The player choice is an index: one manager gives 0.
    s.selectPlayers(static_cast<int>(teams.size()) - 1);
    s.selectDifficulty(difficultyIndex);
    // The year becomes its index in StartingYears. A year missing from the list gives an index
    // equal to the list's size.
    s.selectYear(static_cast<int>(std::find(StartingYears.begin(), StartingYears.end(), year) -
                                  StartingYears.begin()));
    s.confirmOptions();
    // Only the custom difficulty asks for the extra confirmation.
    if (difficultyIndex == CustomDifficulty) s.confirmCustom();
    std::size_t founded = 0;
    for (int n = 1; n <= static_cast<int>(teams.size()); ++n) {
        ASSERT_TRUE(s.view().managers[n - 1].visible);
        s.setManagerName(n, "Manageri " + std::to_string(n));
        const auto list = s.view().managers[n - 1].teams;
        // Team 0 means founding a new team, which picks the last entry of the list. Team n
        // otherwise picks index n - 1.
        s.selectTeam(n, teams[n - 1] == 0 ? static_cast<int>(list.size()) - 1 : teams[n - 1] - 1);
        s.confirmManager(n);
        if (teams[n - 1] == 0) {
            ASSERT_TRUE(s.view().managers[n - 1].ownTeamVisible);
            // Founded teams take the given names in order, and "Oma n" once those run out.
            s.setOwnTeamName(n, founded < foundedNames.size() ? foundedNames[founded]
                                                              : "Oma " + std::to_string(n));
            ++founded;
            s.confirmOwnTeam(n);
        }
    }
    ASSERT_TRUE(s.view().startVisible);
    // A started game must open on the office.
    ASSERT_EQ(s.startGame(), ScreenId::Office);
}

// Joins both files of slot k with "|", so a test can compare a slot as one string.
std::string SlotBytes(const std::filesystem::path& saveDir, int k) {
    const auto dir = SlotFolder(saveDir, k);
    return ReadBytes(dir / "info.444") + "|" + ReadBytes(dir / "savedata.444");
}

// Leaves two saved games in one save folder: slot 1 from 2000 on team 1 and slot 2 from 1992 on
// team 2. Each gets extra year files with its own contents, so a test can tell which slot's files
// went where.
void SaveTwoGames(TestGame& mine, TestGame& other) {
    StartNewGame(mine.game, 2000, {1});
    SaveGameAs(mine.game, 1);
    WriteBytes(SlotFolder(mine.game.saveDir, 1) / "stat2000.444", "oma");
    WriteBytes(SlotFolder(mine.game.saveDir, 1) / "stad2000.444", "oma");
    // The second game must use the first one's save folder before it starts and saves, so that
    // slot 2 lands next to slot 1.
    other.game.saveDir = mine.game.saveDir;
    StartNewGame(other.game, 1992, {2});
    SaveGameAs(other.game, 2);
    WriteBytes(SlotFolder(mine.game.saveDir, 2) / "stat1992.444", "vieras");
}

} // namespace vp::test
