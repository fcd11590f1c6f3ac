#pragma once
// What the rename dialog renames: the old and new paths of the text it offered and the
// text typed.

#include <QString>
#include <optional>

namespace lmv {

struct RenamePaths {
    QString from;
    QString to;
    bool currentFolder = false; // the current folder itself is renamed
};

// The current folder is renamed when the source is CurrentDirectory: the typed text is its
// new full path. Otherwise the source is a list entry's text: a name in the current folder
// (the typed text is the new name), or a full path while the list shows search results
// (the typed text is the new full path). Nothing when the typed text names nothing: an
// empty name or one of blanks only, "." or "..", a name holding "/" or NUL, or a full path
// that is not absolute.
std::optional<RenamePaths> RenamePlan(const QString& source, const QString& typed);

} // namespace lmv
