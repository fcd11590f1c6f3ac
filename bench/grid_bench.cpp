// The thumbnail grid's speed on a folder of 80 photos of 4000 x 3000 pixels, in the main
// window (shown, 1280 x 1024) with a page of 80 cells (8 rows of 10), beside a floor measured
// in the same run:
//  - the first visit of the folder with the catalog being written (the folder listed, the
//    grid laid out and its page filled, every catalog image written, the window painted),
//    beside vipsthumbnail making thumbnails of the same 80 files at the size the cells show
//    them, with one thread (target: faster than it);
//  - the same page again, from the catalog (target: at least 20 times faster than the first
//    visit).
// The cells exist before the clock starts (made when the grid is first laid out, as when
// the thumbnail tab was opened once); the catalog folder and index are emptied before each
// first visit.
#include "bench/benchwindow.h"
#include "bench/medians.h"
#include "bench/photos.h"
#include "common/filetype.h"
#include "lmv/core/cachetable.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/services/globals.h"
#include "lmv/services/inidata.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/widgets/tabstrip.h"
#include "platform/olex/container.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr int kPhotos = 80;
constexpr int kDistinctPhotos = 8;
const QSize kPhotoSize(4000, 3000);

QString g_dir;
QString g_folder;
QStringList g_photos;
lmv::frmMain* g_window = nullptr;

lmv::ThumbnailPage& page() {
    return *g_window->thumbnails();
}

// The folder shown again: listed, laid out, its page filled, the window painted.
void visit() {
    g_window->FileNameLoad(lmv::IniData.CurrentDirectory, true, 0);
    page().ThumbnailSizeCheck();
    page().ThumbnailArrange();
    page().ThumbnailDisp(0);
    QCoreApplication::processEvents();
}

void emptyCatalog() {
    QDir(lmv::IniData.CachePath).removeRecursively();
    QDir().mkpath(lmv::IniData.CachePath);
    lmv::CacheTableInit();
}

// Every cell of the page shows its photo; fromCatalog: from its catalog image.
bool pageShown(bool fromCatalog) {
    if (lmv::ThumbnailLoadMaxIndex != kPhotos - 1)
        return false;
    for (int i = 0; i < kPhotos; ++i) {
        lmv::MedioraProxy* p = page().panel(i);
        if (!page().mdrThumbnail[size_t(i)]->isVisible() || p->CacheMode() != fromCatalog ||
            p->Filename() != g_photos[i])
            return false;
    }
    return true;
}

// The size the cells show a photo at: fitted into a cell's display area.
QSize cellPictureSize() {
    const QWidget* area =
        page().mdrThumbnail.front()->findChild<QWidget*>(QStringLiteral("rtfData(0)"));
    return kPhotoSize.scaled(area->size(), Qt::KeepAspectRatio);
}

void BM_VipsThumbnail80(benchmark::State& state) {
    const QSize size = cellPictureSize();
    lmv::bench::runVipsThumbnail(state, g_photos, size, g_dir + QStringLiteral("/vips"));
    state.counters["photos"] = kPhotos;
}

void BM_GridFirstVisit80(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        emptyCatalog();
        state.ResumeTiming();
        visit();
    }
    if (!pageShown(false) || QDir(lmv::IniData.CachePath).entryList(QDir::Files).size() != kPhotos)
        state.SkipWithError("the page or its catalog images are not all there");
    state.counters["photos"] = kPhotos;
    state.counters["threads"] = page().decodeThreads();
}

void BM_GridCatalogVisit80(benchmark::State& state) {
    emptyCatalog();
    visit(); // the catalog written once
    for (auto _ : state)
        visit();
    if (!pageShown(true))
        state.SkipWithError("the page is not shown from the catalog");
    state.counters["photos"] = kPhotos;
}

} // namespace

MEDIAN_OF_5(BM_VipsThumbnail80)->UseRealTime();
MEDIAN_OF_5(BM_GridFirstVisit80)->UseRealTime();
MEDIAN_OF_5(BM_GridCatalogVisit80)->UseRealTime();

int main(int argc, char** argv) {
    QTemporaryDir work;
    if (!lmv::bench::useBenchScreen(work.path()))
        return 1;
    QApplication app(argc, argv);
    g_dir = work.path();
    g_folder = g_dir + QStringLiteral("/photos/");
    g_photos = lmv::bench::makePhotos(g_dir + QStringLiteral("/photos"), kPhotos, kDistinctPhotos,
                                      kPhotoSize);
    lmv::bench::registerBuiltControls();
    lmv::iniDataInit(lmv::DefaultTextFont());
    lmv::FileTypeDefault();
    lmv::IniData.CurrentDirectory = g_folder;
    lmv::IniData.ThumbnailMode = 0; // a fixed count: 8 rows of 10
    lmv::IniData.ThumbnailFixCountTate = 8;
    lmv::IniData.ThumbnailFixCountYoko = 10;
    lmv::IniData.CacheMode = true;
    lmv::IniData.CacheAutoMode = true;
    auto window = std::make_unique<lmv::frmMain>(QString());
    g_window = window.get();
    window->resize(1280, 1024);
    window->show();
    window->fileView()->tabViewType->setSelectedIndex(2); // the cells are made here
    QCoreApplication::processEvents();
    lmv::MakeCacheDir();

    benchmark::Initialize(&argc, argv);
    lmv::bench::MedianRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const double vips = recorder.times["BM_VipsThumbnail80"];
    const double first = recorder.times["BM_GridFirstVisit80"];
    const double again = recorder.times["BM_GridCatalogVisit80"];
    const QSize size = cellPictureSize();
    if (vips > 0 && first > 0)
        std::printf("\nFirst visit of a page of %d photos (%dx%d), catalog written: %.0f ms = "
                    "%.2fx vipsthumbnail to %dx%d with one thread (%.0f ms); target below 1x; "
                    "the grid decoded on %d threads\n",
                    kPhotos, kPhotoSize.width(), kPhotoSize.height(), first / 1e6, first / vips,
                    size.width(), size.height(), vips / 1e6, page().decodeThreads());
    if (first > 0 && again > 0)
        std::printf("The same page from the catalog: %.1f ms, %.1fx faster than the first visit "
                    "(%.0f ms); target at least 20x\n",
                    again / 1e6, first / again, first / 1e6);
    window.reset();
    return 0;
}
