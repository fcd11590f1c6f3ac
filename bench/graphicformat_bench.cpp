// The conversion tool's speed, beside a floor measured in the same run: 80 photos of
// 4000 x 3000 pixels converted to JPEG at 50 % (the checked entries of the file list, the
// tool's run to its end), beside `vips resize` of the same files to the same size and
// quality with one thread (one command per file, as a shell loop would run it). Target: at
// most 1.5 times the floor.
#include "bench/medians.h"
#include "bench/photos.h"
#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/windows/frmGraphicFormat.h"
#include "lmv/windows/graphictarget.h"
#include "platform/imaging/quality.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kPhotos = 80;
constexpr int kDistinctPhotos = 8;
constexpr int kPercent = 50;
constexpr int kQualityFactor = 30; // the tool's default
const QSize kPhotoSize(4000, 3000);
// kPhotoSize at kPercent: 4000 * 50 / 100 = 2000 and 3000 * 50 / 100 = 1500. Nothing derives it,
// so change the three together.
const QSize kOutSize(2000, 1500);

QString g_dir;
QStringList g_photos;

// Every photo, checked, as the file list would give them.
class CheckedPhotos : public lmv::GraphicTargetList {
public:
    int count() const override { return int(g_photos.size()); }
    // The bare name only; the folder it belongs to reaches the tool through
    // IniData().CurrentDirectory.
    QString entryText(int i) const override { return QFileInfo(g_photos[i]).fileName(); }
    bool entryChecked(int) const override { return true; }
    int selectedIndex() const override { return 0; }
};

// Counts the files but measures only the first by name, as a cheap check after the timed loop. The
// folder must end in a slash, because the name is appended to it directly.
bool outputsRight(const QString& folder) {
    const QStringList names = QDir(folder).entryList(QDir::Files);
    if (names.size() != kPhotos)
        return false;
    return QImageReader(folder + names.front()).size() == kOutSize;
}

void BM_ToolConverts80(benchmark::State& state) {
    using namespace lmv;
    const QString out = g_dir + QStringLiteral("/tool/");
    QDir().mkpath(out);
    // The settings are all in place before the tool's window is made, so it finds them whether it
    // reads them at construction or at the conversion.
    IniData().CurrentDirectory = QFileInfo(g_photos.front()).absolutePath() + u'/';
    IniData().OutDirectory = out;
    IniData().OutFormat = QStringLiteral("JPEG");
    IniData().GraphicSize = kPercent;
    IniData().GraphicQuality = kQualityFactor;
    IniData().RotateMode = 0;
    IniData().SaturationLevel = 0;
    IniData().ContrastLevel = 0;
    CheckedPhotos list;
    frmGraphicFormat tool(list, GraphicTarget::Checked, {});
    tool.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        tool.GraphicFileConvert(); // returns when the last file is written and shown done
    // Both signs of success are asked for: the right files on disk and the tool's own message of
    // completion. The repetitions share this folder, so the count stays at 80 only if later runs
    // replace the files of earlier ones.
    if (!outputsRight(out) || tool.statusText() != QStringLiteral("変換出力が完了しました"))
        state.SkipWithError("the photos were not converted");
    state.counters["photos"] = kPhotos;
}

void BM_VipsResize80(benchmark::State& state) {
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
    if (vips.isEmpty()) {
        state.SkipWithError("vips is not installed");
        return;
    }
    const QString out = g_dir + QStringLiteral("/vips/");
    QDir().mkpath(out);
    // The tool's quality factor is turned into Qt's JPEG scale, so that both sides are asked for
    // the same quality. vips takes save options in brackets after the output file's name.
    const QString target = QStringLiteral("[Q=%1]").arg(lmv::imaging::qtQuality(kQualityFactor));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIPS_CONCURRENCY"), QStringLiteral("1"));
    for (auto _ : state) {
        for (const QString& photo : g_photos) {
            QProcess p;
            p.setProcessEnvironment(env);
            // IMG_0000.JPG keeps its base name and gets the option suffix. The scale is a
            // fraction: 50 / 100.0 gives 0.5, where whole-number division would give 0.
            p.start(vips,
                    {QStringLiteral("resize"), photo,
                     out + QFileInfo(photo).completeBaseName() + QStringLiteral(".JPG") + target,
                     QString::number(kPercent / 100.0)});
            // Waiting here keeps the commands one after another, so the floor includes the start
            // of a process for each photo. The wait also returns false when the command cannot
            // start or takes longer than ten minutes.
            if (!p.waitForFinished(600000) || p.exitCode() != 0) {
                state.SkipWithError("vips resize failed");
                return;
            }
        }
    }
    if (!outputsRight(out))
        state.SkipWithError("vips wrote other pictures");
    state.counters["photos"] = kPhotos;
}

// One iteration is a pass over all the photos, and each of the three repetitions calls the
// function afresh, setup included. Real time is needed because vips works in child processes,
// whose processor time is not counted as the benchmark's own.
#define MEDIAN_OF_3(fn)                                                                            \
    BENCHMARK(fn)                                                                                  \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(1)                                                                            \
        ->Repetitions(3)                                                                           \
        ->ReportAggregatesOnly(true)                                                               \
        ->UseRealTime()

MEDIAN_OF_3(BM_VipsResize80);
MEDIAN_OF_3(BM_ToolConverts80);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application object, so the folder is removed only after that object is
    // gone. The variables below point the program's home and registry into it.
    QTemporaryDir work;
    qputenv("LMV_HOME", QFile::encodeName(work.path()));
    qputenv("LMV_REGISTRY", QFile::encodeName(work.path() + QStringLiteral("/registry")));
    QApplication app(argc, argv);
    g_dir = work.path();
    lmv::iniDataInit(lmv::DefaultTextFont());
    lmv::FileTypeDefault(); // the photos are still images by their extension
    // Made before the benchmarks run, outside their timing; both read g_photos, and the tool's
    // takes its first entry without asking whether there is one.
    g_photos = lmv::bench::makePhotos(g_dir + QStringLiteral("/photos"), kPhotos, kDistinctPhotos,
                                      kPhotoSize);
    benchmark::Initialize(&argc, argv);
    lmv::bench::MedianRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const double tool = recorder.times["BM_ToolConverts80"];
    const double vips = recorder.times["BM_VipsResize80"];
    // The ratio is printed only when both times were recorded, so a filtered run or a machine
    // without vips prints none. Times are in nanoseconds, hence the 1e6: 12e9 against 8e9 prints
    // 12000 ms = 1.50x.
    if (tool > 0 && vips > 0)
        std::printf("\nConverting %d photos of 4000 x 3000 to JPEG at %d %%: %.0f ms = %.2fx vips "
                    "resize with one thread (%.0f ms); target at most 1.5x\n",
                    kPhotos, kPercent, tool / 1e6, tool / vips, vips / 1e6);
    return 0;
}
