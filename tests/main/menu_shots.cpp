// Opens the main window on sample folders and saves pictures of the whole screen with each
// of its Run, Tool, View and Help menus open, with the Back and Next lists open, and with
// the stack window arranged under it, for looking at them as a user sees them (run under a
// virtual display):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests-bin/menu_shots /tmp/lmv-menus
// Works in a private program folder and registry store under the output folder.
#include "lmv/main/commandtable.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/historynavigator.h"
#include "lmv/main/program.h"
#include "lmv/main/windowlinks.h"
#include "lmv/services/controlsetup.h"
#include "lmv/services/foldraproxy.h"
#include "platform/olex/server.h"
#include "platform/seams/seams.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace lmv;

namespace {

QString g_out;

void shootScreen(const QString& name) {
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(g_out + u'/' + name +
                                                         QStringLiteral(".png"));
}

void writePicture(const QString& path, QColor colour) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}

// A drop-down list of a toolbar button, open while the screen is taken.
void shootButtonMenu(frmMain& w, Cmd button, const QString& name) {
    auto* tool = qobject_cast<QToolButton*>(w.tlbCommon->widgetForAction(w.action(button)));
    if (!tool || !tool->menu())
        return;
    QTimer::singleShot(400, [&, tool] {
        shootScreen(name);
        tool->menu()->close();
    });
    tool->showMenu();
}

} // namespace

int main(int argc, char** argv) {
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/lmv-menus");
    const QString app = g_out + QStringLiteral("/app");
    const QString photos = g_out + QStringLiteral("/写真");
    QDir().mkpath(app);
    qputenv("LMV_HOME", QFile::encodeName(app));
    qputenv("LMV_REGISTRY", QFile::encodeName(g_out + QStringLiteral("/registry")));
    QApplication application(argc, argv);
    olex::repairRegistrations(QStringLiteral(LMV_BIN_DIR_PATH), ControlLibraryNames());
    Seams seams;
    seams.endProgram = [] {}; // the program's end keeps the process
    installSeams(std::move(seams));

    const QStringList folders{
        photos + QStringLiteral("/2003 夏休み/"), photos + QStringLiteral("/R&D 資料/"),
        photos + QStringLiteral("/年賀状/"), photos + QStringLiteral("/地図/")};
    const QColor colours[] = {Qt::darkCyan, Qt::darkYellow, Qt::darkRed, Qt::darkGreen};
    for (int i = 0; i < folders.size(); ++i) {
        QDir().mkpath(folders[i]);
        for (int n = 1; n <= 3; ++n)
            writePicture(folders[i] + QStringLiteral("IMG_%1.png").arg(n), colours[i]);
    }
    QFile ini(app + QStringLiteral("/LMV.INI"));
    ini.open(QIODevice::WriteOnly);
    ini.write(("CurrentDirectory=" + folders[0] +
               "\r\nMainTop=300\r\nMainLeft=300\r\n"
               "MainHeight=9000\r\nMainWidth=13000\r\n")
                  .toUtf8());
    ini.close();

    frmMain w{QString()};
    if (!w.Form_Load())
        return 1;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qWarning("the main window was not shown");

    // A history: three folders left, then one step back.
    for (int i = 1; i < folders.size(); ++i) {
        w.folderPane()->folderTree()->setCurrentDirectory(folders[i]);
        w.folderPane()->folderTree()->ApInit();
    }
    w.historyNavigator().HistoryGoBack(1);
    shootScreen(QStringLiteral("step"));

    for (const char* name : {"mnuRun", "mnuTool", "mnuView", "mnuHelp"}) {
        QMenu* menu = w.commands().menu(QLatin1String(name));
        QMenuBar* bar = w.menuBar();
        const QPoint under = bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft());
        // A list shown right after another has closed may be closed with it: shown again.
        for (int attempt = 0; attempt < 5 && !menu->isVisible(); ++attempt) {
            menu->popup(under);
            QTest::qWait(200);
        }
        QMenu* click = w.commands().menu(QStringLiteral("mnuRunClick"));
        if (QLatin1String(name) == QLatin1String("mnuRun")) {
            // The click-mode list beside it.
            QTest::qWait(200);
            menu->setActiveAction(click->menuAction());
            const QRect item = menu->actionGeometry(click->menuAction());
            click->popup(menu->mapToGlobal(item.topRight()));
        }
        shootScreen(QLatin1String(name));
        click->hide();
        menu->hide();
        QTest::qWait(300);
    }
    shootButtonMenu(w, Cmd::Back, QStringLiteral("btnBack"));
    shootButtonMenu(w, Cmd::Next, QStringLiteral("btnNext"));

    // The stack window with files of two folders, arranged under the main window.
    for (int i : {0, 2})
        for (int n = 1; n <= 2; ++n)
            w.links().StackAdd(folders[i] + QStringLiteral("IMG_%1.png").arg(n));
    w.action(Cmd::ViewArrange)->trigger();
    shootScreen(QStringLiteral("stack"));
    return 0;
}
