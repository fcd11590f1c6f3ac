#include "tests/support/testenv.h"

#include "platform/ui/busy.h"
#include "platform/ui/ending.h"
#include "tests/support/processstate.h"

namespace lmv::test {

namespace {
ui::ScriptedMessageBoxes* g_boxes = nullptr;
shell::ScriptedShellUi* g_shellUi = nullptr;
bool g_audioOutput = true;

// The doubles' part of the reset before every test: no busy pointer, no end action, and
// nothing scripted or recorded.
// The plain test seams installed again (new scripted boxes and questions, the program's
// end kept in the process), and the recordings emptied.
void resetDoubles() {
    installSeams(testSeams());
    while (ui::busyPointerShown())
        ui::setBusyPointer(false);
    openedUrls().clear();
}
} // namespace

NoAudioOutput::NoAudioOutput() {
    g_audioOutput = false;
}

NoAudioOutput::~NoAudioOutput() {
    g_audioOutput = true;
}

Seams testSeams() {
    Seams s;
    auto boxes = std::make_unique<ui::ScriptedMessageBoxes>();
    g_boxes = boxes.get();
    s.messageBoxes = std::move(boxes);
    auto shellUi = std::make_unique<shell::ScriptedShellUi>();
    g_shellUi = shellUi.get();
    s.shellUi = std::move(shellUi);
    s.urlOpener = [](const QUrl& url) {
        openedUrls().append(url);
        return true;
    };
    s.programStarter = [](const QString& program, const QStringList& arguments) {
        startedPrograms().append(QStringList{program} + arguments);
        return true;
    };
    s.warning = [](const QString& text) { ui::WarningBox(text); };
    s.audioOutput = [] { return g_audioOutput; };
    static const bool resetRegistered = (addDoublesReset(resetDoubles), true);
    (void)resetRegistered;
    return s;
}

void installTestSeams(const std::function<void(Seams&)>& change) {
    Seams seams = testSeams();
    change(seams);
    installSeams(std::move(seams));
}

ui::ScriptedMessageBoxes& boxes() {
    return *g_boxes;
}

shell::ScriptedShellUi& shellUi() {
    return *g_shellUi;
}

QList<QUrl>& openedUrls() {
    static QList<QUrl> urls;
    return urls;
}

QList<QStringList>& startedPrograms() {
    static QList<QStringList> programs;
    return programs;
}

} // namespace lmv::test
