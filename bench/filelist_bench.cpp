// The file list in the shown main window, each time with the event processing and layout
// that follow (the work a user waits for), beside floors measured in the same run:
//  - FileNameLoad of folders of 1,000 to 100,000 files beside a bare readdir + fstatat loop
//    over the same folder; the time per file stays flat when the time grows linearly;
//  - a click on the "Ext" and on the "FileName" header (a sort in descending order of the
//    entries as listed) at 30,000 and 100,000 entries: the growth from 30,000 to 100,000
//    beside the growth of n log n, and the sort by extension beside the sort by name;
//  - the four columns fitted to their widest entries (ColumnWidthAdjust on entries it has
//    not measured yet) at 30,000 and 100,000 entries: the growth beside linear growth.
#include "bench/settle.h"
#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/widgets/filelistview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kCounts[] = {1000, 10000, 30000, 100000};

QTemporaryDir* g_root = nullptr;
lmv::frmMain* g_window = nullptr;

QString folderOf(int count) {
    return g_root->path() + QStringLiteral("/files%1/").arg(count);
}

void makeFolder(int count) {
    // Extensions in both cases, so that the sort by extension folds case as it goes.
    static const char* const exts[] = {"jpg", "PNG", "txt", "mid", "wav",
                                       "avi", "htm", "ico", "cur", "JPG"};
    const QByteArray dir = QFile::encodeName(folderOf(count));
    QDir().mkpath(folderOf(count));
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "IMG_%06d.%s", i, exts[(i * 7) % 10]);
        const int fd = ::open((dir + name).constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0) {
            if (::ftruncate(fd, 1000 + i) != 0)
                std::perror("ftruncate");
            ::close(fd);
        }
    }
}

lmv::FileListPane* pane() {
    return g_window->fileList();
}

// The folder listed afresh, in folder order, with sorting off; the clock stopped meanwhile.
void listUnsorted(benchmark::State& state, int count) {
    state.PauseTiming();
    lmv::FileListModel& entries = pane()->lvwFileName->entries();
    entries.setSorting(lmv::FileListModel::ColFileName, false, Qt::AscendingOrder);
    g_window->fileList()->FileNameLoad(folderOf(count), true, 0);
    lmv::bench::settle();
    state.ResumeTiming();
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
    for (auto _ : state) {
        g_window->fileList()->FileNameLoad(dir, true, 0);
        lmv::bench::settle();
    }
    if (pane()->lvwFileName->ListCount() != state.range(0))
        state.SkipWithError("not every file was listed");
}

// A click on a column header that sorts the listed entries in descending order.
void sortBy(benchmark::State& state, int key) {
    const int count = static_cast<int>(state.range(0));
    lmv::FileListModel& entries = pane()->lvwFileName->entries();
    for (auto _ : state) {
        listUnsorted(state, count);
        entries.setSorting(key, true, Qt::DescendingOrder);
        lmv::bench::settle();
    }
    entries.setSorting(lmv::FileListModel::ColFileName, false, Qt::AscendingOrder);
}

void BM_SortByName(benchmark::State& state) {
    sortBy(state, lmv::FileListModel::ColFileName);
}

void BM_SortByExt(benchmark::State& state) {
    sortBy(state, lmv::FileListModel::ColExt);
}

// The four columns fitted to entries not measured before (the same entries listed again).
void BM_FitColumns(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        listUnsorted(state, count);
        state.PauseTiming();
        lmv::FileListModel& entries = pane()->lvwFileName->entries();
        std::vector<lmv::FileEntry> again;
        for (int r = 0; r < entries.count(); ++r)
            again.push_back(entries.at(r));
        entries.clear();
        entries.append(std::move(again));
        lmv::bench::settle();
        state.ResumeTiming();
        pane()->ColumnWidthAdjust();
        lmv::bench::settle();
    }
}

BENCHMARK(BM_ReaddirStat)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileNameLoad)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByName)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByExt)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitColumns)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Keeps the real time of every run by its name, in milliseconds.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    double at(const char* name, int count) {
        return times[std::string(name) + "/" + std::to_string(count)];
    }
    std::map<std::string, double> times;
};

double nLogN(double n) {
    return n * std::log2(n);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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
    lmv::IniData().CurrentMode = 9; // every file
    auto window = std::make_unique<lmv::frmMain>(QString());
    window->resize(1200, 800);
    window->show();
    g_window = window.get();
    lmv::bench::settle();

    benchmark::Initialize(&argc, argv);
    SummaryReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);

    std::printf("\nFileNameLoad with the event processing that follows, beside the readdir+stat "
                "floor of the same folder:\n");
    std::printf("%8s %10s %14s %7s %13s\n", "files", "floor ms", "FileNameLoad", "ratio",
                "us per file");
    for (int n : kCounts) {
        const double floor = r.at("BM_ReaddirStat", n), load = r.at("BM_FileNameLoad", n);
        if (floor > 0 && load > 0)
            std::printf("%8d %10.2f %14.2f %6.2fx %13.3f\n", n, floor, load, load / floor,
                        load * 1000 / n);
    }
    const double logGrowth = nLogN(100000) / nLogN(30000);
    const double name30 = r.at("BM_SortByName", 30000), name100 = r.at("BM_SortByName", 100000);
    const double ext30 = r.at("BM_SortByExt", 30000), ext100 = r.at("BM_SortByExt", 100000);
    if (name30 > 0 && name100 > 0 && ext30 > 0 && ext100 > 0) {
        std::printf("\nA click on a column header (a sort in descending order, with the events "
                    "that follow); n log n grows %.2fx from 30,000 to 100,000:\n",
                    logGrowth);
        std::printf("  by name:      %8.2f ms at 30,000, %8.2f ms at 100,000: grows %.2fx\n",
                    name30, name100, name100 / name30);
        std::printf("  by extension: %8.2f ms at 30,000, %8.2f ms at 100,000: grows %.2fx; "
                    "%.2fx the sort by name at 100,000 (goal at most 2x)\n",
                    ext30, ext100, ext100 / ext30, ext100 / name100);
    }
    const double fit30 = r.at("BM_FitColumns", 30000), fit100 = r.at("BM_FitColumns", 100000);
    if (fit30 > 0 && fit100 > 0)
        std::printf("\nThe four columns fitted: %.2f ms at 30,000, %.2f ms at 100,000 entries: "
                    "grows %.2fx (linear: %.2fx)\n",
                    fit30, fit100, fit100 / fit30, 100000.0 / 30000.0);
    g_window = nullptr;
    window.reset();
    benchmark::Shutdown();
    return 0;
}
