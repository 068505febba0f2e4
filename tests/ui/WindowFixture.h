// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window over a fresh game with scripted message boxes, for the window tests.

#include <QPushButton>
#include <QTemporaryDir>

#include "shell/Shell.h"
#include "ui/MainWindow.h"
#include "ui/Screens.h"
#include "world/Dialogs.h"
#include "world/Game.h"

namespace vp::ui {

// Builds the real main window over a game seeded with 5, saving into a throwaway folder and
// answering message boxes from the scripted dialogs, and hands tests typed access to each screen,
// the world and the current team.
struct WindowFixture {
    QTemporaryDir saves;
    ScriptedDialogs dialogs;
    Game game;
    Shell shell;
    MainWindow window;
    // Members are built in declaration order, so the temporary folder and the dialogs exist before
    // the game takes their path and address; the comma expression runs shell.startUp() before the
    // window receives the shell.
    WindowFixture()
        : game(VAUHTIPOMO_DATA_DIR, saves.path().toStdString(), &dialogs, Random::seeded(5)), shell(game),
          window((shell.startUp(), shell)) {
        window.show();
    }
    NewGameWidget* newGame() { return static_cast<NewGameWidget*>(window.widgetFor(ScreenId::NewGame)); }
    OfficeWidget* office() { return static_cast<OfficeWidget*>(window.widgetFor(ScreenId::Office)); }
    SlotDialog* saveDialog() { return static_cast<SlotDialog*>(window.widgetFor(ScreenId::Save)); }
    SlotDialog* loadDialog() { return static_cast<SlotDialog*>(window.widgetFor(ScreenId::Load)); }
    SettingsDialog* settings() { return static_cast<SettingsDialog*>(window.widgetFor(ScreenId::Settings)); }
    World& w() { return game.world(); }
    int team() { return w().CurrentTeam.floorInt(); }
};

// The office's button with this caption.
inline QPushButton* officeButton(OfficeWidget* office, const QString& caption) {
    for (QPushButton* b : office->buttons)
        if (b->text() == caption) return b;
    // Null when no office button carries the caption.
    return nullptr;
}

} // namespace vp::ui
