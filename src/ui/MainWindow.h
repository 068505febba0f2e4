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

    // The whole screen drawn larger or smaller, evenly; remembered between runs.
    static constexpr double MinZoom = 0.75, MaxZoom = 2.0, ZoomStep = 0.125;
    double zoom() const { return zoom_; }
    void setZoom(double z);

    QAction *newGame, *intro, *save, *load, *quit, *settings, *statistics, *readme, *about;
    QAction *zoomIn, *zoomOut, *zoomReset;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void sizeScreen(QWidget* w);

    Shell& shell_;
    QStackedWidget* stack_;
    std::map<ScreenId, ScreenWidget*> screens_;
    std::map<ScreenId, DialogWidget*> dialogs_;
    QWidget* readme_ = nullptr;
    Announcer* announcer_ = nullptr;
    double zoom_ = 1.0;
    QFont baseFont_;
};

} // namespace vp::ui
