#pragma once
// Starting an external command on one file: the program and the file's path as its one
// argument, never through a shell, without waiting for it.

#include "common/rterror.h"

#include <QString>
#include <optional>

namespace lmv {

// Starts the program (a path, or a name looked up in PATH) with target as its only
// argument. Nothing when it started; else the error: 53 when the program is not there, 5
// when it cannot be started.
std::optional<RtError> ExecProgramStart(const QString& program, const QString& target);

} // namespace lmv
