/*
 * Turns path texts into the byte paths and parts that operations work on, and words the reason for
 * a refusal. splitPath builds on absolutePath, so a text refused there gives no parts.
 * removalRefusal compares device and inode, so another spelling of the root or home folder is
 * still recognised.
 */
#include "platform/shell/pathcheck.h"

#include "common/pathutil.h"
#include "platform/shell/fsprim.h"
#include "platform/shell/shelltext.h"

#include <QDir>
#include <QFile>

namespace lmv::shell {

namespace {
bool isRootPath(const QString& path) {
    return !path.isEmpty() && path.count(u'/') == path.size();
}
} // namespace

std::optional<std::string> absolutePath(const QString& path) {
    // A text that does not stand for exactly one byte path would name another item.
    if (path.isEmpty() || !path.startsWith(u'/') || path.contains(QChar(0)) ||
        !PathRoundTrips(path))
        return std::nullopt;
    return QFile::encodeName(path).toStdString();
}

QString refusalOf(const QString& path, const QString& otherwise) {
    if (!PathRoundTrips(path))
        return text::inexactPath();
    return isRootPath(path) ? text::rootFolder() : otherwise;
}

std::optional<PathParts> splitPath(const QString& path) {
    auto full = absolutePath(path);
    if (!full)
        return std::nullopt;
    std::string p = std::move(*full);
    // "/a/b//" becomes folder "/a" and name "b"; "/" keeps its slash, yields an empty name and is
    // refused.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const size_t slash = p.rfind('/');
    std::string name = p.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    std::string folder = slash == 0 ? std::string("/") : p.substr(0, slash);
    return PathParts{std::move(p), std::move(folder), std::move(name)};
}

std::optional<QString> removalRefusal(int dirFd, const std::string& name, const struct stat& st) {
    struct stat root;
    if (::stat("/", &root) == 0 && fs::sameItem(st, root))
        return text::rootFolder();
    if (fs::isDir(st)) {
        fs::Fd home;
        // The climb starts at the home folder: with home at /home/u, deleting /home is refused
        // too.
        if (fs::openDirPath(QFile::encodeName(QDir::homePath()).toStdString(), home) == 0 &&
            fs::isAtOrBelow(home.get(), st.st_dev, st.st_ino))
            return text::homeFolder();
    }
    // Links are left out because the check may look up "name/..", which would lead through the
    // link.
    if (!S_ISLNK(st.st_mode) && fs::isMountRoot(dirFd, name))
        return text::mountPoint();
    return std::nullopt;
}

} // namespace lmv::shell
