#include "common/filereplace.h"

#include "common/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lmv {

namespace {

// The error of a failed write or flush: every way of running out of room is a full disk.
RtError writeError(int e) {
    return e == EFBIG ? RtError(err::DiskFull) : errnoError(e);
}

// The error of a temporary file that could not be made in the folder.
RtError createError(int e) {
    return e == ENOENT || e == ENOTDIR ? RtError(err::PathNotFound) : errnoError(e);
}

// The name of a temporary file beside a target of the given name: "." name "." 8 hex ".tmp".
QString temporaryName(const QString& targetName, quint32 number) {
    return QStringLiteral(".") + targetName +
           QStringLiteral(".%1.tmp").arg(number, 8, 16, QLatin1Char('0'));
}

bool isTemporaryOf(const QByteArray& entry, const QByteArray& targetName) {
    const QByteArray head = '.' + targetName + '.';
    constexpr qsizetype kDigits = 8;
    if (entry.size() != head.size() + kDigits + 4 || !entry.startsWith(head) ||
        !entry.endsWith(".tmp"))
        return false;
    for (qsizetype i = head.size(); i < head.size() + kDigits; ++i) {
        const char c = entry.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Makes a new temporary file beside target; its descriptor, or -1 with errno set.
int createTemporary(const QString& target, QByteArray* name) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = QFile::encodeName(
            info.absolutePath() + u'/' +
            temporaryName(info.fileName(), QRandomGenerator::global()->generate()));
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Held until the file is closed (or its process ends): a start that removes the
            // temporary files left behind passes this one over while it is written. A file
            // system without locks goes without.
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray& data) {
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

std::optional<RtError> replaceFile(const QString& path, const QByteArray& data) {
    const QFileInfo link(path);
    const QString target = link.isSymLink() ? link.symLinkTarget() : path;
    if (QFileInfo(target).isDir())
        return RtError(err::PathFileAccess, FolderInPlaceText());
    // A FIFO, a socket or a device (also at the end of a link) is never replaced by a file.
    struct stat standing {};
    if (::stat(QFile::encodeName(target).constData(), &standing) == 0 && !S_ISREG(standing.st_mode))
        return RtError(err::PathFileAccess, NotRegularFileText());
    QByteArray temporary;
    const int fd = createTemporary(target, &temporary);
    if (fd < 0)
        return createError(errno);
    const auto fail = [&](const RtError& e) {
        ::close(fd);
        ::unlink(temporary.constData());
        return e;
    };
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0 &&
        ::fchmod(fd, old.st_mode & 07777) != 0)
        return fail(errnoError(errno));
    if (!writeAll(fd, data) || ::fsync(fd) != 0)
        return fail(writeError(errno));
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temporary.constData());
        return writeError(e);
    }
    if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        const int e = errno;
        ::unlink(temporary.constData());
        return errnoError(e);
    }
    return std::nullopt;
}

int RemoveStaleTemporaries(const QString& path, std::chrono::system_clock::time_point now,
                           std::chrono::seconds minAge) {
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray targetName = QFile::encodeName(info.fileName());
    struct DirCloser {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.constData()));
    if (!dir)
        return 0;
    const int dirFd = ::dirfd(dir.get());
    const time_t latest = std::chrono::system_clock::to_time_t(now - minAge);
    int removed = 0;
    while (const dirent* e = ::readdir(dir.get())) {
        const QByteArray entry(e->d_name);
        if (!isTemporaryOf(entry, targetName))
            continue;
        const int fd =
            ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        // The file itself, still under that name, old enough, and no writer's lock on it.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            opened.st_mtim.tv_sec < latest && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino &&
            ::unlinkat(dirFd, e->d_name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace lmv
