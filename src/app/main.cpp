// vauhtipomo: the game in its window.


#include "files/Paths.h"
#include "shell/Shell.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"

int main(int argc, char** argv) {
    vp::ui::Application app(argc, argv);
    QApplication::setOrganizationName("Vauhtipomo");
    QApplication::setApplicationName("Vauhtipomo");
    QApplication::setStyle("Fusion"); // draws the keyboard focus plainly on every control
    vp::ui::QtDialogs dialogs;
    const auto dataDir = vp::FindDataDir(QCoreApplication::applicationFilePath().toStdString());
    vp::Game game(dataDir, vp::DefaultSaveDir(), &dialogs);
    vp::Shell shell(game);
    if (!shell.startUp()) return 1;
    vp::ui::MainWindow window(shell);
    dialogs.setParent(&window);
    window.show();
    return app.exec();
}
