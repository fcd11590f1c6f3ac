// The thumbnail grid and the two folder walks in the real main window: pages filled from the
// pictures and then from the catalog, the cells' clicks, the search and the batch catalog with
// what they refuse while they run, Stop, and the start state put back however they end.
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/folderwalks.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/program.h"
#include "lmv/main/progressbar.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/ui/busy.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace test = lmv::test;
namespace ui = lmv::ui;
using lmv::Cmd;
using lmv::IniData;
using lmv::Session;

namespace {

// A picture taken an hour ago: a catalog image written in the second of the picture's last
// change is not trusted.
void picture(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path, "JPEG")) << path.toStdString();
    const timespec hourAgo{::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

class GridAndWalks : public ::testing::Test {
protected:
    void SetUp() override {
        test::installTestSeams([](lmv::Seams& s) { s.endProgram = [] {}; });
        for (const char* f : {"LMV.INI", "LMV.CTB"})
            QFile::remove(lmv::DataFilePath(QLatin1String(f)));
        test::boxes().clear();
        root = test::makeDir(QStringLiteral("grid"));
        catalog = test::makeDir(QStringLiteral("catalog")) + u'/';
    }
    void TearDown() override { lmv::FullDispUnload(); }

    // The window started on folder (below root) with a grid of 2 x 2 cells.
    void load(const QString& folder = {}, const QByteArray& settings = {}) {
        test::writeFile(lmv::DataFilePath(QStringLiteral("LMV.INI")),
                        "CurrentDirectory=" + (root + u'/' + folder).toUtf8() +
                            "\r\nCurrentMode=9\r\nCachePath=" + catalog.toUtf8() +
                            "\r\nThumbnailMode=0\r\nThumbnailFixCountTate=2\r\n"
                            "ThumbnailFixCountYoko=2\r\n" +
                            settings);
        w = std::make_unique<lmv::frmMain>(QString());
        ASSERT_TRUE(w->Form_Load());
        w->resize(1000, 700);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    lmv::ThumbnailPage& page() const { return *w->thumbnails(); }
    // Cell i as the user sees it: hidden, or its tool tip, the file and whether the panel
    // shows the catalog image.
    QString cell(int i) const {
        if (!page().mdrThumbnail.at(static_cast<size_t>(i))->isVisible())
            return QStringLiteral("hidden:") +
                   page().mdrThumbnail[static_cast<size_t>(i)]->toolTip();
        lmv::MedioraProxy* p = page().panel(i);
        return page().mdrThumbnail[static_cast<size_t>(i)]->toolTip() + u' ' +
               QFileInfo(p->Filename()).fileName() + (p->CacheMode() ? u'*' : u' ');
    }
    QStringList cells(int count) const {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << cell(i);
        return out;
    }
    QStringList listed() const {
        QStringList out;
        for (int n = 1; n <= w->fileList()->lvwFileName->ListCount(); ++n)
            out << w->fileList()->lvwFileName->ListItemText(n);
        out.sort();
        return out;
    }
    QStringList catalogImages() const {
        QStringList names = QDir(catalog).entryList(QDir::Files);
        names.sort();
        return names;
    }
    // The prompts of the boxes shown so far.
    QStringList prompts() const {
        QStringList out;
        for (const auto& b : test::boxes().shown())
            out << b.prompt;
        return out;
    }
    // What a walk leaves behind: the start folder, the buttons, the refused controls and the
    // status panel back as they were.
    void expectStartStateBack(const QString& start) {
        EXPECT_EQ(IniData().CurrentDirectory, start);
        EXPECT_TRUE(w->folderPane()->cmdSearchStart->isEnabled());
        EXPECT_FALSE(w->folderPane()->cmdSearchStop->isEnabled());
        EXPECT_TRUE(w->folderPane()->Foldra->isEnabled());
        EXPECT_TRUE(w->fileList()->cboFileType->isEnabled());
        EXPECT_TRUE(w->stbPanel(QStringLiteral("pbgeneral"))->text().isEmpty());
        EXPECT_FALSE(Session().walkRunning());
        EXPECT_FALSE(w->walks().SearchRunFlg());
        EXPECT_TRUE(w->updatesEnabled()); // the window paints again at once
        EXPECT_TRUE(w->fileList()->lvwFileName->updatesEnabled());
        EXPECT_TRUE(w->stbPanel(QStringLiteral("pbgeneral"))->updatesEnabled());
    }

    QString root;
    QString catalog;
    std::unique_ptr<lmv::frmMain> w;
};

} // namespace

TEST_F(GridAndWalks, PagesShowTheFilesFirstThenTheirCatalogImages) {
    for (const char* f : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        picture(root + u'/' + QLatin1String(f));
    test::writeFile(root + QStringLiteral("/notes.txt"), "text");
    load({}, "CacheMode=True\r\nCacheAutoMode=True\r\n");
    w->fileView()->tabViewType->setSelectedIndex(2);
    EXPECT_EQ(cells(4),
              QStringList({"a.jpg a.jpg ", "b.jpg b.jpg ", "c.jpg c.jpg ", "d.jpg d.jpg "}));
    // The folder's entry is made by the first cell; each picture of the page gets its image.
    const int entry = lmv::CacheTableFind(root + u'/');
    ASSERT_GE(entry, 0);
    const QString prefix = lmv::CacheTable()[static_cast<size_t>(entry)].Prefix;
    QStringList written;
    for (const char* f : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        written << prefix + QLatin1String(f) + QStringLiteral(".cch");
    EXPECT_EQ(catalogImages(), written);
    EXPECT_FALSE(w->pbGeneral->isVisible());

    // The last page: the cells past the list are hidden with empty tool tips.
    page().vsbMultiView->setValue(4);
    EXPECT_EQ(cells(4),
              QStringList({"e.jpg e.jpg ", "notes.txt notes.txt ", "hidden:", "hidden:"}));
    EXPECT_EQ(catalogImages().size(), 5);

    // Back on the first page the cells show the catalog images.
    page().vsbMultiView->setValue(0);
    EXPECT_EQ(cells(4),
              QStringList({"a.jpg a.jpg*", "b.jpg b.jpg*", "c.jpg c.jpg*", "d.jpg d.jpg*"}));
}

TEST_F(GridAndWalks, AResizedPaneRearrangesTheGridOnlyWithAutoPanelMove) {
    picture(root + QStringLiteral("/a.jpg"));
    for (bool autoMove : {false, true}) {
        SCOPED_TRACE(autoMove);
        load({}, autoMove ? "AutoPanelMove=True\r\n" : "AutoPanelMove=False\r\n");
        w->fileView()->tabViewType->setSelectedIndex(2);
        const int before = page().mdrThumbnail[0]->width();
        w->resize(1200, 700);
        QCoreApplication::processEvents();
        // Two columns share the wider area.
        EXPECT_EQ(page().mdrThumbnail[0]->width() > before, autoMove);
        EXPECT_TRUE(cell(0).startsWith(QStringLiteral("a.jpg a.jpg"))) << cell(0).toStdString();
        w.reset();
    }
}

// Counts the paintings of the grid's cells while they are laid out: before the page fill
// gives the first cell its file.
class LayoutCellPaints : public QObject {
public:
    explicit LayoutCellPaints(const lmv::ThumbnailPage& page) : page_(page) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->objectName() == QLatin1String("MedioraBase") &&
            page_.panel(0)->Filename().isEmpty())
            ++count;
        return false;
    }

private:
    const lmv::ThumbnailPage& page_;
};

TEST_F(GridAndWalks, TheGridsCellsArePaintedWhileBeingLaidOutOnlyWhenAFramePasses) {
    for (const char* f : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        picture(root + u'/' + QLatin1String(f));
    const struct {
        qint64 millisecondsPerReading; // of the layout's frame clock
        bool paintedWhileLaidOut;
    } cases[] = {{0, false}, {1000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.millisecondsPerReading);
        load();
        qint64 now = 0;
        page().setFrameClock([&now, &c] { return now += c.millisecondsPerReading; });
        QCoreApplication::processEvents();
        LayoutCellPaints paints(page());
        w->fileView()->tabViewType->setSelectedIndex(2);
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.count > 0, c.paintedWhileLaidOut) << paints.count;
        // Either way every cell shows its picture in the end.
        EXPECT_EQ(cells(4),
                  QStringList({"a.jpg a.jpg ", "b.jpg b.jpg ", "c.jpg c.jpg ", "d.jpg d.jpg "}));
        w.reset();
    }
}

TEST_F(GridAndWalks, ALeftClickOnACellOpensItsPictureFullSize) {
    for (const char* f : {"a.jpg", "b.jpg"})
        picture(root + u'/' + QLatin1String(f));
    load();
    w->fileView()->tabViewType->setSelectedIndex(2);
    QWidget* shown = page().mdrThumbnail[1]->findChild<QWidget*>(QStringLiteral("leadData"));
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([] { return lmv::FullDispLoaded() != nullptr; }, 3000));
    EXPECT_EQ(lmv::FullDispIndex, 2);
}

