#pragma once
// The operations of the shell layer and the results they give. Zero is success; every
// other value says why the operation did not do everything it was asked to do.

namespace lmv::shell {

enum class ShellOp { Move = 1, Copy = 2, Delete = 3, Rename = 4 };

enum ShellResult : int {
    ShellOk = 0,
    // The user cancelled: Cancel in the progress window or a question, or No to a question
    // that decides the whole operation (create the destination, delete, delete for good).
    ShellCancelled = 1,
    // The user answered No to replacing an item; everything else was done.
    ShellSkipped = 2,
    // Refused before anything was touched: an empty, relative or protected path, a copy onto
    // itself, a folder into its own subtree, an invalid new name.
    ShellRefused = 3,
    // A file-system operation failed; the error box has named the file and the reason.
    ShellFailed = 4,
    // Another file operation is still running (a call made while it yields).
    ShellBusy = 5,
};

} // namespace lmv::shell
