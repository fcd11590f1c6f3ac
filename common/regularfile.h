#pragma once
// Opening a data file for reading. Only a regular file is opened: a FIFO, a socket or a device
// standing at the path (or at the end of a link) is named and left alone, and opening it can
// never block the caller, whoever holds its other end.

#include "common/rterror.h"

#include <QString>
#include <optional>
#include <sys/stat.h>

namespace lmv {

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_ = -1;
};

// The text of a path that stands but is not a regular file ("通常のファイルではありません。"),
// and of a folder standing where a file is expected.
QString NotRegularFileText();
QString FolderInPlaceText();

// Opens the regular file at path for reading; info receives its status. The errors: 53 the
// file is missing, 76 its folder is missing, 70 it may not be read, 75 with
// FolderInPlaceText a folder stands there, 75 with NotRegularFileText something else that is
// not a regular file stands there, 57 any other failure.
std::optional<RtError> openRegularFile(const QString& path, FileDescriptor* fd,
                                       struct stat* info = nullptr);

// Reads the whole regular file at path into data. A file larger than maxBytes is refused
// with error 7; a failure while reading is error 57.
std::optional<RtError> readRegularFile(const QString& path, qint64 maxBytes, QByteArray* data,
                                       struct stat* info = nullptr);

} // namespace lmv
