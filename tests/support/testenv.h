#pragma once
// The private environment of one test process: a temporary root holding HOME, the XDG
// folders, the program folder (LMV_HOME) and the registry store (LMV_REGISTRY).

#include "platform/seams/seams.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/scriptedshellui.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <ostream>

namespace lmv::test {

// The seams of a test process: the scripted message boxes and file-operation questions
// below, the recording opener and program starter, warnings shown as (scripted) warning
// boxes, and a sound output whether or not the machine has one (media play in silence).
Seams testSeams();
// Installs the test seams with change made to them: the one place where a test puts in a
// double of its own (an end of the program that keeps the process, a printer writing a PDF
// file, ...). Every test starts with the plain test seams installed again, so none has to
// put the previous ones back. The scripted boxes and questions are new ones: queue their
// answers after this call.
void installTestSeams(const std::function<void(Seams&)>& change);
// While it lives, the system has no sound output to play media to.
class NoAudioOutput {
public:
    NoAudioOutput();
    ~NoAudioOutput();
    NoAudioOutput(const NoAudioOutput&) = delete;
    NoAudioOutput& operator=(const NoAudioOutput&) = delete;
};
// The scripted message boxes of this process: queue answers, read what was shown.
ui::ScriptedMessageBoxes& boxes();
// The scripted questions, progress and errors of the file operations of this process.
shell::ScriptedShellUi& shellUi();
// What the program asked the desktop to open (nothing is ever started in a test).
QList<QUrl>& openedUrls();
// The programs the program asked to start, each as its path followed by its arguments
// (nothing is started unless a test installs the real starter).
QList<QStringList>& startedPrograms();

// Sets the environment variables and makes every test start from the same process state
// (processstate.h); called by the test entry before Qt starts.
void setUpProcessEnvironment();
// Removes the temporary root; called by the test entry at the end.
void tearDownProcessEnvironment();

QString root();         // the temporary root, without a trailing "/"
QString home();         // HOME
QString appDir();       // the program folder
QString registryPath(); // the registry store file
// The folder of the built program and control libraries.
QString binDir();

// A fresh empty folder under the root, for one test's fixture files (ends without "/").
QString makeDir(const QString& name);
// Writes bytes to a file, creating its folder.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace lmv::test

// Readable QString values in test failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
