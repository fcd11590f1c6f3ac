// How the tree loads folders: the subfolder probe, sorting, hidden folders, links, exact
// letter case, folders that vanish, a host that rebuilds the tree inside a click, and the
// layout.
#include "platform/drives/drives.h"
#include "tests/foldra/foldrahost.h"
#include "tests/support/ramdisk.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// Counts the paints a widget gets while it lives.
struct PaintCount : QObject {
    // The widget is not owned and must outlive this object, because the destructor calls it again.
    // Declare the counter after the host so that it goes first.
    explicit PaintCount(QWidget* w) : widget(w) { widget->installEventFilter(this); }
    ~PaintCount() override { widget->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        // The comparison adds 1 for a paint and 0 for other events. Returning false then lets the
        // widget handle the event as usual, so counting changes nothing on screen.
        paints += e->type() == QEvent::Paint;
        return false;
    }
    QWidget* widget;
    int paints = 0;
};

// Every event that the work posted handled (a layout posts its repaint).
void settle() {
    // Handling one event can post another, so a single pass might leave a repaint waiting. The
    // fixed number of passes keeps the loop finite even if events keep coming.
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Moves a new host to a folder and gives the folder's node.
QModelIndex openAt(FoldraHost& host, const QString& folder) {
    // Setting the directory only names the goal; ApInit walks the tree to it. The index may be
    // invalid if the walk did not get there, so callers check it before use.
    host.foldra->setCurrentDirectory(folder + u'/');
    host.foldra->ApInit();
    return host.nodeAt(nodeTexts(folder));
}

} // namespace

