#pragma once
// Folder listings made ahead on worker threads. A folder walk names the folders whose files
// it will list soon (the subfolders of the level it is in, in the order it will visit them);
// workers list them meanwhile, reading every file's size and date, and the walk's own
// listing of such a folder takes the finished list instead of reading the folder again. A
// listing that no worker has begun is made by the caller itself, so the walk never waits
// for an idle worker, and what it gets is what its own listing would give.

#include "lmv/core/filelisting.h"

#include <QString>
#include <memory>
#include <vector>

namespace lmv {

class ListingAhead {
public:
    explicit ListingAhead(int threads);
    ~ListingAhead();
    ListingAhead(const ListingAhead&) = delete;
    ListingAhead& operator=(const ListingAhead&) = delete;

    // Starts listing the folders (paths ending in "/") as ListFolder(folder, pathMode,
    // filter) would, in this order. A folder expected already keeps its listing.
    void expect(const std::vector<QString>& folders, bool pathMode, int filter);
    // The listing of a folder: made ahead (waiting for it when a worker is making it), or
    // made now.
    FolderListing take(const QString& folder, bool pathMode, int filter);
    // Forgets every listing made ahead; listings in work end unseen.
    void clear();
    int threads() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace lmv