TEST_F(GridAndWalks, SearchResultsRefuseTheCatalogCommands) {
    const struct {
        Cmd command;
        const char* prompt;
    } cases[] = {
        {Cmd::ForceCache, "検索結果はキャッシングできません"},
        {Cmd::ToolCatMake, "検索結果表示中はカタログ作成できません"},
    };
    picture(root + QStringLiteral("/a.jpg"));
    load({}, "CacheMode=True\r\nCacheAutoMode=True\r\n");
    w->folderPane()->cmdSearchStart->click();
    ASSERT_TRUE(Session().FullPathListMode());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        test::boxes().clear();
        w->action(c.command)->trigger();
        ASSERT_EQ(prompts(), QStringList{QString::fromUtf8(c.prompt)});
        EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKOnly);
        EXPECT_TRUE(catalogImages().isEmpty());
    }
}

TEST_F(GridAndWalks, SearchListsTheTreeUnderFullPathsAndPutsTheStartStateBack) {
    for (const char* f : {"top.jpg", "A/a.jpg", "A/A1/a1.txt", "B/b.png"})
        test::writeFile(root + u'/' + QLatin1String(f), "x");
    load();
    const QString start = root + u'/';
    w->folderPane()->cmdSearchStart->click();
    EXPECT_TRUE(Session().FullPathListMode());
    EXPECT_EQ(listed(), QStringList({root + "/A/A1/a1.txt", root + "/A/a.jpg", root + "/B/b.png",
                                     root + "/top.jpg"}));
    ASSERT_EQ(prompts(), QStringList{QStringLiteral("検索完了!")});
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKOnly | ui::vbInformation);
    EXPECT_EQ(w->fileView()->tabViewType->selectedIndex(), 1);
    // The views were told of every entry found (they learn of them once a frame meanwhile).
    const lmv::FileListView* list = w->fileList()->lvwFileName;
    EXPECT_EQ(list->reportView()->model()->rowCount(), 4);
    EXPECT_EQ(list->iconView()->model()->rowCount(), 4);
    expectStartStateBack(start);
}

