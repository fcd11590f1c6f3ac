/*
 * Wraps Linux calls on folders, names and file data so that callers get error codes back instead
 * of reading errno themselves. The open functions hand a descriptor over through Fd, which closes
 * it at the end of its scope, and leave the caller's Fd as it was when the open fails. Where
 * renameat2, copy_file_range or the mount attribute of statx may be unsupported, a plainer method
 * takes over.
 */
#include "platform/shell/fsprim.h"

#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace lmv::shell::fs {

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        // What was held until now is closed first; other is then emptied, so its destructor does
        // not close the descriptor handed over.
        reset();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

int Fd::close() {
    if (fd_ < 0)
        return 0;
    const int rc = ::close(fd_);
    // Cleared even after a failed close: Linux has released the number by then, and closing it
    // again could hit a descriptor opened since. EINTR counts as success for the same reason.
    fd_ = -1;
    return rc == 0 || errno == EINTR ? 0 : errno;
}

void Fd::reset() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

int statAt(int dirFd, const std::string& name, struct stat& st) {
    return ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int openDirPath(const std::string& path, Fd& fd) {
    const int f = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (f < 0)
        return errno;
    fd = Fd(f);
    return 0;
}

int openDirAt(int dirFd, const std::string& name, Fd& fd) {
    const int f = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (f < 0)
        return errno;
    fd = Fd(f);
    return 0;
}

// Opening "." instead of duplicating dirFd also gives the stream its own read position, so the
// same folder can be listed again from its start. After an error, names holds what was read up to
// then.
int readNames(int dirFd, std::vector<std::string>& names, std::vector<unsigned char>* types) {
    names.clear();
    if (types)
        types->clear();
    // The stream gets its own descriptor, so dirFd stays open and usable.
    const int own = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0)
        return errno;
    DIR* dir = ::fdopendir(own);
    if (!dir) {
        // Saved first, because the close may change errno.
        const int e = errno;
        ::close(own);
        return e;
    }
    int err = 0;
    for (;;) {
        // readdir gives null both at the end and on failure; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            err = errno;
            break;
        }
        const char* n = entry->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        names.emplace_back(n);
        if (types)
            types->push_back(entry->d_type);
    }
    ::closedir(dir);
    return err;
}

int listFolder(int dirFd, const std::string& name, Fd& dir, std::vector<std::string>& names) {
    const int e = openDirAt(dirFd, name, dir);
    return e ? e : readNames(dir.get(), names);
}

