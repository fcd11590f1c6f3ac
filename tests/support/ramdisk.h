#pragma once
// A small file system for tests of full and read-only disks: a RAM disk mounted in a private
// mount namespace of the test process, so nothing outside it sees the mount.

#include <QString>

namespace lmv::test {

class RamDisk {
public:
    // A fresh folder under the test root with a RAM disk of `size` bytes mounted on it.
    RamDisk(const QString& name, qint64 size);
    ~RamDisk();
    RamDisk(const RamDisk&) = delete;
    RamDisk& operator=(const RamDisk&) = delete;

    // False when this process may not mount (it is not the super-user).
    bool mounted() const { return mounted_; }
    // The mount point, without a trailing "/".
    const QString& path() const { return path_; }
    // Makes the disk read-only, or writable again.
    bool setReadOnly(bool readOnly);
    // Fills the free room with one file, so that the next write of any size fails; or leaves
    // leaveFree bytes of it (whole pages), so that a write fails part-way.
    void fill(qint64 leaveFree = 0);

private:
    QString path_;
    qint64 size_;
    bool mounted_ = false;
};

} // namespace lmv::test
