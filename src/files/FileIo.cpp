#include "files/FileIo.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "files/Cp1252.h"
#include "files/RecordFormat.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define VP_HAVE_POSIX 1
#endif

namespace vp {

namespace {
[[noreturn]] void failFile(const std::filesystem::path& path, const std::string& why) {
    throw FileError(path.string(), 0, 0, "Tiedostoa " + path.string() + " " + why);
}

const std::string TooLarge = "ei voi lukea: se on liian suuri (yli " + std::to_string(MaxFileBytes >> 20) + " Mt).";

#ifdef VP_HAVE_POSIX
// Creates a new file for writing; fails when the name is taken, and never follows a link.
int createNew(const std::filesystem::path& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void writeAll(int fd, const std::filesystem::path& path, const std::string& bytes) {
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
}
#endif
} // namespace

std::string ReadFileBytes(const std::filesystem::path& path) {
#ifdef VP_HAVE_POSIX
    // Opened without waiting (a FIFO would block the open itself), then judged by what was
    // opened, not by a look at the name beforehand.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT) failFile(path, "ei löydy.");
        if (errno == EISDIR) failFile(path, "ei voi lukea: se on kansio.");
        failFile(path, std::string("ei voi avata: ") + std::strerror(errno) + ".");
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool dir = S_ISDIR(st.st_mode);
        ::close(fd);
        failFile(path, dir ? "ei voi lukea: se on kansio." : "ei voi lukea: se ei ole tavallinen tiedosto.");
    }
    if (static_cast<std::uintmax_t>(st.st_size) > MaxFileBytes) {
        ::close(fd);
        failFile(path, TooLarge);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            const std::string why = std::strerror(errno);
            ::close(fd);
            failFile(path, "ei voi lukea: " + why + ".");
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
        if (bytes.size() > MaxFileBytes) {
            ::close(fd);
            failFile(path, TooLarge);
        }
    }
    ::close(fd);
    return bytes;
#else
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) failFile(path, "ei löydy.");
    if (!std::filesystem::is_regular_file(path, ec)) failFile(path, "ei voi lukea: se ei ole tavallinen tiedosto.");
    if (std::filesystem::file_size(path, ec) > MaxFileBytes) failFile(path, TooLarge);
    std::ifstream in(path, std::ios::binary);
    if (!in) failFile(path, "ei voi avata.");
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) failFile(path, "ei voi lukea.");
    return ss.str();
#endif
}

std::string DecodeFileText(const std::filesystem::path& path) { return DecodeCp1252(ReadFileBytes(path)); }

std::filesystem::path FreshSiblingName(const std::filesystem::path& path, const char* suffix) {
    static std::atomic<unsigned> counter{0};
    static const std::uint64_t seed =
        std::random_device{}() ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937_64 mix(seed + counter.fetch_add(1));
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    for (int i = 0; i < 10; ++i) tag += Letters[mix() % (sizeof Letters - 1)];
    std::filesystem::path p = path;
    p += "." + tag + suffix;
    return p;
}

bool IsLeftoverName(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

void WriteFileDurably(const std::filesystem::path& path, const std::string& bytes) {
#ifdef VP_HAVE_POSIX
    int fd = createNew(path);
    if (fd < 0 && errno == EEXIST) {
        // A stale file or a planted link: the name is cleared (a link is removed, not followed)
        // and the file made anew.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            failFile(path, std::string("ei voi kirjoittaa: ") + std::strerror(errno) + ".");
        fd = createNew(path);
    }
    if (fd < 0) failFile(path, std::string("ei voi kirjoittaa: ") + std::strerror(errno) + ".");
    writeAll(fd, path, bytes);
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
    std::filesystem::path tmp;
#ifdef VP_HAVE_POSIX
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = FreshSiblingName(path, ".tmp");
        fd = createNew(tmp);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) failFile(path, std::string("ei voi kirjoittaa: ") + std::strerror(errno) + ".");
    try {
        writeAll(fd, tmp, bytes);
    } catch (const FileError&) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        throw;
    }
#else
    tmp = FreshSiblingName(path, ".tmp");
    try {
        WriteFileDurably(tmp, bytes);
    } catch (const FileError&) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        throw;
    }
#endif
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(tmp, ignored);
        failFile(path, "ei voi kirjoittaa: " + ec.message() + ".");
    }
    SyncDirectory(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

} // namespace vp
