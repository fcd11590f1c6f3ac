// The program's start-up as a whole process, ending once its main window is mapped and
// painted with the first folder listed: what bench/startup.sh times. It prints the clock of
// that moment and the peak resident memory (mapped.h); with LMV_PROBE_RELIST set it then
// lists the same folder once more in the running window and adds the time of that listing
// with the event processing that follows, in nanoseconds: the in-process cost of the
// listing, beside the whole-process cost.
#include "bench/settle.h"
#include "bench/startup/mapped.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/program.h"
#include "platform/seams/seams.h"
#include "tests/support/scriptedboxes.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivue"));
    QApplication::setQuitOnLastWindowClosed(false);
    // A box would wait for a user: answer it, and say so (the figure is then not valid).
    lmv::Seams seams = lmv::programSeams();
    auto scripted = std::make_unique<lmv::ui::ScriptedMessageBoxes>();
    const auto& boxes = *scripted;
    seams.messageBoxes = std::move(scripted);
    lmv::installSeams(std::move(seams));
    const bool started = lmv::Main(lmv::CommandLineText(QApplication::arguments()));
    if (started && lmv::MainForm) {
        lmv::bench::waitMappedAndPainted(*lmv::MainForm);
        const long long mapped = lmv::bench::realTimeNs();
        const long peak = lmv::bench::peakResidentKb();
        long long relist = -1;
        if (qEnvironmentVariableIsSet("LMV_PROBE_RELIST")) {
            const long long t = lmv::bench::realTimeNs();
            lmv::MainForm->fileList()->FileNameLoad(lmv::IniData().CurrentDirectory, true, 0);
            lmv::bench::settle();
            relist = lmv::bench::realTimeNs() - t;
        }
        std::printf("%lld %ld %lld\n", mapped, peak, relist);
    }
    for (const auto& b : boxes.shown())
        std::fprintf(stderr, "startup_probe: a message box appeared: %s\n",
                     b.prompt.toLocal8Bit().constData());
    lmv::DestroyWindows();
    return started && boxes.shown().empty() ? 0 : 1;
}
