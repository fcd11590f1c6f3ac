#include "platform/shell/transfer.h"

#include "platform/shell/copytree.h"
#include "platform/shell/fsprim.h"
#include "platform/shell/pathcheck.h"
#include "platform/shell/shelltext.h"
#include "platform/shell/treecount.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace lmv::shell {

namespace {

class Transfer {
public:
    Transfer(Session& s, const PathParts& src, int srcDir, std::string destFolder, int dstDir)
        : s_(s), src_(src), srcDir_(srcDir), destFolder_(std::move(destFolder)), dstDir_(dstDir) {}

    void copy(const struct stat& st);
    // False when the item must be moved by copying instead (another file system).
    bool moveByRename(const struct stat& st);
    void moveByCopy(const struct stat& st);

private:
    enum class Renamed { Done, CrossDevice, Stop };

    Renamed renameInto(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                       const std::string& srcPath, const std::string& dstPath, bool top);
    bool copyTree(const struct stat& st, CopyRecord* record);
    bool verify(const CopyRecord& record);
    bool removeSources(int dirFd, const std::string& name, const std::string& path,
                       const std::string& rel, const CopyRecord& record);

    Session& s_;
    const PathParts& src_;
    int srcDir_;
    std::string destFolder_;
    int dstDir_;
};

Transfer::Renamed Transfer::renameInto(int srcDir, const std::string& name, const struct stat& st,
                                       int dstDir, const std::string& srcPath,
                                       const std::string& dstPath, bool top) {
    s_.setItem(srcPath, dstPath);
    int e = s_.fault(Step::Rename, srcPath);
    if (!e)
        e = fs::renameNoReplace(srcDir, name, dstDir, name);
    if (e == 0)
        return s_.advance(1, 0) ? Renamed::Done : Renamed::Stop;
    if (e == EXDEV && top)
        return Renamed::CrossDevice;
    if (e != EEXIST) {
        s_.fail(srcPath, e);
        return Renamed::Stop;
    }
    struct stat existing;
    if ((e = fs::statAt(dstDir, name, existing))) {
        s_.fail(dstPath, e);
        return Renamed::Stop;
    }
    if (fs::isDir(st) != fs::isDir(existing)) {
        s_.failWith(dstPath, fs::isDir(st) ? text::folderOverFile() : text::fileOverFolder());
        return Renamed::Stop;
    }
    switch (s_.askReplace(dstPath, existing, srcPath, st)) {
    case Conflict::Replace:
        break;
    case Conflict::Skip:
        return Renamed::Done;
    case Conflict::Stop:
        return Renamed::Stop;
    }
    if (!fs::isDir(st)) {
        // Two names of one file: the one in the destination already holds it.
        e = fs::sameItem(st, existing) ? (::unlinkat(srcDir, name.c_str(), 0) == 0 ? 0 : errno)
                                       : fs::renameReplace(srcDir, name, dstDir, name);
        if (e) {
            s_.fail(srcPath, e);
            return Renamed::Stop;
        }
        return s_.advance(1, 0) ? Renamed::Done : Renamed::Stop;
    }
    // Both are folders: the contents move into the folder that is there, and the source
    // folder goes when nothing was left in it.
    fs::Fd from, to;
    std::vector<std::string> names;
    if ((e = fs::listFolder(srcDir, name, from, names))) {
        s_.fail(srcPath, e);
        return Renamed::Stop;
    }
    if ((e = fs::openDirAt(dstDir, name, to))) {
        s_.fail(dstPath, e);
        return Renamed::Stop;
    }
    for (const std::string& child : names) {
        struct stat cst;
        if (fs::statAt(from.get(), child, cst) != 0)
            continue; // gone since the listing
        if (renameInto(from.get(), child, cst, to.get(), joinPath(srcPath, child),
                       joinPath(dstPath, child), false) == Renamed::Stop)
            return Renamed::Stop;
    }
    if (::unlinkat(srcDir, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOTEMPTY &&
        errno != EEXIST) {
        s_.fail(srcPath, errno);
        return Renamed::Stop;
    }
    return s_.advance(1, 0) ? Renamed::Done : Renamed::Stop;
}

bool Transfer::moveByRename(const struct stat& st) {
    const std::string dstPath = joinPath(destFolder_, src_.name);
    return renameInto(srcDir_, src_.name, st, dstDir_, src_.full, dstPath, true) !=
           Renamed::CrossDevice;
}

bool Transfer::copyTree(const struct stat& st, CopyRecord* record) {
    s_.setItem(src_.full, destFolder_);
    TreeSize size;
    if (!countTree(s_, srcDir_, src_.name, st, size))
        return false;
    s_.setTotal(size.items, size.bytes);
    TreeCopier copier(s_, record);
    return copier.copy(srcDir_, dstDir_, src_.full, joinPath(destFolder_, src_.name), src_.name);
}

void Transfer::copy(const struct stat& st) {
    copyTree(st, nullptr);
}

void Transfer::moveByCopy(const struct stat& st) {
    // The source goes only when the whole copy is complete, verified and on the disk (the
    // files' data were written out as they were copied; this writes out the rest).
    CopyRecord record;
    if (!copyTree(st, &record) || !verify(record))
        return;
    if (::syncfs(dstDir_) != 0) {
        s_.fail(destFolder_, errno);
        return;
    }
    removeSources(srcDir_, src_.name, src_.full, src_.name, record);
}

bool Transfer::verify(const CopyRecord& record) {
    for (const auto& [rel, item] : record) {
        struct stat from, to;
        // The copy is there and complete, and the source has not changed since it was
        // copied. (The copy's own times are not compared: some file systems keep them
        // coarser.)
        if (fs::statAt(srcDir_, rel, from) == 0 && fs::statAt(dstDir_, rel, to) == 0 &&
            (from.st_mode & S_IFMT) == (to.st_mode & S_IFMT) &&
            (fs::isDir(from) || (from.st_size == item.size && to.st_size == item.size &&
                                 from.st_mtim.tv_sec == item.mtime.tv_sec &&
                                 from.st_mtim.tv_nsec == item.mtime.tv_nsec)))
            continue;
        return s_.failWith(joinPath(src_.folder, rel), text::verifyFailed());
    }
    return true;
}

bool Transfer::removeSources(int dirFd, const std::string& name, const std::string& path,
                             const std::string& rel, const CopyRecord& record) {
    const auto copied = record.find(rel);
    if (copied == record.end())
        return true; // not copied (the user kept the item in the destination): it stays
    struct stat st;
    if (fs::statAt(dirFd, name, st) != 0 || (st.st_mode & S_IFMT) != (copied->second.mode & S_IFMT))
        return true;
    if (fs::isDir(st)) {
        // A file system mounted inside is left alone, and so the folders holding it.
        if (fs::isMountRoot(dirFd, name))
            return true;
        fs::Fd dir;
        std::vector<std::string> names;
        if (const int e = fs::listFolder(dirFd, name, dir, names))
            return s_.fail(path, e);
        for (const std::string& child : names)
            if (!removeSources(dir.get(), child, joinPath(path, child), rel + '/' + child, record))
                return false;
    }
    if (const int e = s_.fault(Step::DeleteSource, path))
        return s_.fail(path, e);
    if (::unlinkat(dirFd, name.c_str(), fs::isDir(st) ? AT_REMOVEDIR : 0) != 0) {
        // A folder that still holds items the user chose to keep stays.
        if (fs::isDir(st) && (errno == ENOTEMPTY || errno == EEXIST))
            return true;
        return s_.fail(path, errno);
    }
    return true;
}

// The nearest folder that exists on the way up from path (the destination itself when it
// exists).
fs::Fd nearestExisting(std::string path) {
    for (;;) {
        fs::Fd fd;
        if (fs::openDirPath(path, fd) == 0)
            return fd;
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos || path == "/")
            return {};
        path = slash == 0 ? std::string("/") : path.substr(0, slash);
    }
}

// Opens the destination folder, asking to make it when it does not exist.
bool openDestination(Session& s, const std::string& dest, fs::Fd& dstDir) {
    int e = fs::openDirPath(dest, dstDir);
    if (e == ENOENT) {
        if (!s.ui().askCreateFolder(s.owner(), shown(dest))) {
            s.note(ShellCancelled);
            return false;
        }
        std::error_code ec;
        if ((e = s.fault(Step::MakeFolder, dest)) == 0) {
            std::filesystem::create_directories(dest, ec);
            e = ec ? ec.value() : fs::openDirPath(dest, dstDir);
        }
    }
    if (e == ENOTDIR)
        return s.failWith(dest, text::destNotFolder());
    return e == 0 || s.fail(dest, e);
}

} // namespace

