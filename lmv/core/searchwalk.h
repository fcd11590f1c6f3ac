#pragma once
// The search over a folder tree: one walk that hands over, folder by folder in the walk's
// order, the files that the file-type filter admits, each under its full path.

#include "lmv/core/filelisting.h"
#include "lmv/core/folderwalk.h"

#include <QString>
#include <functional>

namespace lmv {

// The status-bar text while a folder is in work.
QString WalkStatusText(const QString& folder);

// Runs the search from top with the file-list filter (0 to 9). yield is the walk's yield;
// addFiles receives each folder (in the walk's order of folder steps) with its entries,
// whose texts are full paths, also when there are none. Returns false when a walk is
// running already.
bool SearchWalk(FolderWalk& walk, const QString& top, int filter,
                const std::function<void(const QString& folder)>& yield,
                const std::function<void(const QString& folder, FolderListing&& files)>& addFiles);

} // namespace lmv
