#pragma once
// Whole-file reads and writes. Files are opened, read or written completely, and closed at once.

#include <filesystem>
#include <string>

namespace vp {

// The raw bytes of a file. Throws FileError naming the file when it is missing or unreadable.
std::string ReadFileBytes(const std::filesystem::path& path);

// A Windows-1252 file decoded to UTF-8.
std::string DecodeFileText(const std::filesystem::path& path);

// Encodes UTF-8 text to Windows-1252 and replaces the file atomically: the text goes to a
// temporary file in the same folder, is flushed to disk, then renamed over the old file.
// Throws FileError (the old file untouched) on any failure, including a character the
// code page cannot hold.
void WriteFileAtomic(const std::filesystem::path& path, const std::string& utf8Text);

// Writes bytes as they are and flushes them to disk before returning; no rename.
void WriteFileDurably(const std::filesystem::path& path, const std::string& bytes);
// Flushes a folder's entries (after renames) to disk; best effort where the system has no such call.
void SyncDirectory(const std::filesystem::path& dir);

} // namespace vp
