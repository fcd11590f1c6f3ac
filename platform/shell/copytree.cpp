#include "platform/shell/copytree.h"

#include "platform/shell/fsprim.h"
#include "platform/shell/shelltext.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lmv::shell {

namespace {

// Permission bits and the sticky bit; set-user and set-group bits are not carried over,
// since the copy belongs to the user who makes it.
constexpr mode_t kKeptBits = 01777;

// Gives the copy the source's permission bits and times. Like the copy commands of the
// system, a file system that cannot keep them (a memory card's) does not fail the copy.
void keepAttributes(int fd, const struct stat& st) {
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::fchmod(fd, st.st_mode & kKeptBits);
    ::futimens(fd, times);
}

// A temporary entry, removed at the end of its scope unless its name was cleared when it
// was renamed to its real name.
class TempEntry {
public:
    explicit TempEntry(int dirFd) : dirFd_(dirFd) {}
    ~TempEntry() {
        if (!name.empty())
            ::unlinkat(dirFd_, name.c_str(), 0);
    }
    TempEntry(const TempEntry&) = delete;
    TempEntry& operator=(const TempEntry&) = delete;

    std::string name;

private:
    int dirFd_;
};

// What the copy notes of an item: the source as it saw it, and the copy it made (copy, the
// status of the copy's own entry).
CopiedItem noted(const std::string& name, const struct stat& source, const struct stat& copy,
                 bool made) {
    CopiedItem item;
    item.name = name;
    item.dev = source.st_dev;
    item.ino = source.st_ino;
    item.mode = source.st_mode;
    item.size = source.st_size;
    item.atime = source.st_atim;
    item.mtime = source.st_mtim;
    item.copyDev = copy.st_dev;
    item.copyIno = copy.st_ino;
    item.made = made;
    return item;
}

void undoItems(int dirFd, const std::vector<CopiedItem>& items) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        struct stat st;
        if (fs::statAt(dirFd, it->name, st) != 0 || st.st_dev != it->copyDev ||
            st.st_ino != it->copyIno)
            continue; // no longer the item this copy made
        if (!fs::isDir(st)) {
            if (it->made)
                ::unlinkat(dirFd, it->name.c_str(), 0);
            continue;
        }
        fs::Fd dir;
        if (fs::openDirAt(dirFd, it->name, dir) != 0)
            continue;
        // A folder the copy completed has the source's bits, which may forbid removing.
        if (it->made)
            ::fchmod(dir.get(), 0700);
        undoItems(dir.get(), it->children);
        if (it->made && ::unlinkat(dirFd, it->name.c_str(), AT_REMOVEDIR) != 0) {
            struct stat source {};
            source.st_mode = it->mode;
            source.st_atim = it->atime;
            source.st_mtim = it->mtime;
            keepAttributes(dir.get(), source);
        }
    }
}

