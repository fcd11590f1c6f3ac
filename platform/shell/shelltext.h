#pragma once
// The texts of the file operations: reasons for the error box and the operations' words.

#include "platform/shell/shellresult.h"

#include <QString>

namespace lmv::shell::text {

// The reason shown for an errno value.
QString reason(int errnoValue);

// Reasons for refusing an operation before it starts.
QString sameSourceAndDest();
QString intoOwnSubtree(ShellOp op);
QString rootFolder();
QString homeFolder();
QString mountPoint();
QString invalidPath();
QString inexactPath();
QString invalidName();
QString destNotFolder();
QString folderOverFile();
QString fileOverFolder();
QString verifyFailed();
QString changedSinceCopy();
// The item's file system has no trash that can be used.
QString noTrash();

// The title of the operation's error box and progress window.
QString errorTitle(ShellOp op);
QString progressTitle(ShellOp op);
// "…できません。" said of an item: the first line of the error box.
QString cannot(ShellOp op, const QString& path);

} // namespace lmv::shell::text
