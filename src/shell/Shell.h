#pragma once
// The program's shell without a window: which screen is shown, which dialog is open, which
// menu commands are enabled, and what each menu command does. The Qt main window draws this
// state; the autoplay driver and the tests use it directly.

#include <optional>

#include "management/Accounts.h"
#include "pool/Pool.h"
#include "race/Commentary.h"
#include "race/Press.h"
#include "race/RaceWeekend.h"
#include "race/TestWeek.h"
#include "race/Tuning.h"
#include "shell/NewGame.h"
#include "shell/SeasonEnd.h"
#include "stats/DebugLists.h"
#include "stats/Statistics.h"
#include "stats/Views.h"
#include "shell/Office.h"
#include "shell/SaveLoadScreens.h"
#include "world/ScreenId.h"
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
    void menuStatistics(); // "Tila&stot"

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

    // Shows a screen and rebuilds it from the world. A screen of the week that this version
    // of the game does not have yet is passed over in its place in the chain, and a screen
    // that hands over at once (the weekend's stage 0, the press room after the warm-up) is
    // followed straight away.
    void show(ScreenId id);
    // Whether the screen an office button leads to exists in this version of the game.
    bool available(ScreenId id) const;
    // Whether the office's button to that screen can be pressed now ("Formulavakio" only in a
    // race week).
    bool officeButtonEnabled(ScreenId id) const;

    // The week. "Seuraava viikko" on the office:
    void endTurn();
    // The main button of the screen shown ("OK", "Päätä testit", "Takaisin"...): does the
    // screen's work for the week and shows what follows.
    void ok();
    // Other buttons of the week's screens that lead somewhere.
    void testWeekTune();
    void poolCouponBack();

    NewGameScreen newGame;
    OfficeScreen office;
    SaveScreen saveScreen;
    LoadScreen loadScreen;
    SettingsScreen settings;
    RaceResultsScreen raceResults;
    PressConferenceScreen press;
    CommentaryScreen commentary;
    PoolCouponScreen poolCoupon;
    PoolResultsScreen poolResults;
    TestWeekScreen testWeek;
    TuningScreen tuning;
    AccountsScreen accounts;
    SeasonEndScreen seasonEnd;
    NewYearScreen newYear;
    StatisticsScreen statistics;
    OtherTeamsScreen otherTeams;
    CalendarBroadcastScreen calendar;
    SeasonPreviewScreen preview;
    DebugListsScreen debugLists;

private:
    // Screens of the week this version of the game has.
    bool built(ScreenId id) const;
    // Where the chain goes on from a screen it passes over.
    ScreenId passOver(ScreenId id);
    // The weekly step shared by both players; returns the screen that opens the week.
    ScreenId advanceWeek();
    void afterEvening();
    void openDialog(ScreenId id);
    void officeShown();

    Game& g_;
    ScreenId screen_ = ScreenId::None;
    ScreenId dialog_ = ScreenId::None;
    ScreenId beforeIntro_ = ScreenId::Title;
    MenuState menus_;
};

} // namespace vp
