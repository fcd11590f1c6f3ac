/*
 * Mounts a tmpfs on a fresh test folder, switches it between read-only and writable, fills it up
 * and detaches it again. The mount's outcome is kept in mounted_, which gates the remount and the
 * unmount. fill() does not consult it and writes wherever path_ leads, so a test has to check
 * mounted() first.
 */
#include "tests/support/ramdisk.h"

#include "tests/support/testroot.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace lmv::test {

namespace {

// The mounts of this process stay its own.
bool privateMounts() {
    // Runs once per process, however many disks are made, and a failure is remembered too. A new
    // namespace can still pass mounts on to its parent, so "/" is made private, recursively,
    // before the first tmpfs goes on.
    static const bool done = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return done;
}

QByteArray options(qint64 size) {
    return "size=" + QByteArray::number(size);
}

} // namespace

RamDisk::RamDisk(const QString& name, qint64 size) : path_(makeDir(name)), size_(size) {
    mounted_ = privateMounts() && ::mount("lmvtest", QFile::encodeName(path_).constData(), "tmpfs",
                                          0, options(size).constData()) == 0;
}

RamDisk::~RamDisk() {
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

bool RamDisk::setReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return mounted_ && ::mount("lmvtest", QFile::encodeName(path_).constData(), "tmpfs", flags,
                               options(size_).constData()) == 0;
}

void RamDisk::fill(qint64 leaveFree) {
    const QByteArray filler = QFile::encodeName(path_ + QStringLiteral("/.filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::vector<char> block(4096, 'f');
    const auto freeRoom = [&] {
        struct statvfs s {};
        return ::fstatvfs(fd, &s) == 0 ? qint64(s.f_bavail) * qint64(s.f_frsize) : 0;
    };
    // A block is written only if leaveFree bytes remain after it. With leaveFree 8192 and 12288
    // bytes free, one block goes in (12288 >= 8192 + 4096); then 8192 >= 12288 fails and the loop
    // ends.
    while (freeRoom() >= leaveFree + qint64(block.size()) &&
           ::write(fd, block.data(), block.size()) > 0) {
    }
    // The byte-wise loop below would use up the room that is to stay free.
    if (leaveFree > 0) {
        ::close(fd);
        return;
    }
    // The last bytes of the last page.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

} // namespace lmv::test
