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
#include "world/Tr.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
// Marks the builds that use the POSIX calls below; other systems take the standard-library paths
// in the #else branches.
#define VP_HAVE_POSIX 1
#endif

namespace vp {

namespace {
// `sentence` names the file as {1} and the system's reason, where it gives one, as {2}.
[[noreturn]] void failFile(const std::filesystem::path& path, const char* sentence,
                           const std::string& why = {}) {
    // The sentence is translated at the moment of failing, with the path as {1} and the reason,
    // possibly empty, as {2}.
    throw FileError(path.string(), 0, 0, Fill(Tr(sentence), path.string(), why));
}

// TRANSLATORS: {1} a file, {2} why the system refused ("levy on täynnä", "the disk is full")
constexpr const char* CannotWrite = N_("Tiedostoa {1} ei voi kirjoittaa, koska {2}.");
constexpr const char* CannotRead = N_("Tiedostoa {1} ei voi lukea, koska {2}.");
constexpr const char* CannotOpen = N_("Tiedostoa {1} ei voi avata, koska {2}.");
constexpr const char* IsFolder = N_("Tiedostoa {1} ei voi lukea, koska se on kansio.");

// The limit is shown in megabytes: the byte count is shifted down by 20 and so rounded down.
[[noreturn]] void failTooLarge(const std::filesystem::path& path) {
    // TRANSLATORS: {1} a file, {2} the size in megabytes no file of the game comes near
    throw FileError(path.string(), 0, 0,
                    Fill(Tr("Tiedostoa {1} ei voi lukea, koska se on liian suuri (yli {2} Mt)."),
                         path.string(), MaxFileBytes >> 20));
}

#ifdef VP_HAVE_POSIX
// Creates a new file for writing; fails when the name is taken, and never follows a link.
int createNew(const std::filesystem::path& path) {
    // O_EXCL with O_CREAT fails with EEXIST when anything already has the name, a link included,
    // and O_NOFOLLOW refuses a link as the last component. An interrupted open is retried, and the
    // umask further narrows the 0644 mode.
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void writeAll(int fd, const std::filesystem::path& path, const std::string& bytes) {
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // errno is saved before close, which could change it, so the reason reported is the
            // write's own.
            const int err = errno;
            ::close(fd);
            failFile(path, CannotWrite, SystemErrorReason(err));
        }
        done += static_cast<std::size_t>(n);
    }
    // fsync before close makes the bytes reach the disk before the caller renames or reports
    // success, and its failure counts as a failed write.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        failFile(path, CannotWrite, SystemErrorReason(err));
    }
    // Even close can report a deferred write error, so its result counts too.
    if (::close(fd) != 0) failFile(path, CannotWrite, SystemErrorReason(errno));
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
    // Missing files and folders get their own sentences; every other refusal carries the system's
    // reason.
    if (fd < 0) {
        if (errno == ENOENT) failFile(path, N_("Tiedostoa {1} ei löydy."));
        if (errno == EISDIR) failFile(path, IsFolder);
        failFile(path, CannotOpen, SystemErrorReason(errno));
    }
    struct stat st {};
    // If fstat itself fails, st stays zeroed, so the file is reported as not a regular file rather
    // than as a folder.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool dir = S_ISDIR(st.st_mode);
        ::close(fd);
        failFile(path,
                 dir ? IsFolder : N_("Tiedostoa {1} ei voi lukea, koska se ei ole tavallinen tiedosto."));
    }
    // The size is checked once from fstat and again while reading, since the file can grow after
    // the stat.
    if (static_cast<std::uintmax_t>(st.st_size) > MaxFileBytes) {
        ::close(fd);
        failTooLarge(path);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    // Reads in 64 KiB pieces until read returns 0; EAGAIN from the non-blocking descriptor is
    // retried like EINTR.
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            const int err = errno;
            ::close(fd);
            failFile(path, CannotRead, SystemErrorReason(err));
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
        if (bytes.size() > MaxFileBytes) {
            ::close(fd);
            failTooLarge(path);
        }
    }
    ::close(fd);
    return bytes;
#else
    // Here the checks look at the name before opening, and an error from exists or is_regular_file
    // reads as false.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) failFile(path, N_("Tiedostoa {1} ei löydy."));
    if (!std::filesystem::is_regular_file(path, ec))
        failFile(path, N_("Tiedostoa {1} ei voi lukea, koska se ei ole tavallinen tiedosto."));
    if (std::filesystem::file_size(path, ec) > MaxFileBytes) failTooLarge(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) failFile(path, N_("Tiedostoa {1} ei voi avata."));
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) failFile(path, N_("Tiedostoa {1} ei voi lukea."));
    return ss.str();
#endif
}

std::string DecodeFileText(const std::filesystem::path& path) {
    return DecodeCp1252(ReadFileBytes(path));
}

// The atomic counter gives each call its own seed even when calls coincide or come from several
// threads. The tag is 10 characters from the 36 in Letters; sizeof minus one leaves out the
// terminating NUL. For save.dat and ".tmp" the result is save.dat.<tag>.tmp, beside the original.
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

