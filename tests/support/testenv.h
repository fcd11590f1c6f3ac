#pragma once
// The test seams of a test process with windows: scripted message boxes and file-operation
// questions, a recording opener and program starter, on top of the private environment.

#include "platform/seams/seams.h"
#include "tests/support/scriptedboxes.h"
#include "tests/support/scriptedshellui.h"
#include "tests/support/testroot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <ostream>

namespace lmv::test {

// The seams of a test process: the scripted message boxes and file-operation questions
// below, the recording opener and program starter, warnings shown as (scripted) warning
// boxes, and a sound output whether or not the machine has one (media play in silence).
// Their recordings and scripts are emptied before every test.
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

} // namespace lmv::test
