// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileIo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "files/Cp1252.h"
#include "files/RecordFormat.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#define VP_HAVE_POSIX 1
#endif

namespace vp {

namespace {
[[noreturn]] void failFile(const std::filesystem::path& path, const std::string& why) {
    throw FileError(path.string(), 0, 0, "Tiedostoa " + path.string() + " " + why);
}

// ", koska levy on täynnä.": the end of a sentence that says why.
std::string Because(int err) {
    return ", koska " + SystemErrorReason(err) + ".";
}

const std::string TooLarge =
    "ei voi lukea, koska se on liian suuri (yli " + std::to_string(MaxFileBytes >> 20) + " Mt).";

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
            const int err = errno;
            ::close(fd);
            failFile(path, "ei voi kirjoittaa" + Because(err));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        failFile(path, "ei voi kirjoittaa" + Because(err));
    }
    if (::close(fd) != 0) failFile(path, "ei voi kirjoittaa" + Because(errno));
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
        if (errno == EISDIR) failFile(path, "ei voi lukea, koska se on kansio.");
        failFile(path, "ei voi avata" + Because(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool dir = S_ISDIR(st.st_mode);
        ::close(fd);
        failFile(path, dir ? "ei voi lukea, koska se on kansio."
                           : "ei voi lukea, koska se ei ole tavallinen tiedosto.");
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
            const int err = errno;
            ::close(fd);
            failFile(path, "ei voi lukea" + Because(err));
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
    if (!std::filesystem::is_regular_file(path, ec))
        failFile(path, "ei voi lukea, koska se ei ole tavallinen tiedosto.");
    if (std::filesystem::file_size(path, ec) > MaxFileBytes) failFile(path, TooLarge);
    std::ifstream in(path, std::ios::binary);
    if (!in) failFile(path, "ei voi avata.");
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) failFile(path, "ei voi lukea.");
    return ss.str();
#endif
}

std::string DecodeFileText(const std::filesystem::path& path) {
    return DecodeCp1252(ReadFileBytes(path));
}

std::filesystem::path FreshSiblingName(const std::filesystem::path& path, const char* suffix) {
    static std::atomic<unsigned> counter{0};
    static const std::uint64_t seed =
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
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
            failFile(path, "ei voi kirjoittaa" + Because(errno));
        fd = createNew(path);
    }
    if (fd < 0) failFile(path, "ei voi kirjoittaa" + Because(errno));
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
    if (fd < 0) failFile(path, "ei voi kirjoittaa" + Because(errno));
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
        failFile(path, "ei voi kirjoittaa, koska " + SystemErrorReason(ec) + ".");
    }
    SyncDirectory(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

std::string SystemErrorReason(int err) {
    switch (err) {
    case EACCES:
    case EPERM:
        return "sinulla ei ole siihen oikeuksia";
    case ENOSPC:
        return "levy on täynnä";
#ifdef EDQUOT
    case EDQUOT:
        return "levytilasi kiintiö on täynnä";
#endif
    case EROFS:
        return "levylle ei voi kirjoittaa, vaan sitä voi vain lukea";
    case EISDIR:
        return "sen paikalla on kansio";
    case ENOTDIR:
        return "jokin sen polun kansioista onkin tiedosto";
    case ENOENT:
        return "sitä tai sen kansiota ei ole";
    case EEXIST:
        return "samanniminen tiedosto on jo olemassa";
    case ELOOP:
        return "sen paikalla tai polussa on linkki, jota ei voi seurata";
    case ENAMETOOLONG:
        return "sen nimi tai polku on liian pitkä";
    case EMFILE:
    case ENFILE:
        return "liian monta tiedostoa on jo auki";
    case EBUSY:
    case ETXTBSY:
        return "se on toisen ohjelman käytössä";
    case EIO:
        return "levyn luku tai kirjoitus epäonnistui laitevirheen vuoksi";
    case ENOMEM:
        return "tietokoneen muisti loppui";
    case EXDEV:
        return "se on eri levyllä";
    case ENOTEMPTY:
        return "kansio ei ole tyhjä";
    case EFBIG:
        return "tiedostosta tulisi liian suuri";
    case ENXIO:
    case ENODEV:
        return "laitetta ei löydy";
    default:
        return "käyttöjärjestelmä ilmoitti virheestä numero " + std::to_string(err);
    }
}

std::string SystemErrorReason(const std::error_code& ec) {
    if (ec.category() == std::system_category() || ec.category() == std::generic_category())
        return SystemErrorReason(ec.value());
    return "käyttöjärjestelmä ilmoitti virheestä numero " + std::to_string(ec.value());
}

FolderLock::FolderLock(const std::filesystem::path& dir, std::chrono::milliseconds patience) {
#ifdef VP_HAVE_POSIX
    do {
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return; // no folder: nothing there to keep whole
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::milliseconds(2);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            const int err = errno;
            ::close(fd_);
            fd_ = -1;
            if (err == EWOULDBLOCK)
                throw FolderBusy("Kansio " + dir.string() + " on toisen ohjelman käytössä.");
            // A system without locks on this disk: work on as before locks existed.
            if (err == ENOLCK || err == EINVAL || err == EOPNOTSUPP) return;
            throw FileError(dir.string(), 0, 0, "Kansiota " + dir.string() + " ei voi lukita" + Because(err));
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
#else
    (void)dir;
    (void)patience;
#endif
}

FolderLock::~FolderLock() {
#ifdef VP_HAVE_POSIX
    if (fd_ >= 0) ::close(fd_); // closing lets go of the lock
#endif
}

} // namespace vp
