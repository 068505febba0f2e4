// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's files live: the shipped data folder (read-only) and the player's save
// folder, which holds the slots save1 .. save8.

#include <filesystem>

namespace vp {

// The data folder: next to the program, in the installed share folder, or (for a program run
// from its build tree) the source tree's. Empty when none holds the data files.
std::filesystem::path FindDataDir(const std::filesystem::path& programPath);

// The folder of the translation catalogues (<lang>/LC_MESSAGES/vauhtipomo.mo): the build
// tree's for a program run from it, else the installed share/locale. Empty when none holds one.
std::filesystem::path FindLocaleDir(const std::filesystem::path& programPath);

// $XDG_DATA_HOME/vauhtipomo/save, by default ~/.local/share/vauhtipomo/save.
std::filesystem::path DefaultSaveDir();

} // namespace vp
