// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's QApplication. Every click, key and shortcut the player gives runs through the
// shell's guard: an error that a screen's handler throws is told to the player and the game is
// left as it was, instead of unwinding through Qt's event loop and ending the program.

#include <QApplication>
#include <functional>

namespace vp::ui {

class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    // The guard runs an action and reports whether it ran through; the main window sets it.
    using Guard = std::function<bool(const std::function<void()>&)>;
    void setGuard(Guard guard, std::function<void()> afterFailure);
    void clearGuard();

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    Guard guard_;
    std::function<void()> afterFailure_;
};

// Qt's own texts (a text box's menu, the standard dialogs' buttons) in Finnish, from Qt's
// translations installed beside it. Without them those texts stay English; the game runs on.
void InstallQtTranslations(QCoreApplication& app);

} // namespace vp::ui
