// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers for the core tests: the shipped data folder and throw-away folders.

#include <filesystem>
#include <string>

#include "world/Game.h"

namespace vp::test {

inline std::filesystem::path ShippedDataDir() {
    return VAUHTIPOMO_DATA_DIR;
}

// A fresh empty folder, removed with everything in it when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// A copy of the shipped data folder that a test may damage.
void CopyDataDir(const std::filesystem::path& to);

// Writes bytes to a file as they are (no encoding).
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& file);

} // namespace vp::test

#include <memory>
#include <vector>

#include "world/Dialogs.h"

namespace vp::test {

// A game over the shipped data with a seeded generator and scripted dialogs, its save
// folder in a temporary directory.
struct TestGame {
    explicit TestGame(std::uint64_t seed = 7);
    TempDir saves;
    ScriptedDialogs dialogs;
    Game game;
    World& w() { return game.world(); }
};

// Sets up a new game through the new-game screen as a player would. A team number of 0
// founds a team with the given name. Fails the test on any refusal.
void StartNewGame(Game& g, int year, const std::vector<int>& teams, int difficultyIndex = 1,
                  const std::vector<std::string>& foundedNames = {});

// A slot's two files as they are on disk, joined: equal exactly when both files are.
std::string SlotBytes(const std::filesystem::path& saveDir, int k);

// Two games on one save folder: `mine` (2000) saved in slot 1 with its season files stat2000
// and stad2000 ("oma"), `other` (1992) saved in slot 2 with its stat1992 ("vieras").
void SaveTwoGames(TestGame& mine, TestGame& other);

} // namespace vp::test