// Counts the paintings of the widgets it filters.
class Paints : public QObject {
public:
    std::map<QObject*, int> count;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count[o];
        return false;
    }
};

TEST_F(GridAndWalks, ASearchPaintsOnlyTheListAndTheStatusBarOnceAtEachFrame) {
    for (int i = 0; i < 24; ++i)
        test::writeFile(root + QStringLiteral("/d%1/f.jpg").arg(i), "x");
    load();
    // Every folder of the walk falls on a frame of its own.
    qint64 now = 0;
    w->walks().setFrameClock([&now] { return now += 1000; });
    QWidget* tree = w->folderPane()->Foldra->findChild<QTreeView*>()->viewport();
    QWidget* listArea = w->fileList()->lvwFileName->reportView()->viewport();
    QWidget* status = w->stbPanel(QStringLiteral("pbgeneral"));
    QCoreApplication::processEvents();
    Paints paints;
    for (QWidget* widget : {tree, listArea, status})
        widget->installEventFilter(&paints);
    w->folderPane()->cmdSearchStart->click(); // returns when the search has ended
    ASSERT_EQ(prompts(), QStringList{QStringLiteral("検索完了!")});
    EXPECT_EQ(listed().size(), 24);
    // The list and the folder in the status bar at every frame (the 25 folders' and the
    // end's), once each but for the two times the window lays out its panes again (when it
    // is placed on the screen, when the status bar takes the height of its Japanese text),
    // which may paint them up to three times; the tree, which the search does not change,
    // not at the frames: when it is disabled at the start and enabled at the end, and at
    // such a new layout.
    EXPECT_GE(paints.count[listArea], 26);
    EXPECT_LE(paints.count[listArea], 26 + 6);
    EXPECT_GE(paints.count[status], 26);
    EXPECT_LE(paints.count[status], 26 + 6);
    EXPECT_LE(paints.count[tree], 3);
}

