#pragma once
// Drives: a drive is a mounted file system and its root is its mount point; "/" is always
// there. The drive type comes from the file-system type and the block device's removable
// flag. The process's current drive is the drive of its current folder.

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace lmv::drives {

// The drive types as the system numbers them.
enum class DriveType : int {
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

struct Drive {
    QString root;   // the mount point, ending with "/"
    QString label;  // the volume name; may be empty
    QString fsType; // "ext4", "nfs", ...
    DriveType type = DriveType::Unknown;
};

// The mounted file systems a user can browse, "/" first, then by root. Kernel and system
// mounts (/proc, /sys, /dev, /run but /run/media) and mounts of single files are left out.
// The list is read from the system again only when the kernel's mount table has changed
// since the last read (reading it asks every mount for its volume and device).
std::vector<Drive> mountedDrives();
// The list as the system gives it now, read in full.
std::vector<Drive> readMountedDrives();

// Where mountedDrives takes the mount table (compared with the one of its last read) and the
// list from; tests replace them, and empty functions restore the system's.
using MountTableSource = std::function<QByteArray()>;
using DriveListSource = std::function<std::vector<Drive>()>;
void setMountSources(MountTableSource table, DriveListSource read);

// The drive type of a file system given its type name, its device and its root.
DriveType driveTypeOf(const QString& fsType, const QString& device);
// The type of the drive whose root this is (NoRootDir when the folder does not exist).
DriveType driveType(const QString& root);

// The root of the drive that holds an absolute path (the longest mount point that begins
// it at a "/" boundary, compared exactly); empty for a path that is not absolute.
QString driveRootOf(const QString& path, const std::vector<Drive>& drives);
QString driveRootOf(const QString& path);

// The root of the drive of the process's current folder ("/" when that cannot be read).
QString currentDrive();
// Makes the drive current: the current folder becomes its root, unless the current folder
// is already on that drive. False when the root cannot be entered.
bool setCurrentDrive(const QString& root);

} // namespace lmv::drives
