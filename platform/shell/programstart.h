#pragma once
// Starting another program: its path and an argument list, never a shell and never one
// command string split again, so every argument reaches the program exactly as given. The
// program runs on its own; nothing waits for it. Tests replace the starter so that no
// program is ever started by accident.

#include <QString>
#include <QStringList>
#include <functional>

namespace lmv::shell {

// Starts the program; false when it could not be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// Starts the program with the installed starter (the real one, unless replaced).
bool startProgram(const QString& program, const QStringList& arguments);
// Installs a starter (empty restores the real one) and returns the previous one.
ProgramStarter setProgramStarter(ProgramStarter starter);

} // namespace lmv::shell