// Counts the layout requests that reach a widget, before its layout or anyone else hears them.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QWidget* widget) : widget_(widget) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == widget_ && e->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }

private:
    QWidget* widget_;
};

TEST_F(GridAndWalks, ASearchLaysOutTheStatusBarAtTheFramesOnly) {
    for (int i = 0; i < 12; ++i)
        test::writeFile(root + QStringLiteral("/d%1/f.jpg").arg(i), "x");
    load();
    QCoreApplication::processEvents();
    // No frame falls within the walk: the status bar waits for the end.
    w->walks().setFrameClock([] { return qint64{0}; });
    QStatusBar* bar = w->statusBar();
    QLabel* files = w->stbPanel(QStringLiteral("files"));
    LayoutRequests requests(bar);
    w->folderPane()->cmdSearchStart->click(); // returns when the search has ended
    ASSERT_EQ(prompts(), QStringList{QStringLiteral("検索完了!")});
    EXPECT_EQ(listed().size(), 12);
    EXPECT_LE(requests.count, 2); // not one for each of the twelve folders
    // After the search a panel's new text is laid out again as before.
    QString wide;
    while (files->fontMetrics().horizontalAdvance(wide) < files->width() + 40)
        wide += u'W';
    files->setText(wide);
    QCoreApplication::processEvents();
    EXPECT_GE(files->width(), files->fontMetrics().horizontalAdvance(wide));
}

// The name column after a search is as wide as its widest entry, wherever the walk met it:
// in the first folder it listed or the last, with frames within the walk or none.
TEST_F(GridAndWalks, AfterASearchTheNameColumnFitsTheWidestEntry) {
    const QString wide = QStringLiteral("a_name_much_wider_than_every_other_one.jpg");
    for (int i = 0; i < 6; ++i)
        test::writeFile(root + QStringLiteral("/d%1/f.jpg").arg(i), "x");
    test::writeFile(root + QStringLiteral("/top.jpg"), "x");
    struct Case {
        const char* where;
        QString folder; // below root
        qint64 msPerReading;
    };
    // The walk lists the last subfolder first and the top folder last.
    const Case cases[] = {{"first folder, no frame", QStringLiteral("d5"), 0},
                          {"first folder, a frame at each", QStringLiteral("d5"), 1000},
                          {"last folder, no frame", QString(), 0},
                          {"last folder, a frame at each", QString(), 1000}};
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const QString path =
            root + u'/' + (c.folder.isEmpty() ? QString() : c.folder + u'/') + wide;
        test::writeFile(path, "x");
        qint64 now = 0;
        w->walks().setFrameClock([&now, &c] { return now += c.msPerReading; });
        test::boxes().clear();
        w->folderPane()->cmdSearchStart->click(); // returns when the search has ended
        ASSERT_EQ(prompts(), QStringList{QStringLiteral("検索完了!")});
        lmv::FileListView* list = w->fileList()->lvwFileName;
        ASSERT_EQ(list->ListCount(), 8);
        int row = list->ListCount() - 1;
        while (row >= 0 && list->ListItemText(row + 1) != path)
            --row;
        ASSERT_GE(row, 0);
        QTreeView* view = list->reportView();
        const int fitted =
            std::max(view->header()->sectionSizeHint(lmv::FileListModel::ColFileName),
                     view->sizeHintForIndex(list->entries().index(row, 0)).width());
        EXPECT_EQ(list->columnWidth(lmv::FileListModel::ColFileName), fitted);
        QFile::remove(path);
    }
}

