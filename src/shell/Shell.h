#pragma once
// The program's shell without a window: which screen is shown, which dialog is open, which
// menu commands are enabled, and what each menu command does. The Qt main window draws this
// state; the autoplay driver and the tests use it directly.

#include <optional>

#include "shell/NewGame.h"
#include "shell/Office.h"
#include "shell/SaveLoadScreens.h"
#include "shell/ScreenId.h"
#include "shell/Settings.h"
#include "world/Game.h"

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

    // Menu commands.
    void menuNewGame();  // F5
    void menuIntro();    // F4
    void menuSave();     // F2
    void menuLoad();     // F3
    bool menuQuit();     // Ctrl+X: true when the player confirms
    void menuSettings(); // "&Asetukset"
    void menuAbout();    // F1

    // Buttons that lead somewhere.
    void introOk();
    void aboutOk();
    void startGame();   // "Aloita peli" on the new-game screen
    void saveDialogSave();
    void saveDialogCancel();
    void loadDialogLoad();
    void loadDialogCancel();
    void settingsApply();
    void settingsCancel();

    // Shows a screen and rebuilds it from the world.
    void show(ScreenId id);
    // Whether the screen an office button leads to exists in this version of the game.
    bool available(ScreenId id) const;
    // Whether "Seuraava viikko" can play a week yet.
    bool weekChainAvailable() const { return false; }

    NewGameScreen newGame;
    OfficeScreen office;
    SaveScreen saveScreen;
    LoadScreen loadScreen;
    SettingsScreen settings;

private:
    void openDialog(ScreenId id);
    void officeShown();

    Game& g_;
    ScreenId screen_ = ScreenId::None;
    ScreenId dialog_ = ScreenId::None;
    ScreenId beforeIntro_ = ScreenId::Title;
    MenuState menus_;
};

} // namespace vp