int renameNoReplace(int fromDir, const std::string& from, int toDir, const std::string& to) {
    if (::renameat2(fromDir, from.c_str(), toDir, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    const int e = errno;
    // Only these three values lead to the fallback; anything else, EEXIST included, is the final
    // answer.
    if (e != EINVAL && e != ENOSYS && e != EOPNOTSUPP)
        return e;
    // A file system that does not know the flag: look first. The program runs one
    // operation at a time, so only another program could take the name in between.
    struct stat st;
    if (::fstatat(toDir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    // Only ENOENT is taken as a free name. After another error the name may exist, so nothing is
    // renamed.
    if (errno != ENOENT)
        return errno;
    return renameReplace(fromDir, from, toDir, to);
}

int renameReplace(int fromDir, const std::string& from, int toDir, const std::string& to) {
    return ::renameat(fromDir, from.c_str(), toDir, to.c_str()) == 0 ? 0 : errno;
}

std::string randomTag(int length) {
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    quint64 bits = 0;
    for (int i = 0; i < length; ++i, bits /= 36) {
        // One 64-bit draw serves 12 digits, as 36^12 (about 4.7e18) still fits below 2^64 (about
        // 1.8e19). A tag of 10 takes one draw, a tag of 13 takes two.
        if (i % 12 == 0)
            bits = QRandomGenerator::global()->generate64();
        tag += digits[bits % 36];
    }
    return tag;
}

int makeTempEntry(std::string& tempName, const std::function<int(const std::string& name)>& make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".lmv-part-" + randomTag(10);
        const int rc = make(name);
        if (rc == 0) {
            tempName = std::move(name);
            return 0;
        }
        // Only a taken name is worth another try. tempName is set on success alone, so after an
        // error it still holds the caller's value.
        if (rc != EEXIST)
            return rc;
    }
    return EEXIST;
}

namespace {

// Small enough that a slow drive still reports (and can be cancelled) every fraction of a
// second, large enough that the calls cost nothing on a fast one.
constexpr size_t kChunk = size_t(4) << 20;

// done comes in as the bytes already copied, so the reports continue the count. With full reads of
// 1 MiB, a 10 MiB file is reported at 4 and 8 MiB; the last 2 MiB end without a report.
int readWriteCopy(int in, int out, off_t done, const std::function<bool(off_t)>& onChunk) {
    constexpr size_t kBuffer = size_t(1) << 20;
    static thread_local std::vector<char> buffer(kBuffer);
    size_t sinceReport = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        // write may take fewer bytes than offered, so the rest is offered again from where it
        // stopped.
        for (ssize_t written = 0; written < n;) {
            const ssize_t w = ::write(out, buffer.data() + written, size_t(n - written));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            written += w;
        }
        done += n;
        sinceReport += size_t(n);
        if (sinceReport >= kChunk) {
            sinceReport = 0;
            if (!onChunk(done))
                return ECANCELED;
        }
    }
}

// Errors after which plain reads and writes are tried. A lasting fault, such as a bad descriptor,
// shows again there and is returned then.
bool kernelCopyUnsupported(int e) {
    return e == EXDEV || e == EOPNOTSUPP || e == ENOSYS || e == EINVAL || e == EBADF ||
           e == EPERM || e == ETXTBSY;
}

} // namespace

int copyData(int in, int out, off_t sizeHint, const std::function<bool(off_t)>& onChunk) {
    off_t done = 0;
    // Files that report no size (generated contents) are read to their end instead.
    if (sizeHint > 0) {
        for (;;) {
            // The null offsets make the call advance the files' own positions, which the fallback
            // relies on: if 4 MiB were copied before an unsupported error, reading and writing go
            // on at 4 MiB.
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, kChunk, 0);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (kernelCopyUnsupported(errno))
                    break;
                return errno;
            }
            if (n == 0) {
                // The end, unless the file system copies nothing of this file at all.
                if (done >= sizeHint)
                    return 0;
                // A source that became shorter than sizeHint also comes here; the next read finds
                // its end and the copy finishes with 0.
                break;
            }
            done += n;
            if (!onChunk(done))
                return ECANCELED;
        }
    }
    return readWriteCopy(in, out, done, onChunk);
}

bool isMountRoot(int dirFd, const std::string& name) {
    struct statx sx {};
    // The mask tells whether the attribute is reported at all; without it, a clear bit would prove
    // nothing.
    if (::statx(dirFd, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &sx) == 0 &&
        (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT))
        return (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    // An older kernel: a different device than the folder above it (".." of a mounted
    // root leads into the file system it is mounted on).
    struct stat item, parent;
    if (::fstatat(dirFd, name.c_str(), &item, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(dirFd, (name + "/..").c_str(), &parent, 0) != 0)
        return false;
    return item.st_dev != parent.st_dev;
}

bool isAtOrBelow(int dirFd, dev_t dev, ino_t ino) {
    // A duplicate, because each step up closes the folder it leaves, and dirFd must stay open for
    // the caller.
    Fd current(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0));
    for (int depth = 0; current.valid() && depth < 4096; ++depth) {
        struct stat st;
        if (::fstat(current.get(), &st) != 0)
            return false;
        if (st.st_dev == dev && st.st_ino == ino)
            return true;
        Fd up(::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat upSt;
        if (!up.valid() || ::fstat(up.get(), &upSt) != 0)
            return false;
        // The parent of the root is the root itself, so an unchanged item ends the climb.
        if (upSt.st_dev == st.st_dev && upSt.st_ino == st.st_ino)
            return false; // the root
        current = std::move(up);
    }
    return false;
}

bool isDir(const struct stat& st) {
    return S_ISDIR(st.st_mode);
}

bool sameItem(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace lmv::shell::fs