TEST_F(GridAndWalks, TheHourglassStaysThroughAWholeSearch) {
    for (int i = 0; i < 4; ++i)
        test::writeFile(root + QStringLiteral("/d%1/e/f.jpg").arg(i), "x");
    load();
    QCoreApplication::processEvents();
    ASSERT_FALSE(ui::busyPointerShown());
    // The pointer as the user sees it whenever the search lets events in.
    int busy = 0;
    int arrow = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (w->walks().SearchRunFlg())
            ++(ui::busyPointerShown() ? busy : arrow);
    });
    probe.start(0);
    w->folderPane()->cmdSearchStart->click(); // returns when the search has ended
    probe.stop();
    ASSERT_EQ(prompts(), QStringList{QStringLiteral("検索完了!")});
    EXPECT_EQ(listed().size(), 4);
    EXPECT_GE(busy, 9); // a yield at each of the nine folders below the top
    EXPECT_EQ(arrow, 0);
    EXPECT_FALSE(ui::busyPointerShown()); // put back under the completion box
}

TEST_F(GridAndWalks, BatchCatalogWritesTheTreesPicturesWithoutABoxForAPictureItCannotRead) {
    picture(root + QStringLiteral("/top.jpg"));
    picture(root + QStringLiteral("/A/a.jpg"));
    test::writeFile(root + QStringLiteral("/A/broken.jpg"), "not a picture");
    test::writeFile(root + QStringLiteral("/A/notes.txt"), "text");
    // The catalog settings play no part in the batch catalog.
    load({}, "CacheMode=False\r\nCacheAutoMode=False\r\n");
    const QString start = root + u'/';
    w->action(Cmd::ToolCatMake)->trigger();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("検索完了!")});
    const int top = lmv::CacheTableFind(start);
    const int a = lmv::CacheTableFind(root + QStringLiteral("/A/"));
    ASSERT_GE(top, 0);
    ASSERT_GE(a, 0);
    const QStringList images = catalogImages();
    EXPECT_TRUE(images.contains(lmv::CacheTable()[static_cast<size_t>(top)].Prefix +
                                QStringLiteral("top.jpg.cch")));
    EXPECT_TRUE(images.contains(lmv::CacheTable()[static_cast<size_t>(a)].Prefix +
                                QStringLiteral("a.jpg.cch")));
    // The start folder is listed again under its names, in the grid.
    EXPECT_FALSE(Session().FullPathListMode());
    EXPECT_EQ(listed(), QStringList{QStringLiteral("top.jpg")});
    EXPECT_EQ(w->fileView()->tabViewType->selectedIndex(), 2);
    expectStartStateBack(start);
}

