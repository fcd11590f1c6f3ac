#pragma once
// The start of another program (the external viewer, the file manager, an external
// command): its path and its arguments, each argument reaching the program exactly as
// given, whatever blanks, quotes or other signs it holds. No shell ever sees them.

#include <QString>
#include <QStringList>

namespace lmv {

// Starts the program without waiting for it. RtError 53 (file not found) when the program
// path is empty or the program cannot be started.
void ProgramStart(const QString& program, const QStringList& arguments);

} // namespace lmv
