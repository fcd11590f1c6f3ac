// The search as the user waits for it, beside find of the same tree, measured in the same
// run: the Start button (検索開始) of the main window's search page clicked, until the
// completion box ("検索完了!") is on the screen (its window exposed); the box is then closed
// with its OK button. The floor is `find TREE -type f -printf '%s %T@ %p\n'`, which names
// every file and reads its size and time, as the search must for its list. The tree holds
// LMV_SEARCH_FILES files (100,000 unless set) in 1,000 leaf folders below 111 inner ones.
// Also the search of the walk alone (no window), and the resident memory the listed entries
// take: after the first search, beside the shown program before it, per entry.
// Runs on the X display when there is one (bench/make-bench gives it one), else offscreen.
#include "bench/benchwindow.h"
#include "bench/procstatus.h"
#include "bench/rounds.h"
#include "bench/settle.h"
#include "bench/startup/mapped.h"
#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/filelistmodel.h"
#include "lmv/core/searchwalk.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/widgets/filelistview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int g_files = 100000;
QString g_tree;
lmv::frmMain* g_window = nullptr;

// 10 x 10 x 10 leaf folders below 111 inner ones, the files spread evenly over the leaves.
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
                for (int i = 0; i < g_files / 1000; ++i, ++n) {
                    char name[64];
                    std::snprintf(name, sizeof name, "IMG_%07d.%s", n, exts[n % 10]);
                    const int fd = ::open((base + name).constData(), O_CREAT | O_WRONLY, 0644);
                    if (fd >= 0)
                        ::close(fd);
                }
            }
}

// find over the tree with the arguments after it, its output thrown away, in milliseconds.
double runFind(std::vector<const char*> args) {
    const QByteArray tree = QFile::encodeName(g_tree);
    args.insert(args.begin(), {"find", tree.constData()});
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto t0 = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "find", &actions, nullptr, const_cast<char* const*>(args.data()),
                     environ) != 0)
        qFatal("find cannot be started");
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double ms = lmv::bench::elapsedMs(t0);
    posix_spawn_file_actions_destroy(&actions);
    return ms;
}

// The walk alone, its files gathered into a list model.
double searchWalkOnly() {
    const auto t0 = Clock::now();
    lmv::FileListModel list;
    lmv::FolderWalk walk;
    std::vector<lmv::FileEntry> found;
    lmv::SearchWalk(
        walk, g_tree + u'/', 9, [](const QString&) { QCoreApplication::processEvents(); },
        [&](const QString&, lmv::FolderListing&& files) {
            std::move(files.entries.begin(), files.entries.end(), std::back_inserter(found));
        });
    list.append(std::move(found));
    const double ms = lmv::bench::elapsedMs(t0);
    if (list.count() != g_files)
        qFatal("the walk found %d files, not %d", list.count(), g_files);
    return ms;
}

// Catches the completion box the moment its window is exposed, and closes it.
class BoxWatch : public QObject {
public:
    std::optional<Clock::time_point> shown;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (shown || e->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(o);
        if (!window || !window->isExposed())
            return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->windowHandle() == window &&
                box->text() == QStringLiteral("検索完了!")) {
                shown = Clock::now();
                QTimer::singleShot(0, box, [box] { box->buttons().value(0)->click(); });
            }
        }
        return false;
    }
};

// A click on the button: pressed and released at its middle.
void click(QWidget* button) {
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

double searchInWindow() {
    BoxWatch watch;
    qApp->installEventFilter(&watch);
    const auto t0 = Clock::now();
    click(g_window->folderPane()->cmdSearchStart); // returns when the box is closed
    qApp->removeEventFilter(&watch);
    if (!watch.shown)
        qFatal("the completion box was not shown");
    if (g_window->fileList()->lvwFileName->ListCount() != g_files)
        qFatal("the search did not list every file");
    return std::chrono::duration<double, std::milli>(*watch.shown - t0).count();
}

long residentKb() {
    return lmv::bench::statusKb("VmRSS:");
}

} // namespace

int main(int argc, char** argv) {
    if (const int n = qEnvironmentVariableIntValue("LMV_SEARCH_FILES"); n >= 1000)
        g_files = n;
    QTemporaryDir root;
    if (!lmv::bench::useBenchDisplay(root.path()))
        return 1;
    QApplication app(argc, argv);
    g_tree = root.path() + QStringLiteral("/tree");
    makeTree();
    lmv::bench::registerBuiltControls();
    lmv::iniDataInit(lmv::DefaultTextFont());
    lmv::FileTypeDefault();
    lmv::IniData().CurrentDirectory = g_tree + u'/';
    lmv::IniData().CurrentMode = 9; // every file
    auto window = std::make_unique<lmv::frmMain>(QString());
    g_window = window.get();
    window->resize(1280, 1024);
    window->show();
    // The empty program as the user has it: its window mapped and painted, so that the memory
    // it paints into counts as the program's own, not as the listed entries'.
    lmv::bench::waitMappedAndPainted(*window);
    lmv::bench::settle();
    lmv::bench::onScreen(window.get());
    runFind({"-type", "f"}); // the tree in the cache

    const long before = residentKb();
    const double first = searchInWindow();
    const long after = residentKb();
    (void)first;
    const auto m = lmv::bench::interleavedMedians({
        [] {
            return runFind({"-type", "f", "-printf", "%s %T@ %p\n"});
        },
        [] { return searchInWindow(); },
        [] {
            return runFind({"-type", "f"});
        },
        [] { return searchWalkOnly(); },
    });
    const std::string files = QLocale(QLocale::English).toString(g_files).toStdString();
    std::printf("Search of %s files, the click until the completion box is shown (median of %d "
                "rounds; load %s):\n",
                files.c_str(), lmv::bench::rounds(), lmv::bench::loadAverage().c_str());
    std::printf("  find -type f -printf size+time (floor): %8.1f ms\n", m[0]);
    std::printf("  the search in the main window:          %8.1f ms = %.2fx (goal at most 1.5x)\n",
                m[1], m[1] / m[0]);
    std::printf(
        "  the walk alone, no window:              %8.1f ms = %.2fx; find -type f %.1f ms\n", m[3],
        m[3] / m[0], m[2]);
    std::printf("  resident memory of the listed entries:  %.0f bytes per entry (goal at most "
                "160; %ld kB before, %ld kB after the first search)\n",
                double(after - before) * 1024 / g_files, before, after);
    lmv::bench::printRow("search, click to the completion box, " + files + " files",
                         "find -type f -printf '%s %T@ %p\\n'", m[0], m[1], 1.5);
    window.reset();
    return 0;
}
