#include "platform/shell/trash.h"

#include "platform/shell/fsprim.h"
#include "platform/shell/session.h"
#include "platform/shell/shelltext.h"

#include <QByteArray>
#include <QDateTime>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace lmv::shell {

namespace {

constexpr char kInfoSuffix[] = ".trashinfo";
constexpr size_t kInfoSuffixSize = sizeof kInfoSuffix - 1;

// A trash ready for use.
struct Trash {
    fs::Fd files;
    fs::Fd info;
    // The folder that the info file's path is relative to; empty for the home trash, whose
    // info files hold absolute paths.
    std::string top;
};

bool isAbsolute(const QByteArray& path) {
    return path.startsWith('/');
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The user's data folder: $XDG_DATA_HOME when it is absolute, else .local/share in the
// home folder ($HOME when absolute, else the account's). Nothing when no absolute folder is
// known: a relative one would put the trash wherever the program happens to run.
std::optional<std::string> dataHome() {
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    if (isAbsolute(data))
        return withoutTrailingSlashes(data.toStdString());
    QByteArray home = qgetenv("HOME");
    if (!isAbsolute(home)) {
        struct passwd entry;
        struct passwd* found = nullptr;
        std::vector<char> buffer(16384);
        if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir)
            home = found->pw_dir;
    }
    if (!isAbsolute(home))
        return std::nullopt;
    return joinPath(withoutTrailingSlashes(home.toStdString()), ".local/share");
}

// Opens the folder at path, making it and the missing folders above it with mode 0700
// (the trash is private to its user).
int openOrMake(const std::string& path, fs::Fd& fd) {
    int e = fs::openDirPath(path, fd);
    if (e != ENOENT || path == "/")
        return e;
    fs::Fd parent;
    if ((e = openOrMake(parentOf(path), parent)))
        return e;
    const std::string name = path.substr(path.rfind('/') + 1);
    if (::mkdirat(parent.get(), name.c_str(), 0700) != 0 && errno != EEXIST)
        return errno;
    return fs::openDirAt(parent.get(), name, fd);
}

// Opens the folder name of dirFd, making it with mode 0700 when it is missing; a link
// there is refused (ELOOP).
int openOrMakeAt(int dirFd, const std::string& name, fs::Fd& fd) {
    if (::mkdirat(dirFd, name.c_str(), 0700) != 0 && errno != EEXIST)
        return errno;
    return fs::openDirAt(dirFd, name, fd);
}

// Opens files/ and info/ of the trash folder, which must lie on the device dev.
int openParts(int trashFd, dev_t dev, Trash& trash) {
    struct stat st;
    if (::fstat(trashFd, &st) != 0)
        return errno;
    if (st.st_dev != dev)
        return EXDEV;
    int e = openOrMakeAt(trashFd, "files", trash.files);
    if (!e)
        e = openOrMakeAt(trashFd, "info", trash.info);
    return e;
}

enum class Home { Used, Failed, Elsewhere };

// The home trash, for an item on the device dev: Elsewhere when the item lies on another
// file system than the home trash (or no data folder is known), Failed when the trash of
// the item's file system cannot be opened or made.
Home homeTrash(dev_t dev, Trash& trash) {
    const auto data = dataHome();
    if (!data)
        return Home::Elsewhere;
    const std::string path = joinPath(*data, "Trash");
    // The file system it lies on (or will, once made) is the one of the nearest folder that
    // is there; it is made only where it serves.
    for (std::string up = path;; up = parentOf(up)) {
        struct stat st;
        if (::stat(up.c_str(), &st) == 0) {
            if (st.st_dev != dev)
                return Home::Elsewhere;
            break;
        }
        if (up == "/")
            return Home::Elsewhere;
    }
    fs::Fd fd;
    return openOrMake(path, fd) == 0 && openParts(fd.get(), dev, trash) == 0 ? Home::Used
                                                                             : Home::Failed;
}

// Opens the trash folder name of dirFd, making it when it is missing: a folder of this
// user's own (a link, or a folder of another user, is not used).
int ownTrashAt(int dirFd, const std::string& name, dev_t dev, Trash& trash) {
    fs::Fd fd;
    if (const int e = openOrMakeAt(dirFd, name, fd))
        return e;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return errno;
    if (st.st_uid != ::geteuid())
        return EPERM;
    return openParts(fd.get(), dev, trash);
}

// The trash at the top of the file system (its mount point: top), for items on device
// dev: $top/.Trash/$uid when .Trash is a folder (not a link) with the sticky bit, so that
// no user can take away another's folder in it; else $top/.Trash-$uid.
bool topTrash(const std::string& top, dev_t dev, Trash& trash) {
    fs::Fd topFd;
    if (fs::openDirPath(top, topFd) != 0)
        return false;
    const std::string uid = std::to_string(::geteuid());
    struct stat st;
    fs::Fd shared;
    if (fs::statAt(topFd.get(), ".Trash", st) == 0 && S_ISDIR(st.st_mode) &&
        (st.st_mode & S_ISVTX) && fs::openDirAt(topFd.get(), ".Trash", shared) == 0 &&
        ownTrashAt(shared.get(), uid, dev, trash) == 0)
        return true;
    trash.files.reset();
    trash.info.reset();
    return ownTrashAt(topFd.get(), ".Trash-" + uid, dev, trash) == 0;
}

// The mount point of the file system holding the folder real (a path without links).
std::string mountPointOf(std::string real) {
    while (real != "/" && !fs::isMountRoot(AT_FDCWD, real))
        real = parentOf(real);
    return real;
}

// The name in the trash for try n (0: the item's own name). Later tries put a number (or
// at the end a random tag) before a short extension. The name is cut short, at a character
// boundary, so that it fits the file system with the info file's suffix.
std::string candidate(const std::string& name, int n, size_t limit) {
    std::string stem = name;
    std::string ext;
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0 && name.size() - dot <= 16) {
        stem = name.substr(0, dot);
        ext = name.substr(dot);
    }
    std::string tag;
    if (n > 0 && n < 1000) {
        tag = '.' + std::to_string(n + 1);
    } else if (n >= 1000) {
        tag = '.' + fs::randomTag(10);
    }
    const size_t fixed = kInfoSuffixSize + tag.size();
    if (fixed + ext.size() + 1 > limit)
        ext.clear();
    const size_t room = limit > fixed + ext.size() ? limit - fixed - ext.size() : 1;
    if (stem.size() > room) {
        size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 character
        stem.resize(cut > 0 ? cut : room);
    }
    return stem + tag + ext;
}

