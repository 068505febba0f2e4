// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved games: eight slots, each a folder save{k} with info.444 (the slot's description)
// and savedata.444 (the game), plus the season statistics files of that game.
//
// A save replaces the slot's files as one: the new files are written beside the old ones, a
// commit mark listing every file the save puts in or takes out is made, and only then are they
// renamed into place. Whatever moment a crash strikes, the next look at the slot finds either
// the whole old game or the whole new one, each with its own season files. Each slot is locked
// while it is read or written, so two copies of the game on one save folder take turns.
//
// A load reads into a fresh world and checks every value against its range, and the world
// against the further rules the caller gives, before anything of the running game changes. A
// save holds itself to the same: it is made only when what it writes reads back as the same
// game, and reported done only when the slot gives back the bytes written.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/FileIo.h"
#include "files/RecordFormat.h"
#include "world/Game.h"

namespace vp {

inline constexpr int SaveSlots = 8;
inline constexpr int NoSaveSlot = 99;
// A save takes a fraction of a second; another copy of the game waits this long for it.
inline constexpr std::chrono::milliseconds SlotLockPatience{5000};

// The folder of slot k (the folder name takes the last digit of k).
std::filesystem::path SlotFolder(const std::filesystem::path& saveDir, int k);

// Further rules a saved game must keep beyond its values' ranges (the shell's invariants):
// what is broken, nothing when the world is sound. An empty check checks nothing more.
using WorldCheck = std::function<std::vector<std::string>(const World&)>;

// The two files' texts (UTF-8), exactly in the saved-game order. Throws RecordWriteError for a
// value the files cannot hold.
std::string WriteSlotInfo(const World& w);
std::string WriteSaveData(const World& w);

struct SlotInfo {
    int currentTeam = 0;
    int playerCount = 0;
    std::string principal;
    std::string teamName;
    int year = 0;
    int week = 0;
    int teamCount = 0;
};
SlotInfo ReadSlotInfo(RecordReader& in);
// Reads savedata.444 into w (a fresh world) and checks every value against its range; throws
// FileError naming the file and the field.
void ReadSaveData(RecordReader& in, World& w, const SlotInfo& info);

// The file operations a save makes, so that tests can stop a save at any step. Every file is
// made without following a link that stands at its name.
class SaveFileOps {
  public:
    virtual ~SaveFileOps() = default;
    virtual void createFolder(const std::filesystem::path& dir);
    virtual void writeFile(const std::filesystem::path& file, const std::string& bytes);
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual void remove(const std::filesystem::path& file);
    virtual void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
    // Makes the commit mark holding `journal` (what the save puts in place): written whole under
    // a fresh name and renamed in, so the mark is either absent or complete.
    virtual void createMark(const std::filesystem::path& file, const std::string& journal);
    // Makes the folder's renames durable.
    virtual void syncFolder(const std::filesystem::path& dir);
    // How long to wait for another copy of the game to finish with a slot.
    virtual std::chrono::milliseconds lockPatience() const { return SlotLockPatience; }
};

// A save slot held for this copy of the game: every read and write of a slot's files happens
// under it, so two copies of the game on one save folder never work in a slot at once. Throws
// FileError saying the slot is in use when another copy keeps it longer than `patience`.
class SlotLock {
  public:
    SlotLock(const std::filesystem::path& saveDir, int k,
             std::chrono::milliseconds patience = SlotLockPatience);

  private:
    std::optional<FolderLock> lock_;
};

// Writes the world into slot k of saveDir as one step. Throws FileError (the slot keeps the
// old game) when the files cannot be written.
void WriteSlot(const World& w, const std::filesystem::path& saveDir, int k, SaveFileOps& ops,
               const WorldCheck& rules = {});
// Finishes or undoes a save that was cut short. The caller holds the slot's lock.
void RecoverSlot(const std::filesystem::path& slotDir, SaveFileOps& ops);
// Removes the temporary files a write cut short left in a slot folder. The caller holds the lock.
void RemoveLeftovers(const std::filesystem::path& slotDir, SaveFileOps& ops);

// Saves the game into SaveSlot; a game without a slot (NoSaveSlot) is an error. When another
// copy of the game has written the slot since this game last loaded or saved it, the player is
// asked first; false when he chose to keep that save.
bool SaveGame(Game& g, const WorldCheck& rules = {});
bool SaveGame(Game& g, SaveFileOps& ops, const WorldCheck& rules = {});

// The game was saved into its new slot, but its season statistics files were not all moved
// along; SaveSlot is the new slot.
class SeasonFilesNotMoved : public FileError {
  public:
    SeasonFilesNotMoved(std::string file, const std::string& message)
        : FileError(std::move(file), 0, 0, message) {}
};
// Saves the game into slot k and makes k the game's slot. A game that moves to another slot
// takes its season statistics files along, and a slot that held another game loses that
// game's: the whole slot switches over at once, so whatever moment the save is cut short the
// slot holds the old game with its files or the new one with its own. Asks as SaveGame does
// (false: nothing saved). Throws FileError with the slot as it was, or SeasonFilesNotMoved
// once the game itself is saved.
bool SaveGameAs(Game& g, int k, const WorldCheck& rules = {});
bool SaveGameAs(Game& g, int k, SaveFileOps& ops, const WorldCheck& rules = {});
// Loads slot k: the world is replaced only when everything has been read and checked.
// The settings' derived names are the caller's to rebuild (ApplySettings).
void LoadGame(Game& g, int k, const WorldCheck& rules = {});

struct SlotStatus {
    bool inUse = false;   // info.444 exists
    bool damaged = false; // the slot cannot be loaded
    std::string problem;  // why, for the player
    SlotInfo info;
};
// A slot folder that cannot be read counts as in use and damaged, never as empty.
SlotStatus ProbeSlot(const std::filesystem::path& saveDir, int k, const WorldCheck& rules = {});
// SlotInUse(1..10) from the save folder.
void ProbeSlots(Game& g);
// The description the save and load screens show, one item per line.
std::string SlotDescription(const SlotStatus& s);

} // namespace vp
