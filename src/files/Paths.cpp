// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Paths.h"

#include <cstdlib>
#include <vector>

namespace vp {

std::filesystem::path FindDataDir(const std::filesystem::path& programPath) {
    std::error_code ec;
    // Resolving links first lets a program started through a symbolic link find the data beside
    // its real file; if resolution fails, the path is used as given.
    std::filesystem::path exe = std::filesystem::weakly_canonical(programPath, ec);
    if (ec) exe = programPath;
    const auto here = exe.parent_path();
    // Beside the program, installed under the same prefix, or in a distribution's layout for
    // games (the program in games/, its data in share/games/).
    const auto share = here.parent_path() / "share";
    std::vector<std::filesystem::path> candidates = {here / "data", share / "vauhtipomo" / "data",
                                                     share / "games" / "vauhtipomo" / "data"};
#ifdef VAUHTIPOMO_SOURCE_DATA_DIR
    candidates.emplace_back(VAUHTIPOMO_SOURCE_DATA_DIR);
#endif
    // Candidates are tried in order and the first holding sponsori.444 as a regular file wins, so
    // the build-time folder is reached only when no installed copy has the data; an error from the
    // check counts as absent.
    for (const auto& dir : candidates)
        if (std::filesystem::is_regular_file(dir / "sponsori.444", ec)) return dir;
    return {};
}

std::filesystem::path FindLocaleDir(const std::filesystem::path& programPath) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::weakly_canonical(programPath, ec);
    if (ec) exe = programPath;
    const auto here = exe.parent_path();
    std::vector<std::filesystem::path> candidates = {here / "locale",
                                                     here.parent_path() / "share" / "locale"};
#ifdef VAUHTIPOMO_BUILD_LOCALE_DIR
    candidates.emplace_back(VAUHTIPOMO_BUILD_LOCALE_DIR);
#endif
    // Only the English catalogue is probed, as the mark that a folder holds the catalogues.
    for (const auto& dir : candidates)
        if (std::filesystem::is_regular_file(dir / "en" / "LC_MESSAGES" / "vauhtipomo.mo", ec)) return dir;
    return {};
}

std::filesystem::path DefaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // An empty or relative XDG_DATA_HOME is ignored, as the XDG rules require.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        // Without HOME the base becomes ./.local/share under the current folder.
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "vauhtipomo" / "save";
}

} // namespace vp
