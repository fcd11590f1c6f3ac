#pragma once
// Small RAM disks (tmpfs) for the tests that need a second file system, a full one or a
// mount inside a folder. They are mounted in a mount namespace of this process's own, so
// nothing outside ever sees them, and unmounted when the RamDisk goes, wherever the mount
// point was moved to meanwhile. Mounting needs root.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace lmv::test {

// Why RAM disks cannot be mounted here, or nothing when they can.
std::optional<QString> ramDisksUnavailable();

class RamDisk {
public:
    RamDisk() = default;
    ~RamDisk();
    RamDisk(const RamDisk&) = delete;
    RamDisk& operator=(const RamDisk&) = delete;

    // Mounts a RAM disk of `bytes` at the folder (made when missing). False on failure.
    bool mount(const QString& folder, qint64 bytes);
    bool mounted() const { return root_ >= 0; }

private:
    int root_ = -1; // the disk's root, held so that it can be unmounted wherever it went
};

} // namespace lmv::test
