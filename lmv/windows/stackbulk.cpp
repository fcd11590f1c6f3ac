/*
 * Works through a list of paths one by one and records which were done in full. Copy, move and
 * trash go through the shell file operations in shellStep, while ForGood unlinks the file
 * directly. StackFileKill reports failure by throwing, and the loop turns that into a stop record,
 * so the RtError does not reach the caller.
 */
#include "lmv/windows/stackbulk.h"

#include "lmv/services/shfilelib.h"
#include "platform/shell/pathcheck.h"

#include <cerrno>
#include <unistd.h>

namespace lmv {

namespace {

// One entry through the file operations; true when it was done in full.
bool shellStep(StackOp op, const QString& entry, const QString& destFolder, QWidget* owner) {
    switch (op) {
    case StackOp::Copy:
        return ShFileCopy(owner, entry, destFolder) == 0;
    case StackOp::Move:
        return ShFileMove(owner, entry, destFolder) == 0;
    default:
        return ShFileDeleteSilent(owner, entry, true) == 0;
    }
}

} // namespace

StackRun StackRunEntries(StackOp op, const QStringList& entries, const QString& destFolder,
                         QWidget* owner, ProgressDisplay& progress) {
    StackRun run;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        if (op == StackOp::ForGood) {
            try {
                StackFileKill(entry);
            } catch (const RtError& e) {
                run.stop = StackStop{e, entry};
                return run;
            }
            run.handled.append(entry);
        } else if (shellStep(op, entry, destFolder, owner)) {
            run.handled.append(entry);
        }
        // Entries that shellStep did not finish get here too, but a stop returns earlier: if the
        // second deletion for good fails, the value stays at 0.
        progress.progressValue(static_cast<int>(i));
    }
    return run;
}

void StackFileKill(const QString& path) {
    const std::optional<std::string> bytes = shell::absolutePath(path);
    if (!bytes)
        throw RtError(err::BadFileName);
    if (::unlink(bytes->c_str()) != 0)
        throw errnoError(errno);
}

} // namespace lmv
