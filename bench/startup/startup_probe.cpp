// The program's start-up as a whole process, ending once the main window has loaded,
// listed its first folder and painted: what bench/startup.sh times.
#include "lmv/main/program.h"
#include "platform/seams/seams.h"
#include "tests/support/scriptedboxes.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivue"));
    // A box would wait for a user: answer it, and say so (the figure is then not valid).
    lmv::Seams seams = lmv::programSeams();
    auto scripted = std::make_unique<lmv::ui::ScriptedMessageBoxes>();
    const auto& boxes = *scripted;
    seams.messageBoxes = std::move(scripted);
    lmv::installSeams(std::move(seams));
    const bool started = lmv::Main(lmv::CommandLineText(QApplication::arguments()));
    QCoreApplication::processEvents(); // the first paint
    for (const auto& b : boxes.shown())
        std::fprintf(stderr, "startup_probe: a message box appeared: %s\n",
                     b.prompt.toLocal8Bit().constData());
    lmv::DestroyWindows();
    return started && boxes.shown().empty() ? 0 : 1;
}
