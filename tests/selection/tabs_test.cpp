// The two tab strips and the three toolbars: what choosing a tab does (also a tab chosen
// again, by the program or by a click), the grid's page starting at the selected entry, the
// title picture's click, and every toolbar key that runs a command of this program so far.
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/tabstrip.h"
#include "platform/ui/toolbarkeys.h"
#include "tests/selection/mainfixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

using namespace lmv;
using namespace lmv::test;

namespace {

// The strips count their tabs from 1 while QTabBar counts from 0, so tab n of a strip is bar index
// n - 1 throughout these tests.
class Tabs : public MainWindowTest {
protected:
    // Folder-change reports of the folder tree: one for each ApInit.
    int watchTree() {
        // Dereferences w, so load() must have run. A second call in the same test would connect
        // again and count each report twice. The window as context object ends the connection when
        // it is destroyed.
        QObject::connect(w->folderPane()->folderTree(), &FoldraProxy::ChangeDirectory, w.get(),
                         [this] { ++treeReports; });
        return treeReports;
    }
    // Asks the submenu's own action, so this tells whether the menu can be opened, not whether its
    // items are enabled.
    bool runClickMenu() const {
        return w->commands().menu(QStringLiteral("mnuRunClick"))->menuAction()->isEnabled();
    }
    // One digit per command in the fixed order Fulldisp, Exec, Stack, so a failed comparison shows
    // which one differs: "101" means only Exec is disabled.
    QString runItems() const {
        QString s;
        for (Cmd c : {Cmd::RunFulldisp, Cmd::RunExec, Cmd::RunStack})
            s += enabled(c) ? u'1' : u'0';
        return s;
    }
    // Sends a real mouse event to the middle of the tab, the path a user takes, where
    // setSelectedIndex is the program's path. Index 2 clicks the rectangle of bar tab 1.
    void clickTab(TabStrip& strip, int index) {
        QTabBar* bar = strip.bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
    }
    int treeReports = 0;
};

} // namespace

TEST_F(Tabs, TheTabsCarryTheirCaptionsKeysAndToolTips) {
    load();
    const struct {
        TabStrip* strip;
        int index;
        const char* caption;
        const char* key;
        const char16_t* toolTip;
    } cases[] = {
        {w->folderPane()->tabDirSelect, 1, "Folder", "Folder", u"ディスク上のフォルダを選択"},
        {w->folderPane()->tabDirSelect, 2, "QuickList", "QuickList", u"フォルダをリストより選択"},
        {w->folderPane()->tabDirSelect, 3, "Search", "Search", u"ファイルの検索を行います"},
        {w->fileView()->tabViewType, 1, "Single View", "SingleView",
         u"選択したファイルのみを表示します"},
        {w->fileView()->tabViewType, 2, "Multi View", "MultiView", u"サムネイル形式で表示します"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.strip->bar()->tabText(c.index - 1), QLatin1String(c.caption));
        EXPECT_EQ(c.strip->keyOf(c.index), QLatin1String(c.key));
        EXPECT_EQ(c.strip->bar()->tabToolTip(c.index - 1), QString::fromUtf16(c.toolTip));
    }
    // The loop would not notice a tab added beyond the table; the counts do.
    EXPECT_EQ(w->folderPane()->tabDirSelect->count(), 3);
    EXPECT_EQ(w->fileView()->tabViewType->count(), 2);
}

TEST_F(Tabs, TheFolderTabAfterAJumpMovesTheTreeOnceEachTimeItIsChosen) {
    QDir().mkpath(folder + QStringLiteral("other"));
    put(QStringLiteral("other/o.jpg"));
    put(QStringLiteral("here.jpg"));
    load();
    watchTree();
    TabStrip& tabs = *w->folderPane()->tabDirSelect;
    // Leaves the Folder tab first, so that choosing it after the jump is a real change of tab.
    tabs.setSelectedIndex(2);
    w->NavigateTo(folder + QStringLiteral("other/"), FolderEntry::QuickList);
    EXPECT_EQ(treeReports, 0) << "a jump only tells the tree";

    // Choosing the Folder tab makes the tree report once. The list holds o.jpg and not here.jpg,
    // so it shows the folder jumped to and not the one loaded at the start.
    tabs.setSelectedIndex(1);
    EXPECT_EQ(treeReports, 1);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("o.jpg")});
    // Chosen again while it is chosen: by the program, and by a click on it.
    tabs.setSelectedIndex(1);
    // QTabBar signals currentChanged only when the index differs, so a handler hung on that signal
    // alone would leave the count at 1 here and at the click below.
    EXPECT_EQ(treeReports, 2);
    clickTab(tabs, 1);
    EXPECT_EQ(treeReports, 3);
    // The panel array is counted from 0: panel 0 belongs to tab 1.
    EXPECT_TRUE(w->folderPane()->picPanelTabDirSelect[0]->isVisible());
    EXPECT_FALSE(w->folderPane()->picPanelTabDirSelect[1]->isVisible());
}

