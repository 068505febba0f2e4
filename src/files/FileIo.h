// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and writes. Files are opened, read or written completely, and closed at once.
//
// Only regular files are read, and only up to a size no file of the game comes near, so a
// FIFO or a device put where a save belongs is refused at once instead of hanging or filling
// the memory. Files are created without following symbolic links and never over an existing
// name, so a link planted where a temporary file goes cannot redirect the write.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vp {

// Far above any file of the game (a saved game is about 200 kB).
inline constexpr std::size_t MaxFileBytes = 16u << 20;

// The raw bytes of a regular file. Throws FileError naming the file when it is missing,
// unreadable, not a regular file or larger than MaxFileBytes.
std::string ReadFileBytes(const std::filesystem::path& path);

// A Windows-1252 file decoded to UTF-8.
std::string DecodeFileText(const std::filesystem::path& path);

// Encodes UTF-8 text to Windows-1252 and replaces the file atomically: the text goes to a
// temporary file of a fresh name in the same folder, is flushed to disk, then renamed over the
// old file. Throws FileError (the old file untouched) on any failure, including a character
// the code page cannot hold.
void WriteFileAtomic(const std::filesystem::path& path, const std::string& utf8Text);

// Writes bytes as they are into a new file and flushes them to disk before returning; no
// rename. Whatever stood at the name before (a stale file, a link) is removed, never written
// through.
void WriteFileDurably(const std::filesystem::path& path, const std::string& bytes);
// Flushes a folder's entries (after renames) to disk; best effort where the system has no such call.
void SyncDirectory(const std::filesystem::path& dir);

// A name beside `path` that no file has yet: path + "." + random letters + suffix.
std::filesystem::path FreshSiblingName(const std::filesystem::path& path, const char* suffix);

// Why the system refused a file operation, as the end of a Finnish sentence: "levy on täynnä".
// The common failures have their own words; any other is named by its number.
std::string SystemErrorReason(int err);
std::string SystemErrorReason(const std::error_code& ec);

// An advisory lock on a folder, held until the object goes. Another copy of the game takes the
// same lock, so only one of them works in the folder at a time; a copy that dies lets go at once.
// Locked() is false when the folder was not there to lock (nothing in it to protect).
class FolderLock {
  public:
    // Waits up to `patience` for the folder; throws FolderBusy when another holder keeps it.
    FolderLock(const std::filesystem::path& dir, std::chrono::milliseconds patience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool locked() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// The folder's lock stayed with another holder for all the time given.
class FolderBusy : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether a file name is a temporary file the game writes and renames (ending in .tmp): one that is
// still there after a crash is a leftover.
bool IsLeftoverName(const std::string& fileName);

} // namespace vp
