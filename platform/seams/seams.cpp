/*
 * Builds the program's bundle and hands each part of a bundle to the module that uses it. The
 * cursor file reader and the printer source stay here, in function-local statics that start empty
 * and are read through the two installed accessors.
 */
#include "platform/seams/seams.h"

namespace lmv {

namespace {

CursorFileReader& cursorFileReader() {
    static CursorFileReader reader;
    return reader;
}

PrinterSource& printerSource() {
    static PrinterSource source;
    return source;
}

} // namespace

Seams programSeams() {
    Seams s;
    s.warning = [](const QString& text) { ui::WarningBox(text); };
    return s;
}

void installSeams(Seams s) {
    ui::setMessageBoxService(std::move(s.messageBoxes));
    shell::setShellUi(std::move(s.shellUi));
    shell::setEngineHooks(std::move(s.engineHooks));
    shell::setUrlOpener(std::move(s.urlOpener));
    shell::setProgramStarter(std::move(s.programStarter));
    setWarningHandler(std::move(s.warning));
    ui::setEndAction(std::move(s.endProgram));
    mci::setAudioOutputProbe(std::move(s.audioOutput));
    desktop::setCursorService(std::move(s.cursorPointer));
    // Assigned in place: references handed out earlier see the new reader, and an empty one
    // replaces the last.
    cursorFileReader() = std::move(s.cursorFileReader);
    printerSource() = std::move(s.printer);
}

const CursorFileReader& installedCursorFileReader() {
    return cursorFileReader();
}

const PrinterSource& installedPrinterSource() {
    return printerSource();
}

} // namespace lmv
