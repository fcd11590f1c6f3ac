#include "common/textfile.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/program.h"
#include "lmv/main/quicklist.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/tabstrip.h"
#include "platform/drives/drives.h"
#include "tests/support/indexbytexts.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <unistd.h>

// The fixture is named after the pane it tests: the program's names are taken one by one.
namespace drives = lmv::drives;
namespace test = lmv::test;
namespace ui = lmv::ui;
using lmv::CommandLineText;
using lmv::DataFilePath;
using lmv::frmMain;
using lmv::IniData;
using lmv::readTextLines;
using lmv::Session;

namespace {

QString qlt() {
    return DataFilePath(QStringLiteral("LMV.QLT"));
}

class FolderPane : public ::testing::Test {
protected:
    void SetUp() override {
        test::installTestSeams([](lmv::Seams& s) { s.endProgram = [] {}; });
        for (const char* f : {"LMV.INI", "LMV.QLT", "LMV.EXT"})
            QFile::remove(DataFilePath(QLatin1String(f)));
        test::boxes().clear();
        root = test::makeDir(QStringLiteral("pane"));
        for (const char* d : {"A/Sub", "B", "C"})
            QDir().mkpath(root + u'/' + QLatin1String(d));
        test::writeFile(root + QStringLiteral("/A/a1.jpg"), "x");
        test::writeFile(root + QStringLiteral("/A/a2.txt"), "x");
        test::writeFile(root + QStringLiteral("/B/b1.png"), "x");
        test::writeFile(DataFilePath(QStringLiteral("LMV.INI")),
                        ("CurrentDirectory=" + dir("A")).toUtf8());
    }

    QString dir(const char* name) const { return root + u'/' + QLatin1String(name) + u'/'; }

    frmMain& load(const QString& commandLine = {}) {
        w = std::make_unique<frmMain>(commandLine);
        EXPECT_TRUE(w->Form_Load());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return *w;
    }

    QStringList listed() const {
        QStringList names;
        for (int i = 1; i <= w->fileList()->lvwFileName->ListCount(); ++i)
            names << w->fileList()->lvwFileName->ListItemText(i);
        names.sort();
        return names;
    }

    QTreeView* tree() const { return w->folderPane()->Foldra->findChild<QTreeView*>(); }

    // The tree node of a folder, found from the drive root down; invalid when it is not there.
    QModelIndex node(const QString& folder) const {
        const QString driveRoot = drives::driveRootOf(folder);
        QStringList texts{driveRoot.size() > 1 ? driveRoot.chopped(1) : driveRoot};
        texts += folder.mid(driveRoot.size()).split(u'/', Qt::SkipEmptyParts);
        return test::indexByTexts(tree()->model(), texts);
    }

    void click(const QModelIndex& item) {
        ASSERT_TRUE(item.isValid());
        tree()->scrollTo(item);
        const QRect r = tree()->visualRect(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          QPoint(r.left() + 8, r.center().y()));
    }

    void jumpTo(const QString& folder) {
        w->folderPane()->folderTree()->setCurrentDirectory(folder);
        w->folderPane()->folderTree()->ApInit();
    }

    QString root;
    std::unique_ptr<frmMain> w;
};

} // namespace

TEST_F(FolderPane, StartUpOpensTheTreeAtTheSavedFolderAndListsIt) {
    load();
    EXPECT_EQ(w->folderPane()->folderTree()->CurrentDirectory(), dir("A"));
    EXPECT_EQ(IniData().CurrentDirectory, dir("A"));
    EXPECT_EQ(listed(), QStringList({QStringLiteral("a1.jpg"), QStringLiteral("a2.txt")}));
    EXPECT_EQ(tree()->currentIndex(), node(dir("A")));
    EXPECT_EQ(Session().History.BackCount,
              0); // the histories are emptied at the end of the start-up
    EXPECT_TRUE(test::boxes().shown().empty());
}

TEST_F(FolderPane, AFolderOnTheCommandLineWinsOverTheSavedOne) {
    load(root + QStringLiteral("/B"));
    EXPECT_EQ(w->folderPane()->folderTree()->CurrentDirectory(), dir("B"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("b1.png")});
}

