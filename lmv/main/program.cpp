#include "lmv/main/program.h"

#include "common/apppath.h"
#include "common/fileutil.h"
#include "common/pathutil.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/frmSplash.h"
#include "lmv/services/controlsetup.h"
#include "lmv/widgets/toolbarstyle.h"
#include "platform/ui/ending.h"
#include "platform/ui/steprunner.h"
#include "platform/ui/toolkitlanguage.h"

#include <QApplication>
#include <QDir>

namespace lmv {

frmMain* MainForm = nullptr;

namespace {
bool g_ended = false;
std::unique_ptr<frmMain> g_mainForm;
} // namespace

void EndProgram() {
    g_ended = true;
    ui::runEndAction();
}

void DestroyWindows() {
    frmSplash::unload();
    MainForm = nullptr;
    g_mainForm.reset();
}

bool ProgramEnded() {
    return g_ended;
}

void setEndProgramHook(std::function<void()> hook) {
    ui::setEndAction(std::move(hook));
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
    installToolbarIconStyle();
    ui::installToolkitLanguage();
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
            if (!ProgramEnded())
                MainForm->show();
        },
    });
    if (outcome == ui::StepsOutcome::Aborted)
        EndProgram();
    return !ProgramEnded();
}

} // namespace lmv
