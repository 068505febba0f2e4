// Arbitrary bytes as a save slot: info.444, a NUL byte, then savedata.444. A slot that loads must
// play on and save, and that save must load again; anything else may be refused with FileError,
// nothing may crash, trip a sanitizer or throw anything else.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Autoplay.h"
#include "files/SavedGame.h"
#include "shell/Invariants.h"
#include "shell/SaveLoadScreens.h"
#include "shell/Shell.h"
#include "world/Dialogs.h"
#include "world/Game.h"

using namespace vp;

namespace {

constexpr int WeeksPlayed = 3;

// One scratch save folder for the whole run, removed when the run ends normally.
struct ScratchDir {
    std::filesystem::path path;
    ScratchDir() {
        char pattern[] = "/tmp/vauhtipomo-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        path = made;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& SaveDir() {
    static const ScratchDir dir;
    return dir.path;
}

void Write(const std::filesystem::path& file, const char* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

[[noreturn]] void Fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "save_loader_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const char* data = reinterpret_cast<const char*>(bytes);
    const void* nul = std::memchr(data, 0, size);
    if (!nul) return 0;
    const std::size_t infoSize = static_cast<std::size_t>(static_cast<const char*>(nul) - data);
    const auto slot = SlotFolder(SaveDir(), 1);
    std::error_code ec;
    std::filesystem::remove_all(slot, ec);
    std::filesystem::create_directories(slot);
    Write(slot / "info.444", data, infoSize);
    Write(slot / "savedata.444", data + infoSize + 1, size - infoSize - 1);

    AgreeingDialogs dialogs;
    Game g(VAUHTIPOMO_DATA_DIR, SaveDir(), &dialogs, Random::seeded(1));
    Shell shell(g);
    if (!shell.startUp()) Fault("start-up", "the name pools did not load");
    try {
        LoadGame(g, 1, CheckSavedWorld);
    } catch (const FileError&) {
        return 0; // refused: the file is damaged
    }
    // The window's way in from here on: the same load through the load screen, then play.
    shell.menuLoad();
    shell.model<LoadScreen>(ScreenId::Load).selectSlot(1);
    shell.loadDialogLoad();
    if (shell.screen() != ScreenId::Office) Fault("load screen", "a slot that loads did not open the office");
    Random policy = Random::seeded(2);
    try {
        for (int week = 0; week < WeeksPlayed; ++week) autoplay::PlayWeek(shell, policy);
        SaveGame(g, CheckSavedWorld);
    } catch (const std::exception& e) {
        Fault("a loaded game did not play on and save", e.what());
    }
    Game again(VAUHTIPOMO_DATA_DIR, SaveDir(), &dialogs, Random::seeded(3));
    try {
        LoadGame(again, 1, CheckSavedWorld);
    } catch (const std::exception& e) {
        Fault("a save did not load", e.what());
    }
    return 0;
}