TEST_F(FolderPane, ARelativeCommandLineWithDotDotOpensTheFolderItNames) {
    const QString current = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(current); });
    QDir::setCurrent(dir("A"));
    load(CommandLineText({QStringLiteral("lmv"), QStringLiteral("../B/b1.png")}));
    EXPECT_EQ(IniData().CurrentDirectory, dir("B"));
    EXPECT_EQ(tree()->currentIndex(), node(dir("B")));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("b1.png")});
    EXPECT_EQ(w->fileList()->lvwFileName->SelectedPosition(), 1);
}

TEST_F(FolderPane, ClickingAFolderListsItAndRecordsTheFolderLeft) {
    load();
    click(node(dir("A")).siblingAtRow(1)); // B, a sibling of A
    EXPECT_EQ(IniData().CurrentDirectory, dir("B"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("b1.png")});
    EXPECT_EQ(Session().History.BackCount, 1);
    EXPECT_EQ(Session().History.BackTable[1], dir("A"));

    // The folder already shown is listed again but not recorded.
    jumpTo(dir("B"));
    EXPECT_EQ(Session().History.BackCount, 1);
    jumpTo(dir("C"));
    EXPECT_EQ(Session().History.BackCount, 2);
    EXPECT_EQ(Session().History.BackTable[1], dir("B"));
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(FolderPane, AFolderDeletedOutsideGivesTheMessageAndTheTreeReturns) {
    load();
    const QPersistentModelIndex sub = node(dir("A") + QStringLiteral("Sub/"));
    ASSERT_TRUE(sub.isValid());
    QDir(dir("A") + QStringLiteral("Sub")).removeRecursively();
    click(sub);
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, QStringLiteral("存在しないパス名です"));
    EXPECT_EQ(test::boxes().shown()[0].style, 0);
    EXPECT_EQ(IniData().CurrentDirectory, dir("A"));
    EXPECT_EQ(w->folderPane()->folderTree()->CurrentDirectory(), dir("A"));
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(FolderPane, TheShownFolderGoneTooFallsBackToTheHomeFolder) {
    load();
    jumpTo(dir("C"));
    const QPersistentModelIndex c = node(dir("C"));
    QDir(dir("C")).removeRecursively();
    click(c);
    EXPECT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(IniData().CurrentDirectory, test::home() + u'/');
}

TEST_F(FolderPane, QuickListFileRoundTrip) {
    test::writeFile(qlt(), ("/q/one/\r\n\r\n" + root + "/B").toUtf8());
    load();
    ASSERT_EQ(w->folderPane()->quickList().count(), 2);
    EXPECT_EQ(w->folderPane()->quickList().itemText(0), QStringLiteral("/q/one/"));
    EXPECT_EQ(w->folderPane()->quickList().itemText(1), dir("B"));
    w->mnuFileExit_Click();
    EXPECT_EQ(test::readFile(qlt()), ("/q/one/\r\n" + dir("B") + "\r\n").toUtf8());
}

TEST_F(FolderPane, QuickListLinesThatAreNotUtf8AreKeptByteForByte) {
    // A line that cannot be read as text names no folder the program can open: it is not
    // shown, and written back as it was, after the items.
    test::writeFile(qlt(), "/ok/\r\n/bad\xff\xfe/\r\n" + (root + "/B/").toUtf8() + "\r\n");
    load();
    ASSERT_EQ(w->folderPane()->quickList().count(), 2);
    EXPECT_EQ(w->folderPane()->quickList().itemText(1), dir("B"));
    w->folderPane()->quickList().cmdQuickListAdd_Click(dir("C"));
    w->mnuFileExit_Click();
    EXPECT_EQ(test::readFile(qlt()), "/ok/\r\n" + dir("B").toUtf8() + "\r\n" + dir("C").toUtf8() +
                                         "\r\n/bad\xff\xfe/\r\n");

    // A file of nothing but such lines comes back unchanged, however often it is read.
    QByteArray junk;
    for (int line = 0; line < 50; ++line) {
        junk += '\xff';
        for (int i = 0; i < 60; ++i) {
            const char c = static_cast<char>((line * 977 + i * 131 + 7) & 0xFF);
            junk += c == '\r' || c == '\n' ? 'x' : c;
        }
        junk += "\r\n";
    }
    test::writeFile(qlt(), junk);
    for (int run = 0; run < 2; ++run) {
        load();
        EXPECT_EQ(w->folderPane()->quickList().count(), 0);
        w->mnuFileExit_Click();
        EXPECT_EQ(test::readFile(qlt()), junk) << run;
    }
}

TEST_F(FolderPane, MissingQuickListFileIsCreatedEmpty) {
    load();
    EXPECT_TRUE(QFileInfo(qlt()).isFile());
    EXPECT_EQ(QFileInfo(qlt()).size(), 0);
    EXPECT_EQ(w->folderPane()->quickList().count(), 0);
    EXPECT_TRUE(test::boxes().shown().empty());
}

TEST_F(FolderPane, QuickListAddRemoveAndJump) {
    load();
    w->folderPane()->quickList().cmdQuickListAdd_Click(dir("B"));
    w->folderPane()->cmdQuickListAdd->click();
    ASSERT_EQ(w->folderPane()->quickList().count(), 2);
    EXPECT_EQ(w->folderPane()->quickList().itemText(1), dir("A"));
    w->folderPane()->lstQuickList->clearSelection();
    w->folderPane()->cmdQuickListDel->click(); // nothing selected: nothing removed
    EXPECT_EQ(w->folderPane()->quickList().count(), 2);

    // A jump to the folder shown still records it; a jump lists the item's folder.
    w->folderPane()->picPanelTabDirSelect[0]->hide(); // the quick-list page in front
    w->folderPane()->picPanelTabDirSelect[1]->show();
    QListView* list = w->folderPane()->lstQuickList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(Session().History.BackCount, 1);
    EXPECT_EQ(Session().History.BackTable[1], dir("A"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(IniData().CurrentDirectory, dir("B"));
    EXPECT_TRUE(w->folderPane()->DirJumpFlg);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("b1.png")});
    EXPECT_EQ(Session().History.BackCount, 2);
    // The tree is only told the folder; it moves when the folder tab is chosen again.
    EXPECT_EQ(w->folderPane()->folderTree()->CurrentDirectory(), dir("B"));

    list->setCurrentIndex(list->model()->index(1, 0));
    w->folderPane()->cmdQuickListDel->click();
    ASSERT_EQ(w->folderPane()->quickList().count(), 1);
    EXPECT_EQ(w->folderPane()->quickList().itemText(0), dir("B"));

    w->mnuFileExit_Click();
    EXPECT_TRUE(readTextLines(DataFilePath(QStringLiteral("LMV.INI")))
                    .lines.contains("CurrentDirectory=" + dir("B")));
}

TEST_F(FolderPane, IconStyleToggleRelistsAndAlternates) {
    load();
    const qint32 first = IniData().DirImageType;
    // The picture of a folder node as the tree shows it.
    const auto picture = [this] {
        return node(dir("A"))
            .siblingAtRow(1)
            .data(Qt::DecorationRole)
            .value<QIcon>()
            .pixmap(16, 13)
            .toImage();
    };
    const QImage firstPicture = picture();
    // A file that shows only when the toggle lists the folder again.
    test::writeFile(dir("A") + QStringLiteral("a3.png"), "x");
    w->folderPane()->cmdImageMode->click();
    EXPECT_EQ(IniData().DirImageType, 1 - first);
    EXPECT_EQ(w->folderPane()->folderTree()->ImageType(), 1 - first);
    EXPECT_NE(picture(), firstPicture);
    EXPECT_EQ(listed().size(), 3);
    test::writeFile(dir("A") + QStringLiteral("a4.bmp"), "x");
    w->folderPane()->cmdImageMode->click();
    EXPECT_EQ(IniData().DirImageType, first);
    EXPECT_EQ(picture(), firstPicture);
    EXPECT_EQ(listed().size(), 4);
}

namespace {
void editLabel(QTreeView* tree, const QModelIndex& item, const QString& text) {
    tree->setCurrentIndex(item);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_F2);
    QLineEdit* editor = tree->viewport()->findChild<QLineEdit*>();
    if (!editor)
        return;
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

TEST_F(FolderPane, RenamingTheShownFolderByItsLabel) {
    load();
    jumpTo(dir("B"));
    editLabel(tree(), node(dir("B")), QStringLiteral("B2"));
    EXPECT_TRUE(QFileInfo(dir("B2")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir("B")));
    EXPECT_EQ(IniData().CurrentDirectory, dir("B2"));
    EXPECT_EQ(Session().History.BackTable[1], dir("B"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("b1.png")});
}

TEST_F(FolderPane, ARenameOntoAnExistingFolderFailsAndKeepsBoth) {
    load();
    jumpTo(dir("B"));
    test::shellUi(); // the shell reports the failure through its own box
    editLabel(tree(), node(dir("B")), QStringLiteral("C"));
    EXPECT_TRUE(QFileInfo(dir("B") + QStringLiteral("b1.png")).isFile());
    EXPECT_TRUE(QFileInfo(dir("C")).isDir());
    EXPECT_EQ(IniData().CurrentDirectory, dir("C")); // the tree walks to the new path
    EXPECT_EQ(node(dir("B")).data().toString(), QStringLiteral("B"));
}

TEST_F(FolderPane, BadNamesAreRefusedAndTheRootKeepsItsName) {
    load();
    jumpTo(dir("B"));
    for (const QString& bad :
         {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("x/y"),
          QStringLiteral(" "), QStringLiteral("\u3000\t ")}) {
        test::boxes().clear();
        test::shellUi().clear();
        editLabel(tree(), node(dir("B")), bad);
        // The program refuses the name itself, before the shell is asked anything.
        ASSERT_EQ(test::boxes().shown().size(), 1u) << bad.toStdString();
        EXPECT_EQ(test::boxes().shown()[0].prompt,
                  QStringLiteral("「%1」はフォルダ名に使えません。").arg(bad));
        EXPECT_TRUE(test::shellUi().asked().empty()) << bad.toStdString();
        EXPECT_TRUE(QFileInfo(dir("B")).isDir()) << bad.toStdString();
        EXPECT_EQ(IniData().CurrentDirectory, dir("B")) << bad.toStdString();
        EXPECT_EQ(node(dir("B")).data().toString(), QStringLiteral("B")) << bad.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir("B") + QStringLiteral("x")));

    // The root of a drive cannot be renamed: the editor never opens.
    jumpTo(QStringLiteral("/"));
    tree()->setCurrentIndex(node(QStringLiteral("/")));
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_F2);
    EXPECT_FALSE(tree()->viewport()->findChild<QLineEdit*>());
}

