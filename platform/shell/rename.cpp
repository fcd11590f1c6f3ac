/*
 * Gives one item a new path by a single rename, which may also lead to another folder. Both paths
 * are checked first, then both folders are opened and the rename works relative to those
 * descriptors. The first problem is reported through the session and ends the call.
 */
#include "platform/shell/rename.h"

#include "platform/shell/fsprim.h"
#include "platform/shell/pathcheck.h"
#include "platform/shell/shelltext.h"

#include <cerrno>
#include <strings.h>

namespace lmv::shell {

void runRename(Session& s, const QString& from, const QString& to) {
    const auto a = splitPath(from);
    if (!a) {
        s.refuse(from, refusalOf(from, text::invalidPath()));
        return;
    }
    const auto b = splitPath(to);
    if (!b) {
        s.refuse(to, refusalOf(to, text::invalidName()));
        return;
    }
    if (a->full == b->full)
        return; // the name it already has
    fs::Fd fromDir, toDir;
    struct stat st;
    int e = fs::openDirPath(a->folder, fromDir);
    // This stat shows that the source exists and is kept to identify it again below.
    if (!e)
        e = fs::statAt(fromDir.get(), a->name, st);
    if (e) {
        s.fail(a->full, e);
        return;
    }
    if ((e = fs::openDirPath(b->folder, toDir))) {
        s.fail(b->full, e);
        return;
    }
    if ((e = s.fault(Step::Rename, a->full))) {
        s.fail(a->full, e);
        return;
    }
    e = fs::renameNoReplace(fromDir.get(), a->name, toDir.get(), b->name);
    // Example: "Photo.JPG" to "photo.jpg" in the same folder. Replacing is tried only if sameItem
    // accepts both stats; otherwise EEXIST stays and is reported.
    if (e == EEXIST && a->folder == b->folder &&
        ::strcasecmp(a->name.c_str(), b->name.c_str()) == 0) {
        // Only the letter case changes, on a file system that ignores it: the "existing"
        // item is this one.
        struct stat other;
        if (fs::statAt(toDir.get(), b->name, other) == 0 && fs::sameItem(st, other))
            e = fs::renameReplace(fromDir.get(), a->name, toDir.get(), b->name);
    }
    if (e)
        s.fail(a->full, e);
}

} // namespace lmv::shell
