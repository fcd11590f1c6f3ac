/*
 * Checks how the main window lays out its panes, turns settings into visible state and ties its
 * menus to its toolbars. Each test starts with a new window of 900 by 600 pixels over default
 * settings, then acts on it with synthetic mouse events, resizes, triggered actions or direct
 * writes to the shared settings. Results are read back from widget geometry, action states and the
 * settings themselves. The fixture does not run Form_Load, so tests of saved settings write
 * LMV.INI, build a second window and load that one before showing it. Splitter positions are in
 * twips and widgets measure pixels, so layout checks convert between the two.
 */
#include "common/filetype.h"
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/progressbar.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/splitterdrag.h"
#include "lmv/main/startup.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/tabstrip.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <array>
#include <gtest/gtest.h>
#include <memory>

using namespace lmv;

namespace {

// A twip is 1/1440 inch. Where a pixel is 15 twips (96 dots per inch), 3000 twips are 200 pixels
// and the splitter bar's 75 are 5.
int px(double twips) {
    return ui::twipsToPixelsX(twips);
}
// Returns a double because splitter positions are compared in twips without rounding to whole
// pixels first.
double tw(int pixels) {
    return ui::pixelsToTwipsX(pixels);
}

class Frame : public ::testing::Test {
protected:
    // The settings outlive a single test, so they are put back to defaults before the window is
    // built from them. Expectations such as a 3000 twip folder pane or a first click that turns a
    // setting off rest on this order.
    void SetUp() override {
        iniDataInit(DefaultTextFont());
        FileTypeDefault();
        StartUpFlg = false;
        w = std::make_unique<frmMain>(QString());
        w->resize(900, 600);
        w->show();
        settle();
    }
    // Layout, paint and other posted events wait in the queue, so geometry read straight after a
    // show or resize could still be the old one.
    static void settle() { QApplication::processEvents(); }

