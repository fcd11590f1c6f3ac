// Shows each secondary window with sample settings and saves a picture of it, for looking
// at the windows as a user sees them (run under a virtual display):
//   xvfb-run -a build/tests-bin/window_shots /tmp/shots
// Works in a private program folder and registry store under the output folder.
#include "common/filetype.h"
#include "lmv/core/cachetable.h"
#include "lmv/main/tabstrip.h"
#include "lmv/services/controlsetup.h"
#include "lmv/services/inidata.h"
#include "lmv/windows/frmAbout.h"
#include "lmv/windows/frmExec.h"
#include "lmv/windows/frmFileTypeEdit.h"
#include "lmv/windows/frmOption.h"
#include "lmv/windows/handover.h"
#include "platform/olex/server.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace lmv;

namespace {

QString g_out;

void shoot(QWidget& w, const QString& name) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qWarning("%s was not shown", qPrintable(name));
    QTest::qWait(200);
    w.grab().save(g_out + u'/' + name + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char** argv) {
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/lmv-shots");
    QDir().mkpath(g_out + QStringLiteral("/app"));
    qputenv("LMV_HOME", QFile::encodeName(g_out + QStringLiteral("/app")));
    qputenv("LMV_REGISTRY", QFile::encodeName(g_out + QStringLiteral("/registry")));
    QApplication app(argc, argv);
    olex::repairRegistrations(QStringLiteral(LMV_BIN_DIR_PATH), ControlLibraryNames());

    iniDataInit(DefaultTextFont());
    FileTypeDefault();
    IniData.CachePath = g_out + QStringLiteral("/app/Cache/");
    MakeCacheDir();
    IniData.CurrentDirectory = QDir::homePath() + u'/';
    IniData.ExtViewerAp = QStringLiteral("/usr/bin/eog");
    IniData.FileKanriAp = QStringLiteral("/usr/bin/nautilus");

    {
        frmOption options({});
        for (int tab = 1; tab <= 5; ++tab) {
            options.tabOption->setSelectedIndex(tab);
            shoot(options, QStringLiteral("option-%1").arg(tab));
        }
        options.tabOption->setSelectedIndex(4);
        options.cmdDirSelShow->click();
        shoot(options, QStringLiteral("option-4-tree"));
    }
    {
        frmFileTypeEdit editor({});
        shoot(editor, QStringLiteral("filetypeedit"));
    }
    {
        IniData.ExecuteList = {QStringLiteral("/usr/bin/gimp"),
                               QStringLiteral("/opt/very/long/path/to/a/program/that/needs/a/"
                                              "horizontal/scroll/bar/to/be/read/image-tool"),
                               QStringLiteral("/usr/local/bin/exiftool")};
        ExecFileName = QStringLiteral("夏休み 2003.jpg");
        frmExec launcher;
        launcher.List1->setCurrentRow(0);
        shoot(launcher, QStringLiteral("exec"));
    }
    {
        frmAbout about;
        shoot(about, QStringLiteral("about"));
    }
    return 0;
}