TEST_F(FolderPane, TheTabsShowTheirPagesAndTheFolderTabMovesTheTreeAfterAJump) {
    load();
    const auto shownPages = [this] {
        QList<int> shown;
        for (int i = 0; i < 3; ++i)
            if (w->folderPane()->picPanelTabDirSelect[static_cast<size_t>(i)]->isVisible())
                shown << i;
        return shown;
    };
    EXPECT_EQ(shownPages(), QList<int>{0});
    w->folderPane()->tabDirSelect->setSelectedIndex(2);
    EXPECT_EQ(shownPages(), QList<int>{1});
    EXPECT_TRUE(w->folderPane()->lstQuickList->isVisible());

    // A jump from the quick list moves the tree only when the folder tab is chosen again,
    // and from then on at every choice of it.
    w->folderPane()->quickList().cmdQuickListAdd_Click(dir("B"));
    QListView* list = w->folderPane()->lstQuickList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(IniData().CurrentDirectory, dir("B"));
    EXPECT_EQ(tree()->currentIndex(), node(dir("A")));
    w->folderPane()->tabDirSelect->setSelectedIndex(1);
    EXPECT_EQ(shownPages(), QList<int>{0});
    EXPECT_EQ(tree()->currentIndex(), node(dir("B")));
    EXPECT_EQ(w->folderPane()->folderTree()->CurrentDirectory(), dir("B"));
    w->folderPane()->tabDirSelect->setSelectedIndex(2);
    jumpTo(dir("C")); // the tree moved from elsewhere
    w->folderPane()->tabDirSelect->setSelectedIndex(1);
    EXPECT_EQ(tree()->currentIndex(), node(dir("C")));

    // The search page shows the folder the search would start from.
    w->folderPane()->tabDirSelect->setSelectedIndex(3);
    EXPECT_EQ(shownPages(), QList<int>{2});
    EXPECT_EQ(w->folderPane()->lblCurDir->text(), dir("C"));
}

