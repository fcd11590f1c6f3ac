// Open-to-playing latency of the MCI layer: a 10 s WAV opened as MpegVideo and a 30 s MIDI
// file opened as sequencer (rendered with the General MIDI sound font), each from the open
// command until the position reads past 0, beside the floor measured in the same run:
// gst-launch-1.0 playbin of the same file with fake sinks, from its start until it prints
// that the pipeline has its clock (it is playing). Target: at most 1.5 times the floor.
#include "platform/mci/mci.h"
#include "tests/mci/mediabytes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <vector>

namespace {

QString g_wav, g_midi;
// Filled by run() with one entry per iteration that started playing, and read by main once the
// runs are over. The library reports the mean of the manual times, so the single values are kept
// here for a median.
std::map<std::string, std::vector<double>> g_samples; // ms, by benchmark name

// Returns milliseconds, or -1 when the open or the play command is refused. The clock starts
// before the open command, so loading the file counts. The alias Bench is the same on each call,
// so it has to be closed before the next iteration opens it again.
double openToPlaying(const QString& file, const char* type) {
    using namespace lmv::mci;
    QElapsedTimer t;
    t.start();
    if (mciSendString(QStringLiteral("open ") + quoted(file) + QLatin1String(" alias Bench type ") +
                      QLatin1String(type)) != 0 ||
        mciSendString(QStringLiteral("play Bench")) != 0)
        return -1;
    QString reply;
    while (t.elapsed() < 10000) {
        // Events queued for this thread get their turn between two polls. The loop does not sleep,
        // so the start is noticed within about one pass.
        QCoreApplication::processEvents();
        mciSendString(QStringLiteral("status Bench position"), &reply, 64);
        if (reply.toLongLong() > 0)
            break;
    }
    // Read before the close command, so that closing the device is not counted.
    const double ms = t.nsecsElapsed() / 1e6;
    mciSendString(QStringLiteral("close Bench"));
    return ms;
}

double playbinToPlaying(const QString& file) {
    // Looked up once, on the first call and before the clock starts, so the path search stays out
    // of the figure.
    static const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(tool, {QStringLiteral("playbin"),
                   QStringLiteral("uri=") + QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded),
                   QStringLiteral("audio-sink=fakesink"), QStringLiteral("video-sink=fakesink")});
    QByteArray out;
    // The output is gathered because the text may arrive split over two reads. The 10 s limit
    // holds for each wait, not for the whole loop; a wait also fails when the process has ended or
    // did not start, and the result is then -1.
    while (!out.contains("New clock") && p.waitForReadyRead(10000))
        out += p.readAllStandardOutput();
    const double ms = t.nsecsElapsed() / 1e6;
    // The figure is already taken, and the pipeline would otherwise play on to the end of the
    // file.
    p.kill();
    p.waitForFinished();
    return out.contains("New clock") ? ms : -1;
}

void run(benchmark::State& state, const std::string& name, const std::function<double()>& fn) {
    for (auto _ : state) {
        const double ms = fn();
        if (ms < 0) {
            state.SkipWithError("did not start playing");
            return;
        }
        g_samples[name].push_back(ms);
        // Manual time is given in seconds: 250 ms is passed as 0.25.
        state.SetIterationTime(ms / 1000.0);
    }
}

// Sorts its own copy, so the samples keep their order. Seven samples give v[3], the fourth
// smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication is constructed, which picks its platform plugin then; a
    // value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_wav = dir.filePath(QStringLiteral("ten-seconds.wav"));
    g_midi = dir.filePath(QStringLiteral("thirty-seconds.mid"));
    for (const auto& [path, bytes] : {std::pair{g_wav, lmv::test::wavBytes(10000)},
                                      std::pair{g_midi, lmv::test::midiBytes(30000)}}) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return 1;
    }
    const struct {
        const char* name;
        std::function<double()> fn;
    } cases[] = {
        {"WAV/mci", [] { return openToPlaying(g_wav, "MpegVideo"); }},
        {"WAV/playbin_floor", [] { return playbinToPlaying(g_wav); }},
        {"MIDI/mci", [] { return openToPlaying(g_midi, "sequencer"); }},
        {"MIDI/playbin_floor", [] { return playbinToPlaying(g_midi); }},
    };
    for (const auto& c : cases) {
        // Copied into the lambda by value, since the benchmarks run only in
        // RunSpecifiedBenchmarks, after this loop's variables are gone.
        const std::string name = c.name;
        const auto fn = c.fn;
        benchmark::RegisterBenchmark(c.name, [name, fn](benchmark::State& s) { run(s, name, fn); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(7);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* kind : {"WAV", "MIDI"}) {
        // A benchmark left out by a filter has no samples; the lookup then adds an empty list,
        // whose median is 0, and the ratio below prints as 0.00.
        const double ours = median(g_samples[std::string(kind) + "/mci"]);
        const double floor = median(g_samples[std::string(kind) + "/playbin_floor"]);
        std::printf("%-4s open to playing: %7.1f ms (median), playbin floor %7.1f ms: %.2fx "
                    "(target <= 1.5x)\n",
                    kind, ours, floor, floor > 0 ? ours / floor : 0.0);
    }
    return 0;
}
