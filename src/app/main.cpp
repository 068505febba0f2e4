// SPDX-License-Identifier: GPL-3.0-or-later
// vauhtipomo: the game in its window.
//
// --help, --version and --check-data answer on the terminal before any window or Qt
// application exists, so they work on a machine without a display (an installation check,
// a package build); an option neither the game's nor Qt's is refused there too, with exit
// status 2 as command-line programs do. --lang chooses the language of this run, for those
// answers as well as for the window.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "files/DataCheck.h"
#include "files/Paths.h"
#include "shell/Shell.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"
#include "world/Tr.h"
#include "world/Version.h"

namespace {

const char* const Usage =
    N_("Käyttö: vauhtipomo [valinta]\n"
       "Suomenkielinen Formula 1 -tallipäällikköpeli. Ilman valintaa peli avautuu ikkunaan.\n"
       "\n"
       "  --check-data   lukee pelin datatiedostot (nimilistat ja jokaisen aloituskauden)\n"
       "                 avaamatta ikkunaa ja kertoo, mistä kansiosta ne löytyivät;\n"
       "                 paluuarvo 0, kun kaikki tiedostot luettiin\n"
       "  --lang KIELI   pelin kieli tällä kerralla: fi (suomi) tai en (englanti)\n"
       "  --version      ohjelman versio\n"
       "  -h, --help     tämä ohje\n"
       "\n"
       "Qt-ohjelmien yhteiset valinnat, kuten -platform ja -display, menevät Qt:lle.\n"
       "Pelin datatiedostot luetaan ohjelman vierestä (data/) tai asennetusta kansiosta\n"
       "share/vauhtipomo/data (Debian-paketissa /usr/share/games/vauhtipomo/data).\n"
       "Pelit tallennetaan kansioon $XDG_DATA_HOME/vauhtipomo/save\n"
       "(oletus ~/.local/share/vauhtipomo/save). Lisää ohjeita: man vauhtipomo\n");

// Qt's own command-line options, which desktops and session managers may pass and which Qt
// takes out of the arguments when the application starts (QGuiApplication's and
// QApplication's, and the X11 ones). Each is written with one dash or two, and one that takes
// a value has it as the next argument or after '='.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

enum class Action { Window, Help, Version, CheckData, Refuse };

struct CommandLine {
    Action action = Action::Window;
    // Why the arguments are refused, for Action::Refuse: a text with the argument in place {1},
    // written out once the language is known.
    const char* refusal = nullptr;
    std::string refused;
    std::optional<vp::Language> language; // --lang
};

CommandLine Refused(const char* why, std::string_view argument) {
    return {Action::Refuse, why, std::string(argument), std::nullopt};
}

// Reads the arguments in order: the first of the game's own options decides, Qt's options are
// left for Qt, and anything else is refused before a window or a display is needed. --lang is
// read wherever it stands, so that the help after it speaks its language too.
CommandLine ReadCommandLine(int argc, char** argv) {
    CommandLine command;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--lang" || a.starts_with("--lang=")) {
            std::string_view code;
            if (a == "--lang") {
                if (++i == argc) return Refused(N_("valinta \"{1}\" tarvitsee arvon"), a);
                code = argv[i];
            } else {
                code = a.substr(7);
            }
            vp::Language lang = vp::Language::Finnish;
            if (!vp::LanguageFromCode(code, lang))
                return Refused(N_("tuntematon kieli \"{1}\" (kielet: {2})"), code);
            command.language = lang;
            continue;
        }
        // After the deciding option only the language is read.
        if (command.action != Action::Window) continue;
        if (a == "--help" || a == "-h") {
            command.action = Action::Help;
            continue;
        }
        if (a == "--version") {
            command.action = Action::Version;
            continue;
        }
        if (a == "--check-data") {
            command.action = Action::CheckData;
            continue;
        }
        if (a.size() < 2 || a[0] != '-') return Refused(N_("ylimääräinen argumentti \"{1}\""), a);
        std::string_view name = a.substr(a.starts_with("--") ? 2 : 1);
        const auto eq = name.find('=');
        const bool inlineValue = eq != std::string_view::npos;
        if (inlineValue) name = name.substr(0, eq);
        const auto qt = std::find_if(std::begin(QtOptions), std::end(QtOptions),
                                     [&](const QtOption& o) { return o.name == name; });
        if (qt == std::end(QtOptions) || (inlineValue && !qt->takesValue))
            return Refused(N_("tuntematon valinta \"{1}\""), a);
        if (qt->takesValue && !inlineValue && ++i == argc)
            return Refused(N_("valinta \"{1}\" tarvitsee arvon"), a);
    }
    return command;
}

