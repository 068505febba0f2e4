// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window. It owns the menu bar and one widget per screen, made from the
// window's screen registry when first needed, and after every action shows what the shell says
// is shown.

#include <QAction>
#include <QMainWindow>
#include <QStackedWidget>
#include <map>

#include "shell/Shell.h"
#include "ui/ScreenWidget.h"

namespace vp::ui {

class Announcer;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(Shell& shell, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the shell's screen and dialog, and the menus' states.
    void sync();
    QWidget* widgetFor(ScreenId id);
    // The player's guide, in the game's own window.
    void openReadme();
    QWidget* readmeViewer() const { return readme_; }
    // What a screen reader was last told of the texts that appeared.
    Announcer* announcer() const { return announcer_; }

    // The whole screen drawn larger or smaller, evenly; remembered between runs. The zoom
    // commands step it and fit the window around the screen; a window resized or maximised by
    // the player scales the screen to fit it, centred, and that scale becomes the zoom.
    static constexpr double MinZoom = 0.75, MaxZoom = 2.0, ZoomStep = 0.125;
    // A large display may fit the screen larger than the zoom commands go.
    static constexpr double MaxRememberedScale = 6.0;
    double zoom() const { return zoom_; }
    void setZoom(double z);
    // Where the screen is drawn inside the window's client area.
    QRect screenArea() const;

    QAction *newGame, *intro, *save, *load, *quit, *settings, *statistics, *readme, *about;
    QAction *zoomIn, *zoomOut, *zoomReset;

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void sizeScreen(QWidget* w);
    // Draws every screen at `scale` and centres it in the client area.
    void applyScale(double scale);
    // The client area's size changed: the screen scales to fit it.
    void fitToWindow();
    void placeScreen();
    // The window's size for the screen at the present scale.
    void fitWindowToScreen();

    Shell& shell_;
    QWidget* stage_; // the client area, around the screen
    QStackedWidget* stack_;
    std::map<ScreenId, ScreenWidget*> screens_;
    std::map<ScreenId, DialogWidget*> dialogs_;
    QWidget* readme_ = nullptr;
    Announcer* announcer_ = nullptr;
    double zoom_ = 1.0;
    QFont baseFont_;
};

} // namespace vp::ui
