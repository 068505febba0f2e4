#include "files/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "files/Cp1252.h"
#include "files/RecordFormat.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define VP_HAVE_POSIX 1
#endif

namespace vp {

namespace {
[[noreturn]] void failFile(const std::filesystem::path& path, const std::string& why) {
    throw FileError(path.string(), 0, 0, "Tiedostoa " + path.string() + " " + why);
}
} // namespace

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) failFile(path, "ei löydy.");
    if (std::filesystem::is_directory(path, ec)) failFile(path, "ei voi lukea: se on kansio.");
    std::ifstream in(path, std::ios::binary);
    if (!in) failFile(path, "ei voi avata.");
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) failFile(path, "ei voi lukea.");
    return ss.str();
}

std::string DecodeFileText(const std::filesystem::path& path) { return DecodeCp1252(ReadFileBytes(path)); }

void WriteFileDurably(const std::filesystem::path& path, const std::string& bytes) {
#ifdef VP_HAVE_POSIX
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) failFile(path, std::string("ei voi kirjoittaa: ") + std::strerror(errno) + ".");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = std::strerror(errno);
            ::close(fd);
            failFile(path, "ei voi kirjoittaa: " + why + ".");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        failFile(path, "ei voi kirjoittaa: " + why + ".");
    }
    if (::close(fd) != 0) failFile(path, std::string("ei voi kirjoittaa: ") + std::strerror(errno) + ".");
#else
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) failFile(path, "ei voi kirjoittaa.");
#endif
}

void SyncDirectory(const std::filesystem::path& dir) {
#ifdef VP_HAVE_POSIX
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)dir;
#endif
}

void WriteFileAtomic(const std::filesystem::path& path, const std::string& utf8Text) {
    std::string bytes;
    try {
        bytes = EncodeCp1252(utf8Text);
    } catch (const EncodingError& e) {
        failFile(path, std::string("ei voi kirjoittaa: ") + e.what() + ".");
    }
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    try {
        WriteFileDurably(tmp, bytes);
    } catch (const FileError&) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        throw;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        failFile(path, "ei voi kirjoittaa: " + ec.message() + ".");
    }
    SyncDirectory(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

} // namespace vp
