#pragma once
// Reading the subfolders of a folder straight from the directory.

#include <QString>
#include <functional>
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
// has none or cannot be read. Only real folders count here, not links to folders (a folder
// holding links to folders alone has no first subfolder until it is read in full): where
// the file system counts a folder's subfolders in its link count, a folder whose count
// says it has none is not read at all, and elsewhere the read stops at the first folder
// entry, by the directory's own type field.
std::optional<QString> firstSubfolder(const QString& folder);

// Whether a file system, by its type number (statfs f_type), counts the subfolders of a
// folder in the folder's link count (2 + the number of subfolders): ext2 to ext4, XFS and
// tmpfs do; btrfs and others say 1.
bool countsSubfoldersInLinks(long fileSystemType);
// The check firstSubfolder uses, countsSubfoldersInLinks unless replaced: tests replace it
// to take the path of a file system that does not count; an empty function restores it.
using LinkCountCheck = std::function<bool(long fileSystemType)>;
void setLinkCountCheck(LinkCountCheck check);

} // namespace lmv::foldra
