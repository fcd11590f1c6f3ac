// A host for looking at the thumbnail grid and the search: it starts the program on a folder
// (with its own settings and registry in a temporary program folder), then either shows the
// folder in the grid in one of its two modes (count: 4 rows of 5; size: cells of the default
// size) or searches the folder's tree and shows the result list, saves a picture of the
// window, waits the given seconds (for a screenshot of the screen) and ends.
//
//   grid_show (count|size|search) picture.png folder [seconds]
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/folderwalks.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/program.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/services/controlsetup.h"
#include "lmv/widgets/tabstrip.h"
#include "platform/olex/server.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// The completion box of the search closes itself.
class Answer : public lmv::ui::MessageBoxService {
public:
    int show(QWidget*, const QString& prompt, int, const QString&) override {
        std::printf("box: %s\n", prompt.toUtf8().constData());
        return lmv::ui::vbOK;
    }
};

void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    qputenv("LMV_HOME", home.path().toLocal8Bit());
    qputenv("LMV_REGISTRY", (home.path() + QStringLiteral("/registry")).toLocal8Bit());
    // A wide file list, for the full paths of a search.
    QFile ini(home.path() + QStringLiteral("/LMV.INI"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Lumivue]\r\nSplitterSingle= 7000 \r\n");
    ini.close();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "grid_show (count|size|search) picture.png folder [seconds]\n");
        return 2;
    }
    const QString mode = args[1];
    const QString folder = QDir(args[3]).absolutePath();
    const int seconds = args.size() > 4 ? args[4].toInt() : 0;
    lmv::ui::setMessageBoxService(std::make_unique<Answer>());
    lmv::olex::repairRegistrations(
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath(),
        lmv::ControlLibraryNames());
    if (!lmv::Main(folder))
        return 1;
    lmv::frmMain& w = *lmv::MainForm;
    w.resize(1100, 760);
    settle(300);
    if (mode == QLatin1String("search")) {
        w.folderPane()->tabDirSelect->setSelectedIndex(3);
        settle(200);
        w.folderPane()->cmdSearchStart->click();
    } else {
        lmv::ThumbnailPage& page = *w.thumbnails();
        // The settings, not the fields: every paint of the window writes them into the fields.
        lmv::IniData().ThumbnailMode = mode == QLatin1String("count") ? 0 : 1;
        lmv::IniData().ThumbnailFixCountTate = 4;
        lmv::IniData().ThumbnailFixCountYoko = 5;
        page.applySettings();
        w.fileView()->tabViewType->setSelectedIndex(2);
        page.ThumbnailSizeCheck();
        w.mnuViewRefresh_Click();
    }
    settle(500);
    w.grab().save(args[2]);
    settle(seconds * 1000);
    lmv::DestroyWindows();
    return 0;
}
