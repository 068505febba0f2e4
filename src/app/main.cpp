// vauhtipomo: the game in its window.

#include <QApplication>

#include "files/Paths.h"
#include "shell/Shell.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vauhtipomo");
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
