// SPDX-License-Identifier: GPL-3.0-or-later
// Starts either the game (as far as its title screen on the screen) or a bare Qt Widgets
// window of the same size, and exits at the first paint: bench/startup.py times both.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <cstring>
#include <iostream>

#include "files/Paths.h"
#include "shell/Shell.h"
#include "ui/MainWindow.h"

namespace {
class QuitOnPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    const bool game = argc > 1 && std::strcmp(argv[1], "game") == 0;
    QApplication app(argc, argv);
    QuitOnPaint quit;
    if (!game) {
        QMainWindow bare;
        bare.menuBar()->addMenu("&Tiedosto");
        auto* screen = new QWidget(&bare);
        screen->setFixedSize(560, 473);
        bare.setCentralWidget(screen);
        screen->installEventFilter(&quit);
        bare.show();
        return app.exec();
    }
    vp::AgreeingDialogs dialogs;
    vp::Game g(vp::FindDataDir(QCoreApplication::applicationFilePath().toStdString()), vp::DefaultSaveDir(),
               &dialogs);
    vp::Shell shell(g);
    if (!shell.startUp()) return 1;
    vp::ui::MainWindow window(shell);
    window.widgetFor(vp::ScreenId::Title)->installEventFilter(&quit);
    window.show();
    return app.exec();
}
