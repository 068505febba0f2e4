// vauhtipomo: the game in its window.
//
// --help, --version and --check-data answer on the terminal before any window or Qt
// application exists, so they work on a machine without a display (an installation check,
// a package build).

#include <QIcon>

#include <filesystem>
#include <iostream>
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
    "  --help         tämä ohje\n"
    "\n"
    "Pelin datatiedostot luetaan ohjelman vierestä (data/) tai asennetusta kansiosta\n"
    "share/vauhtipomo/data. Pelit tallennetaan kansioon $XDG_DATA_HOME/vauhtipomo/save\n"
    "(oletus ~/.local/share/vauhtipomo/save).\n";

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
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (a == "--version") {
            std::cout << "vauhtipomo " << vp::GameVersion() << "\n";
            return 0;
        }
        if (a == "--check-data") return CheckData(vp::FindDataDir(program));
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
