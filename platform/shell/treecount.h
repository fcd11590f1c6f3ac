#pragma once
// The size of the work ahead, for the progress window.

#include "platform/shell/session.h"

namespace lmv::shell {

struct TreeSize {
    qint64 items = 0;
    qint64 bytes = 0;
};

// Adds the item `name` of the folder dirFd and everything below it (links not followed)
// to size. Unreadable folders count as empty: the operation itself reports them. False
// when the user cancelled meanwhile.
bool countTree(Session& s, int dirFd, const std::string& name, const struct stat& st,
               TreeSize& size);

} // namespace lmv::shell
