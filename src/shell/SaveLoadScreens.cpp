#include "shell/SaveLoadScreens.h"

#include <algorithm>

#include "shell/Settings.h"

namespace vp {

void SaveScreen::activate() {
    v_ = SlotDialogView{};
    v_.title = "Tallenna peli";
    v_.folder = g_.saveDir.string();
    ProbeSlots(g_);
    // A new game must have its slot before play: the first save cannot be cancelled.
    v_.cancelEnabled = !g_.world().GameStarted;
    selectSlot(1);
}

void SaveScreen::describe() {
    status_ = ProbeSlot(g_.saveDir, v_.slot);
    v_.description = SlotDescription(status_);
}

namespace {
std::string SlotCaption(int k) { return "Tallennuspaikka " + std::to_string(k); }
} // namespace

void SaveScreen::selectSlot(int k) {
    v_.slot = std::clamp(k, 1, SaveSlots);
    v_.slotCaption = SlotCaption(v_.slot);
    describe();
}

DialogResult SaveScreen::save() {
    if (status_.inUse &&
        !g_.dialogs->ask("Tallennus", "Tallennus on jo käytössä. Haluatko tallentaa päälle?"))
        return DialogResult::Stay;
    try {
        SaveGameAs(g_, v_.slot);
    } catch (const FileError& e) {
        g_.dialogs->tell("Tallennus", std::string("Tallennus epäonnistui.\n") + e.what());
        describe();
        return DialogResult::Stay;
    }
    v_.cancelEnabled = true;
    return DialogResult::Closed;
}

void SaveScreen::help() {
    g_.dialogs->tell("Tallenna peli",
                     "Valitse tallennuspaikka (1-8) ja paina Tallenna. Mikäli tallennuspaikka on jo täynnä sinulta "
                     "kysytään varmistuskysymys. Painamalla Kyllä tallennetaan päälle. Mikäli et halua tallentaa "
                     "päälle valitse Ei. Tämän jälkeen tallennus tapahtuu automaattisesti saman tallenuspaikan päälle. "
                     "Kauden jälkeen peli tallentuu automaattisesti.");
}

void LoadScreen::activate() {
    v_ = SlotDialogView{};
    v_.title = "Lataa peli";
    v_.folder = g_.saveDir.string();
    ProbeSlots(g_);
    selectSlot(1);
}

void LoadScreen::describe() {
    status_ = ProbeSlot(g_.saveDir, v_.slot);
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
        LoadGame(g_, v_.slot);
    } catch (const FileError& e) {
        g_.dialogs->tell("Lataa peli", std::string("Peliä ei voitu ladata.\n") + e.what());
        describe();
        return ScreenId::Load;
    }
    ApplySettings(g_.world());
    return ScreenId::Office;
}

void LoadScreen::help() { g_.dialogs->tell("Lataa peli", "Valitse tallenneuspaikka (1-8) ja paina Lataa."); }

ScreenId QuickSave(Game& g) {
    if (g.world().SaveSlot == NoSaveSlot || g.world().SaveSlot < 1 || g.world().SaveSlot > SaveSlots)
        return ScreenId::Save;
    try {
        SaveGame(g);
    } catch (const FileError& e) {
        g.dialogs->tell("Tallenus", std::string("Tallennus epäonnistui.\n") + e.what());
        return ScreenId::None;
    }
    g.dialogs->tell("Tallenus", "Tallennus tehty onnistuneesti.");
    return ScreenId::None;
}

} // namespace vp
