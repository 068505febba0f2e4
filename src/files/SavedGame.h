#pragma once
// Saved games: eight slots, each a folder save{k} with info.444 (the slot's description)
// and savedata.444 (the game), plus the season statistics files of that game.
//
// A save replaces both files as one: the new files are written beside the old ones, a
// commit mark is made, and only then are they renamed into place. Whatever moment a crash
// strikes, the next look at the slot finds either the whole old game or the whole new one.
//
// A load reads into a fresh world and checks every index-like value before anything of the
// running game changes.

#include <filesystem>
#include <string>

#include "files/RecordFormat.h"
#include "world/Game.h"

namespace vp {

inline constexpr int SaveSlots = 8;
inline constexpr int NoSaveSlot = 99;

// The folder of slot k (the folder name takes the last digit of k).
std::filesystem::path SlotFolder(const std::filesystem::path& saveDir, int k);

// The two files' texts (UTF-8), exactly in the saved-game order.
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
// Reads savedata.444 into w (a fresh world) and checks it; throws FileError naming the file.
void ReadSaveData(RecordReader& in, World& w, const SlotInfo& info);

// The file operations a save makes, so that tests can stop a save at any step.
class SaveFileOps {
public:
    virtual ~SaveFileOps() = default;
    virtual void createFolder(const std::filesystem::path& dir);
    virtual void writeFile(const std::filesystem::path& file, const std::string& bytes);
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual void remove(const std::filesystem::path& file);
    virtual void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
    // Creates an empty file; only its existence counts, the folder's sync makes it durable.
    virtual void createMark(const std::filesystem::path& file);
    // Makes the folder's renames durable.
    virtual void syncFolder(const std::filesystem::path& dir);
};

// Writes the world into slot k of saveDir as one step. Throws FileError (the slot keeps the
// old game) when the files cannot be written.
void WriteSlot(const World& w, const std::filesystem::path& saveDir, int k, SaveFileOps& ops);
// Finishes or undoes a save that was cut short.
void RecoverSlot(const std::filesystem::path& slotDir, SaveFileOps& ops);

// Saves the game into SaveSlot.
void SaveGame(Game& g);
// Saves the game into slot k and makes k the game's slot. A game that moves to another slot
// takes its season statistics files along; a slot that held another game loses that game's.
void SaveGameAs(Game& g, int k);
// Loads slot k: the world is replaced only when everything has been read and checked.
// The settings' derived names are the caller's to rebuild (ApplySettings).
void LoadGame(Game& g, int k);

struct SlotStatus {
    bool inUse = false;   // info.444 exists
    bool damaged = false; // the slot cannot be loaded
    std::string problem;  // why, for the player
    SlotInfo info;
};
SlotStatus ProbeSlot(const std::filesystem::path& saveDir, int k);
// SlotInUse(1..10) from the save folder.
void ProbeSlots(Game& g);
// The description the save and load screens show, one item per line.
std::string SlotDescription(const SlotStatus& s);

} // namespace vp
