#pragma once
// The program's entry and its end.

#include <QString>
#include <functional>

namespace lmv {

class frmMain;

// The one main window.
extern frmMain* MainForm;

// The program's entry: splash window, main window loaded and shown. commandLine is the
// whole command-line text. Returns false when the program ended during start-up.
bool Main(const QString& commandLine);

// Ends the program at once: the event loop stops and no further handler runs.
void EndProgram();
bool ProgramEnded();
// Destroys the program's windows (before the application object goes).
void DestroyWindows();
// Replaces what EndProgram does besides raising the ended flag (tests keep the process).
void setEndProgramHook(std::function<void()> hook);

// True when the program folder holds an entry named "NOSPLASH".
bool NoSplash();

// The command-line text: the arguments joined with blanks, a relative path made absolute,
// and the path cleaned of ".", ".." and doubled "/".
QString CommandLineText(const QStringList& arguments);

} // namespace lmv
