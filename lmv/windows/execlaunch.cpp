/*
 * Resolves a program to an existing file and starts it detached, turning each failure into an
 * error value.
 */
#include "lmv/windows/execlaunch.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace lmv {

std::optional<RtError> ExecProgramStart(const QString& program, const QString& target) {
    // A name containing a slash skips the PATH search.
    const QString path = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return RtError(err::FileNotFound);
    QProcess process;
    process.setProgram(path);
    process.setArguments({target});
    if (!process.startDetached())
        return RtError(err::InvalidCall);
    return std::nullopt;
}

} // namespace lmv
