// The copy of the file operations against `cp -a` on the same data in the same run:
// (a) one 1 GiB file, (b) a tree of 10,000 small files. Target: at most 1.3 times cp -a.
// Each iteration times both, in alternating order, each into an empty destination after
// the dirty pages of the previous copy were written out.
#include "platform/shell/fileops.h"
#include "platform/shell/qtshellui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

QString g_root;

struct Figures {
    std::vector<double> engine;
    std::vector<double> cp;
};
Figures g_file, g_tree;

QString at(const QString& rel) {
    return g_root + u'/' + rel;
}

void writeRandom(const QString& path, qint64 size, std::mt19937_64& rng) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    std::vector<quint64> block(512 * 1024); // 4 MiB
    for (qint64 left = size; left > 0;) {
        for (auto& word : block)
            word = rng();
        const qint64 n = std::min<qint64>(left, qint64(block.size() * sizeof(quint64)));
        f.write(reinterpret_cast<const char*>(block.data()), n);
        left -= n;
    }
}

void makeData() {
    std::mt19937_64 rng(1234);
    QDir().mkpath(at(QStringLiteral("src/big")));
    writeRandom(at(QStringLiteral("src/big/one-gib.bin")), qint64(1) << 30, rng);
    // 100 folders of 100 files, 1 to 16 KiB each.
    for (int d = 0; d < 100; ++d) {
        const QString folder =
            at(QStringLiteral("src/tree/album%1").arg(d, 3, 10, QLatin1Char('0')));
        QDir().mkpath(folder);
        for (int i = 0; i < 100; ++i)
            writeRandom(folder + QStringLiteral("/img%1.jpg").arg(i, 3, 10, QLatin1Char('0')),
                        1024 + qint64(rng() % (15 * 1024)), rng);
    }
    ::sync();
}

void clearDest() {
    QDir(at(QStringLiteral("dest"))).removeRecursively();
    QDir().mkpath(at(QStringLiteral("dest")));
    ::sync();
}

double runCp(const QString& source) {
    const QByteArray src = QFile::encodeName(source);
    const QByteArray dst = QFile::encodeName(at(QStringLiteral("dest")));
    char* argv[] = {const_cast<char*>("cp"), const_cast<char*>("-a"),
                    const_cast<char*>(src.constData()), const_cast<char*>(dst.constData()),
                    nullptr};
    const auto start = Clock::now();
    pid_t pid;
    if (::posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0)
        std::abort();
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double runEngine(const QString& source) {
    lmv::shell::QtShellUi ui;
    const lmv::shell::Context ctx{nullptr, &ui, nullptr};
    const auto start = Clock::now();
    if (lmv::shell::copyItem(ctx, source, at(QStringLiteral("dest"))) != lmv::shell::ShellOk)
        std::abort();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void compare(benchmark::State& state, const QString& source, Figures& figures) {
    int round = 0;
    for (auto _ : state) {
        double engine = 0, cp = 0;
        // Alternate which copy goes first, so that neither always meets a warmer machine.
        for (int k = 0; k < 2; ++k) {
            clearDest();
            if ((k + round) % 2 == 0)
                engine = runEngine(source);
            else
                cp = runCp(source);
        }
        ++round;
        state.SetIterationTime(engine);
        figures.engine.push_back(engine);
        figures.cp.push_back(cp);
        state.counters["cp_a_s"] = cp;
        state.counters["ratio"] = engine / cp;
    }
    clearDest();
}

void BM_CopyOneGiBFile(benchmark::State& state) {
    compare(state, at(QStringLiteral("src/big/one-gib.bin")), g_file);
}
void BM_CopyTreeOf10000Files(benchmark::State& state) {
    compare(state, at(QStringLiteral("src/tree")), g_tree);
}
BENCHMARK(BM_CopyOneGiBFile)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTreeOf10000Files)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool summary(const char* what, const Figures& f) {
    if (f.engine.empty())
        return true;
    // The ratio of each pair measured side by side, then the median of those.
    std::vector<double> ratios;
    for (size_t i = 0; i < f.engine.size(); ++i)
        ratios.push_back(f.engine[i] / f.cp[i]);
    const double engine = median(f.engine), cp = median(f.cp), ratio = median(ratios);
    const bool met = ratio <= 1.3;
    std::printf("%-28s engine %8.1f ms   cp -a %8.1f ms   ratio %.2f (target <= 1.30) %s\n", what,
                engine * 1000, cp * 1000, ratio, met ? "met" : "NOT MET");
    return met;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The progress window of a long copy opens on the offscreen platform, which remarks on
    // window sizes; the figures are what this program prints.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QByteArray tmpl = QDir::tempPath().toLocal8Bit() + "/lmvbench-copy-XXXXXX";
    if (!::mkdtemp(tmpl.data()))
        return 1;
    g_root = QFile::decodeName(tmpl);
    makeData();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir(g_root).removeRecursively();
    std::printf("\nCopy, medians of the runs, beside cp -a of the same data in the same run:\n");
    summary("(a) one 1 GiB file", g_file);
    summary("(b) 10,000 small files", g_tree);
    return 0;
}