TEST_F(Tabs, MultiViewStartsItsPageAtTheSelectedEntryAndFillsItOnce) {
    // The two-digit padding makes name order equal number order: f01 to f30, with f25 as the 25th
    // entry, position 24 counted from 0.
    for (int i = 1; i <= 30; ++i)
        put(QStringLiteral("f%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    load();
    click(QStringLiteral("f25.jpg"));
    ASSERT_TRUE(Session().FileSelected());
    // Empties the record so that the comparison below sees only the fills the tab itself causes.
    w->fills.clear();
    TabStrip& tabs = *w->fileView()->tabViewType;
    tabs.setSelectedIndex(2);
    EXPECT_EQ(w->thumbnails()->vsbMultiView->value(), 24);
    // Comparing the whole record catches a wrong start as well as a second fill, such as one set
    // off by the scroll bar taking its new value.
    EXPECT_EQ(w->fills, std::vector<int>{24});
    EXPECT_FALSE(w->thumbnails()->ScrollLockFlg);
    EXPECT_TRUE(w->thumbnails()->isVisible());
    EXPECT_FALSE(w->fileView()->singleView->isVisible());
    EXPECT_FALSE(Session().FileSelected()) << "the single view is cleared";
    EXPECT_FALSE(enabled(Cmd::FileCopy));
    EXPECT_TRUE(runClickMenu());
    // The click menu and the three run commands swap: in the multi view the menu is enabled and
    // the commands are not, and the way back to the single view reverses both.
    EXPECT_EQ(runItems(), QStringLiteral("000"));

    // Chosen again: the handler runs again.
    tabs.setSelectedIndex(2);
    EXPECT_EQ(w->fills, (std::vector<int>{24, 24}));

    w->fills.clear();
    clickTab(tabs, 1);
    EXPECT_TRUE(w->fills.empty());
    EXPECT_TRUE(w->fileView()->singleView->isVisible());
    EXPECT_FALSE(paneShown(0)) << "empty until the next click on an entry";
    EXPECT_FALSE(runClickMenu());
    EXPECT_EQ(runItems(), QStringLiteral("111"));
}

TEST_F(Tabs, MultiViewOfAnEmptyListFillsNothingAndShowsAnEmptyGrid) {
    QDir().mkpath(folder + QStringLiteral("empty"));
    put(QStringLiteral("a.jpg"));
    put(QStringLiteral("b.jpg"));
    // isHidden() looks at the cell's own state, whatever the page around it does. Tool tips name
    // the cells, and a blank cell left showing would add an empty string, which still makes the
    // list differ from an empty one.
    const auto shownCells = [this] {
        QStringList shown;
        for (QWidget* cell : w->thumbnails()->mdrThumbnail)
            if (!cell->isHidden())
                shown << cell->toolTip();
        return shown;
    };
    // Started on an empty folder, and after the grid of another folder.
    for (const bool gridBefore : {false, true}) {
        SCOPED_TRACE(gridBefore);
        load();
        TabStrip& tabs = *w->fileView()->tabViewType;
        // In the second round the grid has held a.jpg and b.jpg, so cells left over from the other
        // folder would show up below.
        if (gridBefore) {
            tabs.setSelectedIndex(2);
            ASSERT_EQ(shownCells(),
                      (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
            tabs.setSelectedIndex(1);
        }
        w->NavigateTo(folder + QStringLiteral("empty/"), FolderEntry::Tree);
        ASSERT_TRUE(listed().isEmpty());
        w->fills.clear();
        tabs.setSelectedIndex(2);
        EXPECT_TRUE(w->fills.empty());
        EXPECT_EQ(shownCells(), QStringList{}) << "no cell of another folder, no blank cell";
        EXPECT_EQ(w->thumbnails()->vsbMultiView->value(), 0);
        EXPECT_FALSE(enabled(Cmd::FileCopy));
        EXPECT_TRUE(runClickMenu());
        // Ends this round's window, so that the next round starts without a grid from this one.
        w.reset();
    }
}

TEST_F(Tabs, TheTitlePictureShowsTheVersionBox) {
    load();
    QString shown;
    // Armed before the click, because the click does not return while the modal box runs its own
    // event loop; the timer fires inside that loop. reject() closes the box and lets mouseClick
    // return. If no dialog comes up, the name stays empty and the comparison fails.
    QTimer::singleShot(0, w.get(), [&shown] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = box->objectName();
            box->reject();
        }
    });
    QWidget* title = w->folderPane()->picTitle;
    QTest::mouseClick(title, Qt::LeftButton, {}, title->rect().center());
    EXPECT_EQ(shown, QStringLiteral("frmAbout"));
}

TEST_F(Tabs, EveryToolbarKeyRunsItsCommand) {
    put(QStringLiteral("a.jpg"), "a");
    put(QStringLiteral("b.jpg"), "b");
    load();
    const auto common = [this] { return w->tlbCommon; };
    const auto single = [this] { return w->fileView()->singleView->tlbSingleView; };
    const auto multi = [this] { return w->thumbnails()->tlbMultiView; };
    // Settings carry over from one case to the next, so the order matters. The list modes go 1, 2,
    // 0 and the click modes 1, 2, 0, which makes each press a visible change.
    const struct {
        std::function<QToolBar*()> toolbar;
        const char* key;
        std::function<bool()> done;
    } cases[] = {
        // The two-state buttons from their settings' defaults (pressed).
        {common, "btnCheckBox",
         [this] { return !IniData().FlistCheckMode && !w->fileList()->lvwFileName->CheckBoxes(); }},
        {common, "btnCacheAutoMode", [] { return !IniData().CacheAutoMode; }},
        {common, "btnFolderCreate", [this] { return dialogs.shown.contains("frmMkDir"); }},
        {common, "btnFolderCopy", [this] { return dialogs.shown.contains("frmDestDirSelect"); }},
        {common, "btnFolderMove", [this] { return dialogs.shown.contains("frmDestDirSelect"); }},
        {common, "btnFolderDelete",
         [this] {
             // The box list is tested for emptiness first, since back() needs an element.
             return !boxes().shown().empty() &&
                    boxes().shown().back().prompt ==
                        folder + QStringLiteral("を削除します。\rよろしいですか？");
         }},
        {common, "btnRefresh", [this] { return listed().contains(QStringLiteral("new.jpg")); }},
        {single, "btnStretch",
         [this] {
             return IniData().MainGraphMode == 1 &&
                    w->fileView()->singleView->mdrSingleView->DataSize() == 1;
         }},
        {single, "btnCopy", [this] { return dialogs.shown.contains("frmDestDirSelect"); }},
        {single, "btnMove", [this] { return dialogs.shown.contains("frmDestDirSelect"); }},
        {single, "btnDelete",
         [] { return shellUi().count(shell::ScriptedShellUi::Asked::ConfirmDelete) == 1; }},
        {single, "btnRename", [this] { return dialogs.shown.contains("frmRename a.jpg"); }},
        {single, "btnSmallIcon", [] { return IniData().ListViewMode == 1; }},
        {single, "btnList", [] { return IniData().ListViewMode == 2; }},
        {single, "btnLargeIcon", [] { return IniData().ListViewMode == 0; }},
        {single, "btnCheckAll",
         [this] {
             return IniData().FlistCheckMode && w->fileList()->lvwFileName->ListItemChecked(1) &&
                    w->fileList()->lvwFileName->ListItemChecked(2);
         }},
        {multi, "btnThumbnailMode", [] { return IniData().ThumbnailMode == 0; }},
        {multi, "btnCacheMode", [] { return !IniData().CacheMode; }},
        {multi, "btnExec", [] { return IniData().SingleClickMode == 1; }},
        {multi, "btnStack", [] { return IniData().SingleClickMode == 2; }},
        {multi, "btnFulldisp", [] { return IniData().SingleClickMode == 0; }},
        {common, "btnExit", [this] { return ends == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Four cases wait for the same frmDestDirSelect; without clearing, a later one would pass
        // on an earlier one's dialog.
        dialogs.shown.clear();
        boxes().clear();
        // Cancel keeps the folder on disk for the cases that follow.
        boxes().answer(ui::vbCancel); // the folder delete's question
        shellUi().clear();
        // The first case switched the check boxes off, and checking all entries needs them on.
        if (QLatin1String(c.key) == QLatin1String("btnCheckAll"))
            IniData().FlistCheckMode = true;
        // The file commands act on a previewed entry of the single view.
        w->fileView()->tabViewType->setSelectedIndex(1);
        click(QStringLiteral("a.jpg"));
        put(QStringLiteral("new.jpg")); // for the refresh to find
        // trigger() works on a toolbar whose page is not shown, as in the multi cases here, but
        // does nothing on a disabled action, so a disabled button fails the next check.
        ui::buttonByKey(c.toolbar(), QString::fromLatin1(c.key))->trigger();
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(exists(QStringLiteral("a.jpg")));
        // Removes the file and refreshes the list, so new.jpg is unknown again when the next case
        // begins.
        QFile::remove(path(QStringLiteral("new.jpg")));
        w->mnuViewRefresh_Click();
    }
}

TEST_F(Tabs, TheSameKeyOnTheTwoViewToolbarsIsTwoCommands) {
    load();
    // Starting from 2 shows both outcomes: the single view's button must leave it, the multi
    // view's must make it 0.
    IniData().SingleClickMode = 2;
    ui::buttonByKey(w->fileView()->singleView->tlbSingleView, QStringLiteral("btnFulldisp"))
        ->trigger();
    EXPECT_EQ(IniData().SingleClickMode, 2);
    ui::buttonByKey(w->thumbnails()->tlbMultiView, QStringLiteral("btnFulldisp"))->trigger();
    EXPECT_EQ(IniData().SingleClickMode, 0);
}