void runTransfer(Session& s, const QString& source, const QString& destFolder, bool move) {
    const auto src = splitPath(source);
    const auto dest = absolutePath(destFolder);
    if (!src || !dest) {
        s.refuse(src ? destFolder : source,
                 isRootPath(source) ? text::rootFolder() : text::invalidPath());
        return;
    }
    fs::Fd srcDir, dstDir;
    struct stat st, srcDirSt, dstDirSt;
    int e = fs::openDirPath(src->folder, srcDir);
    if (!e)
        e = fs::statAt(srcDir.get(), src->name, st);
    if (e) {
        s.fail(src->full, e);
        return;
    }
    if (move) {
        if (const auto why = removalRefusal(srcDir.get(), src->name, st)) {
            s.refuse(source, *why);
            return;
        }
    }
    // Checked on the folder that will hold the destination, before it is asked to be made.
    if (fs::isDir(st)) {
        const fs::Fd holder = nearestExisting(*dest);
        if (holder.valid() && fs::isAtOrBelow(holder.get(), st.st_dev, st.st_ino)) {
            s.refuse(source, text::intoOwnSubtree(s.op()));
            return;
        }
    }
    if (!openDestination(s, *dest, dstDir))
        return;
    if (::fstat(srcDir.get(), &srcDirSt) != 0 || ::fstat(dstDir.get(), &dstDirSt) != 0) {
        s.fail(*dest, errno);
        return;
    }
    if (fs::sameItem(srcDirSt, dstDirSt)) {
        s.refuse(source, text::sameSourceAndDest());
        return;
    }

    Transfer transfer(s, *src, srcDir.get(), *dest, dstDir.get());
    if (!move) {
        transfer.copy(st);
        return;
    }
    const auto& allowed = s.hooks().renameAllowed;
    if (st.st_dev == dstDirSt.st_dev && (!allowed || allowed(source, destFolder)) &&
        transfer.moveByRename(st))
        return;
    transfer.moveByCopy(st);
}

} // namespace lmv::shell
