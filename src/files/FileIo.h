#pragma once
// Whole-file reads and writes. Files are opened, read or written completely, and closed at once.
//
// Only regular files are read, and only up to a size no file of the game comes near, so a
// FIFO or a device put where a save belongs is refused at once instead of hanging or filling
// the memory. Files are created without following symbolic links and never over an existing
// name, so a link planted where a temporary file goes cannot redirect the write.

#include <cstddef>
#include <filesystem>
#include <string>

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

// Whether a file name is a temporary file the game writes and renames (ending in .tmp): one that is
// still there after a crash is a leftover.
bool IsLeftoverName(const std::string& fileName);

} // namespace vp