// The first language the command line names, for the words of a refusal: the refusal may stand
// before it.
std::optional<vp::Language> NamedLanguage(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i], code;
        if (a == "--lang" && i + 1 < argc)
            code = argv[i + 1];
        else if (a.starts_with("--lang="))
            code = a.substr(7);
        vp::Language lang = vp::Language::Finnish;
        if (!code.empty() && vp::LanguageFromCode(code, lang)) return lang;
    }
    return std::nullopt;
}

// The codes --lang takes, for a refusal: "fi, en".
std::string LanguageCodes() {
    std::string codes;
    for (const auto& l : vp::Languages) codes += std::string(codes.empty() ? "" : ", ") + l.code;
    return codes;
}

// Where this program is, for finding the data folder beside it or in the installed tree.
// The same answer with or without a Qt application, so --check-data looks where the game does.
std::filesystem::path ProgramPath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(argv0) : self;
}

int CheckData(const std::filesystem::path& dataDir) {
    const vp::DataCheckResult r = vp::CheckDataFiles(dataDir);
    if (!dataDir.empty()) std::cout << vp::Fill(vp::Tr("Datakansio: {1}"), dataDir.string()) << "\n";
    std::cout << vp::Fill(vp::Tr("Tallennuskansio: {1}"), vp::DefaultSaveDir().string()) << "\n";
    for (const auto& p : r.problems) std::cerr << "vauhtipomo: " << p << "\n";
    if (!r.ok()) return 1;
    // TRANSLATORS: the name lists and {1} starting seasons were read.
    std::cout << vp::Fill(vp::TrN("Nimilistat ja {1} aloituskautta luettiin.",
                                  "Nimilistat ja {1} aloituskautta luettiin.", r.seasonsRead),
                          r.seasonsRead)
              << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path program = ProgramPath(argv[0]);
    const CommandLine command = ReadCommandLine(argc, argv);
    // The answers on the terminal come before the window's settings are read: only --lang
    // chooses their language.
    if (command.action != Action::Window)
        if (const auto named = command.language ? command.language : NamedLanguage(argc, argv))
            vp::ui::ChooseLanguage(*named, program);
    switch (command.action) {
    case Action::Help:
        std::cout << vp::Tr(Usage);
        return 0;
    case Action::Version:
        std::cout << "vauhtipomo " << vp::GameVersion() << "\n";
        return 0;
    case Action::CheckData:
        return CheckData(vp::FindDataDir(program));
    case Action::Refuse:
        std::cerr << "vauhtipomo: " << vp::Fill(vp::Tr(command.refusal), command.refused, LanguageCodes())
                  << "\n"
                  << vp::Tr("Ohje: vauhtipomo --help") << "\n";
        return 2;
    case Action::Window:
        break;
    }

    vp::ui::Application app(argc, argv);
    vp::ui::SetUpApplication(command.language, program);
    vp::ui::QtDialogs dialogs;
    vp::Game game(vp::FindDataDir(program), vp::DefaultSaveDir(), &dialogs);
    vp::Shell shell(game);
    if (!shell.startUp()) return 1;
    vp::ui::MainWindow window(shell);
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}
