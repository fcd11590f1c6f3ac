#pragma once
// The size of the work ahead, for the progress window, and the file systems mounted inside.

#include "platform/shell/session.h"

namespace lmv::shell {

struct TreeSize {
    qint64 items = 0;
    qint64 bytes = 0;
    // The path of the first file system found mounted below the item; empty when there
    // is none.
    std::string mount;
};

// What the walk does at a file system mounted below the item: stop there (an operation
// that refuses it), or count it too (a copy, which takes its contents along).
enum class AtMount { Stop, Count };

// Adds the item `name` of the folder dirFd (its path: path) and everything below it
// (links not followed) to size. Unreadable folders count as empty: the operation itself
// reports them. False when the user cancelled meanwhile.
bool countTree(Session& s, int dirFd, const std::string& name, const struct stat& st,
               const std::string& path, TreeSize& size, AtMount atMount);

} // namespace lmv::shell
