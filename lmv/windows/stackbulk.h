#pragma once
// The loop of the stack window's bulk actions: every listed file copied or moved into one
// folder, sent to the trash, or deleted for good. It needs no window but the owner of the
// file operations' questions and progress.

#include "common/rterror.h"
#include "lmv/core/thumbnailports.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace lmv {

enum class StackOp {
    Copy = 1,
    Move = 2,
    Trash,   // to the trash, without the confirmation question
    ForGood, // deleted directly and for good, without any question
};

// Where a deletion for good stopped: the error and the path in work.
struct StackStop {
    RtError error;
    QString path;
};

struct StackRun {
    // The entries done in full, in list order; an entry that failed, was refused or was
    // cancelled in the file operation's questions is not among them.
    QStringList handled;
    // Set when a deletion for good failed: the loop ended at that entry.
    std::optional<StackStop> stop;
};

// Runs the operation on each entry from the first, setting the progress value to the
// entry's 0-based position after each. Copy and move go into destFolder. A failure of a
// copy, move or trash operation has been reported by the file operations and does not end
// the loop; a failed deletion for good ends it.
StackRun StackRunEntries(StackOp op, const QStringList& entries, const QString& destFolder,
                         QWidget* owner, ProgressDisplay& progress);

// Deletes one file for good: the exact path, a symbolic link itself, never a folder.
// RtError when it cannot be deleted (52 for a path that is not absolute or has no exact
// byte form, else the error of the file system).
void StackFileKill(const QString& path);

} // namespace lmv
