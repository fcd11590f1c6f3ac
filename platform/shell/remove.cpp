#include "platform/shell/remove.h"

#include "platform/shell/fsprim.h"
#include "platform/shell/pathcheck.h"
#include "platform/shell/shelltext.h"
#include "platform/shell/trash.h"
#include "platform/shell/treecount.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace lmv::shell {

namespace {

// Removes the item and everything below it for good. Links are removed, never followed;
// a file system mounted inside stops the removal.
bool removeTree(Session& s, int dirFd, const std::string& name, const struct stat& st,
                const std::string& path) {
    s.setItem(path, {});
    if (fs::isDir(st)) {
        fs::Fd dir;
        std::vector<std::string> names;
        int e = fs::listFolder(dirFd, name, dir, names);
        if (e)
            return s.fail(path, e);
        for (const std::string& child : names) {
            const std::string childPath = joinPath(path, child);
            struct stat cst;
            if ((e = fs::statAt(dir.get(), child, cst))) {
                if (e == ENOENT)
                    continue;
                return s.fail(childPath, e);
            }
            if (fs::isDir(cst) && fs::isMountRoot(dir.get(), child))
                return s.failWith(childPath, text::mountPoint());
            if (!removeTree(s, dir.get(), child, cst, childPath))
                return false;
        }
    }
    if (const int e = s.fault(Step::Delete, path))
        return s.fail(path, e);
    if (::unlinkat(dirFd, name.c_str(), fs::isDir(st) ? AT_REMOVEDIR : 0) != 0)
        return s.fail(path, errno);
    return s.advance(1, 0);
}

} // namespace

void runDelete(Session& s, const QString& path, bool toTrash, bool confirm) {
    const auto item = splitPath(path);
    if (!item) {
        s.refuse(path, refusalOf(path, text::invalidPath()));
        return;
    }
    fs::Fd dir;
    struct stat st;
    // The item as it is now, unless it may not be removed.
    const auto lookAt = [&] {
        if (const int e = fs::statAt(dir.get(), item->name, st))
            return s.fail(item->full, e);
        if (const auto why = removalRefusal(dir.get(), item->name, st))
            return s.refuse(path, *why);
        return true;
    };
    // A folder is looked through before anything goes: a file system mounted inside stops
    // the deletion (the trash would take the live mount along; a deletion for good would
    // stop half-way).
    TreeSize size;
    const auto survey = [&] {
        size = TreeSize{};
        if (!fs::isDir(st))
            return true;
        if (!countTree(s, dir.get(), item->name, st, item->full, size, AtMount::Stop))
            return false;
        return size.mount.empty() || s.refuse(shown(size.mount), text::mountPoint());
    };
    if (const int e = fs::openDirPath(item->folder, dir)) {
        s.fail(item->full, e);
        return;
    }
    if (!lookAt())
        return;
    const QString shownPath = shown(item->full);
    if (confirm && !s.ui().confirmDelete(s.owner(), shownPath, fs::isDir(st), toTrash)) {
        s.note(ShellCancelled);
        return;
    }
    if (!survey())
        return;
    if (toTrash) {
        QString reason;
        if (const int f = s.fault(Step::Trash, item->full))
            reason = text::reason(f);
        else if (s.hooks().trash ? s.hooks().trash(shownPath, reason)
                                 : moveToTrash(dir.get(), item->folder, item->name, reason))
            return;
        // Never for good without the user's word, even when no question was wanted.
        if (!s.ui().askDeleteForGood(s.owner(), shownPath, reason)) {
            s.note(ShellCancelled);
            return;
        }
        // The item may have changed while the question was open.
        if (!lookAt() || !survey())
            return;
    }
    s.setTotal(size.items, 0);
    removeTree(s, dir.get(), item->name, st, item->full);
}

} // namespace lmv::shell
