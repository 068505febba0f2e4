// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every screen of the game, one row each: its id, its name, whether it is a screen of the
// main window or a dialog over it, how its model is made, and the office button that opens it.
// The shell, the week's chain, the window, autoplay, the screenshot tour and the tests walk
// these rows; adding a screen is one row here and one in the window's widget registry.

#include <memory>
#include <vector>

#include "world/Game.h"
#include "world/Screen.h"

namespace vp {

enum class ScreenKind {
    Screen, // a fixed-size screen of the main window
    Dialog, // a modal dialog over the screen shown
};

struct ScreenRow {
    ScreenId id;
    const char* name; // "engines": how messages and test traces call the screen
    ScreenKind kind = ScreenKind::Screen;
    // Builds the screen's model; empty for the screens that only show a picture or a text.
    std::unique_ptr<Screen> (*make)(Game&) = nullptr;
    // Whether the office's button to this screen can be pressed now; empty: always, in a game.
    bool (*officeEnabled)(const World&) = nullptr;
};

const std::vector<ScreenRow>& ScreenRows();
// The row of a screen, or nullptr when this version of the game has no such screen.
const ScreenRow* FindScreenRow(ScreenId id);

} // namespace vp
