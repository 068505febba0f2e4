// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Shell.h"

#include "files/DataLoader.h"
#include "rivals/Rivals.h"
#include "management/Accounts.h"
#include "shell/NewGame.h"
#include "shell/Office.h"
#include "shell/SaveLoadScreens.h"
#include "shell/Settings.h"
#include "shell/WeekChain.h"
#include "world/Tr.h"

#include <exception>

namespace vp {

// Builds one model per registry row that has a factory; other screens get none, so modelFor
// answers nullptr for them and model<T> throws. The accounts model must exist here, or the
// constructor throws.
Shell::Shell(Game& g) : g_(g) {
    for (const auto& row : ScreenRows())
        if (row.make) models_[row.id] = row.make(g);
    // The computer's teams have their week after the last player's accounts.
    model<AccountsScreen>(ScreenId::Accounts).rivalTeamsTurn = RunRivalTeams;
}

Screen* Shell::modelFor(ScreenId id) const {
    const auto it = models_.find(id);
    return it == models_.end() ? nullptr : it->second.get();
}

// Only a FileError from the name pools is caught and told; anything else thrown there leaves
// startUp. The menus start disabled until a game is begun or loaded.
bool Shell::startUp() {
    menus_ = MenuState{};
    try {
        LoadNamePools(g_);
    } catch (const FileError& e) {
        g_.dialogs->tell("Vauhtipomo", e.what());
        return false;
    }
    g_.random.reseedFromClock();
    enter(ScreenId::Title);
    return true;
}

// Each hop follows the screen that a model's enter hands over to. A dialog opens over the shown
// screen without changing screen_ and ends the chain, and a screen without a model is shown with
// no work. Past 64 hops a logic_error is thrown, which guarded catches.
void Shell::enter(ScreenId id) {
    // Bounded: every hand-over moves the week on, so a long run of them is a fault.
    for (int hops = 0; hops < 64; ++hops) {
        if (id == ScreenId::None) return;
        const ScreenRow* row = FindScreenRow(id);
        if (!row) {
            id = PassOverMissingScreen(g_, id);
            continue;
        }
        if (row->kind == ScreenKind::Dialog) {
            openDialog(id);
            return;
        }
        screen_ = id;
        ScreenId instead = ScreenId::None;
        if (Screen* m = modelFor(id)) instead = m->enter();
        // Runs on every entry to the office, after its model's work, even when the office hands
        // over to another screen.
        if (id == ScreenId::Office) officeEntered();
        if (instead == ScreenId::None) return;
        id = instead;
    }
    throw std::logic_error("the week's chain of screens does not come to rest");
}

void Shell::follow(ScreenId next) {
    if (next != ScreenId::None) enter(next);
}

bool Shell::officeButtonEnabled(ScreenId id) const {
    const ScreenRow* row = FindScreenRow(id);
    // Without a game every button is off; a row with no condition of its own is always on.
    if (!row || !model<OfficeScreen>(ScreenId::Office).view().hasGame) return false;
    return !row->officeEnabled || row->officeEnabled(g_.world());
}

// endTurn clears both flags, so they stay off on player 2's office until player 1's office comes
// round again.
void Shell::officeEntered() {
    // Saving and the statistics belong to player 1's turn.
    if (g_.world().CurrentPlayer == 1) {
        menus_.save = true;
        menus_.statistics = true;
    }
}

void Shell::openDialog(ScreenId id) {
    dialog_ = id;
    if (Screen* m = modelFor(id)) m->enter();
}

void Shell::menuNewGame() {
    if (!BeginNewGame(g_)) return;
    dialog_ = ScreenId::None;
    menus_.statistics = false;
    menus_.save = false;
    menus_.settings = false;
    enter(ScreenId::NewGame);
}

// A second F4 while the intro is up keeps the screen under it, so introOk still returns there.
// With None recorded, introOk falls back to the title.
void Shell::menuIntro() {
    // The intro lies over the screen shown: coming back only draws that screen again.
    if (screen_ != ScreenId::Intro) beforeIntro_ = screen_;
    screen_ = ScreenId::Intro;
}

void Shell::introOk() {
    screen_ = beforeIntro_ == ScreenId::None ? ScreenId::Title : beforeIntro_;
}

void Shell::menuAbout() {
    dialog_ = ScreenId::About;
}

void Shell::menuStatistics() {
    if (menus_.statistics && !g_.world().EveningQuestionPending) enter(ScreenId::Statistics);
}
void Shell::aboutOk() {
    dialog_ = ScreenId::None;
}

void Shell::menuSave() {
    if (!menus_.save || g_.world().EveningQuestionPending) return;
    // The save dialog opens only when QuickSave answers ScreenId::Save.
    if (QuickSave(g_) == ScreenId::Save) openDialog(ScreenId::Save);
}

void Shell::menuLoad() {
    // An unanswered evening question cannot be left behind by loading another game.
    if (g_.world().EveningQuestionPending) return;
    openDialog(ScreenId::Load);
}

bool Shell::menuQuit() {
    return g_.dialogs->ask(Tr("Varmistus"), Tr("Oletko varma että haluat poistua Vauhtipomon parista?"));
}

void Shell::menuSettings() {
    if (menus_.settings) openDialog(ScreenId::Settings);
}

void Shell::startGame() {
    // Settings become available only once the new game reaches the office, and the office's own
    // work runs before the save dialog is laid over it.
    if (model<NewGameScreen>(ScreenId::NewGame).startGame() != ScreenId::Office) return;
    menus_.settings = true;
    enter(ScreenId::Office);
    // The new game chooses its slot before anything else.
    openDialog(ScreenId::Save);
}

void Shell::saveDialogSave() {
    // The dialog stays open unless the model reports it closed.
    if (model<SaveScreen>(ScreenId::Save).save() == DialogResult::Closed) dialog_ = ScreenId::None;
}

void Shell::saveDialogCancel() {
    if (model<SaveScreen>(ScreenId::Save).cancel() == DialogResult::Closed) dialog_ = ScreenId::None;
}

void Shell::loadDialogLoad() {
    if (model<LoadScreen>(ScreenId::Load).load() != ScreenId::Office) return;
    dialog_ = ScreenId::None;
    menus_ = MenuState{true, true, true};
    enter(ScreenId::Office);
}

void Shell::loadDialogCancel() {
    dialog_ = ScreenId::None;
}

void Shell::settingsApply() {
    model<SettingsScreen>(ScreenId::Settings).apply();
    dialog_ = ScreenId::None;
}

void Shell::settingsCancel() {
    dialog_ = ScreenId::None;
}

bool Shell::guarded(const std::function<void()>& action) {
    // A copy of everything the action may change; the world is plain tables, so this is cheap
    // next to anything a player can click.
    const World world = g_.world();
    // Only the world and these shell fields are restored; the screen models are not part of the
    // copy.
    const ScreenId screen = screen_, dialog = dialog_, beforeIntro = beforeIntro_;
    const MenuState menus = menus_;
    std::string why;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        // An exception of any other kind still rolls back, and the player is told a generic
        // reason.
        why = Tr("tuntematon virhe");
    }
    g_.world() = world;
    screen_ = screen;
    dialog_ = dialog;
    beforeIntro_ = beforeIntro;
    menus_ = menus;
    g_.dialogs->tell("Vauhtipomo",
                     Fill(Tr("Toiminto epäonnistui, eikä peliin tehty muutoksia.\n\n{1}"), why));
    return false;
}

} // namespace vp
