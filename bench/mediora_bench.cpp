// The preview panel's speed, beside floors measured in the same run:
//  - a 4000 x 3000 JPEG shown fitted in a panel of 400 x 300 pixels (the file name assigned,
//    the panel painted), beside a bare QImageReader read of the same file scaled to the
//    same size (target: at most 1.3 times the floor);
//  - catalog images of 80 such photos written through the panel of a thumbnail cell
//    (2000 x 1500 twips), one file after another on one thread as the host does it (the
//    type, the name, SaveFile), beside vipsthumbnail making thumbnails of the same files
//    at the same size with one thread (target: faster than it).
// The photos are made by bench/photos.h: noisy gradients, as heavy to decode as camera
// pictures.
#include "bench/medians.h"
#include "bench/photos.h"
#include "controls/mediora/medioraids.h"
#include "platform/olex/container.h"
#include "platform/olex/server.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

namespace id = lmv::mediora::id;

constexpr int kPhotos = 80;
constexpr int kDistinctPhotos = 8; // the 80 files are copies of these
const QSize kPhotoSize(4000, 3000);
const QSize kPanelPixels(400, 300);
const QSize kCellPixels(2000 / 15, 1500 / 15);

QString g_dir;
QStringList g_photos;

// A shown panel of the given size, created by its class.
std::unique_ptr<lmv::olex::ControlContainer> makePanel(QSize pixels) {
    auto host = std::make_unique<lmv::olex::ControlContainer>(nullptr, QStringLiteral("mdr"));
    host->create(lmv::mediora::CLSID_MedioraBase);
    host->initNew();
    host->resize(pixels);
    host->show();
    QCoreApplication::processEvents();
    return host;
}

// The size the panel shows the photo at: fitted into its display area (its text box).
QSize shownSize(lmv::olex::ControlContainer& host) {
    const QWidget* area = host.findChild<QWidget*>(QStringLiteral("rtfData(1)"));
    return kPhotoSize.scaled(area->size(), Qt::KeepAspectRatio);
}

void BM_ScaledReaderFloor(benchmark::State& state) {
    const auto host = makePanel(kPanelPixels);
    const QSize size = shownSize(*host);
    for (auto _ : state) {
        QImageReader reader(g_photos.front());
        reader.setScaledSize(size);
        benchmark::DoNotOptimize(reader.read());
    }
}

void BM_PanelShowsPhotoFitted(benchmark::State& state) {
    const auto host = makePanel(kPanelPixels);
    host->put(id::ExtentionType, QVariant::fromValue<short>(0));
    for (auto _ : state) {
        host->put(id::Filename, QVariant(g_photos.front()));
        host->repaint(); // the panel painted with the picture
    }
    const QWidget* lead = host->findChild<QWidget*>(QStringLiteral("leadData"));
    if (!lead || !lead->isVisible() || lead->width() < 300)
        state.SkipWithError("the photo is not shown fitted");
}

// Writes the catalog images of every photo through one thumbnail cell, as the host does.
void catalog(benchmark::State& state, qint16 saveType) {
    const auto host = makePanel(kCellPixels);
    const QString out = g_dir + QStringLiteral("/catalog%1/").arg(saveType);
    QDir().mkpath(out);
    host->put(id::ExtentionType, QVariant::fromValue<short>(0));
    for (auto _ : state) {
        for (const QString& photo : g_photos) {
            host->put(id::Filename, QVariant(photo));
            QCoreApplication::processEvents(); // the cell painted
            lmv::olex::Args args{
                QVariant(out + QFileInfo(photo).fileName() + QStringLiteral(".cch")),
                QVariant::fromValue<short>(saveType)};
            if (host->call(id::SaveFile, args).toInt() != 0)
                state.SkipWithError("a catalog image was not written");
        }
    }
    state.counters["photos"] = kPhotos;
}

void BM_CatalogCompact80(benchmark::State& state) {
    catalog(state, 2);
}
void BM_CatalogBitmap80(benchmark::State& state) {
    catalog(state, 3);
}

// vipsthumbnail of the same files to the size of the cell's catalog images, one thread.
void BM_VipsThumbnail80(benchmark::State& state) {
    const auto host = makePanel(kCellPixels);
    const QSize size = shownSize(*host);
    lmv::bench::runVipsThumbnail(state, g_photos, size, g_dir + QStringLiteral("/vips"));
    state.counters["photos"] = kPhotos;
}

MEDIAN_OF_5(BM_ScaledReaderFloor);
MEDIAN_OF_5(BM_PanelShowsPhotoFitted);
MEDIAN_OF_5(BM_VipsThumbnail80)->UseRealTime();
MEDIAN_OF_5(BM_CatalogCompact80);
MEDIAN_OF_5(BM_CatalogBitmap80);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir work;
    qputenv("LMV_REGISTRY", QFile::encodeName(work.path() + QStringLiteral("/registry")));
    QApplication app(argc, argv);
    g_dir = work.path();
    g_photos = lmv::bench::makePhotos(g_dir + QStringLiteral("/photos"), kPhotos, kDistinctPhotos,
                                      kPhotoSize);
    QString message;
    const QString lib =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/libMediora.so");
    if (lmv::olex::failed(lmv::olex::registerServer(lib, false, &message))) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    lmv::bench::MedianRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const double reader = recorder.times["BM_ScaledReaderFloor"];
    const double panel = recorder.times["BM_PanelShowsPhotoFitted"];
    const double vips = recorder.times["BM_VipsThumbnail80"];
    const double compact = recorder.times["BM_CatalogCompact80"];
    const double bitmap = recorder.times["BM_CatalogBitmap80"];
    if (reader > 0 && panel > 0)
        std::printf(
            "\nA 4000 x 3000 JPEG shown fitted in a 400 x 300 panel: %.2f ms = %.2fx a bare "
            "scaled QImageReader read (%.2f ms); target at most 1.3x\n",
            panel / 1e6, panel / reader, reader / 1e6);
    if (vips > 0 && compact > 0)
        std::printf("Catalog images of %d photos, compact format (save type 2): %.0f ms = %.2fx "
                    "vipsthumbnail with one thread (%.0f ms); target below 1x\n",
                    kPhotos, compact / 1e6, compact / vips, vips / 1e6);
    if (vips > 0 && bitmap > 0)
        std::printf("Catalog images of %d photos, 8-bit bitmap (save type 3): %.0f ms = %.2fx "
                    "vipsthumbnail with one thread (%.0f ms)\n",
                    kPhotos, bitmap / 1e6, bitmap / vips, vips / 1e6);
    return 0;
}