    // A press, a move to x (pixels on the grab area) and a release.
    void drag(QWidget* grab, int x, bool release = true) {
        // The event goes straight to the grab widget, so x counts from that widget's left edge and
        // may be negative or far outside it. A release carries no held buttons, because Qt reports
        // the state after the event there.
        const auto send = [grab](QEvent::Type type, int at) {
            QMouseEvent e(type, QPointF(at, 10), grab->mapToGlobal(QPointF(at, 10)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(grab, &e);
        };
        send(QEvent::MouseButtonPress, 2);
        send(QEvent::MouseMove, x);
        // Without the release the drag stays open, which lets a test look at the state in the
        // middle of it.
        if (release)
            send(QEvent::MouseButtonRelease, x);
    }
    // The main splitter's right limit is measured from this width, not from the outer window's.
    int clientWidth() const { return w->centralWidget()->width(); }

    std::unique_ptr<frmMain> w;
};

} // namespace

TEST_F(Frame, PanesFollowTheWindowAndTheMainSplitter) {
    EXPECT_EQ(w->folderPane()->width(), px(3000));
    EXPECT_EQ(w->fileView()->x(), px(3072));
    // QRect's right() is left + width - 1, so a pane that reaches the edge of a 900 pixel area
    // ends at 899.
    EXPECT_EQ(w->fileView()->geometry().right(), clientWidth() - 1);
    EXPECT_EQ(w->folderPane()->height(), w->centralWidget()->height());

    // During the drag only the bar moves; the panes follow at the release.
    drag(w->mainSplitter().grab, 100, false);
    EXPECT_TRUE(w->SplitterMoveFlg);
    EXPECT_TRUE(w->mainSplitter().bar->isVisible());
    EXPECT_EQ(w->mainSplitter().bar->width(), px(75));
    // The press was at 2 and the move went to 100, yet the position grows by the full 100 pixels:
    // the place of the press inside the grab area is not subtracted.
    EXPECT_EQ(w->mainSplitter().position(), 3000 + tw(100));
    EXPECT_EQ(w->folderPane()->width(), px(3000));
    // The grab area has not moved during the open drag, so the same move gives the same position
    // again instead of adding another 100 pixels.
    drag(w->mainSplitter().grab, 100);
    EXPECT_FALSE(w->SplitterMoveFlg);
    EXPECT_FALSE(w->mainSplitter().bar->isVisible());
    EXPECT_EQ(w->folderPane()->width(), px(3000 + tw(100)));
    EXPECT_EQ(w->mainSplitter().grab->x(), px(3000 + tw(100)));

    // far left and far right
    drag(w->mainSplitter().grab, -2000);
    // The folder pane never gets narrower than 3000 twips by dragging, however far left the mouse
    // goes.
    EXPECT_EQ(w->mainSplitter().position(), 3000);
    drag(w->mainSplitter().grab, 5000);
    // The right limit leaves 3000 twips for the file pane and 150 for the bar. With a client width
    // of 900 pixels at 15 twips each, that is 13500 - 150 - 3000 = 10350.
    EXPECT_EQ(w->mainSplitter().position(), tw(clientWidth()) - 150 - 3000);

    // the exit path stores where the splitter stands
    w->iniDataWrite();
    // The setting is a whole number, so the expected position is cut to qint32 in the same way.
    EXPECT_EQ(IniData().SplitterMain, static_cast<qint32>(tw(clientWidth()) - 150 - 3000));
}

TEST_F(Frame, ANarrowerWindowPullsTheSplitterLeft) {
    // At 15 twips a pixel this puts the splitter at 3000 + 4500 = 7500, still inside the right
    // limit, so the move is not clamped.
    drag(w->mainSplitter().grab, 300); // the folder pane well over 3000
    const double before = w->mainSplitter().position();
    ASSERT_GT(before, 3000);
    // Only about 2000 twips would remain right of the splitter, less than the file pane's 3000, so
    // the layout has to move it. From 7500 the window becomes 9500 wide and the splitter goes to
    // 9500 - 3000 - 75 = 6425. The bar counts with its real width here, not with the 150 used as
    // the limit of a drag.
    w->resize(px(before + 2000), 600);
    settle();
    // the file pane keeps exactly 3000, beside the bar
    EXPECT_EQ(w->mainSplitter().position(),
              tw(clientWidth()) - 3000 - tw(w->mainSplitter().bar->width()));
    EXPECT_EQ(w->fileView()->width(), px(3000));
}

TEST_F(Frame, MinimisingLeavesThePanesAsTheyWere) {
    const QRect dir = w->folderPane()->geometry();
    w->setWindowState(Qt::WindowMinimized);
    // Resizing the central widget by hand asks for a layout while the window is minimised. The 300
    // by 200 must not reach the panes, or the splitter would be pulled in and the user's layout
    // lost on restore.
    w->centralWidget()->resize(300, 200);
    EXPECT_EQ(w->folderPane()->geometry(), dir);
}

TEST_F(Frame, SingleViewSplitterAndListPane) {
    QWidget* page = w->fileView()->picPanelView[0];
    EXPECT_EQ(w->fileList()->width(), px(2100));
    EXPECT_EQ(w->fileList()->lvwFileName->size(), w->fileList()->size());
    // The list pane starts directly below the single view toolbar, so a change in the toolbar's
    // height moves it.
    EXPECT_EQ(w->fileList()->y(), w->fileView()->singleView->tlbSingleView->height());

    drag(w->fileView()->singleView->splitter->grab, -500);
    // The list starts at 2100 twips, and the drag would take it below zero; it stops at its
    // minimum of 1500.
    EXPECT_EQ(w->fileView()->singleView->splitter->position(), 1500);
    EXPECT_EQ(w->fileList()->width(), px(1500));
    drag(w->fileView()->singleView->splitter->grab, 3000);
    // This splitter is limited by the width of its own page, not of the whole window, and keeps
    // 1500 twips on either side.
    EXPECT_EQ(w->fileView()->singleView->splitter->position(), tw(page->width()) - 150 - 1500);

    // a narrower window leaves the preview exactly 1500 wide
    w->resize(700, 600);
    settle();
    // The drag before left the splitter at its right limit, so any loss of width must pull it
    // left. As with the main splitter, the layout allows for the bar's real width where the drag
    // allows 150.
    EXPECT_EQ(w->fileView()->singleView->splitter->position(),
              tw(page->width()) - 1500 - tw(w->fileView()->singleView->splitter->bar->width()));
    w->iniDataWrite();
    EXPECT_EQ(IniData().SplitterSingle,
              static_cast<qint32>(w->fileView()->singleView->splitter->position()));
}

TEST_F(Frame, LowPanesKeepTheirHeights) {
    const int stripHeight = w->folderPane()->tabDirSelect->height();
    const int stripWidth = w->folderPane()->tabDirSelect->width();
    // a window so low that the panes are 4000 twips or less
    w->resize(1000, 200);
    settle();
    // This guards the precondition: if the window could not be made this low, the size checks
    // below would pass without testing the low layout.
    ASSERT_LE(tw(w->folderPane()->height()), 4000);
    EXPECT_EQ(w->folderPane()->tabDirSelect->height(), stripHeight);
    EXPECT_EQ(w->folderPane()->tabDirSelect->width(), stripWidth);
    EXPECT_GT(w->fileView()->tabViewType->width(), 0);
}

TEST_F(Frame, TitlePictureAndFilterList) {
    EXPECT_TRUE(w->folderPane()->picTitle->isVisible());
    // The 50 twip gap is added before converting, so the sum is rounded once.
    EXPECT_EQ(w->fileList()->cboFileType->y(), px(tw(w->folderPane()->picTitle->height()) + 50));
    IniData().TitleDispMode = false;
    // Refresh brings the menu item's check mark in line with the setting; the picture and the
    // filter list are checked after a further layout, which the resize brings about.
    w->Refresh();
    EXPECT_FALSE(w->action(Cmd::ViewTitle)->isChecked());
    w->resize(900, 640); // the folder pane's next layout
    settle();
    EXPECT_FALSE(w->folderPane()->picTitle->isVisible());
    EXPECT_EQ(w->fileList()->cboFileType->y(), 0);
}

TEST_F(Frame, ViewSettingsReachTheWindowAtEachPaint) {
    // The settings are written directly, with no click, so what the window shows afterwards can
    // only have come from Refresh. CacheMode and CacheAutoMode get opposite values, which would
    // expose a mix-up of their buttons.
    IniData().TBDispMode = false;
    IniData().SBDispMode = false;
    IniData().MainGraphMode = 1;
    IniData().ThumbnailMode = 0;
    IniData().ThumbnailFixCountTate = 3;
    IniData().ThumbnailFixCountYoko = 5;
    IniData().ThumbnailHeight = 1600;
    IniData().ThumbnailWidth = 2100;
    IniData().CacheMode = false;
    IniData().CacheAutoMode = true;
    IniData().FlistCheckMode = false;
    IniData().TextFontName = QStringLiteral("IPAGothic");
    IniData().TextFontSize = 9;
    w->Refresh();

    EXPECT_FALSE(w->tlbCommon->isVisible());
    EXPECT_FALSE(w->action(Cmd::ViewToolbar)->isChecked());
    EXPECT_FALSE(w->stbMain->isVisible());
    EXPECT_FALSE(w->action(Cmd::ViewStatusbar)->isChecked());
    EXPECT_TRUE(
        ui::buttonByKey(w->fileView()->singleView->tlbSingleView, QStringLiteral("btnStretch"))
            ->isChecked());
    EXPECT_FALSE(ui::buttonByKey(w->thumbnails()->tlbMultiView, QStringLiteral("btnThumbnailMode"))
                     ->isChecked());
    // In mode 0 the row and column counts can be edited and the cell sizes cannot; mode 1 turns
    // this round.
    EXPECT_TRUE(w->thumbnails()->txtTate->isEnabled());
    EXPECT_FALSE(w->thumbnails()->txtSizeTate->isEnabled());
    EXPECT_EQ(w->thumbnails()->txtTate->text(), QStringLiteral("3"));
    EXPECT_EQ(w->thumbnails()->txtYoko->text(), QStringLiteral("5"));
    EXPECT_EQ(w->thumbnails()->txtSizeTate->text(), QStringLiteral("1600"));
    EXPECT_EQ(w->thumbnails()->txtSizeYoko->text(), QStringLiteral("2100"));
    EXPECT_FALSE(ui::buttonByKey(w->thumbnails()->tlbMultiView, QStringLiteral("btnCacheMode"))
                     ->isChecked());
    EXPECT_TRUE(ui::buttonByKey(w->tlbCommon, QStringLiteral("btnCacheAutoMode"))->isChecked());
    EXPECT_FALSE(ui::buttonByKey(w->tlbCommon, QStringLiteral("btnCheckBox"))->isChecked());
    // Checking all files makes no sense without check boxes, so this button is disabled along with
    // them.
    EXPECT_FALSE(
        ui::buttonByKey(w->fileView()->singleView->tlbSingleView, QStringLiteral("btnCheckAll"))
            ->isEnabled());
    EXPECT_FALSE(w->fileList()->lvwFileName->CheckBoxes());
    EXPECT_EQ(w->stbPanel(QStringLiteral("fontname"))->text(), QStringLiteral("IPAGothic"));
    // Numbers in the status panels carry a leading space, so 9 becomes " 9pts.".
    EXPECT_EQ(w->stbPanel(QStringLiteral("fontsize"))->text(), QStringLiteral(" 9pts."));
    // The panel shows the cell's height in twips plus one pixel. A cell of 100 pixels at 15 twips
    // each gives 1500 + 15, shown as " 1515".
    const int cellHeight = static_cast<int>(tw(w->thumbnails()->mdrThumbnail[0]->height()));
    EXPECT_EQ(w->stbPanel(QStringLiteral("thumbtate"))->text(),
              QLatin1Char(' ') + QString::number(cellHeight + ui::twipsPerPixelY()));

    // the opposite settings, applied again
    IniData().TBDispMode = IniData().SBDispMode = IniData().FlistCheckMode = true;
    IniData().MainGraphMode = 0;
    IniData().ThumbnailMode = 1;
    // The second pass proves that each state also goes back, which a control that is only ever
    // switched one way would fail.
    w->Refresh();
    EXPECT_TRUE(w->tlbCommon->isVisible());
    EXPECT_TRUE(w->stbMain->isVisible());
    EXPECT_FALSE(
        ui::buttonByKey(w->fileView()->singleView->tlbSingleView, QStringLiteral("btnStretch"))
            ->isChecked());
    EXPECT_FALSE(w->thumbnails()->txtTate->isEnabled());
    EXPECT_TRUE(w->thumbnails()->txtSizeYoko->isEnabled());
    EXPECT_TRUE(w->fileList()->lvwFileName->CheckBoxes());
    EXPECT_TRUE(
        ui::buttonByKey(w->fileView()->singleView->tlbSingleView, QStringLiteral("btnCheckAll"))
            ->isEnabled());
}

TEST_F(Frame, TabStripsToolbarsAndPanelsByKey) {
    EXPECT_EQ(w->folderPane()->tabDirSelect->count(), 3);
    // Tab positions count from 1, so 3 is the last of the three tabs, while the page arrays below
    // count from 0.
    EXPECT_EQ(w->folderPane()->tabDirSelect->keyOf(3), QStringLiteral("Search"));
    EXPECT_EQ(w->fileView()->tabViewType->keyOf(2), QStringLiteral("MultiView"));
    EXPECT_TRUE(w->folderPane()->picPanelTabDirSelect[0]->isVisible());
    EXPECT_TRUE(w->folderPane()->Foldra->isVisible());
    EXPECT_FALSE(w->fileView()->picPanelView[1]->isVisible());
    // the list view modes stand at positions 9 to 12, the click modes at 15 to 17
    const QList<QAction*> single = w->fileView()->singleView->tlbSingleView->actions();
    // The action list counts from 0, so position 9 is index 8.
    // ToggleButtonsAndMenuItemsChangeWhatTheyShow uses the same offsets, 8 and 14, and must change
    // with them if a button is inserted.
    EXPECT_EQ(single[8]->objectName(), QStringLiteral("btnLargeIcon"));
    EXPECT_EQ(single[11]->objectName(), QStringLiteral("btnDetail"));
    const QList<QAction*> multi = w->thumbnails()->tlbMultiView->actions();
    EXPECT_EQ(multi[14]->objectName(), QStringLiteral("btnFulldisp"));
    EXPECT_EQ(multi[16]->objectName(), QStringLiteral("btnStack"));
    // the progress bar stands on its placeholder
    const QWidget* room =
        w->tlbCommon->widgetForAction(ui::buttonByKey(w->tlbCommon, QStringLiteral("phPbGeneral")));
    EXPECT_EQ(w->pbGeneral->x(), room->x());
    // An unknown panel key throws instead of returning null; reaching ADD_FAILURE means that it
    // did not.
    try {
        w->stbPanel(QStringLiteral("nothing"));
        ADD_FAILURE();
    } catch (const RtError& e) {
        EXPECT_EQ(e.number, err::ElementNotFound);
    }
}

TEST_F(Frame, StatusBarSavedAsOffIsHiddenAtTheNextStart) {
    test::writeFile(DataFilePath(QStringLiteral("LMV.INI")), "SBDispMode=False\r\n");
    auto started = std::make_unique<frmMain>(QString());
    // The saved file is read here, so it must be written before this call, and the window is shown
    // only afterwards.
    ASSERT_TRUE(started->Form_Load());
    started->show();
    settle();
    EXPECT_FALSE(started->stbMain->isVisible());
    EXPECT_FALSE(started->action(Cmd::ViewStatusbar)->isChecked());
    // The file would otherwise still be there for the next test that loads a window.
    QFile::remove(DataFilePath(QStringLiteral("LMV.INI")));
}

TEST_F(Frame, TheSavedListViewAndClickModesAreApplied) {
    // The empty file stands for a start with nothing saved and expects the defaults, detail view
    // and click mode 0. The spaces around the numbers in the other two must be accepted when the
    // lines are read.
    const struct {
        const char* ini;
        int view;
        const char* viewButton;
        int click;
        const char* clickButton;
    } cases[] = {
        {"", FileListView::Report, "btnDetail", 0, "btnFulldisp"},
        {"ListViewMode= 1 \r\nSingleClickMode= 2 \r\n", FileListView::SmallIcon, "btnSmallIcon", 2,
         "btnStack"},
        {"ListViewMode= 0 \r\nSingleClickMode= 1 \r\n", FileListView::LargeIcon, "btnLargeIcon", 1,
         "btnExec"},
    };
    for (const auto& c : cases) {
        test::writeFile(DataFilePath(QStringLiteral("LMV.INI")), c.ini);
        auto started = std::make_unique<frmMain>(QString());
        ASSERT_TRUE(started->Form_Load());
        started->show();
        settle();
        EXPECT_EQ(started->fileList()->lvwFileName->View(), c.view) << c.ini;
        EXPECT_TRUE(ui::buttonByKey(started->fileView()->singleView->tlbSingleView,
                                    QLatin1String(c.viewButton))
                        ->isChecked())
            << c.ini;
        // The list, the toolbar button and the menu item must all agree on the one saved number.
        EXPECT_TRUE(started->action(listViewModeCommand(c.view))->isChecked()) << c.ini;
        EXPECT_TRUE(
            ui::buttonByKey(started->thumbnails()->tlbMultiView, QLatin1String(c.clickButton))
                ->isChecked())
            << c.ini;
        EXPECT_TRUE(started->action(clickModeCommand(c.click))->isChecked()) << c.ini;
    }
    QFile::remove(DataFilePath(QStringLiteral("LMV.INI")));
}

TEST_F(Frame, ToggleButtonsAndMenuItemsChangeWhatTheyShow) {
    // Each control, clicked, changes its setting and the view; its pressed or checked state
    // follows the setting, never the click alone.
    const auto click = [](QAction* a) { a->trigger(); };
    const auto button = [this](QToolBar* t, const char* key) {
        return ui::buttonByKey(t, QLatin1String(key));
    };
    // Each round clicks the button for i and then the menu item for the next mode, so the views
    // run 1, 2, then 2, 3, then 0, 1, then 3, 0. The second round clicks the list button while
    // that view is already on: triggering must leave it checked, not toggle it off.
    for (int i : {1, 2, 0, 3}) {
        click(button(w->fileView()->singleView->tlbSingleView,
                     std::array{"btnLargeIcon", "btnSmallIcon", "btnList",
                                "btnDetail"}[static_cast<size_t>(i)]));
        EXPECT_EQ(w->fileList()->lvwFileName->View(), i);
        EXPECT_EQ(IniData().ListViewMode, i);
        EXPECT_TRUE(w->action(listViewModeCommand(i))->isChecked());
        click(w->action(listViewModeCommand((i + 1) % 4)));
        EXPECT_EQ(w->fileList()->lvwFileName->View(), (i + 1) % 4);
        EXPECT_TRUE(
            w->fileView()->singleView->tlbSingleView->actions()[8 + (i + 1) % 4]->isChecked());
    }
    // The same scheme with three modes: 2, 0, then 1, 2, then 0, 1.
    for (int i : {2, 1, 0}) {
        click(w->thumbnails()->tlbMultiView->actions()[14 + i]);
        EXPECT_EQ(IniData().SingleClickMode, i);
        EXPECT_TRUE(w->action(clickModeCommand(i))->isChecked());
        click(w->action(clickModeCommand((i + 1) % 3)));
        EXPECT_EQ(IniData().SingleClickMode, (i + 1) % 3);
        EXPECT_TRUE(w->thumbnails()->tlbMultiView->actions()[14 + (i + 1) % 3]->isChecked());
    }

    // View menu: toolbar, status bar and title picture, each off and on again.
    const struct {
        QAction* item;
        // A reference, so that each check reads the live setting after the click; a copied bool
        // would keep the value from before.
        const bool& setting;
        QWidget* shown;
    } toggles[] = {{w->action(Cmd::ViewToolbar), IniData().TBDispMode, w->tlbCommon},
                   {w->action(Cmd::ViewStatusbar), IniData().SBDispMode, w->stbMain},
                   {w->action(Cmd::ViewTitle), IniData().TitleDispMode, w->folderPane()->picTitle}};
    for (const auto& t : toggles) {
        // All three start switched on, so the first click has to turn them off.
        for (bool on : {false, true}) {
            click(t.item);
            EXPECT_EQ(t.setting, on) << t.item->objectName().toStdString();
            EXPECT_EQ(t.item->isChecked(), on) << t.item->objectName().toStdString();
            EXPECT_EQ(t.shown->isVisible(), on) << t.item->objectName().toStdString();
        }
    }
    click(w->action(Cmd::ViewTitle)); // the filter list moves up to the top of the folder pane
    EXPECT_EQ(w->fileList()->cboFileType->y(), 0);

    // Two-state buttons of the toolbars.
    click(button(w->tlbCommon, "btnCheckBox"));
    EXPECT_FALSE(IniData().FlistCheckMode);
    EXPECT_FALSE(w->fileList()->lvwFileName->CheckBoxes());
    click(button(w->tlbCommon, "btnCacheAutoMode"));
    EXPECT_FALSE(IniData().CacheAutoMode);
    click(button(w->thumbnails()->tlbMultiView, "btnCacheMode"));
    EXPECT_FALSE(IniData().CacheMode);
    click(button(w->fileView()->singleView->tlbSingleView, "btnStretch"));
    EXPECT_EQ(IniData().MainGraphMode, 1);
    EXPECT_TRUE(button(w->fileView()->singleView->tlbSingleView, "btnStretch")->isChecked());
    click(button(w->thumbnails()->tlbMultiView, "btnThumbnailMode"));
    // The mode starts at 1, so the first click gives 0 and the second brings 1 back, with the
    // input boxes following each time.
    EXPECT_EQ(IniData().ThumbnailMode, 0);
    EXPECT_FALSE(button(w->thumbnails()->tlbMultiView, "btnThumbnailMode")->isChecked());
    EXPECT_TRUE(w->thumbnails()->txtTate->isEnabled());
    EXPECT_FALSE(w->thumbnails()->txtSizeTate->isEnabled());
    click(button(w->thumbnails()->tlbMultiView, "btnThumbnailMode"));
    EXPECT_EQ(IniData().ThumbnailMode, 1);
    EXPECT_TRUE(w->thumbnails()->txtSizeTate->isEnabled());
}

TEST_F(Frame, EachCommandIsOneActionSharedByItsMenuItemAndItsButton) {
    const struct {
        Cmd cmd;
        const char* menu;
        // A key is looked up within one toolbar, so each case names the toolbar as well as the
        // key.
        QToolBar* toolbar;
        const char* key;
    } cases[] = {
        {Cmd::FileExit, "mnuFile", w->tlbCommon, "btnExit"},
        {Cmd::FileCopy, "mnuFile", w->fileView()->singleView->tlbSingleView, "btnCopy"},
        {Cmd::FileFolderDelete, "mnuFile", w->tlbCommon, "btnFolderDelete"},
        {Cmd::RunCopy, "mnuRun", w->tlbCommon, "btnClipCopy"},
        {Cmd::RunFulldisp, "mnuRun", w->fileView()->singleView->tlbSingleView, "btnFulldisp"},
        {Cmd::RunClickFulldisp, "mnuRunClick", w->thumbnails()->tlbMultiView, "btnFulldisp"},
        {Cmd::RunWallPaperChange, "mnuRun", w->tlbCommon, "btnWallpaperChange"},
        {Cmd::ToolFiler, "mnuTool", w->tlbCommon, "btnFile"},
        {Cmd::ViewArrange, "mnuView", w->tlbCommon, "btnArrange"},
        {Cmd::ViewDetail, "mnuView", w->fileView()->singleView->tlbSingleView, "btnDetail"},
        {Cmd::ViewRefresh, "mnuView", w->tlbCommon, "btnRefresh"},
    };
    for (const auto& c : cases) {
        QAction* a = w->action(c.cmd);
        EXPECT_TRUE(w->commands().menu(QLatin1String(c.menu))->actions().contains(a)) << c.key;
        // Pointers are compared, not texts: with one shared action, a change of its checked or
        // enabled state reaches the menu and the toolbar together, and nothing has to keep two
        // copies in step.
        EXPECT_EQ(ui::buttonByKey(c.toolbar, QLatin1String(c.key)), a) << c.key;
    }
    // The same key on two toolbars names two commands.
    EXPECT_NE(w->action(Cmd::RunFulldisp), w->action(Cmd::RunClickFulldisp));
    // F5 refreshes, from wherever the keyboard is in the window.
    EXPECT_EQ(w->action(Cmd::ViewRefresh)->shortcut(), QKeySequence(Qt::Key_F5));
}