TEST_F(GridAndWalks, WhileAWalkRunsOnlyStopAndHarmlessCommandsWork) {
    const struct {
        const char* walk;
        std::function<void(lmv::frmMain&)> start;
        std::function<void(lmv::frmMain&)> stop;
    } cases[] = {
        {"search", [](lmv::frmMain& m) { m.folderPane()->cmdSearchStart->click(); },
         [](lmv::frmMain& m) { m.folderPane()->cmdSearchStop->click(); }},
        {"batch catalog", [](lmv::frmMain& m) { m.action(Cmd::ToolCatMake)->trigger(); },
         [](lmv::frmMain& m) { m.action(Cmd::ToolCatStop)->trigger(); }},
        // The search page's Stop ends a batch catalog too.
        {"batch catalog, search stop",
         [](lmv::frmMain& m) { m.action(Cmd::ToolCatMake)->trigger(); },
         [](lmv::frmMain& m) { m.folderPane()->cmdSearchStop->click(); }},
    };
    picture(root + QStringLiteral("/top.jpg"));
    picture(root + QStringLiteral("/A/a.jpg"));
    QDir().mkpath(root + QStringLiteral("/Other"));
    // The grid filled again after a batch catalog writes nothing of its own.
    load({}, "CacheAutoMode=False\r\n");
    const QString start = root + u'/';
    // A folder visited before: Back is available, Next is not.
    w->NavigateTo(root + QStringLiteral("/Other/"), lmv::FolderEntry::Tree);
    w->NavigateTo(start, lmv::FolderEntry::Tree);
    ASSERT_TRUE(w->action(Cmd::Back)->isEnabled());
    ASSERT_FALSE(w->action(Cmd::Next)->isEnabled());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        test::boxes().clear();
        QDir(catalog).removeRecursively();
        QDir().mkpath(catalog);
        bool probed = false;
        // At the walk's first yield with the walk running: everything that would change the
        // folder, the list or start a second walk is refused; then Stop.
        std::function<void()> probe = [&] {
            if (!w->walks().SearchRunFlg()) {
                QTimer::singleShot(0, w.get(), probe);
                return;
            }
            probed = true;
            EXPECT_FALSE(w->folderPane()->cmdSearchStart->isEnabled());
            EXPECT_TRUE(w->folderPane()->cmdSearchStop->isEnabled());
            EXPECT_FALSE(w->folderPane()->Foldra->isEnabled());
            EXPECT_FALSE(w->fileList()->cboFileType->isEnabled());
            EXPECT_FALSE(w->action(Cmd::Back)->isEnabled());
            const QStringList before = listed();
            w->action(Cmd::ToolCatMake)->trigger();
            w->action(Cmd::ViewRefresh)->trigger();
            w->action(Cmd::FileFolderCreate)->trigger();
            w->NavigateTo(root + QStringLiteral("/Other/"), lmv::FolderEntry::QuickList);
            EXPECT_EQ(IniData().CurrentDirectory, start);
            EXPECT_EQ(listed(), before);
            EXPECT_TRUE(test::boxes().shown().empty());
            c.stop(*w);
        };
        QTimer::singleShot(0, w.get(), probe);
        c.start(*w);
        EXPECT_TRUE(probed);
        // Stopped as the top folder's level started: no folder step ran.
        EXPECT_TRUE(catalogImages().isEmpty());
        EXPECT_EQ(prompts(), QStringList{QStringLiteral("検索完了!")});
        expectStartStateBack(start);
        EXPECT_TRUE(w->action(Cmd::Back)->isEnabled());
        EXPECT_FALSE(w->action(Cmd::Next)->isEnabled());
        if (Session().FullPathListMode()) {
            EXPECT_TRUE(listed().isEmpty());
            // Back to the folder for the next walk.
            w->folderPane()->tabDirSelect->setSelectedIndex(1);
            Session().setFullPathListMode(false);
        }
    }
}