TEST(FoldraLoading, QuickModeOffProbesEachChildForAFirstSubfolder) {
    const QString root = makeDir(QStringLiteral("probe"));
    makeFolders(root, {QStringLiteral("top/full/a"), QStringLiteral("top/full/b"),
                       QStringLiteral("top/full/c"), QStringLiteral("top/empty")});
    // The file makes this folder non-empty on disk, so the probe has to tell files from folders
    // and not merely look for an entry.
    test::writeFile(root + QStringLiteral("/top/empty/file.txt"), "x");
    for (bool quick : {false, true}) {
        FoldraHost host;
        host.foldra->setQuickMode(quick);
        const QModelIndex top = openAt(host, root + QStringLiteral("/top"));
        ASSERT_TRUE(top.isValid());
        EXPECT_EQ(FoldraHost::childTexts(top),
                  (QStringList{QStringLiteral("empty"), QStringLiteral("full")}));
        // The children are sorted, so "empty" is row 0 and "full" is row 1.
        const QModelIndex full = top.model()->index(1, 0, top);
        const QModelIndex empty = top.model()->index(0, 0, top);
        // An expand button shows only for a folder whose probe found a subfolder.
        EXPECT_EQ(FoldraHost::childCount(full), quick ? 0 : 1) << quick;
        // In quick mode nothing is probed, so "full" claims no children although it has three on
        // disk. With quick mode off its one child is the probe's find, standing in for the whole
        // list.
        EXPECT_EQ(top.model()->hasChildren(full), !quick);
        EXPECT_EQ(FoldraHost::childCount(empty), 0);
        // Expanding must load the list in both modes, also where the node had no child before. Had
        // the probe child stayed beside the full list, there would be four names and not three.
        host.tree()->expand(full); // expanding replaces the probe child by the full list
        EXPECT_EQ(FoldraHost::childTexts(full),
                  (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    }
}

TEST(FoldraLoading, HiddenFoldersShowFilesNeverAndNoNameIsSkipped) {
    const QString root = makeDir(QStringLiteral("names"));
    makeFolders(root,
                {QStringLiteral(".hidden"), QStringLiteral("pagefile.sys"), QStringLiteral("after"),
                 QStringLiteral("名前 with space"), QStringLiteral("B"), QStringLiteral("a")});
    // These two files and the pipe below must not appear: the pipe is neither a folder nor a
    // regular file, so a test for "not a file" would let it in.
    test::writeFile(root + QStringLiteral("/file"), "x");
    test::writeFile(root + QStringLiteral("/pagefile.txt"), "x");
    ::mkfifo(QFile::encodeName(root + QStringLiteral("/fifo")).constData(), 0600);
    FoldraHost host;
    const QModelIndex node = openAt(host, root);
    ASSERT_TRUE(node.isValid());
    // Latin letters sort without regard to case, which puts "B" after "after"; by plain byte order
    // "B" would come before "a". The folder named pagefile.sys is listed like the others.
    EXPECT_EQ(FoldraHost::childTexts(node),
              (QStringList{QStringLiteral(".hidden"), QStringLiteral("a"), QStringLiteral("after"),
                           QStringLiteral("B"), QStringLiteral("pagefile.sys"),
                           QStringLiteral("名前 with space")}));
}

TEST(FoldraLoading, FoldersWhoseNamesAreNotUtf8AreNotShown) {
    // The program could not name such a folder again: a node for it would lead nowhere.
    const QString root = makeDir(QStringLiteral("bytes"));
    makeFolders(root,
                {QStringLiteral("good"), QStringLiteral("onlybad"), QStringLiteral("mixed/ok")});
    // The folders are made with mkdir on raw bytes because a QString cannot carry such names
    // unchanged. The bytes ff and fe never occur in UTF-8, and c3 starts a two-byte character that
    // is not finished here.
    for (const char* bad : {"/bad\xff", "/onlybad/bad\xfe", "/mixed/x\xc3"})
        ASSERT_EQ(::mkdir((QFile::encodeName(root) + bad).constData(), 0755), 0) << bad;
    FoldraHost host;
    host.foldra->setQuickMode(false);
    const QModelIndex node = openAt(host, root);
    ASSERT_TRUE(node.isValid());
    EXPECT_EQ(
        FoldraHost::childTexts(node),
        (QStringList{QStringLiteral("good"), QStringLiteral("mixed"), QStringLiteral("onlybad")}));
    // The probe finds no subfolder it could show in "onlybad": no expand button.
    EXPECT_EQ(FoldraHost::childCount(node.model()->index(2, 0, node)), 0);
    // The probe has to pass over the bad name and still find "ok", whichever of the two the
    // directory gives first.
    const QModelIndex mixed = node.model()->index(1, 0, node);
    EXPECT_EQ(FoldraHost::childTexts(mixed), QStringList{QStringLiteral("ok")});
    host.tree()->expand(mixed);
    // The full read leaves out the bad name as the probe did, so the list stays at one folder.
    EXPECT_EQ(FoldraHost::childTexts(mixed), QStringList{QStringLiteral("ok")});
}

TEST(FoldraLoading, FoldersThatDifferOnlyInCaseAreSiblingsAndTheWalkMatchesExactly) {
    const QString root = makeDir(QStringLiteral("cases"));
    makeFolders(root, {QStringLiteral("a/inner-lower"), QStringLiteral("A/inner-upper"),
                       QStringLiteral("Only/x")});
    // Each part of the path is matched by itself. For "/a/INNER-LOWER" the part "a" matches
    // exactly although "A" stands beside it, and then "inner-lower" is the one folder there that
    // matches without regard to case.
    const struct {
        QString given;
        QString reached;
    } cases[] = {
        {QStringLiteral("/a/inner-lower"), QStringLiteral("/a/inner-lower/")},
        {QStringLiteral("/A/inner-upper"), QStringLiteral("/A/inner-upper/")},
        // Case-insensitive only when one folder matches ...
        {QStringLiteral("/only/X"), QStringLiteral("/Only/x/")},
        // ... never between "a" and "A": the walk stops above them.
        {QStringLiteral("/a/INNER-LOWER"), QStringLiteral("/a/inner-lower/")},
    };
    // A new host for each case makes the count of one change belong to this single ApInit.
    for (const auto& c : cases) {
        FoldraHost host;
        host.foldra->setCurrentDirectory(root + c.given + u'/');
        host.foldra->ApInit();
        EXPECT_EQ(host.foldra->CurrentDirectory(), root + c.reached) << c.given.toStdString();
        EXPECT_EQ(host.changes, 1);
    }
    FoldraHost host;
    // The path is set before the two folders exist, and ApInit still meets them. Both match
    // "ONLYNOT" only without regard to case, so neither is chosen and the walk stops at their
    // parent.
    host.foldra->setCurrentDirectory(root + QStringLiteral("/ONLYNOT/"));
    makeFolders(root, {QStringLiteral("onlynot"), QStringLiteral("OnlyNot")});
    host.foldra->ApInit();
    EXPECT_EQ(host.foldra->CurrentDirectory(), root + QStringLiteral("/"));
    // The filter keeps the names with "nly" and so drops "a" and "A". "OnlyNot" and "onlynot" are
    // equal but for case, so their exact bytes decide and the capital comes first.
    EXPECT_EQ(FoldraHost::childTexts(host.nodeAt(nodeTexts(root))).filter(QStringLiteral("nly")),
              (QStringList{QStringLiteral("Only"), QStringLiteral("OnlyNot"),
                           QStringLiteral("onlynot")}));
}

TEST(FoldraLoading, LinksToFoldersShowAsFoldersAndNeverLoop) {
    const QString root = makeDir(QStringLiteral("links"));
    makeFolders(root, {QStringLiteral("real/sub")});
    QFile::link(root + QStringLiteral("/real"), root + QStringLiteral("/real/sub/up")); // a cycle
    QFile::link(root + QStringLiteral("/real"), root + QStringLiteral("/toreal"));
    // Each of these two links names the other, so following them never reaches a folder. Like the
    // dangling link below, they must be missing from the list.
    QFile::link(root + QStringLiteral("/loop2"),
                root + QStringLiteral("/loop1")); // a loop of links
    QFile::link(root + QStringLiteral("/loop1"), root + QStringLiteral("/loop2"));
    QFile::link(root + QStringLiteral("/gone"), root + QStringLiteral("/dangling"));
    FoldraHost host;
    host.foldra->setQuickMode(false);
    const QModelIndex node = openAt(host, root);
    ASSERT_TRUE(node.isValid());
    EXPECT_EQ(FoldraHost::childTexts(node),
              (QStringList{QStringLiteral("real"), QStringLiteral("toreal")}));
    // Walking round the cycle many times is a finite walk of the names given.
    const QString deep = root + QStringLiteral("/toreal/sub/up/sub/up/sub/up/sub");
    // Each "up" leads back to "real", so this path goes round three times. The walk loads only the
    // folders it names, which is why the cycle does no harm.
    host.foldra->setCurrentDirectory(deep + u'/');
    host.foldra->ApInit();
    // The path stays as it was given, with the links in it, and is not replaced by the real
    // folder's path.
    EXPECT_EQ(host.foldra->CurrentDirectory(), deep + u'/');
    // One change came from openAt and one from this walk.
    EXPECT_EQ(host.changes, 2);
}

TEST(FoldraLoading, AFolderWhoseSubfoldersVanishedExpandsEmptyWithoutError) {
    const QString root = makeDir(QStringLiteral("vanish"));
    makeFolders(root, {QStringLiteral("p/q/r")});
    FoldraHost host;
    host.foldra->setQuickMode(false);
    const QModelIndex node = openAt(host, root);
    const QModelIndex p = node.model()->index(0, 0, node);
    ASSERT_EQ(FoldraHost::childCount(p), 1); // the probe child
    // The probe child "q" is already in the tree when its folder goes. Expanding reads the disk
    // again and must take that stale child away. The index p stays usable because only the nodes
    // below it change.
    QDir(root + QStringLiteral("/p")).removeRecursively();
    host.tree()->expand(p);
    EXPECT_EQ(FoldraHost::childCount(p), 0);
}

TEST(FoldraClicks, AClickRaisesChangeDirectoryBeforeLoadingAndSurvivesARebuild) {
    const QString root = makeDir(QStringLiteral("clicks"));
    makeFolders(root, {QStringLiteral("one/inside"), QStringLiteral("two/inside")});
    FoldraHost host;
    ASSERT_TRUE(openAt(host, root).isValid());
    QTreeView* tree = host.tree();
    // Stays -1 if the event never comes; the handler stores -2 if it cannot find the node. Neither
    // can be mistaken for a real count of children.
    int childrenSeen = -1;
    bool rebuild = false;
    QObject::connect(host.foldra.get(), &FoldraProxy::ChangeDirectory, [&] {
        const QModelIndex one = host.nodeAt(nodeTexts(root + QStringLiteral("/one")));
        childrenSeen = one.isValid() ? FoldraHost::childCount(one) : -2;
        // ApInit raises ChangeDirectory itself, so this handler runs again inside its own call. By
        // then the current directory is "two", and the check ends the recursion.
        if (rebuild && host.foldra->CurrentDirectory() != root + QStringLiteral("/two/")) {
            // the host moves the tree elsewhere while the click is handled
            host.foldra->setCurrentDirectory(root + QStringLiteral("/two/"));
            host.foldra->ApInit();
        }
    });
    const auto click = [&](const QString& folder) {
        // The node is looked up by its names at every click, since an index kept from before a
        // rebuild could point to a node that is gone.
        const QModelIndex n = host.nodeAt(nodeTexts(folder));
        ASSERT_TRUE(n.isValid());
        // A row outside the view has no place a click could hit, so it is scrolled in before its
        // rectangle is asked for.
        tree->scrollTo(n);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(n).center());
    };
    const int before = host.changes;
    click(root + QStringLiteral("/one"));
    EXPECT_EQ(host.changes, before + 1);
    // Zero also depends on quick mode being on, as it is here without being set: a probe would
    // already have put "inside" under the node.
    EXPECT_EQ(childrenSeen, 0); // not loaded yet when the host heard of it
    EXPECT_EQ(host.foldra->CurrentDirectory(), root + QStringLiteral("/one/"));
    EXPECT_EQ(FoldraHost::childCount(host.nodeAt(nodeTexts(root + QStringLiteral("/one")))), 1);

    rebuild = true;
    // The first click loaded this folder. It is closed again so that the second click meets a
    // collapsed node.
    tree->collapse(host.nodeAt(nodeTexts(root + QStringLiteral("/one"))));
    click(root + QStringLiteral("/one"));
    // The host's move made during the click wins: the click's own handling must not go on to
    // select "one" afterwards.
    EXPECT_EQ(host.selectedPath(), nodeTexts(root + QStringLiteral("/two/")));
    EXPECT_EQ(host.foldra->CurrentDirectory(), root + QStringLiteral("/two/"));
    const QModelIndex one = host.nodeAt(nodeTexts(root + QStringLiteral("/one")));
    ASSERT_TRUE(one.isValid());
    EXPECT_EQ(FoldraHost::childCount(one), 0); // the clicked node was rebuilt away, not loaded
}

TEST(FoldraDrives, ApInitOnAnotherDriveMakesItCurrentWithOneEvent) {
    // A RAM disk of its own, mounted where nothing outside the test sees it.
    const test::RamDisk disk(QStringLiteral("ramdisk"), 1024 * 1024);
    // Mounting can be refused where the test runs, and then there is no second drive to test with.
    if (!disk.mounted())
        GTEST_SKIP() << "no private mount namespace here";
    const QString mnt = disk.path();
    makeFolders(mnt, {QStringLiteral("inside/deeper")});
    FoldraHost host;
    const QString before = drives::currentDrive();
    // The RAM disk must not be current yet, or the change of drive below would prove nothing.
    ASSERT_NE(before, mnt + u'/');
    // findData gives -1 for a missing entry. The list stores each drive's root with a slash at the
    // end.
    EXPECT_GE(host.drives()->findData(mnt + u'/'), 0);
    host.foldra->setCurrentDirectory(mnt + QStringLiteral("/inside/deeper/"));
    host.foldra->ApInit();
    // The drive and the folder both change, yet the host hears of it once.
    EXPECT_EQ(host.changes, 1);
    EXPECT_EQ(drives::currentDrive(), mnt + u'/');
    // The root node's text is the mount path without the slash that the drive list and
    // currentDrive carry.
    EXPECT_EQ(host.selectedPath(),
              (QStringList{mnt, QStringLiteral("inside"), QStringLiteral("deeper")}));
    EXPECT_EQ(host.drives()->currentData().toString(), mnt + u'/');
    // The root shows the RAM disk picture.
    EXPECT_EQ(drives::driveType(mnt), drives::DriveType::RamDisk);

    // A drive picked in the list raises ChangeDirectory with that drive's root.
    const int index = host.drives()->findData(QStringLiteral("/"));
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it.
    host.drives()->setCurrentIndex(index);
    emit host.drives()->activated(index);
    EXPECT_EQ(host.changes, 2);
    EXPECT_EQ(host.foldra->CurrentDirectory(), QStringLiteral("/"));
    EXPECT_EQ(drives::currentDrive(), QStringLiteral("/"));
}

TEST(FoldraLayout, TheTreeSitsBelowTheDriveListAndIsNeverNegative) {
    FoldraHost host;
    QWidget* surface = host.tree()->parentWidget();
    const int driveHeight = host.drives()->height();
    ASSERT_GT(driveHeight, 0);
    // The three heights leave plenty of room, two pixels, and less than none for the tree.
    for (int h : {480, driveHeight + 3, driveHeight / 2}) {
        host.container->resize(300, h);
        EXPECT_EQ(host.drives()->geometry(), QRect(0, 0, 300, driveHeight)) << h;
        const int top = driveHeight + 1; // 10 twips at 96 dots per inch
        // A negative remainder turns positive instead of becoming zero. With a drive list 24 high
        // and h at 12, top is 25 and the tree gets a height of 13.
        EXPECT_EQ(host.tree()->geometry(), QRect(0, top, 300, std::abs(h - top))) << h;
        EXPECT_EQ(surface->size(), QSize(300, h));
    }
}

TEST(FoldraLayout, TheColumnTakesALongNameInTheSamePaintAsTheNewNodes) {
    const QString root = makeDir(QStringLiteral("wide"));
    // One long word, meant to be far wider than the 240 pixels of the container.
    const QString longName(150, u'w');
    makeFolders(root, {QStringLiteral("top/") + longName});
    FoldraHost host;
    host.container->resize(240, 300);
    const QModelIndex folder = openAt(host, root);
    ASSERT_TRUE(folder.isValid());
    const QModelIndex top = folder.model()->index(0, 0, folder);
    ASSERT_EQ(top.data().toString(), QStringLiteral("top"));
    QTreeView* tree = host.tree();
    // Paints still waiting from the opening are handled now, so that they are not counted after
    // the expansion.
    QCoreApplication::processEvents();
    // The column must start out narrower than the name, or the check after the expansion would
    // pass without any growth.
    ASSERT_LT(tree->columnWidth(0), tree->fontMetrics().horizontalAdvance(longName));

    // Every paint of the tree's rows from the expansion on.
    PaintCount count(tree->viewport());
    tree->expand(top);
    settle();
    EXPECT_GT(tree->columnWidth(0), tree->fontMetrics().horizontalAdvance(longName));
    EXPECT_GT(tree->horizontalScrollBar()->maximum(), 0);
    // A single paint means the column had its new width before the rows were drawn. Widening it
    // after that paint would call for a second one.
    EXPECT_EQ(count.paints, 1);
}

TEST(FoldraSurface, TheBareSurfaceRelaysMouseAndKeys) {
    FoldraHost host;
    QWidget* surface = host.tree()->parentWidget();
    std::vector<QString> seen;
    QObject::connect(
        host.foldra.get(), &FoldraProxy::MouseDown, [&](qint16& b, qint16& s, float& x, float& y) {
            seen.push_back(QStringLiteral("down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y));
        });
    QObject::connect(host.foldra.get(), &FoldraProxy::Click,
                     [&] { seen.push_back(QStringLiteral("click")); });
    QObject::connect(host.foldra.get(), &FoldraProxy::KeyDown, [&](qint16& k, qint16& s) {
        seen.push_back(QStringLiteral("key %1 %2").arg(k).arg(s));
    });
    // The list covers the rows 0 to height - 1 and the tree starts at height + 1, so this one row
    // of pixels belongs to the bare surface.
    const QPoint gap(10, host.drives()->height()); // the 10-twip gap between list and tree
    QTest::mouseClick(surface, Qt::LeftButton, Qt::ShiftModifier, gap);
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_A, Qt::ControlModifier);
    // The key press of Ctrl comes first, as its own KeyDown.
    EXPECT_EQ(seen, (std::vector<QString>{
                        QStringLiteral("down 1 1 %1 %2").arg(gap.x() * 15).arg(gap.y() * 15),
                        QStringLiteral("click"), QStringLiteral("key 17 2"),
                        QStringLiteral("key 65 2")}));
}

TEST(FoldraDragDrop, DragOverAndDropReachTheHostAndItsEffectFlowsBack) {
    FoldraHost host;
    host.foldra->setOLEDropMode(1);
    host.foldra->setCurrentDirectory(QStringLiteral("/"));
    host.foldra->ApInit();
    std::vector<int> states;
    QStringList dropped;
    // The handlers read this when they run, so changing it between events changes the host's
    // reply: 1 copies, 2 moves, 0 refuses.
    qint32 answer = 1; // copy
    QObject::connect(
        host.foldra.get(), &FoldraProxy::OLEDragOver,
        [&](QObject*&, qint32& Effect, qint16&, qint16&, float& x, float& y, qint16& State) {
            // The pointer is at pixel (10, 5), and 15 twips to a pixel make that (150, 75).
            EXPECT_EQ(x, 150.0f);
            EXPECT_EQ(y, 75.0f);
            states.push_back(State);
            // Effect is passed by reference, and what the host leaves in it becomes the drop
            // action of the Qt event.
            Effect = answer;
        });
    QObject::connect(host.foldra.get(), &FoldraProxy::OLEDragDrop,
                     [&](QObject*& Data, qint32& Effect, qint16& Button, qint16&, float&, float&) {
                         // QMimeData is a QObject, so the dragged data can travel as a plain
                         // object pointer and be cast back here.
                         if (auto* md = qobject_cast<QMimeData*>(Data))
                             for (const QUrl& u : md->urls())
                                 dropped << u.toLocalFile();
                         EXPECT_EQ(Button, 1);
                         Effect = answer;
                     });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jpg"))});
    QWidget* viewport = host.tree()->viewport();
    const QPoint at(10, 5);
    // Both actions are offered, so the one that comes out is the host's choice and not the only
    // one possible.
    const Qt::DropActions both = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, both, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the host's answer is in the event when the call returns.
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    answer = 2; // move
    QDragMoveEvent move(at, both, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    EXPECT_EQ(move.dropAction(), Qt::MoveAction);
    QDropEvent drop(QPointF(at), both, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Entering reports state 0 and moving reports 2. The drop adds no entry, as it raises
    // OLEDragDrop alone.
    EXPECT_EQ(states, (std::vector<int>{0, 2}));
    EXPECT_EQ(dropped, QStringList{QStringLiteral("/tmp/a.jpg")});

    answer = 0; // the host refuses
    // A new event is needed because the first one is already accepted. The drop handler runs for
    // it again, so the list of dropped files is checked before this point.
    QDropEvent refused(QPointF(at), both, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &refused);
    EXPECT_FALSE(refused.isAccepted());
}
