// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save and load dialogs: a slot slider 1..8, the slot's description
// and the save folder.

#include <string>

#include "files/SavedGame.h"
#include "world/ScreenId.h"
#include "world/Game.h"
#include "world/Screen.h"
#include "world/Tr.h"

namespace vp {

struct SlotDialogView {
    std::string title; // "Tallenna peli" / "Lataa peli"
    std::string prompt = Tr("Valitse tallennuspaikka:");
    std::string descriptionCaption = Tr("Tallennuksen kuvaus:");
    int slot = 1;              // the slider, 1..8
    std::string slotCaption;   // "Tallennuspaikka 3": where the slider points
    std::string description;   // "TYHJÄ" or the slot's lines
    std::string folder;        // where the slots live
    bool actionEnabled = true; // "Tallenna" / "Lataa"
    bool cancelEnabled = true; // "Peruuta"
};

// What a dialog's button did.
enum class DialogResult { Stay, Closed };

class SaveScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit SaveScreen(Game& g) : g_(g) {}
    void activate();
    SlotDialogView view() const { return v_; }
    void selectSlot(int k);
    // "Tallenna": asks before overwriting; Closed once the game is saved. After a failed save
    // "Peruuta" is enabled even for a new game's first save, so that no failure traps the player.
    DialogResult save();
    // "Peruuta" (only when enabled) and closing the window.
    DialogResult cancel() { return v_.cancelEnabled ? DialogResult::Closed : DialogResult::Stay; }
    void help();

  private:
    void describe();
    Game& g_;
    SlotDialogView v_;
    SlotStatus status_;
};

class LoadScreen : public Screen {
  public:
    ScreenId enter() override {
        activate();
        return ScreenId::None;
    }
    explicit LoadScreen(Game& g) : g_(g) {}
    void activate();
    SlotDialogView view() const { return v_; }
    void selectSlot(int k);
    // "Lataa": on success the loaded game's office follows; on failure the player is told why
    // and the running game stays as it was.
    ScreenId load();
    DialogResult cancel() { return DialogResult::Closed; }
    void help();

  private:
    void describe();
    Game& g_;
    SlotDialogView v_;
    SlotStatus status_;
};

// The automatic save after each change of season. No failure ends the game: the player is
// told, and the game plays on without a slot, so that "&Tallenna peli" (F2) asks for one.
void AutoSave(Game& g);

// "&Tallenna peli" from the menu: the save dialog when the game has no slot yet, otherwise a
// save into the game's slot and a message. Returns the screen to open (Save) or None.
ScreenId QuickSave(Game& g);

} // namespace vp
