// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "Autoplay.h"
#include "files/Paths.h"
#include "world/Version.h"

// Parses the autoplay command line, then either prints something and exits or runs the game. The
// language option is applied before anything else; if its translation cannot be found, a warning
// goes to stderr and the program carries on. A parse failure (std::invalid_argument) prints the
// message and a help hint and returns 2. Version, help and a non-empty list are checked in that
// order, and each prints and returns 0. Otherwise Run's result is the exit code.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The language first: everything the program prints speaks it, a refusal and the help too.
    if (const auto lang = vp::autoplay::LanguageOption(args);
        lang && !vp::SetLanguage(*lang, vp::FindLocaleDir(argv[0])))
        std::cerr << "vauhtipomo-autoplay: "
                  << vp::Fill(vp::Tr("kielen \"{1}\" käännöstä ei löydy, joten peli on suomeksi"),
                              vp::LanguageCode(*lang))
                  << "\n";
    vp::autoplay::Options options;
    try {
        options = vp::autoplay::ParseOptions(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << "vauhtipomo-autoplay: " << e.what() << "\n"
                  << vp::Tr("Ohje: vauhtipomo-autoplay --help") << "\n";
        return 2;
    }
    if (options.version) {
        std::cout << "vauhtipomo-autoplay " << vp::GameVersion() << "\n";
        return 0;
    }
    if (options.help) {
        std::cout << vp::autoplay::Usage();
        return 0;
    }
    if (!options.list.empty()) {
        std::cout << vp::autoplay::List(options.list);
        return 0;
    }
    return vp::autoplay::Run(options, argv[0], std::cout, std::cerr);
}
