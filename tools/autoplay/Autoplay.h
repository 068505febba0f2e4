// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless driver: plays the game through the same screen models as the window, with
// a simple policy and no window at all.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "world/Tr.h"

namespace vp {
class Shell;
class Random;
} // namespace vp

namespace vp::autoplay {

struct PlayerChoice {
    int team = 0;            // an existing team's number, or 0 to found one
    std::string foundedName; // the founded team's name
};

struct Options {
    int year = 2000;
    int players = 1;
    std::string difficulty = "normaali";       // a preset's name, or the custom sliders as "a,b,c"
    std::optional<std::array<int, 3>> sliders; // "Mukautettu": the three slider positions 1..5
    std::vector<PlayerChoice> choices;         // one per player, in order
    std::filesystem::path saveDir;
    std::filesystem::path dataDir;
    int slot = 1;
    std::optional<int> load; // play on from this slot instead of starting a new game
    std::optional<std::uint64_t> seed;
    int weeks = 0;   // weeks to play after the set-up
    int seasons = 0; // whole seasons to play (to the start of a season that many years on)
    bool help = false;
    // Counts the evening events met and the answers given, printed at the end with the
    // events and answers never met.
    bool eventCounts = false;
    // Prints one of the program's lists (see List) instead of playing.
    std::string list;
    bool version = false;
    // Saves every week and loads the slot back: the game read back must equal the one played.
    bool saveEveryWeek = false;
    // The language of the run ("--lang"), chosen by the program before it reads the other options.
    Language language = Language::Finnish;
    // Lists at the end the texts the chosen language's catalogue lacked, and fails on any.
    bool checkTexts = false;
};

// Parses the command line; throws std::invalid_argument with a message for the user.
Options ParseOptions(const std::vector<std::string>& args);
std::string Usage();
// The language the command line asks for with --lang KIELI or --lang=KIELI (the last one given),
// read before the other options so that their refusals and the help speak it; nullopt when none
// names a known language.
std::optional<Language> LanguageOption(const std::vector<std::string>& args);
// The program's own lists, for scripts that walk them, as one line of numbers: "years" the
// starting years, "news" the news items, "events" the evening events, "asking-events" those
// that ask a question. Throws std::invalid_argument for another name.
std::string List(const std::string& what);

// One week as the driver plays it, from the office back to the office for player 1. Throws
// when the week does not come back (a fault of the game).
void PlayWeek(Shell& shell, Random& policy);

// Runs the driver; returns the process exit code. Output goes to out, problems to err.
int Run(const Options& options, const std::filesystem::path& programPath, std::ostream& out,
        std::ostream& err);

} // namespace vp::autoplay