int writeAll(int fd, const QByteArray& data) {
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += n;
    }
    return 0;
}

// Reserves a name in the trash with its info file (created only where none is), writes
// the info file completely and onto the disk. The name, or an errno value.
int writeInfo(const Trash& trash, const std::string& name, const QByteArray& info,
              std::string& trashName) {
    long limit = ::fpathconf(trash.info.get(), _PC_NAME_MAX);
    if (limit <= 0 || limit > NAME_MAX)
        limit = NAME_MAX;
    for (int n = 0; n < 1100; ++n) {
        const std::string candidateName = candidate(name, n, size_t(limit));
        const std::string infoName = candidateName + kInfoSuffix;
        fs::Fd fd(::openat(trash.info.get(), infoName.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        struct stat st;
        int e = 0;
        if (fs::statAt(trash.files.get(), candidateName, st) == 0)
            e = EEXIST; // an item without its info file: the name is taken all the same
        else if ((e = writeAll(fd.get(), info)) == 0 && ::fsync(fd.get()) != 0)
            e = errno;
        if (!e)
            e = fd.close();
        if (e) {
            fd.reset();
            ::unlinkat(trash.info.get(), infoName.c_str(), 0);
            if (e == EEXIST)
                continue;
            return e;
        }
        trashName = candidateName;
        return 0;
    }
    return EEXIST;
}

} // namespace

bool moveToTrash(int dirFd, const std::string& folder, const std::string& name, QString& reason) {
    struct stat st;
    if (const int e = fs::statAt(dirFd, name, st)) {
        reason = text::reason(e);
        return false;
    }
    // The folder's real path (no links), checked to be the folder in hand.
    char* resolved = ::realpath(folder.c_str(), nullptr);
    struct stat there, held;
    if (!resolved || ::stat(resolved, &there) != 0 || ::fstat(dirFd, &held) != 0 ||
        !fs::sameItem(there, held)) {
        const int e = resolved ? ESTALE : errno;
        std::free(resolved);
        reason = text::reason(e);
        return false;
    }
    const std::string real = resolved;
    std::free(resolved);

    Trash trash;
    const Home home = homeTrash(st.st_dev, trash);
    if (home == Home::Elsewhere) {
        trash.top = mountPointOf(real);
        if (!topTrash(trash.top, st.st_dev, trash)) {
            reason = text::noTrash();
            return false;
        }
    } else if (home == Home::Failed) {
        reason = text::noTrash();
        return false;
    }
    // The original place: absolute for the home trash, else relative to the top; bytes
    // outside the unreserved characters of a URL are percent-encoded (a space, "%", a line
    // break or a name that is not UTF-8 stay one exact line).
    std::string original = joinPath(real, name);
    if (!trash.top.empty())
        original = original.substr(trash.top == "/" ? 1 : trash.top.size() + 1);
    const QByteArray info =
        "[Trash Info]\nPath=" + QByteArray::fromStdString(original).toPercentEncoding("/") +
        "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")).toLatin1() +
        '\n';
    std::string trashName;
    if (const int e = writeInfo(trash, name, info, trashName)) {
        reason = text::reason(e);
        return false;
    }
    if (const int e = fs::renameNoReplace(dirFd, name, trash.files.get(), trashName)) {
        ::unlinkat(trash.info.get(), (trashName + kInfoSuffix).c_str(), 0);
        reason = text::reason(e);
        return false;
    }
    return true;
}

} // namespace lmv::shell
