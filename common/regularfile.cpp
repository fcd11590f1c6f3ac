/*
 * Opens a path for reading, checks what was really opened, and reads it into memory under a size
 * limit. openRegularFile does the opening and the checks, and readRegularFile builds on it with a
 * buffer that grows as needed. Failures come back as an RtError value, and the caller's descriptor
 * or data is assigned only when everything succeeded.
 */
#include "common/regularfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lmv {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

// The descriptor held so far is closed before the other one is taken over; the self check keeps an
// object from closing the descriptor it is about to keep.
FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

QString NotRegularFileText() {
    return QStringLiteral("通常のファイルではありません。");
}

QString FolderInPlaceText() {
    return QStringLiteral("ファイルではなくフォルダーです。");
}

namespace {

// The errno value does not tell which part of the path is missing, so the parent folder decides:
// if it stands, only the file is missing.
RtError missingError(const QString& path) {
    return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? RtError(err::FileNotFound)
                                                             : RtError(err::PathNotFound);
}

RtError openErrnoError(const QString& path, int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return missingError(path);
    case EACCES:
    case EPERM:
        return RtError(err::PermissionDenied);
    case EISDIR:
        return RtError(err::PathFileAccess, FolderInPlaceText());
    case ENXIO: // a socket, or a device with nothing behind it
    case ENODEV:
        return RtError(err::PathFileAccess, NotRegularFileText());
    default:
        return RtError(err::DeviceIo);
    }
}

} // namespace

std::optional<RtError> openRegularFile(const QString& path, FileDescriptor* fd, struct stat* info) {
    if (path.isEmpty())
        return RtError(err::FileNotFound);
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a FIFO nobody writes would otherwise hold the opening forever. The
    // status is taken from the opened file, so that what was checked is what is read.
    FileDescriptor opened(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!opened.isOpen())
        return openErrnoError(path, errno);
    struct stat st {};
    if (::fstat(opened.get(), &st) != 0)
        return RtError(err::DeviceIo);
    if (S_ISDIR(st.st_mode))
        return RtError(err::PathFileAccess, FolderInPlaceText());
    if (!S_ISREG(st.st_mode))
        return RtError(err::PathFileAccess, NotRegularFileText());
    // O_NONBLOCK was needed for the opening alone and is taken off again, leaving the other status
    // flags as they are.
    const int flags = ::fcntl(opened.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(opened.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (info)
        *info = st;
    *fd = std::move(opened);
    return std::nullopt;
}

std::optional<RtError> readRegularFile(const QString& path, qint64 maxBytes, QByteArray* data,
                                       struct stat* info) {
    FileDescriptor fd;
    struct stat st {};
    if (auto error = openRegularFile(path, &fd, &st))
        return error;
    // Filled in before the size check, so a caller has the status even of a file refused as too
    // large.
    if (info)
        *info = st;
    if (st.st_size > maxBytes)
        return RtError(err::OutOfMemory);
    // The size is a hint only: the file may grow or shrink while it is read.
    QByteArray bytes;
    // The extra byte lets an unchanged file reach its end without growing the buffer: 10 bytes get
    // a buffer of 11, and the second read returns 0.
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > maxBytes)
                return RtError(err::OutOfMemory);
            // Growth stops at maxBytes + 1, because one byte over the limit is enough to prove the
            // file too large.
            bytes.resize(std::min<qint64>(maxBytes + 1, qint64(used) * 2 + 4096));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + used, size_t(bytes.size() - used));
        if (n < 0) {
            // A signal interrupted the read before any data came; it is simply repeated.
            if (errno == EINTR)
                continue;
            return RtError(err::DeviceIo);
        }
        if (n == 0)
            break;
        used += n;
    }
    if (used > maxBytes)
        return RtError(err::OutOfMemory);
    bytes.truncate(used);
    *data = std::move(bytes);
    return std::nullopt;
}

} // namespace lmv
