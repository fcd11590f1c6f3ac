#pragma once
// The points where the program meets the person and the desktop outside its own windows:
// message boxes, the questions and progress of the file operations, the file engine's
// hooks, the opener of documents and web addresses, the starter of other programs, the
// warning box of the helpers, what ending the program does, and whether there is a sound
// output to play media to. The program installs its real ones
// at start-up and the test entry its scripted ones, each as one bundle, so that none is forgotten.

#include "common/warning.h"
#include "platform/mci/audiooutput.h"
#include "platform/shell/hooks.h"
#include "platform/shell/programstart.h"
#include "platform/shell/shellui.h"
#include "platform/shell/urlopen.h"
#include "platform/ui/ending.h"
#include "platform/ui/msgbox.h"

#include <memory>

namespace lmv {

struct Seams {
    std::unique_ptr<ui::MessageBoxService> messageBoxes; // nullptr: Qt message boxes
    std::unique_ptr<shell::ShellUi> shellUi;             // nullptr: Qt dialogs
    shell::EngineHooks engineHooks;                      // empty: the disk as it is
    shell::UrlOpener urlOpener;                          // empty: the desktop's opener
    shell::ProgramStarter programStarter;                // empty: programs really start
    WarningHandler warning;                              // empty: the debug log
    ui::EndAction endProgram;                            // empty: the event loop stops
    mci::AudioOutputProbe audioOutput;                   // empty: the media framework's outputs
};

// The program's own bundle: Qt boxes and dialogs, the desktop's opener, the helpers'
// warnings as warning boxes.
Seams programSeams();

// Installs every seam of the bundle at once. Call it after the application object exists:
// the control libraries find the message boxes and the warning handler through it.
void installSeams(Seams seams);

} // namespace lmv