int readLinkAt(int dirFd, const std::string& name, std::string& target) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlinkat(dirFd, name.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return errno;
        if (size_t(n) < buffer.size()) {
            target.assign(buffer.data(), size_t(n));
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

bool TreeCopier::copy(int srcDir, int dstDir, const std::string& srcPath,
                      const std::string& dstPath, const std::string& name) {
    struct stat st;
    if (const int e = fs::statAt(srcDir, name, st))
        return s_.fail(srcPath, e);
    return copyEntry(srcDir, name, st, dstDir, srcPath, dstPath, record_);
}

void TreeCopier::undo(int dstDir) const {
    undoItems(dstDir, record_);
}

bool TreeCopier::copyEntry(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                           const std::string& srcPath, const std::string& dstPath, Items& into) {
    if (fs::isDir(st))
        return copyFolder(srcDir, name, st, dstDir, srcPath, dstPath, into);
    if (S_ISREG(st.st_mode))
        return copyFile(srcDir, name, dstDir, srcPath, dstPath, into);
    return copyOther(srcDir, name, st, dstDir, srcPath, dstPath, into);
}

TreeCopier::Plan TreeCopier::prepare(int dstDir, const std::string& name,
                                     const struct stat& incoming, const std::string& srcPath,
                                     const std::string& dstPath) {
    s_.setItem(srcPath, dstPath);
    const Plan plan = planFor(dstDir, name, incoming, srcPath, dstPath);
    if (plan == Plan::Skip || plan == Plan::Stop)
        return plan;
    if (const int e = s_.fault(Step::CopyFile, srcPath)) {
        s_.fail(srcPath, e);
        return Plan::Stop;
    }
    return plan;
}

TreeCopier::Plan TreeCopier::planFor(int dstDir, const std::string& name,
                                     const struct stat& incoming, const std::string& srcPath,
                                     const std::string& dstPath) {
    struct stat existing;
    const int e = fs::statAt(dstDir, name, existing);
    if (e == ENOENT)
        return Plan::Write;
    if (e != 0) {
        s_.fail(dstPath, e);
        return Plan::Stop;
    }
    if (fs::isDir(existing)) {
        s_.failWith(dstPath, text::fileOverFolder());
        return Plan::Stop;
    }
    switch (s_.askReplace(dstPath, existing, srcPath, incoming)) {
    case Conflict::Replace:
        return Plan::Replace;
    case Conflict::Skip:
        return Plan::Skip;
    case Conflict::Stop:
        break;
    }
    return Plan::Stop;
}

TreeCopier::Committed TreeCopier::commit(int dstDir, std::string& temp, const std::string& name,
                                         bool& replace, const struct stat& incoming,
                                         const std::string& srcPath, const std::string& dstPath) {
    if (const int e = s_.fault(Step::Commit, srcPath)) {
        s_.fail(srcPath, e);
        return Committed::Stop;
    }
    int e = replace ? fs::renameReplace(dstDir, temp, dstDir, name)
                    : fs::renameNoReplace(dstDir, temp, dstDir, name);
    if (e == EEXIST && !replace) {
        // The name was taken while the copy ran: the question comes now.
        switch (planFor(dstDir, name, incoming, srcPath, dstPath)) {
        case Plan::Write:
            e = fs::renameNoReplace(dstDir, temp, dstDir, name);
            break;
        case Plan::Replace:
            replace = true;
            e = fs::renameReplace(dstDir, temp, dstDir, name);
            break;
        case Plan::Skip:
            return Committed::Skipped;
        case Plan::Stop:
            return Committed::Stop;
        }
    }
    if (e) {
        s_.fail(dstPath, e);
        return Committed::Stop;
    }
    temp.clear(); // renamed: nothing left to remove
    return Committed::Done;
}

bool TreeCopier::copyFolder(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                            const std::string& srcPath, const std::string& dstPath, Items& into) {
    s_.setItem(srcPath, dstPath);
    bool made = false;
    struct stat existing;
    int e = fs::statAt(dstDir, name, existing);
    if (e == 0) {
        if (!fs::isDir(existing))
            return s_.failWith(dstPath, text::folderOverFile());
        switch (s_.askReplace(dstPath, existing, srcPath, st)) {
        case Conflict::Replace:
            break; // merge into the folder that is there
        case Conflict::Skip:
            return true;
        case Conflict::Stop:
            return false;
        }
    } else if (e == ENOENT) {
        if ((e = s_.fault(Step::MakeFolder, srcPath)))
            return s_.fail(srcPath, e);
        // Owner-only while it fills; its own bits are set once its contents are in.
        if (::mkdirat(dstDir, name.c_str(), 0700) != 0)
            return s_.fail(dstPath, errno);
        made = true;
    } else {
        return s_.fail(dstPath, e);
    }

    fs::Fd src, dst;
    struct stat dstSt;
    if ((e = fs::openDirAt(dstDir, name, dst)) || (e = ::fstat(dst.get(), &dstSt) ? errno : 0)) {
        if (made)
            ::unlinkat(dstDir, name.c_str(), AT_REMOVEDIR);
        return s_.fail(dstPath, e);
    }
    into.push_back(noted(name, st, dstSt, made));
    Items& children = into.back().children; // stays put: nothing is added to into meanwhile
    if ((e = fs::openDirAt(srcDir, name, src)))
        return s_.fail(srcPath, e);
    std::vector<std::string> names;
    std::vector<unsigned char> types;
    if ((e = fs::readNames(src.get(), names, &types)))
        return s_.fail(srcPath, e);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& child = names[i];
        // A file as the listing says: its own status comes when it is opened.
        if (types[i] == DT_REG) {
            if (!copyFile(src.get(), child, dst.get(), joinPath(srcPath, child),
                          joinPath(dstPath, child), children))
                return false;
            continue;
        }
        struct stat cst;
        if ((e = fs::statAt(src.get(), child, cst))) {
            if (e == ENOENT)
                continue; // gone since the listing
            return s_.fail(joinPath(srcPath, child), e);
        }
        if (!copyEntry(src.get(), child, cst, dst.get(), joinPath(srcPath, child),
                       joinPath(dstPath, child), children))
            return false;
    }
    if (made)
        keepAttributes(dst.get(), st);
    return s_.advance(1, 0);
}

bool TreeCopier::copyFile(int srcDir, const std::string& name, int dstDir,
                          const std::string& srcPath, const std::string& dstPath, Items& into) {
    // Non-blocking, so that a file swapped for a pipe since the listing cannot hang here.
    fs::Fd in(
        ::openat(srcDir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!in.valid())
        return errno == ENOENT || s_.fail(srcPath, errno); // gone since the listing
    struct stat st;
    if (::fstat(in.get(), &st) != 0)
        return s_.fail(srcPath, errno);
    if (!S_ISREG(st.st_mode))
        return s_.fail(srcPath, EINVAL);
    const Plan plan = prepare(dstDir, name, st, srcPath, dstPath);
    if (plan == Plan::Skip || plan == Plan::Stop)
        return plan == Plan::Skip;

    TempEntry temp(dstDir);
    fs::Fd out;
    int e = fs::makeTempEntry(temp.name, [&](const std::string& n) {
        const int fd = ::openat(dstDir, n.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno;
        out = fs::Fd(fd);
        return 0;
    });
    if (e)
        return s_.fail(dstPath, e);
    // For a move the copy must be on the disk before the source goes: its writing starts
    // with each step, so that the wait at the end is short and the window stays alive.
    e = fs::copyData(in.get(), out.get(), st.st_size, [&](off_t done) {
        if (durable_)
            ::sync_file_range(out.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
        return s_.within(qint64(done));
    });
    if (e == ECANCELED)
        return false;
    if (e)
        return s_.fail(srcPath, e);
    if (durable_ && ::fdatasync(out.get()) != 0)
        return s_.fail(dstPath, errno);
    keepAttributes(out.get(), st);
    struct stat copySt;
    if (::fstat(out.get(), &copySt) != 0 || (e = out.close()))
        return s_.fail(dstPath, e ? e : errno);
    bool replace = plan == Plan::Replace;
    const Committed c = commit(dstDir, temp.name, name, replace, st, srcPath, dstPath);
    if (c != Committed::Done)
        return c == Committed::Skipped;
    into.push_back(noted(name, st, copySt, !replace));
    return s_.advance(1, st.st_size);
}

bool TreeCopier::copyOther(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                           const std::string& srcPath, const std::string& dstPath, Items& into) {
    const Plan plan = prepare(dstDir, name, st, srcPath, dstPath);
    if (plan == Plan::Skip || plan == Plan::Stop)
        return plan == Plan::Skip;

    const bool link = S_ISLNK(st.st_mode);
    std::string target;
    if (link) {
        if (const int e = readLinkAt(srcDir, name, target))
            return s_.fail(srcPath, e);
    }
    TempEntry temp(dstDir);
    int e = fs::makeTempEntry(temp.name, [&](const std::string& n) {
        // A link is made as a link; a pipe, socket or device node as a new node of its kind
        // (never opened, so a pipe cannot block the copy).
        const int rc = link
                           ? ::symlinkat(target.c_str(), dstDir, n.c_str())
                           : ::mknodat(dstDir, n.c_str(), st.st_mode & (S_IFMT | 0600), st.st_rdev);
        return rc == 0 ? 0 : errno;
    });
    if (e)
        return s_.fail(srcPath, e);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (!link)
        ::fchmodat(dstDir, temp.name.c_str(), st.st_mode & kKeptBits, 0);
    ::utimensat(dstDir, temp.name.c_str(), times, AT_SYMLINK_NOFOLLOW);
    struct stat copySt;
    if ((e = fs::statAt(dstDir, temp.name, copySt)))
        return s_.fail(dstPath, e);
    bool replace = plan == Plan::Replace;
    const Committed c = commit(dstDir, temp.name, name, replace, st, srcPath, dstPath);
    if (c != Committed::Done)
        return c == Committed::Skipped;
    into.push_back(noted(name, st, copySt, !replace));
    return s_.advance(1, 0);
}

} // namespace lmv::shell
