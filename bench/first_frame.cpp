// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into the game with LD_PRELOAD by bench/startup.py: ends the program right after its first
// frame, the first paint of its title screen, so the start-up of the very program the player runs
// can be timed without a hook of its own. The program ends there and then, as the bare window
// does: closing its windows and tearing down is not start-up.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class QuitAfterFirstFrame : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // The end is queued behind the paint, so the frame is drawn and flushed first.
        if (!quitting_ && e->type() == QEvent::Paint && o->inherits("vp::ui::TitleWidget")) {
            quitting_ = true;
            // FIRST_FRAME_LINGER_MS lets a start run on that long: the warm-up start, so that the
            // game keeps what it keeps after its first frame.
            const int linger = qEnvironmentVariableIntValue("FIRST_FRAME_LINGER_MS");
            QTimer::singleShot(linger, QCoreApplication::instance(), [] { std::_Exit(0); });
        }
        return false;
    }

  private:
    bool quitting_ = false;
};

void Install() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new QuitAfterFirstFrame(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
