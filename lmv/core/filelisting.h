#pragma once
// One folder's contribution to the file list: its files that the filter admits, as list
// entries in folder order, with their total size.

#include "lmv/core/filelistmodel.h"

#include <QString>
#include <vector>

namespace lmv {

struct FolderListing {
    QString folder; // in path mode, the folder before each entry's name; else empty
    std::vector<FileEntry> entries;
    quint64 total = 0; // the sum of the sizes of the entries
};

// The files of folder (an absolute path ending in "/") that the filter admits, each entry
// named by its file name. pathMode makes each entry's text the folder followed by the file
// name (the folder kept once, in the listing). The names share one block of memory. A folder that
// is empty, not absolute or cannot be read lists nothing.
FolderListing ListFolder(const QString& folder, bool pathMode, int filter);

} // namespace lmv
