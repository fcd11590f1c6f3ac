// The thumbnail grid (Multi View) as the user waits for it, on a folder of 80 photos of
// 4000 x 3000 pixels, in the main window (shown, 1280 x 1024) with a page of 80 cells (8 rows
// of 10). Each round is a session of its own, a new process started by this one, and the
// clock runs from the click on the Multi View tab (the window drawn on the screen before it)
// until every cell's picture is on the screen, the cells being built on the way:
//  - the first visit, the catalog being written (emptied before), beside the floor: the same
//    80 files decoded at the size the cells show them by QImageReader::setScaledSize on as
//    many threads as the grid decodes on, measured here between the sessions (goal 1.2x);
//  - the first visit from the catalog in a session, beside the same page shown again in the
//    same process (the Multi View tab left and chosen again; goal 1.5x).
// Runs on the X display when there is one (bench/make-bench gives it one), else offscreen.
#include "bench/benchwindow.h"
#include "bench/photos.h"
#include "bench/rounds.h"
#include "bench/settle.h"
#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/widgets/tabstrip.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPhotos = 80;
constexpr int kDistinctPhotos = 8;
const QSize kPhotoSize(4000, 3000);

QString g_folder;
QStringList g_photos;
lmv::frmMain* g_window = nullptr;

lmv::ThumbnailPage& page() {
    return *g_window->thumbnails();
}

int catalogFiles() {
    return int(QDir(lmv::IniData().CachePath).entryList(QDir::Files).size());
}

// Every cell of the page shows its photo; fromCatalog: from its catalog image.
bool pageShown(bool fromCatalog) {
    if (int(page().mdrThumbnail.size()) != kPhotos)
        return false;
    for (int i = 0; i < kPhotos; ++i) {
        lmv::MedioraProxy* p = page().panel(i);
        if (!page().mdrThumbnail[size_t(i)]->isVisible() || p->CacheMode() != fromCatalog ||
            p->Filename() != g_photos[i])
            return false;
    }
    return true;
}

// The Multi View tab chosen, until every cell shows its picture and its picture is on the
// screen. The window the user clicks in is on the screen before the click.
double showMultiView(bool fromCatalog) {
    lmv::bench::settle();
    lmv::bench::onScreen(g_window);
    const auto t0 = Clock::now();
    g_window->fileView()->tabViewType->setSelectedIndex(2);
    while (!pageShown(fromCatalog) || (!fromCatalog && catalogFiles() < kPhotos)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (lmv::bench::elapsedMs(t0) > 60000)
            qFatal("the page was not shown");
    }
    lmv::bench::settle();
    lmv::bench::onScreen(g_window);
    return lmv::bench::elapsedMs(t0);
}

// One session: "first" prints "<ms> <threads> <width> <height>" of the first visit with the
// catalog written; "catalog" prints "<ms> <ms again>" of the first visit from the catalog and
// of the same page shown again.
int session(const QString& work, const QString& round) {
    lmv::bench::registerBuiltControls();
    lmv::iniDataInit(lmv::DefaultTextFont());
    lmv::FileTypeDefault();
    lmv::IniData().CurrentDirectory = g_folder;
    lmv::IniData().ThumbnailMode = 0; // a fixed count: 8 rows of 10
    lmv::IniData().ThumbnailFixCountTate = 8;
    lmv::IniData().ThumbnailFixCountYoko = 10;
    lmv::IniData().CacheMode = true;
    lmv::IniData().CacheAutoMode = true;
    lmv::IniData().CachePath = work + QStringLiteral("/catalog/");
    const bool first = round == QLatin1String("first");
    if (first)
        QDir(lmv::IniData().CachePath).removeRecursively();
    lmv::MakeCacheDir();
    if (!first)
        lmv::CacheTableLoad();
    auto window = std::make_unique<lmv::frmMain>(QString());
    g_window = window.get();
    window->resize(1280, 1024);
    window->show();
    window->fileList()->FileNameLoad(g_folder, true, 0); // the folder listed in the list view
    const double ms = showMultiView(!first);
    if (first) {
        lmv::CacheTableSave();
        const QWidget* area =
            page().mdrThumbnail.front()->findChild<QWidget*>(QStringLiteral("rtfData(1)"));
        const QSize size = kPhotoSize.scaled(area->size(), Qt::KeepAspectRatio);
        std::printf("%.2f %d %d %d\n", ms, page().decodeThreads(), size.width(), size.height());
    } else {
        g_window->fileView()->tabViewType->setSelectedIndex(1);
        std::printf("%.2f %.2f\n", ms, showMultiView(true));
    }
    window.reset();
    return 0;
}

