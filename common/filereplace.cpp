#include "common/filereplace.h"

#include "common/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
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

// Makes a new temporary file beside target; its descriptor, or -1 with errno set.
int createTemporary(const QString& target, QByteArray* name) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name =
            QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                              QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(),
                                                            8, 16, QLatin1Char('0')));
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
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

} // namespace lmv
