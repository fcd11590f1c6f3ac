// Shows each secondary window with sample settings and saves a picture of it, for looking
// at the windows as a user sees them (run under a virtual display):
//   xvfb-run -a build/tests-bin/window_shots /tmp/shots
// Works in a private program folder and registry store under the output folder.
#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/services/controlsetup.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/windows/frmAbout.h"
#include "lmv/windows/frmExec.h"
#include "lmv/windows/frmFileTypeEdit.h"
#include "lmv/windows/frmGraphicFormat.h"
#include "lmv/windows/frmOption.h"
#include "platform/olex/server.h"
#include "tests/windows/onepicture.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace lmv;

namespace {

// The output folder without a trailing slash. main sets it before anything else, and shoot()
// builds its file names from it.
QString g_out;

// The fill covers the whole image, which matters because a new QImage starts with undefined
// pixels.
void writeSample(const QString& path) {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(0x4a, 0x90, 0xd9));
    sky.setColorAt(1, QColor(0xf0, 0xe6, 0xc8));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(0x3b, 0x7d, 0x3a));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon(
        {QPoint(0, 480), QPoint(220, 220), QPoint(400, 400), QPoint(520, 300), QPoint(640, 480)}));
    p.setBrush(QColor(0xf5, 0xc1, 0x42));
    p.drawEllipse(QPoint(500, 110), 50, 50);
    // The painter has to let go of the image before it is written.
    p.end();
    QImageWriter(path, "png").write(image);
}

// A window that never appears only causes a warning; the picture is taken anyway, so one failure
// doesn't stop the rest.
void shoot(QWidget& w, const QString& name) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qWarning("%s was not shown", qPrintable(name));
    // Gives late layout and painting a moment to finish before the grab.
    QTest::qWait(200);
    // Grabs the widget's own contents, without the window manager's frame. A picture of the same
    // name from an earlier run is replaced.
    w.grab().save(g_out + u'/' + name + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char** argv) {
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/lmv-shots");
    QDir().mkpath(g_out + QStringLiteral("/app"));
    // Both variables are set before the application and the settings start, so nothing is looked
    // up in the user's own folder or registry first.
    qputenv("LMV_HOME", QFile::encodeName(g_out + QStringLiteral("/app")));
    qputenv("LMV_REGISTRY", QFile::encodeName(g_out + QStringLiteral("/registry")));
    QApplication app(argc, argv);
    // Comes after LMV_REGISTRY is set and before the first window is built.
    olex::repairRegistrations(QStringLiteral(LMV_BIN_DIR_PATH), ControlLibraryNames());

    iniDataInit(DefaultTextFont());
    FileTypeDefault();
    // MakeCacheDir takes no argument, so the path has to be in the settings before the call.
    IniData().CachePath = g_out + QStringLiteral("/app/Cache/");
    MakeCacheDir();
    IniData().CurrentDirectory = QDir::homePath() + u'/';
    IniData().ExtViewerAp = QStringLiteral("/usr/bin/eog");
    IniData().FileKanriAp = QStringLiteral("/usr/bin/nautilus");

    {
        // The refresh callback is left empty, as there is no main window here.
        frmOption options({});
        for (int tab = 1; tab <= 5; ++tab) {
            options.tabOption->setSelectedIndex(tab);
            shoot(options, QStringLiteral("option-%1").arg(tab));
        }
        // The loop ends on tab 5; the button that opens the folder tree belongs to tab 4.
        options.tabOption->setSelectedIndex(4);
        options.cmdDirSelShow->click();
        shoot(options, QStringLiteral("option-4-tree"));
    }
    {
        frmFileTypeEdit editor({});
        shoot(editor, QStringLiteral("filetypeedit"));
    }
    {
        // The middle entry is too long for the list, so the picture also shows the horizontal
        // scroll bar.
        IniData().ExecuteList = {QStringLiteral("/usr/bin/gimp"),
                                 QStringLiteral("/opt/very/long/path/to/a/program/that/needs/a/"
                                                "horizontal/scroll/bar/to/be/read/image-tool"),
                                 QStringLiteral("/usr/local/bin/exiftool")};
        frmExec launcher(QStringLiteral("夏休み 2003.jpg"));
        launcher.List1->setCurrentRow(0);
        shoot(launcher, QStringLiteral("exec"));
    }
    {
        IniData().CurrentDirectory = g_out + u'/';
        IniData().OutDirectory = g_out + u'/';
        // OnePicture always answers "sample.png", so the file has to be in the current folder
        // before the window is built on that list.
        writeSample(g_out + QStringLiteral("/sample.png"));
        test::OnePicture list;
        frmGraphicFormat tool(list, GraphicTarget::Selected, {});
        shoot(tool, QStringLiteral("graphicformat-selected"));
        // Changed between the two windows, so the second one is built with a different output
        // format from the first.
        IniData().OutFormat = QStringLiteral("BMP");
        frmGraphicFormat dropOnly(list, GraphicTarget::DropsOnly, {});
        shoot(dropOnly, QStringLiteral("graphicformat-drop"));
    }
    {
        frmAbout about;
        shoot(about, QStringLiteral("about"));
    }
    return 0;
}
