/*
 * Turns the offered and the typed text into a pair of full paths, or into nothing when the typed
 * text fails its check.
 */
#include "lmv/core/renamerules.h"

#include "common/pathutil.h"
#include "lmv/core/browsesession.h"

namespace lmv {

std::optional<RenamePaths> RenamePlan(const QString& source, const QString& typed) {
    const QString& current = IniData().CurrentDirectory;
    if (source == current) {
        if (!ValidItemPath(typed))
            return std::nullopt;
        return RenamePaths{current, typed, true};
    }
    if (Session().FullPathListMode()) {
        if (!ValidItemPath(typed))
            return std::nullopt;
        return RenamePaths{source, typed, false};
    }
    if (!ValidItemName(typed))
        return std::nullopt;
    // Joined without a separator, so CurrentDirectory must end in "/": "/a/" with "b" gives
    // "/a/b".
    return RenamePaths{current + source, current + typed, false};
}

} // namespace lmv
