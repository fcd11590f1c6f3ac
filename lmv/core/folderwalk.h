#pragma once
// The walk over a folder tree that the search and the batch catalog share: depth first,
// a folder's subfolders from the last the folder list shows to the first, each subtree
// completely before the next, and the folder itself after all of them. A Stop lowers the
// running flag, which the walk reads at the start of every level.

#include <QString>
#include <functional>
#include <vector>

namespace lmv {

struct FolderWalkHooks {
    // Called at the start of every level with its folder, after the running flag has been
    // raised: the event loop runs here, and with it a Stop.
    std::function<void(const QString& folder)> yield;
    // The folder's own step (a path ending in "/"), after its subfolders.
    std::function<void(const QString& folder)> folderStep;
    // Once a level has read its subfolders, before it enters the first: the paths (ending
    // in "/") of the subfolders in the order the walk will enter them (a Stop may still
    // keep it from entering them).
    std::function<void(const QString& folder, const std::vector<QString>& subfolders)> entered = {};
};

class FolderWalk {
public:
    // Walks the tree of top (an absolute folder path). Subfolders are read once per level
    // and listed in the folder list's order (letter case ignored). Links to folders are not
    // followed, other file systems are not entered, a folder met again below itself is
    // passed over, and so are folders that cannot be read and names that are not valid
    // UTF-8. Returns false, doing nothing, when a walk is running already (this one included,
    // for a hook that asks for another).
    bool Run(const QString& top, const FolderWalkHooks& hooks);

    // A walk is in progress: from the start of Run to its return.
    bool Running() const { return running_; }
    // The running flag: every level raises it as it starts; Stop and the end of the walk,
    // however it ends, lower it.
    bool SearchRunFlg() const { return searchRunFlg_; }
    void Stop() { searchRunFlg_ = false; }

private:
    struct Context;
    bool level(const QString& folder, Context& ctx);

    bool running_ = false;
    bool searchRunFlg_ = false;
};

} // namespace lmv
