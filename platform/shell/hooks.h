#pragma once
// Points where a test can steer the engine: where the file-system boundary lies, a step
// that fails, and the trash. The program leaves them empty.

#include <QString>
#include <functional>

namespace lmv::shell {

// The steps the engine asks about before it touches the disk.
enum class Step {
    MakeFolder,   // a folder made in the destination
    CopyFile,     // a file's data copied to its temporary name
    Commit,       // a temporary name renamed to the real name
    Rename,       // a rename within one file system (a move, or a rename)
    DeleteSource, // a moved item's source removed after the copy was verified
    Delete,       // an item removed for good
    Trash,        // an item moved to the trash
};

struct EngineHooks {
    // False: a move between these paths copies, verifies and deletes, as across file
    // systems. Empty: a rename is tried wherever both lie on one file system.
    std::function<bool(const QString& source, const QString& destFolder)> renameAllowed;
    // An errno value to fail the step with, or 0 to let it run.
    std::function<int(Step step, const QString& path)> fault;
    // Moves the item to the trash; false with a reason when it cannot. Empty: the
    // freedesktop trash.
    std::function<bool(const QString& path, QString& reason)> trash;
};

// The hooks in force for operations that are not given their own.
const EngineHooks& engineHooks();
void setEngineHooks(EngineHooks hooks);

} // namespace lmv::shell