// The tree keeps the shown folder as its own folder, whoever made it the shown one; only a
// jump (the quick list, a history step) moves it there at the next choice of the Folder tab.
TEST_F(FolderPane, TheTreeFollowsTheShownFolderAndAJumpMovesItAtTheFolderTab) {
    load();
    const struct {
        const char* folder;
        lmv::FolderEntry how;
        bool jump;
    } cases[] = {
        {"B", lmv::FolderEntry::Walk, false},        {"C", lmv::FolderEntry::Rename, false},
        {"A", lmv::FolderEntry::QuickList, true},    {"B", lmv::FolderEntry::HistoryStep, true},
        {"C", lmv::FolderEntry::CommandLine, false},
    };
    for (const auto& c : cases) {
        w->folderPane()->DirJumpFlg = false;
        Session().EnterFolder(dir(c.folder), c.how);
        EXPECT_EQ(w->folderPane()->folderTree()->CurrentDirectory(), dir(c.folder)) << c.folder;
        EXPECT_EQ(w->folderPane()->DirJumpFlg, c.jump) << c.folder;
    }
    // The tree's own report is not given back to it.
    click(node(dir("B")));
    EXPECT_EQ(IniData().CurrentDirectory, dir("B"));
    EXPECT_EQ(w->folderPane()->folderTree()->CurrentDirectory(), dir("B"));
    EXPECT_FALSE(w->folderPane()->DirJumpFlg);
}

