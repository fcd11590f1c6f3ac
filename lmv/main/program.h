#pragma once
// The program's entry and its end.

#include <QString>
#include <functional>

namespace lmv {

class frmMain;

// The whole run of the program in its application object: the seams, the watch for the end
// of the session, Main, the event loop and the windows' end. whenRunning (when given) is
// called once the event loop runs. Returns the process's exit code.
int Run(const std::function<void()>& whenRunning = {});

// The one main window.
extern frmMain* MainForm;

// The program's entry: splash window, main window loaded and shown. commandLine is the
// whole command-line text. Returns false when the program ended during start-up.
bool Main(const QString& commandLine);

// The desktop session or the system ends (a signal, the session manager): the one exit path
// runs with no box shown (each is answered as if closed, so no question holds it up), every
// box or dialog still open is left, and the program ends. When the main window is not up yet
// it is ended as soon as the start-up is done (a box of the start-up gets its closed answer;
// Abort ends it without saving, as it always does).
void EndSession();

// Ends the program at once: the event loop stops and no further handler runs.
void EndProgram();
bool ProgramEnded();
// Destroys the program's windows (before the application object goes).
void DestroyWindows();

// True when the program folder holds an entry named "NOSPLASH".
bool NoSplash();

// The command-line text: the arguments joined with blanks, a relative path made absolute,
// and the path cleaned of ".", ".." and doubled "/".
QString CommandLineText(const QStringList& arguments);

} // namespace lmv
