#pragma once
// Reading the subfolders of a folder straight from the directory.

#include <QString>
#include <optional>
#include <vector>

namespace lmv::foldra {

// The names of the subfolders of folder (a path ending with "/"), in the order the
// directory gives them: every entry that is a folder or a symbolic link to one, hidden
// ones included, "." and ".." left out. Nothing when the folder cannot be read.
std::vector<QString> subfolderNames(const QString& folder);

// The name of the first subfolder of folder; nothing when it has none or cannot be read.
std::optional<QString> firstSubfolder(const QString& folder);

} // namespace lmv::foldra
