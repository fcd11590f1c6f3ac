#pragma once
// What the delete commands may delete, and how the bulk delete deletes each file.

#include <QString>
#include <optional>

namespace lmv {

// Why the folder must not be deleted: it is the root, a mount point, or the home folder or
// a folder holding it (through any symbolic link). Nothing when it may be deleted, or when
// it cannot be looked at (the delete itself then reports what is wrong).
std::optional<QString> FolderDeleteRefusal(const QString& folder);

// How the bulk delete deletes one checked file.
enum class BulkDelete {
    TrashSilently, // to the trash without the confirmation question
    AskShell,      // for good, after the confirmation question
    Directly,      // for good, without any question
};
// With the trash: always to the trash. Without it: a read-only or hidden file only after
// the question, any other file directly. RtError when the file cannot be looked at.
BulkDelete BulkDeleteWay(const QString& path, bool dustBox);

// Deletes the file for good: the exact path, a symbolic link itself and never what it
// points to. RtError when it cannot be deleted.
void FileKill(const QString& path);

} // namespace lmv