QList<double> runSession(const QString& work, const char* round) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--round"), QString::fromLatin1(round), work});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qFatal("the %s session failed", round);
    QList<double> values;
    for (const QByteArray& v : p.readAllStandardOutput().trimmed().split(' '))
        values.append(v.toDouble());
    return values;
}

// The floor: every photo decoded at the size by QImageReader on the threads.
double decodeOnThreads(const QSize& size, int threads) {
    const auto t0 = Clock::now();
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i; (i = next++) < g_photos.size();) {
                QImageReader reader(g_photos[i]);
                reader.setScaledSize(size);
                if (reader.read().isNull())
                    qFatal("%s was not decoded", qPrintable(g_photos[i]));
            }
        });
    for (auto& w : workers)
        w.join();
    return lmv::bench::elapsedMs(t0);
}

} // namespace

int main(int argc, char** argv) {
    const bool child = argc == 4 && QByteArray(argv[1]) == "--round";
    QTemporaryDir own;
    const QString work = child ? QString::fromLocal8Bit(argv[3]) : own.path();
    if (!lmv::bench::useBenchDisplay(work))
        return 1;
    QApplication app(argc, argv);
    g_folder = work + QStringLiteral("/photos/");
    if (child) {
        for (int i = 0; i < kPhotos; ++i)
            g_photos.append(g_folder +
                            QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0')));
        return session(work, QString::fromLocal8Bit(argv[2]));
    }
    g_photos = lmv::bench::makePhotos(work + QStringLiteral("/photos"), kPhotos, kDistinctPhotos,
                                      kPhotoSize);
    QList<double> firstRound = runSession(work, "first"); // the caches warm, the size known
    const int threads = int(firstRound.value(1));
    const QSize size(int(firstRound.value(2)), int(firstRound.value(3)));
    std::vector<double> first, floor, catalog, again;
    for (int r = 0; r < lmv::bench::rounds(); ++r) {
        first.push_back(runSession(work, "first").value(0));
        floor.push_back(decodeOnThreads(size, threads));
        const QList<double> c = runSession(work, "catalog");
        catalog.push_back(c.value(0));
        again.push_back(c.value(1));
    }
    const double f = lmv::bench::median(first), fl = lmv::bench::median(floor);
    const double c = lmv::bench::median(catalog), a = lmv::bench::median(again);
    std::printf("Multi View of %d photos (%dx%d), the click on the tab until every cell is painted "
                "(median of %d rounds, each a session of its own; load %s):\n",
                kPhotos, kPhotoSize.width(), kPhotoSize.height(), lmv::bench::rounds(),
                lmv::bench::loadAverage().c_str());
    std::printf("  first visit, catalog written: %7.1f ms = %.2fx the scaled decode to %dx%d on "
                "%d threads (%.1f ms); goal at most 1.2x\n",
                f, f / fl, size.width(), size.height(), threads, fl);
    std::printf("  first visit from the catalog: %7.1f ms = %.2fx the same page shown again in "
                "the same process (%.1f ms); goal at most 1.5x\n",
                c, c / a, a);
    lmv::bench::printRow("Multi View, first visit of 80 photos, catalog written",
                         "QImageReader scaled decode, " + std::to_string(threads) + " threads", fl,
                         f, 1.2);
    lmv::bench::printRow("Multi View from the catalog, first time in a session",
                         "the same page again in the same process", a, c, 1.5);
    return 0;
}