TEST_F(GridAndWalks, AWalkThatCannotStartPutsTheStartStateBack) {
    // The start folder vanished after the window listed it: the walk's error box is answered
    // with Abort.
    QDir().mkpath(root + QStringLiteral("/gone"));
    load(QStringLiteral("gone/"));
    const QString start = root + QStringLiteral("/gone/");
    ASSERT_TRUE(QDir(start).removeRecursively());
    test::boxes().answer(ui::vbAbort);
    w->folderPane()->cmdSearchStart->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_NE(test::boxes().shown()[0].prompt, QStringLiteral("検索完了!"));
    expectStartStateBack(start);
}

namespace {

// Answers every box with Abort and runs a test's code under the first one, as the event loop
// of a real box would run a click; the service before it is put back at the end.
class AbortingBoxes : public ui::MessageBoxService {
public:
    explicit AbortingBoxes(std::function<void()> underFirst) : underFirst_(std::move(underFirst)) {}
    int show(QWidget*, const QString& prompt, int, const QString&) override {
        prompts << prompt;
        if (underFirst_)
            std::exchange(underFirst_, {})();
        return ui::vbAbort;
    }
    QStringList prompts;

private:
    std::function<void()> underFirst_;
};

class BoxServiceScope {
public:
    explicit BoxServiceScope(std::unique_ptr<ui::MessageBoxService> service)
        : previous_(ui::setMessageBoxService(std::move(service))) {}
    ~BoxServiceScope() { ui::setMessageBoxService(std::move(previous_)); }

private:
    std::unique_ptr<ui::MessageBoxService> previous_;
};

// Calls onEnabled each time the widget becomes enabled.
class EnabledWatch : public QObject {
public:
    EnabledWatch(QWidget* widget, std::function<void()> onEnabled)
        : widget_(widget), onEnabled_(std::move(onEnabled)) {
        widget_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == widget_ && e->type() == QEvent::EnabledChange && widget_->isEnabled())
            onEnabled_();
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> onEnabled_;
};

} // namespace

TEST_F(GridAndWalks, UnderTheBoxAboutItsStartFolderASearchHasNotStartedAndNoSecondOneStarts) {
    QDir().mkpath(root + QStringLiteral("/gone"));
    load(QStringLiteral("gone/"));
    const QString start = root + QStringLiteral("/gone/");
    ASSERT_TRUE(QDir(start).removeRecursively());
    bool startEnabled = false, stopEnabled = true, running = true;
    auto owned = std::make_unique<AbortingBoxes>([&] {
        startEnabled = w->folderPane()->cmdSearchStart->isEnabled();
        stopEnabled = w->folderPane()->cmdSearchStop->isEnabled();
        running = Session().walkRunning();
        w->folderPane()->cmdSearchStart->click(); // refused: the first one is still in hand
    });
    AbortingBoxes& boxes = *owned;
    {
        const BoxServiceScope scope(std::move(owned));
        w->folderPane()->cmdSearchStart->click();
        EXPECT_EQ(boxes.prompts.size(), 1);
    }
    EXPECT_TRUE(startEnabled);
    EXPECT_FALSE(stopEnabled);
    EXPECT_FALSE(running);
    expectStartStateBack(start);
}

TEST_F(GridAndWalks, AfterABatchCatalogTheGridIsFilledAgainBeforeStartCanBePressed) {
    picture(root + QStringLiteral("/a.jpg"));
    picture(root + QStringLiteral("/b.jpg"));
    picture(root + QStringLiteral("/A/c.jpg"));
    load();
    QStringList cellsWhenEnabled;
    const EnabledWatch watch(w->folderPane()->cmdSearchStart, [&] { cellsWhenEnabled = cells(2); });
    w->action(Cmd::ToolCatMake)->trigger();
    ASSERT_EQ(prompts(), QStringList{QStringLiteral("検索完了!")});
    // The walk showed its pictures in cell 0 alone; the refresh fills the page again.
    EXPECT_EQ(cellsWhenEnabled, QStringList({"a.jpg a.jpg*", "b.jpg b.jpg*"}));
    EXPECT_EQ(cells(2), cellsWhenEnabled);
    expectStartStateBack(root + u'/');
}
