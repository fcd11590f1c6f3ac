#pragma once
// The points where the program meets the person and the desktop outside its own windows:
// message boxes, the questions and progress of the file operations, the file engine's
// hooks, the opener of documents and web addresses, the starter of other programs, the
// warning box of the helpers, what ending the program does, whether there is a sound
// output to play media to, the pointer of a cursor preview and the reader of cursor files,
// and the printer. The program installs its real ones at start-up and the test entry its
// scripted ones, each as one bundle, so that none is forgotten; a test that needs another
// double installs the bundle again with it.

#include "common/warning.h"
#include "platform/desktop/cursorpreview.h"
#include "platform/mci/audiooutput.h"
#include "platform/shell/hooks.h"
#include "platform/shell/programstart.h"
#include "platform/shell/shellui.h"
#include "platform/shell/urlopen.h"
#include "platform/ui/ending.h"
#include "platform/ui/msgbox.h"

#include <QCursor>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace lmv {

// Makes the pointer of a cursor or icon file; nothing when the file cannot be read.
using CursorFileReader = std::function<std::optional<QCursor>(const QString& path)>;
// Gives the printer for one print job.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;

struct Seams {
    std::unique_ptr<ui::MessageBoxService> messageBoxes;   // nullptr: Qt message boxes
    std::unique_ptr<shell::ShellUi> shellUi;               // nullptr: Qt dialogs
    shell::EngineHooks engineHooks;                        // empty: the disk as it is
    shell::UrlOpener urlOpener;                            // empty: the desktop's opener
    shell::ProgramStarter programStarter;                  // empty: programs really start
    WarningHandler warning;                                // empty: the debug log
    ui::EndAction endProgram;                              // empty: the event loop stops
    mci::AudioOutputProbe audioOutput;                     // empty: the media framework's outputs
    std::unique_ptr<desktop::CursorService> cursorPointer; // nullptr: the application's cursor
    CursorFileReader cursorFileReader;                     // empty: the files read as they are
    PrinterSource printer;                                 // empty: the desktop's default printer
};

// The program's own bundle: Qt boxes and dialogs, the desktop's opener, the helpers'
// warnings as warning boxes.
Seams programSeams();

// Installs every seam of the bundle at once. Call it after the application object exists:
// the control libraries find the message boxes and the warning handler through it.
void installSeams(Seams seams);

// The installed reader of cursor files and source of printers (empty: the real ones), for
// the program's layers that use them.
const CursorFileReader& installedCursorFileReader();
const PrinterSource& installedPrinterSource();

} // namespace lmv
