#include "lmv/core/renamerules.h"

#include "common/pathutil.h"
#include "lmv/core/browsesession.h"

namespace lmv {

namespace {

// A full path: absolute, and its last name (a trailing "/" aside) a valid name.
bool validFullPath(const QString& path) {
    return path.startsWith(u'/') && ValidItemName(FileNameGet(PathSepCut(path)));
}

} // namespace

std::optional<RenamePaths> RenamePlan(const QString& source, const QString& typed) {
    const QString& current = IniData().CurrentDirectory;
    if (source == current) {
        if (!validFullPath(typed))
            return std::nullopt;
        return RenamePaths{current, typed, true};
    }
    if (Session().FullPathListMode()) {
        if (!validFullPath(typed))
            return std::nullopt;
        return RenamePaths{source, typed, false};
    }
    if (!ValidItemName(typed))
        return std::nullopt;
    return RenamePaths{current + source, current + typed, false};
}

} // namespace lmv
