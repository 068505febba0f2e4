// SPDX-License-Identifier: GPL-3.0-or-later
// vauhtipomo: the game in its window.
//
// --help, --version and --check-data answer on the terminal before any window or Qt
// application exists, so they work on a machine without a display (an installation check,
// a package build); an option neither the game's nor Qt's is refused there too, with exit
// status 2 as command-line programs do.

#include <QIcon>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "files/DataCheck.h"
#include "files/Paths.h"
#include "shell/Shell.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"
#include "world/Version.h"

namespace {

const char* const Usage =
    "Käyttö: vauhtipomo [valinta]\n"
    "Suomenkielinen Formula 1 -tallipäällikköpeli. Ilman valintaa peli avautuu ikkunaan.\n"
    "\n"
    "  --check-data   lukee pelin datatiedostot (nimilistat ja jokaisen aloituskauden)\n"
    "                 avaamatta ikkunaa ja kertoo, mistä kansiosta ne löytyivät;\n"
    "                 paluuarvo 0, kun kaikki tiedostot luettiin\n"
    "  --version      ohjelman versio\n"
    "  -h, --help     tämä ohje\n"
    "\n"
    "Qt-ohjelmien yhteiset valinnat, kuten -platform ja -display, menevät Qt:lle.\n"
    "Pelin datatiedostot luetaan ohjelman vierestä (data/) tai asennetusta kansiosta\n"
    "share/vauhtipomo/data (Debian-paketissa /usr/share/games/vauhtipomo/data).\n"
    "Pelit tallennetaan kansioon $XDG_DATA_HOME/vauhtipomo/save\n"
    "(oletus ~/.local/share/vauhtipomo/save). Lisää ohjeita: man vauhtipomo\n";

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
    std::string refusal; // why the arguments are refused, for Action::Refuse
};

// Reads the arguments in order: the first of the game's own options decides, Qt's options are
// left for Qt, and anything else is refused before a window or a display is needed.
CommandLine ReadCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") return {Action::Help, {}};
        if (a == "--version") return {Action::Version, {}};
        if (a == "--check-data") return {Action::CheckData, {}};
        if (a.size() < 2 || a[0] != '-')
            return {Action::Refuse, "ylimääräinen argumentti \"" + std::string(a) + "\""};
        std::string_view name = a.substr(a.starts_with("--") ? 2 : 1);
        const auto eq = name.find('=');
        const bool inlineValue = eq != std::string_view::npos;
        if (inlineValue) name = name.substr(0, eq);
        const auto qt = std::find_if(std::begin(QtOptions), std::end(QtOptions),
                                     [&](const QtOption& o) { return o.name == name; });
        if (qt == std::end(QtOptions) || (inlineValue && !qt->takesValue))
            return {Action::Refuse, "tuntematon valinta \"" + std::string(a) + "\""};
        if (qt->takesValue && !inlineValue && ++i == argc)
            return {Action::Refuse, "valinta \"" + std::string(a) + "\" tarvitsee arvon"};
    }
    return {};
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
    if (!dataDir.empty()) std::cout << "Datakansio: " << dataDir.string() << "\n";
    std::cout << "Tallennuskansio: " << vp::DefaultSaveDir().string() << "\n";
    for (const auto& p : r.problems) std::cerr << "vauhtipomo: " << p << "\n";
    if (!r.ok()) return 1;
    std::cout << "Nimilistat ja " << r.seasonsRead << " aloituskautta luettiin.\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path program = ProgramPath(argv[0]);
    const CommandLine command = ReadCommandLine(argc, argv);
    switch (command.action) {
    case Action::Help:
        std::cout << Usage;
        return 0;
    case Action::Version:
        std::cout << "vauhtipomo " << vp::GameVersion() << "\n";
        return 0;
    case Action::CheckData:
        return CheckData(vp::FindDataDir(program));
    case Action::Refuse:
        std::cerr << "vauhtipomo: " << command.refusal << "\nOhje: vauhtipomo --help\n";
        return 2;
    case Action::Window:
        break;
    }

    vp::ui::Application app(argc, argv);
    QApplication::setOrganizationName("Vauhtipomo");
    QApplication::setApplicationName("Vauhtipomo");
    QApplication::setApplicationVersion(vp::GameVersion());
    QApplication::setStyle("Fusion"); // draws the keyboard focus plainly on every control
    // The desktop entry's name, so the window is matched with its menu entry and icon.
    QGuiApplication::setDesktopFileName(VAUHTIPOMO_APP_ID);
    QApplication::setWindowIcon(QIcon(":/vauhtipomo-64.png"));
    vp::ui::QtDialogs dialogs;
    vp::Game game(vp::FindDataDir(program), vp::DefaultSaveDir(), &dialogs);
    vp::Shell shell(game);
    if (!shell.startUp()) return 1;
    vp::ui::MainWindow window(shell);
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}
