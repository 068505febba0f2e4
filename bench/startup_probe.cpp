// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window of the game's size with a menu, which ends right after its first
// paint: bench/startup.py times the game's start against it.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <cstdlib>

namespace {
class QuitOnPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* e) override {
        // Queued behind the paint, so the frame is drawn and flushed first.
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuitOnPaint quit;
    QMainWindow bare;
    bare.menuBar()->addMenu("&Tiedosto");
    auto* screen = new QWidget(&bare);
    screen->setFixedSize(560, 473);
    bare.setCentralWidget(screen);
    screen->installEventFilter(&quit);
    bare.show();
    return app.exec();
}