TEST_F(FolderPane, TheFolderAndQuickListTabsLeaveTheSearchResults) {
    load();
    for (int tab : {1, 2}) {
        w->folderPane()->tabDirSelect->setSelectedIndex(3);
        Session().setFullPathListMode(true);
        w->fileList()->lvwFileName->ListClear();
        w->folderPane()->tabDirSelect->setSelectedIndex(tab);
        EXPECT_FALSE(Session().FullPathListMode()) << tab;
        EXPECT_EQ(listed(), QStringList({QStringLiteral("a1.jpg"), QStringLiteral("a2.txt")}))
            << tab;
        EXPECT_TRUE(test::boxes().shown().empty()) << tab; // no question to search again
    }
    // The search tab itself leaves them as they are.
    Session().setFullPathListMode(true);
    w->folderPane()->tabDirSelect->setSelectedIndex(3);
    EXPECT_TRUE(Session().FullPathListMode());
    Session().setFullPathListMode(false);
}

TEST_F(FolderPane, IgnoringAFolderTreeThatCannotBeSetUpStillListsTheFolder) {
    // The tree's class is missing from the registry store the window is made with.
    const QByteArray store = qgetenv("LMV_REGISTRY");
    qputenv("LMV_REGISTRY", QFile::encodeName(test::makeDir(QStringLiteral("noreg")) +
                                              QStringLiteral("/registry")));
    auto window = std::make_unique<frmMain>(QString());
    qputenv("LMV_REGISTRY", store);
    for (int i = 0; i < 4; ++i)
        test::boxes().answer(ui::vbIgnore);
    ASSERT_TRUE(window->Form_Load());
    // One box for each control that could not be made (the tree and the first thumbnail
    // cell), one for setting the tree up.
    EXPECT_EQ(test::boxes().shown().size(), 3u);
    w = std::move(window);
    EXPECT_EQ(listed(), QStringList({QStringLiteral("a1.jpg"), QStringLiteral("a2.txt")}));
}

