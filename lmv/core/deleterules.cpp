/*
 * Decides whether a folder may be deleted and how a single file is, working on the file system's
 * own view of the path. The folder check resolves symbolic links first, while the file functions
 * look at and unlink the link itself.
 */
#include "lmv/core/deleterules.h"

#include "common/pathutil.h"
#include "common/rterror.h"
#include "platform/drives/drives.h"
#include "platform/shell/shelltext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace lmv {

namespace {

QByteArray bytesOf(const QString& path) {
    // A zero character would end the C string early, so the system call would act on another,
    // shorter path.
    if (!path.startsWith(u'/') || path.contains(QChar(0)))
        throw RtError(err::BadFileName);
    return QFile::encodeName(path);
}

bool isMountPoint(const QString& canonical) {
    struct stat self, parent;
    if (::stat(QFile::encodeName(canonical).constData(), &self) != 0 ||
        ::stat(QFile::encodeName(canonical + QStringLiteral("/..")).constData(), &parent) != 0)
        return false;
    // The device number alone misses a mount of the same file system as its parent, such as a bind
    // mount.
    return self.st_dev != parent.st_dev || drives::driveRootOf(canonical) == canonical + u'/';
}

} // namespace

std::optional<QString> FolderDeleteRefusal(const QString& folder) {
    if (!folder.startsWith(u'/'))
        return std::nullopt;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return std::nullopt;
    if (canonical == u"/")
        return shell::text::rootFolder();
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    // The added slash makes whole folder names match: with the home /home/anna, /home is refused
    // but /home/ann is not.
    if (!home.isEmpty() && (home == canonical || home.startsWith(canonical + u'/')))
        return shell::text::homeFolder();
    if (isMountPoint(canonical))
        return shell::text::mountPoint();
    return std::nullopt;
}

BulkDelete BulkDeleteWay(const QString& path, bool dustBox) {
    if (dustBox)
        return BulkDelete::TrashSilently;
    struct stat st;
    if (::lstat(bytesOf(path).constData(), &st) != 0)
        throw errnoError(errno);
    // Only the owner's write bit counts: mode 0444 asks first, 0644 does not unless the name
    // starts with a dot.
    const bool readOnly = !S_ISLNK(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
    const bool hidden = FileNameGet(PathSepCut(path)).startsWith(u'.');
    return readOnly || hidden ? BulkDelete::AskShell : BulkDelete::Directly;
}

void FileKill(const QString& path) {
    if (::unlink(bytesOf(path).constData()) != 0)
        throw errnoError(errno);
}

} // namespace lmv