// Matches the names WriteFileAtomic gives its temporary files; a bare ".tmp" of four characters
// does not count.
bool IsLeftoverName(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

void WriteFileDurably(const std::filesystem::path& path, const std::string& bytes) {
#ifdef VP_HAVE_POSIX
    int fd = createNew(path);
    // Only EEXIST leads to the retry; any other failure of the first open falls through to the
    // error below.
    if (fd < 0 && errno == EEXIST) {
        // A stale file or a planted link: the name is cleared (a link is removed, not followed)
        // and the file made anew.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            failFile(path, CannotWrite, SystemErrorReason(errno));
        // There is one retry only: if the name is taken again in between, the write fails with
        // that reason.
        fd = createNew(path);
    }
    if (fd < 0) failFile(path, CannotWrite, SystemErrorReason(errno));
    writeAll(fd, path, bytes);
#else
    // This path truncates in place and only flushes, without a sync to disk.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) failFile(path, N_("Tiedostoa {1} ei voi kirjoittaa."));
#endif
}

void SyncDirectory(const std::filesystem::path& dir) {
#ifdef VP_HAVE_POSIX
    // Syncing the folder makes a new or renamed entry in it durable. A folder that cannot be
    // opened, or a failing fsync, is ignored.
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
        // Encoding comes first, so a character Windows-1252 cannot hold fails the save before any
        // file is created.
        bytes = EncodeCp1252(utf8Text);
    } catch (const EncodingError& e) {
        // TRANSLATORS: {1} a file, {2} the character that cannot be written and why
        failFile(path, N_("Tiedostoa {1} ei voi kirjoittaa: {2}."), e.what());
    }
    std::filesystem::path tmp;
#ifdef VP_HAVE_POSIX
    int fd = -1;
    // Up to 16 fresh names are tried. A taken name draws another, while any other error stops the
    // loop at once and is reported with that errno.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = FreshSiblingName(path, ".tmp");
        fd = createNew(tmp);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) failFile(path, CannotWrite, SystemErrorReason(errno));
    // A failed write removes the half-written temporary file before the error goes on, leaving the
    // target as it was.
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
    // The temporary file sits in the target's own folder, so the rename replaces the target in one
    // step. If the rename fails, the temporary file is removed and the old target stays.
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(tmp, ignored);
        failFile(path, CannotWrite, SystemErrorReason(ec));
    }
    // A bare file name has no parent path, so the current folder "." is synced instead.
    SyncDirectory(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

// Maps an errno to the end of a "because ..." sentence; values without a sentence of their own
// give their number.
std::string SystemErrorReason(int err) {
    // TRANSLATORS: each reason ends a sentence "Tiedostoa X ei voi kirjoittaa, koska ..." ("... because ...")
    switch (err) {
    case EACCES:
    case EPERM:
        return Tr("sinulla ei ole siihen oikeuksia");
    case ENOSPC:
        return Tr("levy on täynnä");
#ifdef EDQUOT
    case EDQUOT:
        return Tr("levytilasi kiintiö on täynnä");
#endif
    case EROFS:
        return Tr("levylle ei voi kirjoittaa, vaan sitä voi vain lukea");
    case EISDIR:
        return Tr("sen paikalla on kansio");
    case ENOTDIR:
        return Tr("jokin sen polun kansioista onkin tiedosto");
    case ENOENT:
        return Tr("sitä tai sen kansiota ei ole");
    case EEXIST:
        return Tr("samanniminen tiedosto on jo olemassa");
    case ELOOP:
        return Tr("sen paikalla tai polussa on linkki, jota ei voi seurata");
    case ENAMETOOLONG:
        return Tr("sen nimi tai polku on liian pitkä");
    case EMFILE:
    case ENFILE:
        return Tr("liian monta tiedostoa on jo auki");
    case EBUSY:
    case ETXTBSY:
        return Tr("se on toisen ohjelman käytössä");
    case EIO:
        return Tr("levyn luku tai kirjoitus epäonnistui laitevirheen vuoksi");
    case ENOMEM:
        return Tr("tietokoneen muisti loppui");
    case EXDEV:
        return Tr("se on eri levyllä");
    case ENOTEMPTY:
        return Tr("kansio ei ole tyhjä");
    case EFBIG:
        return Tr("tiedostosta tulisi liian suuri");
    case ENXIO:
    case ENODEV:
        return Tr("laitetta ei löydy");
    default:
        return Fill(Tr("käyttöjärjestelmä ilmoitti virheestä numero {1}"), err);
    }
}

std::string SystemErrorReason(const std::error_code& ec) {
    // Only the system and generic categories hold errno values; any other category gives just the
    // number.
    if (ec.category() == std::system_category() || ec.category() == std::generic_category())
        return SystemErrorReason(ec.value());
    return Fill(Tr("käyttöjärjestelmä ilmoitti virheestä numero {1}"), ec.value());
}

FolderLock::FolderLock(const std::filesystem::path& dir, std::chrono::milliseconds patience) {
#ifdef VP_HAVE_POSIX
    do {
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return; // no folder: nothing there to keep whole
    // The lock is tried without blocking, with pauses doubling from 2 ms up to 50 ms until
    // patience runs out. With 100 ms the tries fall at about 0, 2, 6, 14, 30, 62 and 112 ms.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::milliseconds(2);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Any error other than a held lock ends the wait at once, whatever time remains.
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            const int err = errno;
            ::close(fd_);
            // fd_ is reset so the destructor does not close the descriptor again.
            fd_ = -1;
            if (err == EWOULDBLOCK)
                throw FolderBusy(Fill(Tr("Kansio {1} on toisen ohjelman käytössä."), dir.string()));
            // A system without locks on this disk: work on as before locks existed.
            if (err == ENOLCK || err == EINVAL || err == EOPNOTSUPP) return;
            throw FileError(
                dir.string(), 0, 0,
                Fill(Tr("Kansiota {1} ei voi lukita, koska {2}."), dir.string(), SystemErrorReason(err)));
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
#else
    (void)dir;
    (void)patience;
#endif
}

// When the folder was missing or the disk has no locks, fd_ is -1 and nothing is closed.
FolderLock::~FolderLock() {
#ifdef VP_HAVE_POSIX
    if (fd_ >= 0) ::close(fd_); // closing lets go of the lock
#endif
}

} // namespace vp
