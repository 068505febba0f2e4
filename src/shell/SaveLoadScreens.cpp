// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SaveLoadScreens.h"

#include <algorithm>

#include "shell/Invariants.h"
#include "shell/Settings.h"
#include "world/Tr.h"

namespace vp {

void SaveScreen::activate() {
    v_ = SlotDialogView{};
    v_.title = Tr("Tallenna peli");
    v_.folder = g_.saveDir.string();
    ProbeSlots(g_);
    // A new game must have its slot before play: the first save cannot be cancelled.
    v_.cancelEnabled = !g_.world().GameStarted;
    selectSlot(1);
}

void SaveScreen::describe() {
    status_ = ProbeSlot(g_.saveDir, v_.slot, CheckSavedWorld);
    v_.description = SlotDescription(status_);
}

namespace {
std::string SlotCaption(int k) {
    return Fill(Tr("Tallennuspaikka {1}"), k);
}
} // namespace

void SaveScreen::selectSlot(int k) {
    v_.slot = std::clamp(k, 1, SaveSlots);
    v_.slotCaption = SlotCaption(v_.slot);
    describe();
}

DialogResult SaveScreen::save() {
    if (status_.inUse &&
        !g_.dialogs->ask(Tr("Tallennus"), Tr("Tallennus on jo käytössä. Haluatko tallentaa päälle?")))
        return DialogResult::Stay;
    try {
        if (!SaveGameAs(g_, v_.slot, CheckSavedWorld)) {
            // The player keeps what another copy of the game saved there.
            describe();
            return DialogResult::Stay;
        }
    } catch (const SeasonFilesNotMoved& e) {
        // The game itself is in its new slot; the message says what was left behind.
        g_.dialogs->tell(Tr("Tallennus"), e.what());
        v_.cancelEnabled = true;
        return DialogResult::Closed;
    } catch (const std::exception& e) {
        g_.dialogs->tell(Tr("Tallennus"), Fill(Tr("Tallennus epäonnistui.\n{1}"), e.what()));
        // A save that cannot be made must not hold the player: even the first may now be left.
        v_.cancelEnabled = true;
        describe();
        return DialogResult::Stay;
    }
    v_.cancelEnabled = true;
    return DialogResult::Closed;
}

void SaveScreen::help() {
    g_.dialogs->tell(
        Tr("Tallenna peli"),
        Tr("Valitse tallennuspaikka (1-8) ja paina Tallenna. Mikäli tallennuspaikka on jo täynnä sinulta "
           "kysytään varmistuskysymys. Painamalla Kyllä tallennetaan päälle. Mikäli et halua tallentaa "
           "päälle valitse Ei. Tämän jälkeen tallennus tapahtuu automaattisesti saman tallenuspaikan päälle. "
           "Kauden jälkeen peli tallentuu automaattisesti."));
}

void LoadScreen::activate() {
    v_ = SlotDialogView{};
    v_.title = Tr("Lataa peli");
    v_.folder = g_.saveDir.string();
    ProbeSlots(g_);
    selectSlot(1);
}

void LoadScreen::describe() {
    status_ = ProbeSlot(g_.saveDir, v_.slot, CheckSavedWorld);
    v_.description = SlotDescription(status_);
    v_.actionEnabled = status_.inUse && !status_.damaged;
}

void LoadScreen::selectSlot(int k) {
    v_.slot = std::clamp(k, 1, SaveSlots);
    v_.slotCaption = SlotCaption(v_.slot);
    describe();
}

ScreenId LoadScreen::load() {
    if (!v_.actionEnabled) return ScreenId::Load;
    try {
        LoadGame(g_, v_.slot, CheckSavedWorld);
    } catch (const std::exception& e) {
        g_.dialogs->tell(Tr("Lataa peli"), Fill(Tr("Peliä ei voitu ladata.\n{1}"), e.what()));
        describe();
        return ScreenId::Load;
    }
    ApplySettings(g_.world());
    return ScreenId::Office;
}

void LoadScreen::help() {
    g_.dialogs->tell(Tr("Lataa peli"), Tr("Valitse tallenneuspaikka (1-8) ja paina Lataa."));
}

ScreenId QuickSave(Game& g) {
    if (g.world().SaveSlot == NoSaveSlot || g.world().SaveSlot < 1 || g.world().SaveSlot > SaveSlots)
        return ScreenId::Save;
    try {
        if (!SaveGame(g, CheckSavedWorld)) return ScreenId::None; // another copy's save is kept
    } catch (const std::exception& e) {
        g.dialogs->tell(Tr("Tallenus"), Fill(Tr("Tallennus epäonnistui.\n{1}"), e.what()));
        return ScreenId::None;
    }
    g.dialogs->tell(Tr("Tallenus"), Tr("Tallennus tehty onnistuneesti."));
    return ScreenId::None;
}

void AutoSave(Game& g) {
    World& w = g.world();
    auto tell = [&](const std::string& text) {
        if (g.dialogs) g.dialogs->tell(Tr("Tallennus"), text);
    };
    if (w.SaveSlot < 1 || w.SaveSlot > SaveSlots) {
        tell(Tr("Peliä ei tallennettu automaattisesti, koska tallennuspaikkaa ei ole valittu. Tallenna peli "
                "valitsemalla tallennuspaikka (F2)."));
        return;
    }
    try {
        // False when the player keeps what another copy of the game saved there: the game keeps
        // its slot, and the next save asks again.
        SaveGame(g, CheckSavedWorld);
    } catch (const std::exception& e) {
        // The slot keeps its last good save; the game plays on without a slot, so that the
        // next "Tallenna peli" asks for one.
        w.SaveSlot = NoSaveSlot;
        tell(Fill(
            Tr("Automaattinen tallennus epäonnistui.\n{1}\nPeli jatkuu. Valitse tallennuspaikka (F2), kun "
               "haluat tallentaa."),
            e.what()));
    }
}

} // namespace vp
