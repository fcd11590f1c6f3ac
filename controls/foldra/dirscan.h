#pragma once
// Reading the subfolders of a folder straight from the directory.

#include <QString>
#include <optional>
#include <vector>

namespace lmv::foldra {

// The names of the subfolders of folder (a path ending with "/"): every entry that is a
// folder or a symbolic link to one, hidden ones included, "." and ".." left out; nothing
// when the folder cannot be read. They are in the tree's order: alphabetical without
// regard to the case of Latin letters, other characters by their code, names that differ
// only in case in their exact order.
std::vector<QString> subfolderNames(const QString& folder);

// The name of the first subfolder of folder in the directory's own order; nothing when it
// has none or cannot be read.
std::optional<QString> firstSubfolder(const QString& folder);

} // namespace lmv::foldra
