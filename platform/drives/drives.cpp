/*
 * Presents the mounted file systems as a list of drives, each with a root folder and a type.
 * mountedDrives caches that list together with the mount table it was read from, and reads it
 * again when the table's bytes change. driveType, driveRootOf and the current-drive functions all
 * build on this cached list. The process's working directory serves as the current drive, so it is
 * not stored separately.
 */
#include "platform/drives/drives.h"

#include "common/pathutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <mutex>
#include <unistd.h>

namespace lmv::drives {

namespace {

bool isSystemMount(const QString& root) {
    // The prefixes end with a slash, so a root like "/devices/" is not taken for "/dev/".
    // "/run/media/" is let through because desktops mount removable media there.
    for (const char* prefix : {"/proc/", "/sys/", "/dev/", "/run/", "/snap/"})
        if (root.startsWith(QLatin1String(prefix)) &&
            !root.startsWith(QLatin1String("/run/media/")))
            return true;
    return false;
}

// The whole-disk block device of a device node (/dev/sdb1 -> sdb), for its removable flag.
QString diskOf(const QString& device) {
    if (!device.startsWith(QLatin1String("/dev/")))
        return QString();
    // Resolves links first, since the folders under /sys use the kernel's own device names.
    const QString name = QFileInfo(device).canonicalFilePath().section(u'/', -1);
    const QString sys = QStringLiteral("/sys/class/block/") + name;
    // Partitions alone have this entry. The resolved path of nvme0n1p2 ends in
    // "nvme0n1/nvme0n1p2", so the parent folder's name is the disk.
    if (QFileInfo::exists(sys + QStringLiteral("/partition")))
        return QFileInfo(QFileInfo(sys).canonicalFilePath()).dir().dirName();
    return name;
}

bool isRemovable(const QString& device) {
    const QString disk = diskOf(device);
    if (disk.isEmpty())
        return false;
    QFile f(QStringLiteral("/sys/block/") + disk + QStringLiteral("/removable"));
    return f.open(QIODevice::ReadOnly) && f.read(1) == "1";
}

} // namespace

DriveType driveTypeOf(const QString& fsType, const QString& device) {
    static const QStringList remote{
        QStringLiteral("nfs"),        QStringLiteral("nfs4"),       QStringLiteral("cifs"),
        QStringLiteral("smb3"),       QStringLiteral("smbfs"),      QStringLiteral("sshfs"),
        QStringLiteral("fuse.sshfs"), QStringLiteral("davfs"),      QStringLiteral("fuse.davfs2"),
        QStringLiteral("afs"),        QStringLiteral("ceph"),       QStringLiteral("glusterfs"),
        QStringLiteral("9p"),         QStringLiteral("fuse.rclone")};
    if (remote.contains(fsType))
        return DriveType::Remote;
    // Tested before the removable flag, because optical drives commonly set that flag as well.
    if (fsType == QLatin1String("iso9660") || fsType == QLatin1String("udf") ||
        device.startsWith(QLatin1String("/dev/sr")))
        return DriveType::CdRom;
    if (fsType == QLatin1String("tmpfs") || fsType == QLatin1String("ramfs"))
        return DriveType::RamDisk;
    // Comes last because it has to look into /sys; the tests above need just the two strings.
    if (isRemovable(device))
        return DriveType::Removable;
    return DriveType::Fixed;
}

std::vector<Drive> readMountedDrives() {
    std::vector<Drive> drives;
    bool haveRoot = false;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        const QString root = PathSepAdd(s.rootPath());
        // The folder test also drops mounts placed on a single file.
        if (isSystemMount(root) || !QFileInfo(root).isDir())
            continue;
        if (std::any_of(drives.begin(), drives.end(),
                        [&](const Drive& d) { return d.root == root; }))
            continue; // a folder mounted over twice is one drive
        const QString fs = QString::fromLatin1(s.fileSystemType());
        drives.push_back({root, s.name(), fs, driveTypeOf(fs, QString::fromLocal8Bit(s.device()))});
        haveRoot = haveRoot || root == QLatin1String("/");
    }
    // Guarantees that the list is never empty and that "/" is in it, even when the system reports
    // no root volume.
    if (!haveRoot)
        drives.push_back({QStringLiteral("/"), QString(), QString(), DriveType::Fixed});
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) {
        // When exactly one of the two is "/", it goes first; otherwise the roots are ordered by
        // name.
        if ((a.root == QLatin1String("/")) != (b.root == QLatin1String("/")))
            return a.root == QLatin1String("/");
        return a.root < b.root;
    });
    return drives;
}

namespace {

QByteArray readMountTable() {
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    // An unreadable table gives an empty array, which makes mountedDrives read the drives afresh
    // on each call.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct MountCache {
    std::mutex lock;
    MountTableSource table;
    DriveListSource read;
    QByteArray readFrom; // the mount table the drives were read from; empty: none kept
    std::vector<Drive> drives;
};

MountCache& mountCache() {
    static MountCache cache;
    return cache;
}

} // namespace

void setMountSources(MountTableSource table, DriveListSource read) {
    MountCache& c = mountCache();
    const std::lock_guard<std::mutex> hold(c.lock);
    c.table = std::move(table);
    c.read = std::move(read);
    // Forgetting the old table forces a new read even if the new source returns the same bytes.
    c.readFrom.clear();
    c.drives.clear();
}

std::vector<Drive> mountedDrives() {
    MountCache& c = mountCache();
    // The lock stays held while the sources run, so a source must not call mountedDrives or
    // setMountSources: the mutex is not recursive.
    const std::lock_guard<std::mutex> hold(c.lock);
    const QByteArray table = c.table ? c.table() : readMountTable();
    if (table.isEmpty() || table != c.readFrom) {
        c.drives = c.read ? c.read() : readMountedDrives();
        c.readFrom = table;
    }
    // Returns a copy made under the lock, so a later refresh does not change a list that a caller
    // is still using.
    return c.drives;
}

DriveType driveType(const QString& root) {
    if (!QFileInfo(root).isDir())
        return DriveType::NoRootDir;
    for (const Drive& d : mountedDrives())
        if (d.root == PathSepAdd(root))
            return d.type;
    // An existing folder that is not the root of a listed drive counts as fixed.
    return DriveType::Fixed;
}

QString driveRootOf(const QString& path, const std::vector<Drive>& drives) {
    if (!path.startsWith(u'/'))
        return QString();
    // The added slash lets a drive's root match without one, and keeps "/mnt/usb2" from matching
    // the root "/mnt/usb/".
    const QString p = PathSepAdd(path);
    QString best = QStringLiteral("/");
    // The longest matching root wins: with "/", "/mnt/" and "/mnt/usb/", the path "/mnt/usb/a"
    // belongs to "/mnt/usb/".
    for (const Drive& d : drives)
        if (p.startsWith(d.root) && d.root.size() > best.size())
            best = d.root;
    return best;
}

QString driveRootOf(const QString& path) {
    return driveRootOf(path, mountedDrives());
}

QString currentDrive() {
    const QString cwd = QDir::currentPath();
    const QString root = driveRootOf(cwd);
    // driveRootOf gives an empty text for a path that is not absolute; "/" then stands in.
    return root.isEmpty() ? QStringLiteral("/") : root;
}

bool setCurrentDrive(const QString& root) {
    // Choosing the drive already in use keeps the working directory: from "/mnt/usb/a", choosing
    // "/mnt/usb/" does not move up to the root.
    if (currentDrive() == PathSepAdd(root))
        return true;
    return ::chdir(QFile::encodeName(root).constData()) == 0;
}

} // namespace lmv::drives
