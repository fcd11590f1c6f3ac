/*
 * Walks a tree depth first, adding to one TreeSize shared by all levels of the recursion; a false
 * result travels straight up and ends the whole walk.
 */
#include "platform/shell/treecount.h"

#include "platform/shell/fsprim.h"

#include <vector>

namespace lmv::shell {

bool countTree(Session& s, int dirFd, const std::string& name, const struct stat& st,
               const std::string& path, TreeSize& size, AtMount atMount) {
    ++size.items;
    // Links and folders add an item but no bytes.
    if (S_ISREG(st.st_mode))
        size.bytes += st.st_size;
    // The event loop gets its turn now and then while a large tree is counted.
    if (size.items % 512 == 0 && !s.within(0))
        return false;
    if (!fs::isDir(st))
        return true;
    fs::Fd dir;
    std::vector<std::string> names;
    if (fs::listFolder(dirFd, name, dir, names) != 0)
        return true;
    for (const std::string& child : names) {
        struct stat cst;
        if (fs::statAt(dir.get(), child, cst) != 0)
            continue;
        const std::string childPath = joinPath(path, child);
        if (size.mount.empty() && fs::isDir(cst) && fs::isMountRoot(dir.get(), child))
            size.mount = childPath;
        // Returns true, as this is no cancel: callers look at size.mount. Levels above stop at
        // their next child, so the totals stay partial.
        if (atMount == AtMount::Stop && !size.mount.empty())
            return true;
        if (!countTree(s, dir.get(), child, cst, childPath, size, atMount))
            return false;
    }
    return true;
}

} // namespace lmv::shell
