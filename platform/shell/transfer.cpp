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

// True when the item is still the source that was copied: the same file (or folder), and
// for a file the same size and modification time.
bool sameSource(const struct stat& st, const CopiedItem& item) {
    if (st.st_dev != item.dev || st.st_ino != item.ino ||
        (st.st_mode & S_IFMT) != (item.mode & S_IFMT))
        return false;
    return fs::isDir(st) || (st.st_size == item.size && st.st_mtim.tv_sec == item.mtime.tv_sec &&
                             st.st_mtim.tv_nsec == item.mtime.tv_nsec);
}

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
    // Counts the work ahead; false when the user cancelled meanwhile.
    bool count(const struct stat& st, TreeSize& size, AtMount atMount);
    // Copies the counted item; when it stops part-way, what it made is removed again.
    bool copyTree(TreeCopier& copier);
    bool verify(int srcDir, int dstDir, const CopiedItem& item, const std::string& path);
    bool removeSources(int dirFd, const CopiedItem& item, const std::string& path);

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

bool Transfer::count(const struct stat& st, TreeSize& size, AtMount atMount) {
    s_.setItem(src_.full, destFolder_);
    if (!countTree(s_, srcDir_, src_.name, st, src_.full, size, atMount))
        return false;
    s_.setTotal(size.items, size.bytes);
    return true;
}

bool Transfer::copyTree(TreeCopier& copier) {
    if (copier.copy(srcDir_, dstDir_, src_.full, joinPath(destFolder_, src_.name), src_.name))
        return true;
    copier.undo(dstDir_);
    return false;
}

void Transfer::copy(const struct stat& st) {
    TreeSize size;
    TreeCopier copier(s_, false);
    if (count(st, size, AtMount::Count))
        copyTree(copier);
}

void Transfer::moveByCopy(const struct stat& st) {
    // A file system mounted inside would be copied, and then could not be removed: the
    // move is refused before anything is done.
    TreeSize size;
    if (!count(st, size, AtMount::Stop))
        return;
    if (!size.mount.empty()) {
        s_.refuse(shown(size.mount), text::mountPoint());
        return;
    }
    // The source goes only when the whole copy is complete, verified and on the disk (the
    // files' data were written out as they were copied; this writes out the rest).
    TreeCopier copier(s_, true);
    if (!copyTree(copier))
        return;
    if (copier.record().empty())
        return; // the user kept the item that the destination holds
    const CopiedItem& top = copier.record().front();
    if (!verify(srcDir_, dstDir_, top, src_.full)) {
        copier.undo(dstDir_);
        return;
    }
    if (::syncfs(dstDir_) != 0) {
        s_.fail(destFolder_, errno);
        copier.undo(dstDir_);
        return;
    }
    removeSources(srcDir_, top, src_.full);
}

bool Transfer::verify(int srcDir, int dstDir, const CopiedItem& item, const std::string& path) {
    // The copy is the item this operation made, and complete, and the source has not
    // changed since it was copied. (The copy's own times are not compared: some file
    // systems keep them coarser.)
    struct stat from, to;
    if (fs::statAt(srcDir, item.name, from) != 0 || fs::statAt(dstDir, item.name, to) != 0 ||
        !sameSource(from, item) || to.st_dev != item.copyDev || to.st_ino != item.copyIno ||
        (!fs::isDir(to) && to.st_size != item.size))
        return s_.failWith(path, text::verifyFailed());
    if (!fs::isDir(from))
        return true;
    fs::Fd src, dst;
    if (fs::openDirAt(srcDir, item.name, src) != 0 || fs::openDirAt(dstDir, item.name, dst) != 0)
        return s_.failWith(path, text::verifyFailed());
    for (const CopiedItem& child : item.children)
        if (!verify(src.get(), dst.get(), child, joinPath(path, child.name)))
            return false;
    return true;
}

bool Transfer::removeSources(int dirFd, const CopiedItem& item, const std::string& path) {
    // Still the item that was copied? Gone meanwhile: nothing to remove. Changed (written
    // to, or replaced): it stays, the move has failed, and the rest goes on.
    const auto stillCopied = [&](struct stat& st) {
        if (fs::statAt(dirFd, item.name, st) != 0)
            return false;
        if (sameSource(st, item))
            return true;
        s_.failWith(path, text::changedSinceCopy());
        return false;
    };
    struct stat st;
    const bool folder = S_ISDIR(item.mode);
    if (folder) {
        // A file system mounted inside is left alone, and so the folders holding it.
        if (!stillCopied(st) || fs::isMountRoot(dirFd, item.name))
            return true;
        fs::Fd dir;
        if (const int e = fs::openDirAt(dirFd, item.name, dir))
            return s_.fail(path, e);
        for (const CopiedItem& child : item.children)
            if (!removeSources(dir.get(), child, joinPath(path, child.name)))
                return false;
    }
    if (const int e = s_.fault(Step::DeleteSource, path))
        return s_.fail(path, e);
    // The last look, just before it goes.
    if (!stillCopied(st))
        return true;
    if (::unlinkat(dirFd, item.name.c_str(), folder ? AT_REMOVEDIR : 0) != 0) {
        // A folder that still holds items the user chose to keep stays.
        if (folder && (errno == ENOTEMPTY || errno == EEXIST))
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
        const QString& refused = src ? destFolder : source;
        s.refuse(refused, refusalOf(refused, text::invalidPath()));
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
