// Expanding a folder of 5,000 subfolders in the folder tree, with QuickMode on (no probe)
// and off (each child probed for a first subfolder), beside the floors measured in the same
// run: a bare readdir of the folder, and a bare readdir of the folder and of each subfolder
// up to its first entry. Each subfolder holds one folder, so the probe finds one everywhere.
// The first expansion is timed on a tree set up again each time; expanding the same folder
// again (which reads it again and replaces the children) is timed too. The time is the whole
// expansion a user waits for: from the click on the folder's expand button (its press and
// release, with the events the tree raises on them) through the Expand handler and the event
// processing that follows it (the view's layout and the repaint of the window), until the
// display server has drawn the new picture (a one-pixel read of the window answers only
// after every drawing request sent before it).
// The application's style is the one the program puts in place for its scroll bars (drawn in
// bands of rows; the rest of the program's style plays no part in a tree).
// Runs on the X display when there is one (bench/make-bench gives it one), else offscreen.
#include "bench/rounds.h"
#include "bench/settle.h"
#include "controls/foldra/foldraids.h"
#include "platform/olex/container.h"
#include "platform/olex/server.h"
#include "platform/ui/bandedscrollbars.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTreeView>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr int kFolders = 5000;
QString g_parent; // holds the big folder
QString g_big;    // the folder with 5,000 subfolders
// A shown tree by QuickMode, kept from round to round (gone before the application object).
std::map<bool, std::unique_ptr<lmv::olex::ControlContainer>> g_hosts;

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

double readdirMs(bool probeEach) {
    const QByteArray path = QFile::encodeName(g_big);
    const auto t0 = std::chrono::steady_clock::now();
    if (readdirFolders(path, probeEach) != kFolders)
        qFatal("the floor did not read every folder");
    return lmv::bench::elapsedMs(t0);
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

// A left click at pos of the tree's rows, as the window system delivers it.
void click(QTreeView* tree, QPoint pos) {
    QWidget* rows = tree->viewport();
    const QPointF global = rows->mapToGlobal(QPointF(pos));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(pos), global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(rows, &e);
    }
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

// One expansion, timed from the click on its expand button until the expanded tree is on
// the screen. again: a folder expanded before (its children are read again),
// else the first expansion of a folder whose subfolders were never read.
double expandMs(bool quickMode, bool again) {
    auto& host = g_hosts[quickMode];
    if (!host)
        host = makeTree(quickMode);
    QTreeView* tree = nullptr;
    QModelIndex big = bigFolder(*host, &tree);
    if (!big.isValid())
        qFatal("the folder is not in the tree");
    if (again) {
        tree->expand(big);
        lmv::bench::settle();
        tree->collapse(big);
    }
    lmv::bench::settle();
    lmv::bench::onScreen(host.get());
    // A folder with children (a probe child, or children read before) shows its expand
    // button, left of its picture in the indentation, and is expanded by a click on it; in
    // QuickMode a folder never read shows none, and is expanded as the walk to a folder does.
    const bool button = tree->model()->hasChildren(big);
    const QRect node = tree->visualRect(big);
    const QPoint at(node.left() - tree->indentation() / 2, node.center().y());
    const QModelIndex currentBefore = tree->currentIndex();
    const auto t0 = std::chrono::steady_clock::now();
    if (button)
        click(tree, at); // the Expand handler reads the 5,000 children
    else
        tree->expand(big);
    lmv::bench::settle(); // the view lays them out and repaints
    lmv::bench::onScreen(host.get());
    const double ms = lmv::bench::elapsedMs(t0);
    if (!tree->isExpanded(big) || tree->model()->rowCount(big) != kFolders)
        qFatal("the click did not expand the folder with every child");
    if (tree->currentIndex() != currentBefore)
        qFatal("the click on the expand button moved the selection");
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QTemporaryDir work;
    qputenv("LMV_REGISTRY", QFile::encodeName(work.path() + QStringLiteral("/registry")));
    QApplication app(argc, argv);
    QApplication::setStyle(new lmv::ui::BandedScrollBarStyle(QApplication::style()));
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
    const auto m = lmv::bench::interleavedMedians({
        [] { return readdirMs(false); },
        [] { return expandMs(true, false); },
        [] { return readdirMs(true); },
        [] { return expandMs(false, false); },
        [] { return expandMs(true, true); },
    });
    std::printf("Expanding a folder of %d subfolders in the folder tree, with the events that "
                "follow (median of %d rounds; load %s):\n",
                kFolders, lmv::bench::rounds(), lmv::bench::loadAverage().c_str());
    std::printf("  QuickMode on (no probe):  %7.2f ms = %.2fx bare readdir (%.2f ms); goal at "
                "most 3x\n",
                m[1], m[1] / m[0], m[0]);
    std::printf("  QuickMode off (probe):    %7.2f ms = %.2fx bare readdir with a first-entry "
                "read of each subfolder (%.2f ms)\n",
                m[3], m[3] / m[2], m[2]);
    std::printf("  expanded again, QuickMode on (children read again): %.2f ms = %.2fx bare "
                "readdir\n",
                m[4], m[4] / m[0]);
    lmv::bench::printRow("tree expansion, 5,000 subfolders, with the events that follow",
                         "bare readdir", m[0], m[1], 3);
    // The program's default setting probes each child.
    lmv::bench::printRow("same, QuickMode off (the default: each child probed)",
                         "bare readdir + first entry of each subfolder", m[2], m[3], 3);
    g_hosts.clear();
    return 0;
}
