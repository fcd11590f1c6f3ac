// Expanding a folder of 5,000 subfolders in the folder tree, with QuickMode on (no probe)
// and off (each child probed for a first subfolder), beside the floors measured in the same
// run: a bare readdir of the folder, and a bare readdir of the folder and of each subfolder
// up to its first entry. Each subfolder holds one folder, so the probe finds one everywhere.
// The first expansion is timed on a freshly built tree each time; expanding the same folder
// again (which reads it again and replaces the children) is timed too. The time is the whole
// expansion a user waits for: the Expand handler, and the event processing that follows it
// (the view's layout and the repaint of the window).
#include "bench/medians.h"
#include "bench/settle.h"
#include "controls/foldra/foldraids.h"
#include "platform/olex/container.h"
#include "platform/olex/server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr int kFolders = 5000;
QString g_parent; // holds the big folder
QString g_big;    // the folder with 5,000 subfolders

// Bare readdir of one folder: the folders it holds, by the directory's own type field.
int readdirFolders(const QByteArray& path, bool probeEach) {
    DIR* d = ::opendir(path.constData());
    if (!d)
        return 0;
    int n = 0;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.' && (!e->d_name[1] || (e->d_name[1] == '.' && !e->d_name[2])))
            continue;
        if (e->d_type != DT_DIR)
            continue;
        ++n;
        if (probeEach) {
            DIR* sub = ::opendir((path + '/' + e->d_name).constData());
            while (const dirent* s = sub ? ::readdir(sub) : nullptr)
                if (s->d_type == DT_DIR && s->d_name[0] != '.')
                    break;
            if (sub)
                ::closedir(sub);
        }
    }
    ::closedir(d);
    return n;
}

void BM_ReaddirFloor(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(g_big);
    for (auto _ : state)
        benchmark::DoNotOptimize(readdirFolders(path, false));
}

void BM_ReaddirProbeFloor(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(g_big);
    for (auto _ : state)
        benchmark::DoNotOptimize(readdirFolders(path, true));
}

// The node of the big folder in a tree that stands on its parent (not yet loaded).
QModelIndex bigFolder(lmv::olex::ControlContainer& host, QTreeView** tree) {
    host.put(lmv::foldra::id::CurrentDirectory, QVariant(g_parent + u'/'));
    host.call(lmv::foldra::id::ApInit);
    QCoreApplication::processEvents();
    *tree = host.findChild<QTreeView*>(QStringLiteral("TreeView1"));
    const QAbstractItemModel* model = *tree ? (*tree)->model() : nullptr;
    const QModelIndex parent = *tree ? (*tree)->currentIndex() : QModelIndex();
    for (int i = 0; model && i < model->rowCount(parent); ++i)
        if (model->index(i, 0, parent).data().toString() == QLatin1String("big"))
            return model->index(i, 0, parent);
    return {};
}

// A shown folder tree, created by its class.
std::unique_ptr<lmv::olex::ControlContainer> makeTree(bool quickMode) {
    auto host = std::make_unique<lmv::olex::ControlContainer>(nullptr, QStringLiteral("Foldra"));
    host->create(lmv::foldra::CLSID_FoldraBase);
    host->initNew();
    host->resize(300, 600);
    host->show();
    host->put(lmv::foldra::id::QuickMode, QVariant(quickMode));
    return host;
}

// again: expand a folder that was expanded before (its children are read again), else
// the first expansion of a folder whose subfolders were never read.
void expand(benchmark::State& state, bool quickMode, bool again) {
    const auto host = makeTree(quickMode);
    QTreeView* tree = nullptr;
    QModelIndex big = bigFolder(*host, &tree);
    if (!big.isValid()) {
        state.SkipWithError("the folder is not in the tree");
        return;
    }
    for (auto _ : state) {
        if (again) {
            state.PauseTiming();
            tree->collapse(big);
            lmv::bench::settle();
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            big = bigFolder(*host, &tree);
            lmv::bench::settle();
            state.ResumeTiming();
        }
        tree->expand(big);    // the Expand handler reads the 5,000 children
        lmv::bench::settle(); // the view lays them out and repaints
    }
    if (tree->model()->rowCount(big) != kFolders)
        state.SkipWithError("wrong number of children");
    state.counters["children"] = tree->model()->rowCount(big);
}

// One repaint of the tree window showing the 5,000 expanded children (part of each expansion
// above): a cost per screen, the same whatever the folder holds.
void BM_RepaintExpandedTree(benchmark::State& state) {
    const auto host = makeTree(true);
    QTreeView* tree = nullptr;
    const QModelIndex big = bigFolder(*host, &tree);
    if (!big.isValid()) {
        state.SkipWithError("the folder is not in the tree");
        return;
    }
    tree->expand(big);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        tree->viewport()->update();
        QCoreApplication::processEvents();
    }
}

void BM_ExpandQuickModeOn(benchmark::State& state) {
    expand(state, true, false);
}
void BM_ExpandQuickModeOff(benchmark::State& state) {
    expand(state, false, false);
}
void BM_ExpandAgainQuickModeOn(benchmark::State& state) {
    expand(state, true, true);
}

MEDIAN_OF_5(BM_ReaddirFloor);
MEDIAN_OF_5(BM_ReaddirProbeFloor);
MEDIAN_OF_5(BM_ExpandQuickModeOn);
MEDIAN_OF_5(BM_ExpandQuickModeOff);
MEDIAN_OF_5(BM_ExpandAgainQuickModeOn);
MEDIAN_OF_5(BM_RepaintExpandedTree);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir work;
    qputenv("LMV_REGISTRY", QFile::encodeName(work.path() + QStringLiteral("/registry")));
    QApplication app(argc, argv);
    g_parent = work.path() + QStringLiteral("/tree");
    g_big = g_parent + QStringLiteral("/big");
    for (int i = 0; i < kFolders; ++i)
        QDir().mkpath(g_big + QStringLiteral("/folder%1/inner").arg(i, 5, 10, QLatin1Char('0')));
    QString message;
    const QString lib =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/libFoldra.so");
    if (lmv::olex::failed(lmv::olex::registerServer(lib, false, &message))) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    lmv::bench::MedianRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    const double floor = recorder.times["BM_ReaddirFloor"],
                 probeFloor = recorder.times["BM_ReaddirProbeFloor"];
    const double on = recorder.times["BM_ExpandQuickModeOn"],
                 off = recorder.times["BM_ExpandQuickModeOff"];
    const double again = recorder.times["BM_ExpandAgainQuickModeOn"];
    const double paint = recorder.times["BM_RepaintExpandedTree"];
    if (floor > 0 && on > 0)
        std::printf("\nFirst expansion of a folder of %d subfolders, QuickMode on (no probe): "
                    "%.2f ms = %.2fx bare readdir (%.2f ms); goal at most 3x\n",
                    kFolders, on / 1e6, on / floor, floor / 1e6);
    if (probeFloor > 0 && off > 0)
        std::printf("First expansion of a folder of %d subfolders, QuickMode off (probe): "
                    "%.2f ms = %.2fx bare readdir with a first-entry read of each subfolder "
                    "(%.2f ms)\n",
                    kFolders, off / 1e6, off / probeFloor, probeFloor / 1e6);
    if (paint > 0)
        std::printf("Of which the repaint of the tree window (the same for any folder): "
                    "%.2f ms\n",
                    paint / 1e6);
    if (floor > 0 && again > 0)
        std::printf("Expand again (children read again, the old ones removed), QuickMode on: "
                    "%.2f ms = %.2fx bare readdir\n",
                    again / 1e6, again / floor);
    return 0;
}
