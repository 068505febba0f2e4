#pragma once
// MDIForm1: the main window. It owns the menu bar and one widget per screen, and after every
// action shows what the shell says is shown.

#include <QAction>
#include <QMainWindow>
#include <QStackedWidget>
#include <map>

#include "shell/Shell.h"
#include "ui/ScreenWidget.h"

namespace vp::ui {

struct ScreenEntry {
    ScreenId id;
    const char* form; // the form name
};
// Every screen the window can show, in one list that the window, the tour and the tests walk.
const std::vector<ScreenEntry>& ScreenRegistry();

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Shell& shell, QWidget* parent = nullptr);

    // Shows the shell's screen and dialog, and the menus' states.
    void sync();
    QWidget* widgetFor(ScreenId id);
    // The player's guide: the platform's viewer, or the game's own window where none starts.
    void openReadme();

    QAction *newGame, *intro, *save, *load, *quit, *settings, *statistics, *readme, *about;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Shell& shell_;
    QStackedWidget* stack_;
    std::map<ScreenId, ScreenWidget*> screens_;
    std::map<ScreenId, DialogWidget*> dialogs_;
};

} // namespace vp::ui
