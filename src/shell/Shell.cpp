#include "shell/Shell.h"

#include "files/DataLoader.h"
#include "rivals/Rivals.h"

#include <stdexcept>

namespace vp {

Shell::Shell(Game& g)
    : newGame(g), office(g), saveScreen(g), loadScreen(g), settings(g), raceResults(g), press(g), commentary(g),
      poolCoupon(g), poolResults(g), testWeek(g), tuning(g), accounts(g), seasonEnd(g), newYear(g), statistics(g),
      otherTeams(g), calendar(g), preview(g), debugLists(g), g_(g) {
    // The computer's teams have their week after the last player's accounts.
    accounts.rivalTeamsTurn = RunRivalTeams;
}

bool Shell::startUp() {
    menus_ = MenuState{};
    try {
        LoadNamePools(g_);
    } catch (const FileError& e) {
        g_.dialogs->tell("Vauhtipomo", e.what());
        return false;
    }
    g_.random.reseedFromClock();
    show(ScreenId::Title);
    return true;
}

void Shell::show(ScreenId id) {
    // Bounded: every hand-over moves the week on, so a long run of them is a fault.
    for (int hops = 0; hops < 64; ++hops) {
        if (id == ScreenId::None) return;
        if (!built(id) && id != ScreenId::NewGame && id != ScreenId::Title && id != ScreenId::Intro) {
            id = passOver(id);
            continue;
        }
        screen_ = id;
        ScreenId instead = ScreenId::None;
        switch (id) {
        case ScreenId::NewGame: newGame.activate(); break;
        case ScreenId::Office: officeShown(); break;
        case ScreenId::RaceResults: instead = raceResults.activate(); break;
        case ScreenId::PressConference: instead = press.activate(); break;
        case ScreenId::Commentary: commentary.activate(); break;
        case ScreenId::PoolResults: poolResults.activate(); break;
        case ScreenId::PoolCoupon: poolCoupon.activate(); break;
        case ScreenId::TestWeek: testWeek.activate(); break;
        case ScreenId::Tuning: tuning.activate(); break;
        case ScreenId::Accounts: accounts.activate(); break;
        case ScreenId::SeasonEnd: seasonEnd.activate(); break;
        case ScreenId::NewYear: newYear.activate(); break;
        case ScreenId::Statistics: statistics.activate(); break;
        case ScreenId::OtherTeams: otherTeams.activate(); break;
        case ScreenId::CalendarBroadcast: calendar.activate(); break;
        case ScreenId::SeasonPreview: preview.activate(); break;
        case ScreenId::DebugLists: debugLists.activate(); break;
        default: break;
        }
        if (instead == ScreenId::None) return;
        id = instead;
    }
    throw std::logic_error("the week's chain of screens does not come to rest");
}

bool Shell::available(ScreenId id) const {
    return id == ScreenId::PoolCoupon || id == ScreenId::OtherTeams;
}

bool Shell::officeButtonEnabled(ScreenId id) const {
    const OfficeView v = office.view();
    if (!v.hasGame || !available(id)) return false;
    return id != ScreenId::PoolCoupon || v.poolEnabled;
}

void Shell::officeShown() {
    office.activate();
    // Saving and the statistics belong to player 1's turn.
    if (g_.world().CurrentPlayer == 1) {
        menus_.save = true;
        menus_.statistics = true;
    }
}

void Shell::openDialog(ScreenId id) {
    dialog_ = id;
    switch (id) {
    case ScreenId::Save: saveScreen.activate(); break;
    case ScreenId::Load: loadScreen.activate(); break;
    case ScreenId::Settings:
        settings.activate();
        break;
    default: break;
    }
}

void Shell::menuNewGame() {
    if (!BeginNewGame(g_)) return;
    dialog_ = ScreenId::None;
    menus_.statistics = false;
    menus_.save = false;
    menus_.settings = false;
    show(ScreenId::NewGame);
}

void Shell::menuIntro() {
    if (screen_ != ScreenId::Intro) beforeIntro_ = screen_;
    show(ScreenId::Intro);
}

void Shell::introOk() { show(beforeIntro_ == ScreenId::None ? ScreenId::Title : beforeIntro_); }

void Shell::menuAbout() { dialog_ = ScreenId::About; }

void Shell::menuStatistics() {
    if (menus_.statistics) show(ScreenId::Statistics);
}
void Shell::aboutOk() { dialog_ = ScreenId::None; }

void Shell::menuSave() {
    if (!menus_.save) return;
    if (QuickSave(g_) == ScreenId::Save) openDialog(ScreenId::Save);
}

void Shell::menuLoad() { openDialog(ScreenId::Load); }

bool Shell::menuQuit() {
    return g_.dialogs->ask("Varmistus", "Oletko varma että haluat poistua Vauhtipomon parista?");
}

void Shell::menuSettings() {
    if (menus_.settings) openDialog(ScreenId::Settings);
}

void Shell::startGame() {
    if (newGame.startGame() != ScreenId::Office) return;
    menus_.settings = true;
    show(ScreenId::Office);
    // The new game chooses its slot before anything else.
    openDialog(ScreenId::Save);
}

void Shell::saveDialogSave() {
    if (saveScreen.save() == DialogResult::Closed) dialog_ = ScreenId::None;
}

void Shell::saveDialogCancel() {
    if (saveScreen.cancel() == DialogResult::Closed) dialog_ = ScreenId::None;
}

void Shell::loadDialogLoad() {
    if (loadScreen.load() != ScreenId::Office) return;
    dialog_ = ScreenId::None;
    menus_ = MenuState{true, true, true};
    show(ScreenId::Office);
}

void Shell::loadDialogCancel() { dialog_ = ScreenId::None; }

void Shell::settingsApply() {
    settings.apply();
    dialog_ = ScreenId::None;
}

void Shell::settingsCancel() { dialog_ = ScreenId::None; }

} // namespace vp
