/*
 * Turns a start that fails into a run-time error, so callers have no result to test.
 */
#include "lmv/services/programstart.h"

#include "common/rterror.h"
#include "platform/shell/programstart.h"

namespace lmv {

void ProgramStart(const QString& program, const QStringList& arguments) {
    if (program.isEmpty() || !shell::startProgram(program, arguments))
        throw RtError(err::FileNotFound);
}

} // namespace lmv
