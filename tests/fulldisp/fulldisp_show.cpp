// A host for looking at the full-size view: it registers the control libraries built beside
// the program, lists the files given (by their full paths, as after a search), shows the
// first one in the view, zooms it by the clicks given (negative: zoom out) and, after a
// moment, saves a picture of the window and ends. --gif-page shows GIF images through the
// HTML work page (Gif2HtmlMode).
//
//   fulldisp_show [--gif-page] picture.png clicks file...
#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/services/controlsetup.h"
#include "lmv/windows/frmFullDisp.h"
#include "lmv/windows/fulldisphost.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/olex/server.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

namespace {

class FileList : public lmv::FullDispHost {
public:
    QStringList paths;
    int ListCount() const override { return int(paths.size()); }
    QString ListItemText(int position) const override { return paths.at(position - 1); }
    lmv::FileTypeCode FileTypeOf(const QString& path) const override {
        return lmv::FileTypeGet(path);
    }
    void SingleViewStop() override {}
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool gifPage = args.removeAll(QStringLiteral("--gif-page")) > 0;
    if (args.size() < 4) {
        std::fprintf(stderr, "fulldisp_show [--gif-page] picture.png clicks file...\n");
        return 2;
    }
    const QString bin =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    lmv::olex::repairRegistrations(bin, lmv::ControlLibraryNames());
    lmv::iniDataInit(lmv::DefaultTextFont());
    lmv::IniData().Gif2HtmlMode = gifPage;
    lmv::FileTypeDefault();
    lmv::Session().setFullPathListMode(true);
    FileList list;
    for (const QString& file : args.mid(3))
        list.paths << QFileInfo(file).absoluteFilePath();
    lmv::FullDispIndex = 1;
    lmv::FullDispShow(list);
    lmv::frmFullDisp* view = lmv::FullDispLoaded();
    if (!view)
        return 1;
    const int clicks = args[2].toInt();
    for (int i = 0; i < std::abs(clicks); ++i)
        view->LEAD1_MouseUp(clicks > 0 ? Qt::LeftButton : Qt::RightButton, 0, 0);
    QTimer::singleShot(800, [&] {
        view->grab().save(args[1]);
        std::printf("%s  %dx%d\n", view->windowTitle().toUtf8().constData(), view->width(),
                    view->height());
        lmv::FullDispUnload();
        app.quit();
    });
    return app.exec();
}
