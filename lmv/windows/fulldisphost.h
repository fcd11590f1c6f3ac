#pragma once
// What the full-size view needs of the main window: the entries of its file list (1-based,
// as their texts), the file-type table, and the stop of its own single-view player. The
// main window implements it; tests give a list of their own.

#include "common/filetype.h"
#include "lmv/core/thumbnailports.h"

namespace lmv {

class FullDispHost : public EntryList {
public:
    // The code of a path by the file-type table (FileTypeGet).
    virtual FileTypeCode FileTypeOf(const QString& path) const = 0;
    // Stops the single view's player (SntSingleView.StopClose), leaving the single view's
    // picture as it is. Every player of the process shares one device: a player whose status
    // timer still runs would otherwise follow the medium the view opens and raise its Done.
    virtual void SingleViewStop() = 0;
};

} // namespace lmv
