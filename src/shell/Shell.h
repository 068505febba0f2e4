// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's shell without a window: which screen is shown, which dialog is open, which
// menu commands are enabled, and what each menu command does. The Qt main window draws this
// state; the autoplay driver and the tests use it directly.
//
// Entering a screen (the week's chain or a button leads there) runs its work once; showing it
// again after the intro, the about box or a dialog only draws it, so nothing of the week can be
// done twice by looking at it twice.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "shell/ScreenRegistry.h"
#include "world/Game.h"
#include "world/Screen.h"

namespace vp {

struct MenuState {
    bool save = false;       // "&Tallenna peli"
    bool statistics = false; // "Tila&stot"
    bool settings = false;   // "&Asetukset"
};

class Shell {
  public:
    explicit Shell(Game& g);

    // Program start: the name pools, a reseed and the title screen. False (the player told
    // why) when the data files cannot be read.
    bool startUp();

    ScreenId screen() const { return screen_; }
    // The modal dialog over the screen, or None.
    ScreenId dialog() const { return dialog_; }
    MenuState menus() const { return menus_; }
    Game& game() { return g_; }

    // The model of a screen that has a row in the registry.
    Screen* modelFor(ScreenId id) const;
    template <class T> T& model(ScreenId id) const {
        auto* m = dynamic_cast<T*>(modelFor(id));
        if (!m) throw std::logic_error("screen has no model of that kind");
        return *m;
    }

    // Menu commands.
    void menuNewGame();    // F5
    void menuIntro();      // F4
    void menuSave();       // F2
    void menuLoad();       // F3
    bool menuQuit();       // Ctrl+X: true when the player confirms
    void menuSettings();   // "&Asetukset"
    void menuAbout();      // F1
    void menuStatistics(); // "Tila&stot"

    // Buttons that lead somewhere.
    void introOk();
    void aboutOk();
    void startGame(); // "Aloita peli" on the new-game screen
    void saveDialogSave();
    void saveDialogCancel();
    void loadDialogLoad();
    void loadDialogCancel();
    void settingsApply();
    void settingsCancel();

    // Enters a screen: its work, once, then any screen it hands over to at once. A screen of
    // the week that this version of the game does not have is passed over in its place.
    void enter(ScreenId id);
    // After a handler of the shown screen: ScreenId::None stays (the screen is only drawn
    // again), anything else is entered.
    void follow(ScreenId next);
    // Whether the office's button to that screen can be pressed now: the screen exists, a game
    // is on, and its own condition holds ("Formulavakio" only in a race week).
    bool officeButtonEnabled(ScreenId id) const;

    // The week. "Seuraava viikko" on the office:
    void endTurn();
    // The main button of the screen shown ("OK", "Päätä testit", "Takaisin"...): does the
    // screen's work for the week and enters what follows.
    void ok();

    // Runs one action of the player. An error it throws is told to the player and the game is
    // left as it was before the action: the world, the screen and the dialog. True when the
    // action ran through.
    bool guarded(const std::function<void()>& action);

  private:
    // The weekly step shared by both players; returns the screen that opens the week.
    ScreenId advanceWeek();
    void openDialog(ScreenId id);
    void officeEntered();

    Game& g_;
    std::map<ScreenId, std::unique_ptr<Screen>> models_;
    ScreenId screen_ = ScreenId::None;
    ScreenId dialog_ = ScreenId::None;
    ScreenId beforeIntro_ = ScreenId::Title;
    MenuState menus_;
};

} // namespace vp
