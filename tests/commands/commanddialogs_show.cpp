// The command dialogs on the screen, for looking at them (not a test): each one is shown
// with sample contents and saved as a picture in the folder given.
//
//   commanddialogs_show <folder>
#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/frmDestDirSelect.h"
#include "lmv/main/frmMkDir.h"
#include "lmv/main/frmRename.h"
#include "lmv/main/frmRightMenu.h"
#include "lmv/main/frmSelType.h"
#include "lmv/services/controlsetup.h"
#include "platform/olex/server.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QWindow>
#include <cstdio>

namespace {

// Shows the widget, runs the event loop until it is on screen, writes its picture to file and
// prints the path. The caller keeps ownership; the widget is only hidden afterwards, so it does
// not cover the next one.
void save(QWidget& w, const QString& file) {
    w.show();
    // windowHandle() can be null before the native window exists, so it is tested first. At most
    // 50 rounds of up to 20 ms, about one second; a window still not exposed by then is grabbed
    // all the same.
    for (int i = 0; i < 50 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Exposure may queue further layout and paint events; these rounds let them run before the
    // grab.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    w.grab().save(file);
    std::printf("%s\n", file.toLocal8Bit().constData());
    w.hide();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: commanddialogs_show <folder>\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // mkpath makes missing parents too, so this one call also creates the folder that receives the
    // pictures.
    QDir().mkpath(out + QStringLiteral("/app"));
    // A registry store and program folder of its own: the user's are not touched.
    qputenv("LMV_REGISTRY", QFile::encodeName(out + QStringLiteral("/registry")));
    qputenv("LMV_HOME", QFile::encodeName(out + QStringLiteral("/app")));
    QApplication app(argc, argv);
    // applicationDirPath() needs the application object, and the registrations must land in the
    // store named above, so this step follows both.
    lmv::olex::repairRegistrations(QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/../bin"),
                                   lmv::ControlLibraryNames());
    using namespace lmv;
    // Defaults go in before the sample folders below, which they would otherwise overwrite.
    iniDataInit(DefaultTextFont());
    FileTypeDefault();
    const QString sample = out + QStringLiteral("/sample/");
    for (const char* d : {"写真/2024", "写真/2023", "Backup", "USB"})
        QDir().mkpath(sample + QString::fromUtf8(d));
    IniData().CurrentDirectory = sample + QStringLiteral("写真/2024/");
    IniData().DestDirList[0] = sample + QStringLiteral("Backup/");
    IniData().DestDirList[1] = sample + QStringLiteral("USB/");
    IniData().DestDirCount = 2;

    frmRightMenu menu;
    save(menu, out + QStringLiteral("/frmRightMenu.png"));
    frmSelType chooser;
    save(chooser, out + QStringLiteral("/frmSelType.png"));
    frmDestDirSelect dest;
    dest.resize(420, 480);
    save(dest, out + QStringLiteral("/frmDestDirSelect.png"));
    frmMkDir mkdir(IniData().CurrentDirectory);
    mkdir.txtNewDirName->setText(QStringLiteral("新しいフォルダ"));
    save(mkdir, out + QStringLiteral("/frmMkDir.png"));
    frmRename rename(QStringLiteral("IMG_0001 夏休み.jpg"));
    save(rename, out + QStringLiteral("/frmRename.png"));
    return 0;
}
