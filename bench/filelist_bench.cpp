// FileNameLoad of folders of 1,000, 10,000 and 30,000 files, each beside a bare readdir +
// fstatat loop over the same folder (the floor), both measured in this run. The summary
// gives the ratio to the floor and the time per file, which stays flat when the time grows
// linearly.
#include "common/filetype.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/startup.h"
#include "lmv/services/inidata.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCounts[] = {1000, 10000, 30000};

QTemporaryDir* g_root = nullptr;
lmv::frmMain* g_window = nullptr;

QString folderOf(int count) {
    return g_root->path() + QStringLiteral("/files%1/").arg(count);
}

void makeFolder(int count) {
    static const char* const exts[] = {"jpg", "png", "txt", "mid", "wav",
                                       "avi", "htm", "ico", "cur", "xyz"};
    const QByteArray dir = QFile::encodeName(folderOf(count));
    QDir().mkpath(folderOf(count));
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "IMG_%05d.%s", i, exts[i % 10]);
        const int fd = ::open((dir + name).constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0) {
            if (::ftruncate(fd, 1000 + i) != 0)
                std::perror("ftruncate");
            ::close(fd);
        }
    }
}

// The floor: every entry read and stat'ed, nothing else.
void BM_ReaddirStat(benchmark::State& state) {
    const QByteArray dir = QFile::encodeName(folderOf(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        DIR* d = ::opendir(dir.constData());
        const int fd = ::dirfd(d);
        long long total = 0;
        while (const dirent* e = ::readdir(d)) {
            struct stat st {};
            if (::fstatat(fd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode))
                total += st.st_size;
        }
        ::closedir(d);
        benchmark::DoNotOptimize(total);
    }
}

void BM_FileNameLoad(benchmark::State& state) {
    const QString dir = folderOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        g_window->FileNameLoad(dir, true, 0);
}

// Keeps the real time of every run by its name, and prints the table at the end.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                times[r.benchmark_name()] = r.GetAdjustedRealTime(); // in microseconds
    }
    std::map<std::string, double> times;
};

} // namespace

BENCHMARK(BM_ReaddirStat)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileNameLoad)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LMV_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QTemporaryDir root;
    g_root = &root;
    for (int n : kCounts)
        makeFolder(n);

    lmv::iniDataInit(lmv::DefaultTextFont());
    lmv::FileTypeDefault();
    lmv::IniData.CurrentMode = 9; // every file
    auto window = std::make_unique<lmv::frmMain>(QString());
    window->resize(1200, 800);
    window->show();
    g_window = window.get();

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nFileNameLoad against the readdir+stat floor of the same folder:\n");
    std::printf("%8s %12s %14s %7s %13s\n", "files", "floor us", "FileNameLoad", "ratio",
                "us per file");
    for (int n : kCounts) {
        const std::string arg = "/" + std::to_string(n);
        const double floor = reporter.times["BM_ReaddirStat" + arg];
        const double load = reporter.times["BM_FileNameLoad" + arg];
        if (floor <= 0 || load <= 0)
            continue;
        std::printf("%8d %12.0f %14.0f %6.2fx %13.3f\n", n, floor, load, load / floor, load / n);
    }
    g_window = nullptr;
    window.reset();
    benchmark::Shutdown();
    return 0;
}
