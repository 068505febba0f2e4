// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <sstream>
#include <string>
#include <vector>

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

// How many inputs loaded and were played, told at the end so that a run shows it reached play.
struct Tally {
    long inputs = 0, played = 0;
    ~Tally() {
        std::fprintf(stderr, "save_loader_fuzz: %ld of %ld inputs loaded and were played\n", played, inputs);
    }
};
Tally tally;

void Write(const std::filesystem::path& file, const char* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

[[noreturn]] void Fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "save_loader_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

// A real slot made once: a new game of two players saved by the autoplay driver. Its fields,
// each with the text after it up to the next field, for the field edits below.
struct Template {
    std::string info;
    std::vector<std::string> fields;
    Template() {
        const auto dir = SaveDir() / "template";
        const auto o = autoplay::ParseOptions({"--year", "1992", "--players", "2", "--team", "3", "--found",
                                               "Koti", "--seed", "1", "--slot", "2", "--save-dir",
                                               dir.string(), "--data-dir", VAUHTIPOMO_DATA_DIR});
        std::ostringstream out, err;
        if (autoplay::Run(o, "fuzz", out, err) != 0) Fault("template", err.str());
        info = ReadAll(SlotFolder(dir, 2) / "info.444");
        const std::string data = ReadAll(SlotFolder(dir, 2) / "savedata.444");
        bool quoted = false;
        std::size_t start = 0;
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (data[i] == '"') quoted = !quoted;
            if (!quoted && (data[i] == ',' || data[i] == '\n')) {
                fields.push_back(data.substr(start, i + 1 - start));
                start = i + 1;
            }
        }
        fields.push_back(data.substr(start));
    }
    static std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// Loads the slot; when it loads, plays it on and saves it, and the save must load again.
void Exercise(const char* info, std::size_t infoSize, const char* data, std::size_t dataSize) {
    ++tally.inputs;
    const auto slot = SlotFolder(SaveDir(), 1);
    std::error_code ec;
    std::filesystem::remove_all(slot, ec);
    std::filesystem::create_directories(slot);
    Write(slot / "info.444", info, infoSize);
    Write(slot / "savedata.444", data, dataSize);

    AgreeingDialogs dialogs;
    Game g(VAUHTIPOMO_DATA_DIR, SaveDir(), &dialogs, Random::seeded(1));
    Shell shell(g);
    if (!shell.startUp()) Fault("start-up", "the name pools did not load");
    try {
        LoadGame(g, 1, CheckSavedWorld);
    } catch (const FileError&) {
        return; // refused: the file is damaged
    }
    // The window's way in from here on: the same load through the load screen, then play.
    shell.menuLoad();
    shell.model<LoadScreen>(ScreenId::Load).selectSlot(1);
    shell.loadDialogLoad();
    if (shell.screen() != ScreenId::Office) Fault("load screen", "a slot that loads did not open the office");
    ++tally.played;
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
}

} // namespace

// Two kinds of input. With a NUL byte: info.444, the NUL, then savedata.444, as they stand.
// Without: edits of a real slot's fields, each two bytes choosing the field, one byte the length
// and that many bytes of new text, so that values within the reader's reach but outside the
// game's own come through to the checks and to play.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const char* data = reinterpret_cast<const char*>(bytes);
    if (const void* nul = std::memchr(data, 0, size)) {
        const std::size_t infoSize = static_cast<std::size_t>(static_cast<const char*>(nul) - data);
        Exercise(data, infoSize, data + infoSize + 1, size - infoSize - 1);
        return 0;
    }
    static const Template base;
    std::vector<std::string> fields = base.fields;
    for (std::size_t i = 0; i + 3 <= size;) {
        const std::size_t which = (static_cast<std::size_t>(bytes[i]) << 8 | bytes[i + 1]) % fields.size();
        const std::size_t length = std::min<std::size_t>(bytes[i + 2], size - i - 3);
        std::string& f = fields[which];
        // The separator after the field stays, so the edit changes one field's text only.
        const std::size_t keep =
            f.empty() ? 0 : (f.back() == ',' ? 1 : (f.size() >= 2 && f.back() == '\n' ? 2 : 0));
        f = std::string(data + i + 3, length) + f.substr(f.size() - keep);
        i += 3 + length;
    }
    std::string text;
    for (const auto& f : fields) text += f;
    Exercise(base.info.data(), base.info.size(), text.data(), text.size());
    return 0;
}
