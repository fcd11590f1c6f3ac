/*
 * Mounts a small tmpfs for a test and takes it away again. A mount first needs the private
 * namespace, then makes the folder, mounts on it and keeps a descriptor of the new root, which the
 * destructor uses to unmount.
 */
#include "tests/shell/ramdisk.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace lmv::test {

namespace {

// Gives this process its own mount namespace, once; mounts made afterwards stay in it.
bool ownNamespace() {
    // A new namespace inherits the propagation of its mounts, so without MS_PRIVATE a shared /
    // would pass later mounts on to the outside. The static keeps a failure as well: it is not
    // tried again.
    static const bool done = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return done;
}

} // namespace

std::optional<QString> ramDisksUnavailable() {
    if (::geteuid() != 0)
        return QStringLiteral("mounting a RAM disk needs root; this test runs as root in CI");
    return std::nullopt;
}

bool RamDisk::mount(const QString& folder, qint64 bytes) {
    if (mounted() || !ownNamespace() || !QDir().mkpath(folder))
        return false;
    const QByteArray where = QFile::encodeName(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=755";
    if (::mount("lmvtest", where.constData(), "tmpfs", 0, options.constData()) != 0)
        return false;
    root_ = ::open(where.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return mounted();
}

RamDisk::~RamDisk() {
    if (!mounted())
        return;
    // The link leads to the mounted root, not to the old path. MNT_DETACH is needed because root_
    // itself still keeps the mount busy.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(root_);
    ::umount2(self.constData(), MNT_DETACH);
    ::close(root_);
}

} // namespace lmv::test
