// The program's start-up as a whole process, ending once the main window has loaded,
// listed its first folder and painted: what bench/startup.sh times.
#include "common/warning.h"
#include "lmv/main/program.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivue"));
    // A box would wait for a user: answer it, and say so (the figure is then not valid).
    auto& boxes = lmv::ui::installScriptedMessageBoxes();
    lmv::setWarningHandler([](const QString& text) { lmv::ui::WarningBox(text); });
    const bool started = lmv::Main(lmv::CommandLineText(QApplication::arguments()));
    QCoreApplication::processEvents(); // the first paint
    for (const auto& b : boxes.shown())
        std::fprintf(stderr, "startup_probe: a message box appeared: %s\n",
                     b.prompt.toLocal8Bit().constData());
    lmv::DestroyWindows();
    return started && boxes.shown().empty() ? 0 : 1;
}
