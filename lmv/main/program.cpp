#include "lmv/main/program.h"

#include "common/apppath.h"
#include "common/fileutil.h"
#include "common/pathutil.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/frmSplash.h"
#include "lmv/services/controlsetup.h"
#include "lmv/widgets/appstyle.h"
#include "platform/ui/ending.h"
#include "platform/ui/modalreturn.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"
#include "platform/ui/toolkitlanguage.h"

#include "platform/seams/seams.h"
#include "platform/session/endwatcher.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <QTimer>
#include <unistd.h>

namespace lmv {

frmMain* MainForm = nullptr;

namespace {
bool g_ended = false;
bool g_shown = false;      // the main window is up: its exit path saves the run's data
bool g_endPending = false; // the session ended during the start-up

// Once the run's data are saved at the end of the session, what is left (a folder walk
// still winding down, the windows' teardown) gets this long before the process ends anyway.
constexpr unsigned kSessionEndSeconds = 5;

void endSessionAndDeadline() {
    EndSession();
    ::alarm(kSessionEndSeconds);
}
std::unique_ptr<frmMain> g_mainForm;
} // namespace

void EndProgram() {
    g_ended = true;
    ui::runEndAction();
}

void EndSession() {
    ui::setUnattended(true);
    if (!MainForm || !g_shown) {
        // Main runs the exit path when the start-up is done.
        g_endPending = true;
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        return;
    }
    MainForm->mnuFileExit_Click();
    // Also when the exit path was already running (waiting in a box): the event loops of
    // the boxes and dialogs still open stop, and that exit path goes on to its end.
    if (!ProgramEnded())
        EndProgram();
}

int Run(const std::function<void()>& whenRunning) {
    QApplication::setApplicationName(QStringLiteral("Lumivue"));
    QApplication::setQuitOnLastWindowClosed(false);
    installSeams(programSeams());
    // Logout and shutdown run the exit path: by signal, or by the session manager's request
    // to save.
    const session::EndWatcher endWatcher(endSessionAndDeadline);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                     [](QSessionManager&) { endSessionAndDeadline(); });
    int rc = 0;
    if (Main(CommandLineText(QApplication::arguments()))) {
        if (whenRunning)
            QTimer::singleShot(0, qApp, whenRunning);
        rc = QApplication::exec();
    }
    DestroyWindows();
    return rc;
}

void DestroyWindows() {
    g_shown = false;
    frmSplash::unload();
    MainForm = nullptr;
    g_mainForm.reset();
}

bool ProgramEnded() {
    return g_ended;
}

bool NoSplash() {
    return FileExist(PathSepAdd(AppPath()) + QStringLiteral("NOSPLASH"));
}

QString CommandLineText(const QStringList& arguments) {
    const QString text = arguments.mid(1).join(u' ');
    if (text.isEmpty())
        return text;
    // Cleaned of ".", ".." and doubled "/": the folder tree walks the path part by part.
    return QDir::cleanPath(text.startsWith(u'/') ? text : QDir::current().absoluteFilePath(text));
}

bool Main(const QString& commandLine) {
    g_ended = false;
    g_endPending = false;
    installApplicationStyle();
    ui::installToolkitLanguage();
    ui::installModalReturn();
    ControlLibrariesRepair();
    const ui::StepsOutcome outcome = ui::runSteps({
        [&] {
            if (!NoSplash()) {
                frmSplash* splash = frmSplash::instance();
                splash->show();
                splash->repaint();
                QCoreApplication::processEvents();
            }
        },
        [&] {
            g_mainForm = std::make_unique<frmMain>(commandLine);
            MainForm = g_mainForm.get();
            MainForm->Form_Load();
        },
        [&] {
            if (!NoSplash())
                frmSplash::unload();
        },
        [&] {
            if (!ProgramEnded() && !g_endPending) {
                MainForm->show();
                g_shown = true;
            }
        },
    });
    if (outcome == ui::StepsOutcome::Aborted)
        EndProgram();
    if (g_endPending && !ProgramEnded() && MainForm)
        MainForm->mnuFileExit_Click();
    return !ProgramEnded();
}

} // namespace lmv
