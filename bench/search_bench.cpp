// The search of a tree of 100,000 files in 1,111 folders beside find of the same tree, all
// measured in this run with a warm cache (medians of five runs each). Two floors: `find TREE -type
// f`, which names the files from the folder entries alone, and `find TREE -type f -printf '%s %T@
// %p\n'`, which also reads each file's size and time, as the search must for its list. The search
// is timed whole: the walk with its yield to the event loop at every folder, each folder's listing
// with its filter, and the result list model filled with every file under its full path.
// Beside it the search as the user starts it: the Start button of the search page of the main
// window (shown, 1280 x 1024) clicked, the list view filled folder by folder, the completion
// box answered and the window's events processed.
#include "bench/benchwindow.h"
#include "common/filetype.h"
#include "lmv/core/filelistmodel.h"
#include "lmv/core/searchwalk.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/services/globals.h"
#include "lmv/services/inidata.h"
#include "lmv/widgets/filelistview.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kFiles = 100000;
QString g_tree;
lmv::frmMain* g_window = nullptr;

// The completion box of the search, answered at once.
class Answer : public lmv::ui::MessageBoxService {
public:
    int show(QWidget*, const QString&, int, const QString&) override { return lmv::ui::vbOK; }
};

// 10 x 10 x 10 leaf folders below 111 inner ones; 100 files in each leaf folder.
void makeTree() {
    static const char* const exts[] = {"jpg", "png", "txt", "mid", "wav",
                                       "avi", "htm", "ico", "gif", "xyz"};
    int n = 0;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c) {
                const QString dir = g_tree + QStringLiteral("/d%1/e%2/f%3/").arg(a).arg(b).arg(c);
                QDir().mkpath(dir);
                const QByteArray base = QFile::encodeName(dir);
                for (int i = 0; i < kFiles / 1000; ++i, ++n) {
                    char name[64];
                    std::snprintf(name, sizeof name, "IMG_%06d.%s", n, exts[n % 10]);
                    const int fd = ::open((base + name).constData(), O_CREAT | O_WRONLY, 0644);
                    if (fd >= 0)
                        ::close(fd);
                }
            }
}

// Runs find with the arguments after the tree, its output thrown away.
void runFind(benchmark::State& state, std::vector<const char*> args) {
    const QByteArray tree = QFile::encodeName(g_tree);
    args.insert(args.begin(), {"find", tree.constData()});
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, "find", &actions, nullptr, const_cast<char* const*>(args.data()),
                         environ) != 0) {
            state.SkipWithError("find cannot be started");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

void BM_FindNames(benchmark::State& state) {
    runFind(state, {"-type", "f"});
}

void BM_FindSizesAndTimes(benchmark::State& state) {
    runFind(state, {"-type", "f", "-printf", "%s %T@ %p\n"});
}

void BM_Search(benchmark::State& state) {
    for (auto _ : state) {
        lmv::FileListModel list;
        lmv::FolderWalk walk;
        std::vector<lmv::FileEntry> found;
        lmv::SearchWalk(
            walk, g_tree + u'/', 9, [](const QString&) { QCoreApplication::processEvents(); },
            [&](const QString&, lmv::FolderListing&& files) {
                std::move(files.entries.begin(), files.entries.end(), std::back_inserter(found));
            });
        list.append(std::move(found));
        if (list.count() != kFiles)
            state.SkipWithError("the search did not list every file");
        benchmark::DoNotOptimize(list.count());
    }
}

void BM_SearchInWindow(benchmark::State& state) {
    for (auto _ : state) {
        g_window->folderPane()->cmdSearchStart->click();
        QCoreApplication::processEvents();
        if (g_window->fileList()->lvwFileName->ListCount() != kFiles)
            state.SkipWithError("the search did not list every file");
    }
}

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedRealTime(); // milliseconds
    }
    std::map<std::string, double> times;
};

} // namespace

BENCHMARK(BM_FindNames)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_FindSizesAndTimes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5)
    ->Repetitions(5);
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_SearchInWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5)
    ->Repetitions(5);

int main(int argc, char** argv) {
    QTemporaryDir root;
    if (!lmv::bench::useBenchScreen(root.path()))
        return 1;
    QApplication app(argc, argv);
    g_tree = root.path() + QStringLiteral("/tree");
    makeTree();
    lmv::bench::registerBuiltControls();
    lmv::iniDataInit(lmv::DefaultTextFont());
    lmv::FileTypeDefault();
    lmv::IniData.CurrentDirectory = g_tree + u'/';
    lmv::IniData.CurrentMode = 9; // every file
    lmv::ui::setMessageBoxService(std::make_unique<Answer>());
    auto window = std::make_unique<lmv::frmMain>(QString());
    g_window = window.get();
    window->resize(1280, 1024);
    window->show();
    QCoreApplication::processEvents();

    // Medians of five runs each, the runs of the three taken in random turns, so that a
    // change in the machine's load meets all three alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double names = reporter.times["BM_FindNames"];
    const double stats = reporter.times["BM_FindSizesAndTimes"];
    const double search = reporter.times["BM_Search"];
    const double inWindow = reporter.times["BM_SearchInWindow"];
    if (names > 0 && stats > 0 && search > 0) {
        std::printf("\nSearch of %d files: %.1f ms (target: at most 1.5x find)\n", kFiles, search);
        std::printf("  beside find -type f:                 %7.1f ms  %5.2fx\n", names,
                    search / names);
        std::printf("  beside find -type f -printf size+time: %5.1f ms  %5.2fx\n", stats,
                    search / stats);
    }
    if (names > 0 && stats > 0 && inWindow > 0)
        std::printf("The search in the main window: %.1f ms = %.2fx find -type f, %.2fx find "
                    "-printf size+time (target: at most 1.5x find)\n",
                    inWindow, inWindow / names, inWindow / stats);
    window.reset();
    benchmark::Shutdown();
    return 0;
}