TEST_F(FolderPane, TheKeyboardChoosesAFolderAndARenameRenamesTheEditedNode) {
    load();
    // Down from A to its subfolder: the list follows the keyboard as it follows a click.
    tree()->setFocus();
    ASSERT_EQ(tree()->currentIndex(), node(dir("A")));
    QTest::keyClick(tree(), Qt::Key_Down);
    EXPECT_EQ(tree()->currentIndex(), node(dir("A") + QStringLiteral("Sub/")));
    EXPECT_EQ(IniData().CurrentDirectory, dir("A") + QStringLiteral("Sub/"));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(Session().History.BackTable[1], dir("A"));
    editLabel(tree(), tree()->currentIndex(), QStringLiteral("Zed"));
    EXPECT_TRUE(QFileInfo(dir("A") + QStringLiteral("Zed")).isDir());
    EXPECT_TRUE(QFileInfo(dir("A") + QStringLiteral("a1.jpg")).isFile());
    EXPECT_EQ(IniData().CurrentDirectory, dir("A") + QStringLiteral("Zed/"));

    // After a quick-list jump the tree still selects the folder it stood on: an edit of
    // that node renames that folder, not the one the jump showed.
    w->folderPane()->quickList().cmdQuickListAdd_Click(dir("B"));
    const QModelIndex first = w->folderPane()->lstQuickList->model()->index(0, 0);
    w->folderPane()->lstQuickList->setCurrentIndex(first);
    emit w->folderPane()->lstQuickList->clicked(first);
    ASSERT_EQ(IniData().CurrentDirectory, dir("B"));
    const QModelIndex zed = node(dir("A") + QStringLiteral("Zed/"));
    ASSERT_EQ(tree()->currentIndex(), zed);
    editLabel(tree(), zed, QStringLiteral("Sub"));
    EXPECT_TRUE(QFileInfo(dir("A") + QStringLiteral("Sub")).isDir());
    EXPECT_TRUE(QFileInfo(dir("B") + QStringLiteral("b1.png")).isFile());
    EXPECT_EQ(IniData().CurrentDirectory, dir("A") + QStringLiteral("Sub/"));
}

TEST_F(FolderPane, AFolderHoldingALineEndIsRefusedByTheQuickListAndNotSavedAsShown) {
    const QString odd = root + QStringLiteral("/A/nl\ndir/");
    ASSERT_TRUE(QDir().mkpath(odd));
    test::writeFile(qlt(), "/kept/\r\n");
    load(odd);
    ASSERT_EQ(w->folderPane()->folderTree()->CurrentDirectory(), odd);
    w->folderPane()->cmdQuickListAdd->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("改行を含むフォルダ名はクイックリストに登録できません。\r") + odd);
    EXPECT_EQ(w->folderPane()->quickList().count(), 1);

    w->mnuFileExit_Click();
    EXPECT_EQ(test::readFile(qlt()), QByteArray("/kept/\r\n"));
    // The shown folder is saved as the nearest folder above it that a line can hold, so the
    // next start opens that one.
    const QStringList ini = readTextLines(DataFilePath(QStringLiteral("LMV.INI"))).lines;
    EXPECT_EQ(ini.size(), 61);
    EXPECT_TRUE(ini.contains("CurrentDirectory=" + dir("A")));
    load();
    EXPECT_EQ(IniData().CurrentDirectory, dir("A"));
}

TEST_F(FolderPane, AVeryLongQuickListTakesAboutTheRoomOfItsFileAndIsWrittenBackWhole) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's shadow memory, red zones and quarantine are counted in the process's
    // room too; an item object per entry would still cost several times this.
    constexpr qint64 kRoomPerFileByte = 64;
#else
    constexpr qint64 kRoomPerFileByte = 16;
#endif
    // A million entries of one character: each costs a few bytes, not an item object each.
    const auto residentBytes = [] {
        QFile status(QStringLiteral("/proc/self/statm"));
        EXPECT_TRUE(status.open(QIODevice::ReadOnly));
        return status.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
    };
    QByteArray file;
    constexpr int kLines = 1000000;
    file.reserve(kLines * 3 + 16);
    for (int i = 0; i < kLines; ++i)
        file += "/\r\n";
    file += "/last/\r\n";
    test::writeFile(qlt(), file);
    const qint64 before = residentBytes();
    load();
    ASSERT_EQ(w->folderPane()->quickList().count(), kLines + 1);
    EXPECT_EQ(w->folderPane()->quickList().itemText(kLines), QStringLiteral("/last/"));
    EXPECT_LT(residentBytes() - before, kRoomPerFileByte * file.size());
    // The window stays usable: the list shows its end at once.
    w->folderPane()->lstQuickList->scrollToBottom();
    w->mnuFileExit_Click();
    EXPECT_EQ(test::readFile(qlt()), file);
}
