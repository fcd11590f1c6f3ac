/*
 * Launches other programs through a replaceable function held in one process-wide slot:
 * startProgram calls the installed starter, or startDetached while the slot is empty.
 */
#include "platform/shell/programstart.h"

#include <QProcess>

namespace lmv::shell {

namespace {

ProgramStarter& installed() {
    static ProgramStarter starter;
    return starter;
}

bool startDetached(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The program reads nothing of ours.
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

} // namespace

bool startProgram(const QString& program, const QStringList& arguments) {
    return installed() ? installed()(program, arguments) : startDetached(program, arguments);
}

// The returned starter can be passed back in later to undo the replacement; it is empty if none
// was installed.
ProgramStarter setProgramStarter(ProgramStarter starter) {
    return std::exchange(installed(), std::move(starter));
}

} // namespace lmv::shell
