// A click on a photo of 4000 x 3000 pixels in the running main window, until the single
// view's panel has painted it fitted into its pane, beside a bare scaled decode of the same
// file to the size the panel shows it, both measured in this run. A click is the list's
// click handling (the preview by the file's type, the file commands enabled) followed by the
// window's own events, its painting among them; the floor is a QImageReader read of the file
// at the shown size. The main window is loaded as the program loads it, on a folder of 16
// photos (copies of 4 different pictures), at 1200 x 900 pixels on a 1280 x 1024 screen.
// Target: a click at most 1.5 times the floor.
#include "bench/benchwindow.h"
#include "bench/medians.h"
#include "bench/photos.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/selection.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/services/inidata.h"
#include "platform/olex/container.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr int kPhotos = 16;
constexpr int kDistinctPhotos = 4;
const QSize kPhotoSize(4000, 3000);

QStringList g_photos;
QString g_folder;
std::unique_ptr<lmv::frmMain> g_window;
QSize g_shown; // the size the panel shows a photo at

// The panel's image control (a class of the control's library: reached as a scroll area).
QAbstractScrollArea* panelPicture() {
    return g_window->fileView()->singleView->mdrSite->findChild<QAbstractScrollArea*>(
        QStringLiteral("leadData"));
}

// The main window on the folder, shown, and the size a photo is shown at.
bool loadWindow() {
    QFile ini(lmv::DataFilePath(QStringLiteral("LMV.INI")));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("CurrentDirectory=" + g_folder.toUtf8() +
              "/\r\nMainWidth= 18000 \r\n"
              "MainHeight= 13500 \r\nMainTop= 0 \r\nMainLeft= 0 \r\n");
    ini.close();
    g_window = std::make_unique<lmv::frmMain>(QString());
    if (!g_window->Form_Load())
        return false;
    g_window->show();
    QCoreApplication::processEvents();
    g_window->selection().lvwFileName_ItemClick(1);
    QCoreApplication::processEvents();
    const QAbstractScrollArea* picture = panelPicture();
    if (!picture)
        return false;
    g_shown = picture->size();
    return g_shown.width() > 100;
}

void BM_ScaledDecodeFloor(benchmark::State& state) {
    for (auto _ : state)
        lmv::bench::decodeScaled(g_photos, g_shown);
    state.counters["photos"] = kPhotos;
}

void BM_ClickToPreview(benchmark::State& state) {
    QAbstractScrollArea* picture = panelPicture();
    lmv::bench::PaintCount painted;
    picture->viewport()->installEventFilter(&painted);
    for (auto _ : state)
        for (int n = 1; n <= kPhotos; ++n) {
            g_window->selection().lvwFileName_ItemClick(n);
            QCoreApplication::processEvents(); // the window's own events, its painting
        }
    if (painted.paints < kPhotos || picture->size() != g_shown)
        state.SkipWithError("the panel did not paint every photo fitted into its pane");
    picture->viewport()->removeEventFilter(&painted);
    state.counters["photos"] = kPhotos;
}

MEDIAN_OF_5(BM_ScaledDecodeFloor);
MEDIAN_OF_5(BM_ClickToPreview);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir work;
    if (!lmv::bench::useBenchScreen(work.path()))
        return 1;
    QApplication app(argc, argv);
    g_folder = work.path() + QStringLiteral("/photos");
    g_photos = lmv::bench::makePhotos(g_folder, kPhotos, kDistinctPhotos, kPhotoSize);
    lmv::bench::registerBuiltControls();
    QFile(work.path() + QStringLiteral("/NOSPLASH")).open(QIODevice::WriteOnly);
    if (!loadWindow()) {
        std::fprintf(stderr, "the main window did not preview the first photo\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    lmv::bench::MedianRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    g_window.reset();

    // One iteration goes through every photo: the figures are per photo.
    const double floor = recorder.times["BM_ScaledDecodeFloor"] / kPhotos;
    const double click = recorder.times["BM_ClickToPreview"] / kPhotos;
    if (floor > 0 && click > 0)
        std::printf("\nSingle view, a click on a photo of 4000 x 3000 until the panel has painted "
                    "it at %d x %d: %.2f ms = %.2fx a bare scaled QImageReader decode of the "
                    "same file (%.2f ms); target at most 1.5x\n",
                    g_shown.width(), g_shown.height(), click / 1e6, click / floor, floor / 1e6);
    return 0;
}
