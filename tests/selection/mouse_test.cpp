// The mouse on the list and on the single view: the action menu for the selected entry,
// the full-size view from a left click on a previewed image, the cursor preview while a
// button is held on a cursor file; and the full-size view's life in the main window.
#include "lmv/core/browsesession.h"
#include "lmv/core/filelistformat.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/selection.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/services/regeditlib.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/windows/frmExec.h"
#include "lmv/windows/frmFullDisp.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/olex/container.h"
#include "platform/ui/toolbarkeys.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/mci/mediafixtures.h"
#include "tests/selection/mainfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

using namespace lmv;
using namespace lmv::test;

namespace {

// Works on the real controls of the loaded window, so load() has to run before any helper is
// called. The helpers search by object name below mdrSite, the panel's side, or sntSite, the
// player's side, on each call. A test first selects an entry, then clicks the widget found or
// calls the selection's handler, and reads the outcome from three places: the full-size view
// (FullDispLoaded, FullDispIndex), the pane and player states, and the session's flags.
class Mouse : public MainWindowTest {
protected:
    // The panel's picture of a previewed image, and the player's own surface.
    QWidget* panelImage() const {
        // findChild gives null when no descendant has the name, and the callers dereference the
        // result or click on it without checking.
        return w->fileView()->singleView->mdrSite->findChild<QWidget*>(QStringLiteral("leadData"));
    }
    QWidget* panelCanvas() const {
        return w->fileView()->singleView->mdrSite->findChild<QWidget*>(QStringLiteral("picCur"));
    }
    QWidget* playerSurface() const {
        return w->fileView()->singleView->sntSite->findChild<QWidget*>(
            QStringLiteral("SonitraBase"));
    }
    // A point of the widget that none of its children covers.
    static QPoint bare(QWidget* widget) {
        // Scans from the bottom right corner upwards in steps of 4 pixels and takes the first
        // point without a child. In a widget of 100 by 50 the first point tried is (98, 48), then
        // (94, 48). Row 0 and column 0 are not tried, so a point found here is never the null
        // point.
        for (int y = widget->height() - 2; y > 0; y -= 4)
            for (int x = widget->width() - 2; x > 0; x -= 4)
                if (!widget->childAt(x, y))
                    return {x, y};
        // Reached when a child covers every point tried. QTest takes a null point for the middle
        // of the widget, so a click made with it would land there.
        return {};
    }
    // The pointer file set for the current user. The cursor preview shows up as this value
    // changing to the previewed file's path.
    static QString arrow() {
        return RegStringRead(HKEY_CURRENT_USER, QStringLiteral("Control Panel\\Cursors"),
                             QStringLiteral("Arrow"));
    }
};

} // namespace

// The second file is there to tell the entry under the mouse from the first of the list: the check
// mark has to land on b.jpg alone.
TEST_F(Mouse, ARightClickOnTheListOpensTheActionMenuForTheSelectedEntry) {
    put(QStringLiteral("a.jpg"));
    put(QStringLiteral("b.jpg"));
    load();
    // The answer is set up before the click, because the click itself opens the menu and the
    // answer goes to the next chooser that opens.
    answerChooser(QStringLiteral("frmRightMenu"), 10); // the check mark
    click(QStringLiteral("b.jpg"), Qt::RightButton);
    EXPECT_TRUE(w->fileList()->lvwFileName->ListItemChecked(position(QStringLiteral("b.jpg"))));
    EXPECT_FALSE(w->fileList()->lvwFileName->ListItemChecked(position(QStringLiteral("a.jpg"))));
    EXPECT_TRUE(Session().FileSelected()) << "a check mark enables the file commands";
    EXPECT_FALSE(paneShown(0)) << "a right click previews nothing";
}

TEST_F(Mouse, TheActionMenuCancelledStopsOnlyThePlayer) {
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    put(QStringLiteral("tone.wav"), wavBytes(3000));
    load();
    click(QStringLiteral("tone.wav"));
    ASSERT_TRUE(playerOpen());
    answerChooser(QStringLiteral("frmRightMenu"), -1);
    QWidget* surface = playerSurface();
    // The point belongs to the surface itself, where a real pointer would meet it and not one of
    // its children.
    QTest::mouseClick(surface, Qt::RightButton, {}, bare(surface));
    // Cancel carries out no action, yet the medium is closed. The player's pane, the selection and
    // the file stay as they were.
    EXPECT_FALSE(playerOpen());
    EXPECT_TRUE(paneShown(1));
    EXPECT_TRUE(Session().FileSelected());
    EXPECT_TRUE(exists(QStringLiteral("tone.wav")));
}

TEST_F(Mouse, AReleaseOverAnEmptyListDoesNothing) {
    load();
    QAbstractItemView* view = listView();
    // Set up although no menu is expected: one that opened would be answered and recorded in
    // choosersAnswered, where the check below finds it.
    answerChooser(QStringLiteral("frmRightMenu"), 2);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    // Lets the event loop run for a moment, so that a menu opened with a delay is caught as well.
    QTest::qWait(20);
    EXPECT_TRUE(choosersAnswered.isEmpty()) << "no action menu";
    EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Mouse, ALeftClickOnAPreviewedImageOpensItFullSizeAndLeavesTheSingleView) {
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    writeQt(path(QStringLiteral("b.png")), photo(64, 48), "png");
    put(QStringLiteral("c.txt"), "text");
    load();
    click(QStringLiteral("b.png"));
    QTest::mouseClick(panelImage(), Qt::LeftButton, {}, panelImage()->rect().center());
    ASSERT_NE(FullDispLoaded(), nullptr);
    // The view holds the entry's position in the list, counted from 1, and not its path.
    EXPECT_EQ(FullDispIndex, position(QStringLiteral("b.png")));
    EXPECT_TRUE(FullDispLoaded()->windowTitle().contains(QStringLiteral("b.png")));
    EXPECT_EQ(w->fileView()->singleView->mdrSingleView->Filename(), path(QStringLiteral("b.png")))
        << "the view stops the single view's player alone";
    EXPECT_TRUE(paneShown(0));

    // The same from a release over the panel's pane itself.
    FullDispUnload();
    QWidget* pane = w->fileView()->singleView->picPanelSingleViewData[0];
    // (1, 1) and not (0, 0), which QTest would replace by the middle of the pane.
    QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_NE(FullDispLoaded(), nullptr);

    // A text file opens only from the action menu.
    FullDispUnload();
    click(QStringLiteral("c.txt"));
    // The handler is called directly with the button's number, 1 for left and 2 for right. The
    // left button opens nothing for a text file; the right one opens the menu, whose action 6 is
    // the full-size view.
    w->selection().mdrSingleView_MouseUp(1);
    EXPECT_EQ(FullDispLoaded(), nullptr);
    answerChooser(QStringLiteral("frmRightMenu"), 6);
    w->selection().mdrSingleView_MouseUp(2);
    ASSERT_NE(FullDispLoaded(), nullptr);
    EXPECT_EQ(FullDispIndex, position(QStringLiteral("c.txt")));
}

TEST_F(Mouse, RunFullSizeAndTheListsButtonOpenEveryTypeFullSize) {
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    put(QStringLiteral("c.txt"), "text");
    put(QStringLiteral("page.htm"), "<html><body>page</body></html>");
    put(QStringLiteral("tone.wav"), wavBytes(3000));
    load();
    // The item of the Run menu, and the button of the list's toolbar.
    QAction* menuItem = w->action(Cmd::RunFulldisp);
    ASSERT_TRUE(w->commands().menu(QStringLiteral("mnuRun"))->actions().contains(menuItem));
    QToolBar* bar = w->fileView()->singleView->tlbSingleView;
    // The toolbar makes a widget for each of its actions. A null result would mean that the action
    // is not on this bar, hence the check before it is clicked.
    QWidget* button = bar->widgetForAction(ui::buttonByKey(bar, QStringLiteral("btnFulldisp")));
    ASSERT_NE(button, nullptr);
    const std::function<void()> ways[] = {
        [menuItem] { menuItem->trigger(); },
        [button] { QTest::mouseClick(button, Qt::LeftButton); },
    };
    // Two ways times four entries give eight openings. The view is unloaded before each one, since
    // a view left from the round before would satisfy the check for a loaded view by itself.
    for (const auto& open : ways) {
        for (const char* name : {"c.txt", "page.htm", "tone.wav", "a.png"}) {
            SCOPED_TRACE(name);
            FullDispUnload();
            click(QLatin1String(name));
            open();
            ASSERT_NE(FullDispLoaded(), nullptr);
            EXPECT_EQ(FullDispIndex, position(QLatin1String(name)));
        }
    }

    // With the external viewer on, the viewer gets the file, whatever its type.
    FullDispUnload();
    IniData().ExtViewerMode = 1;
    IniData().ExtViewerAp = QStringLiteral("/opt/viewer");
    // Emptied so that the comparison below sees this start alone: one program, with the file's
    // path as its single argument.
    startedPrograms().clear();
    click(QStringLiteral("c.txt"));
    menuItem->trigger();
    EXPECT_EQ(FullDispLoaded(), nullptr);
    EXPECT_EQ(startedPrograms(),
              (QList<QStringList>{{QStringLiteral("/opt/viewer"), path(QStringLiteral("c.txt"))}}));
}

TEST_F(Mouse, TheViewOpenedFromTheMenuStopsTheSingleViewsPlayerButKeepsItsPicture) {
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    put(QStringLiteral("tone.wav"), wavBytes(3000));
    load();
    click(QStringLiteral("tone.wav"));
    ASSERT_TRUE(playerOpen());
    answerChooser(QStringLiteral("frmRightMenu"), 6);
    // The right click moves the selection to a.png without previewing it. The player's pane
    // therefore still belongs to tone.wav when action 6 opens the view on a.png, and it stays
    // shown after the medium is closed.
    click(QStringLiteral("a.png"), Qt::RightButton);
    ASSERT_NE(FullDispLoaded(), nullptr);
    EXPECT_EQ(FullDispIndex, position(QStringLiteral("a.png")));
    EXPECT_FALSE(playerOpen());
    EXPECT_TRUE(paneShown(1)) << "the single view itself is left as it was";
}

TEST_F(Mouse, AButtonHeldOnACursorFileMakesItThePointer) {
    const QByteArray cursor = cursorBytes({plain(32, 32, Qt::blue)}, QPoint(2, 2));
    put(QStringLiteral("arrow.cur"), cursor);
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    load();
    click(QStringLiteral("arrow.cur"));
    QWidget* canvas = panelCanvas();
    // The canvas exists whether or not it is in use, so its being shown is what tells that the
    // cursor file was previewed there.
    ASSERT_FALSE(canvas->isHidden());
    // Press and release are sent apart, because the pointer is the cursor file only between the
    // two. After the release the value is some other one.
    QTest::mousePress(canvas, Qt::LeftButton, {}, canvas->rect().center());
    EXPECT_EQ(arrow(), path(QStringLiteral("arrow.cur")));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvas->rect().center());
    EXPECT_NE(arrow(), path(QStringLiteral("arrow.cur")));
    EXPECT_EQ(FullDispLoaded(), nullptr) << "a cursor file does not open full size";

    // Over an image a press changes nothing.
    click(QStringLiteral("a.png"));
    const QString before = arrow();
    QTest::mousePress(panelImage(), Qt::RightButton, {}, panelImage()->rect().center());
    EXPECT_EQ(arrow(), before);
    // The press has been made already, but the menu comes with the release, so this is still early
    // enough to set up the answer.
    answerChooser(QStringLiteral("frmRightMenu"), -1);
    QTest::mouseRelease(panelImage(), Qt::RightButton, {}, panelImage()->rect().center());
}

TEST_F(Mouse, TheFullSizeViewClosesWithAFolderChangeAFilterChangeAndTheExit) {
    QDir().mkpath(folder + QStringLiteral("sub"));
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    load();
    // Previews the image and releases the left button over it. Each of the three closings below
    // starts from here, so a view that failed to open cannot pass for one that was closed.
    const auto open = [this] {
        click(QStringLiteral("a.png"));
        w->selection().mdrSingleView_MouseUp(1);
        return FullDispLoaded() != nullptr;
    };
    ASSERT_TRUE(open());
    w->NavigateTo(folder + QStringLiteral("sub/"), FolderEntry::Tree);
    EXPECT_EQ(FullDispLoaded(), nullptr);

    // The list now holds the subfolder's entries; a.png has to be listed again before it can be
    // clicked.
    w->NavigateTo(folder, FolderEntry::Tree);
    ASSERT_TRUE(open());
    // Qt signals a change only when the index differs, so the filter in force after load() must
    // not be the one at index 0. That filter has to list a.png too, or the next open() would find
    // nothing to click.
    w->fileList()->cboFileType->setCurrentIndex(0);
    EXPECT_EQ(FullDispLoaded(), nullptr);

    ASSERT_TRUE(open());
    w->mnuFileExit_Click();
    EXPECT_EQ(FullDispLoaded(), nullptr);
    EXPECT_EQ(ends, 1);
}

// Each row names an entry, the index of the menu's button and a check of the effect. The rows
// share one window and one folder, so their order counts: the rename, action 3, comes last because
// a.png no longer exists under its name after it.
TEST_F(Mouse, TheActionMenuCarriesOutItsActionsOnTheSelectedEntryInTheWindow) {
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    put(QStringLiteral("tone.wav"), wavBytes(3000));
    const QString dest = makeDir(QStringLiteral("dest"));
    load();
    QString launcherShown;
    const struct {
        const char* entry;
        int action;
        std::function<bool()> done;
    } cases[] = {
        {"a.png", 0, [&] { return QFileInfo::exists(dest + QStringLiteral("/a.png")); }},
        {"a.png", 5, [] { return !QGuiApplication::clipboard()->image().isNull(); }},
        {"a.png", 6, [] { return FullDispLoaded() != nullptr; }},
        {"a.png", 7, [&] { return launcherShown == QStringLiteral("frmExec a.png"); }},
        {"tone.wav", 9, [this] { return paneShown(1) && playerOpen(); }},
        {"tone.wav", 10,
         [this] {
             return w->fileList()->lvwFileName->ListItemChecked(
                 position(QStringLiteral("tone.wav")));
         }},
        {"a.png", 3, [this] { return listed().contains(QStringLiteral("b.png")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The view and the clipboard are emptied for each row, so that rows 5 and 6 see their own
        // effect and not an earlier one.
        FullDispUnload();
        QGuiApplication::clipboard()->clear();
        // What the command dialogs will answer: the folder for the copy and the new name for the
        // rename. They are set for each row, whichever action it runs.
        dialogs.destinations = {dest};
        dialogs.renames = {QStringLiteral("b.png")};
        whenModal(QStringLiteral("frmExec"), [&launcherShown](QWidget* launcher) {
            // Notes the window's name and the file it offers, giving "frmExec a.png" for action 7,
            // then rejects the dialog so that the modal call returns and the click can end.
            launcherShown = launcher->objectName() + u' ' +
                            static_cast<frmExec*>(launcher)->lblFileName->text();
            static_cast<QDialog*>(launcher)->reject();
        });
        click(QString::fromLatin1(c.entry));
        answerChooser(QStringLiteral("frmRightMenu"), c.action);
        click(QString::fromLatin1(c.entry), Qt::RightButton);
        EXPECT_TRUE(c.done());
    }
    EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Mouse, AThumbnailCellsClickGoesToTheClickModeOrTheActionMenu) {
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    writeQt(path(QStringLiteral("b.png")), photo(64, 48), "png");
    load();
    // Cell, button and path. Cells count from 0 and the list from 1, so cell 1 is the entry at
    // position 2, which is b.png.
    w->thumbnails()->CellAction(1, 1, path(QStringLiteral("b.png")));
    ASSERT_NE(FullDispLoaded(), nullptr);
    EXPECT_EQ(FullDispIndex, 2);
    // A cell that shows another file than the list holds at its place does nothing.
    FullDispUnload();
    // Cell 0 stands for position 1, where the list holds a.png, so the path given does not match
    // and the click is dropped.
    w->thumbnails()->CellAction(0, 1, path(QStringLiteral("b.png")));
    EXPECT_EQ(FullDispLoaded(), nullptr);

    answerChooser(QStringLiteral("frmRightMenu"), 10);
    // The right button on the matching cell opens the menu, and action 10 checks the entry at
    // position 1. The list of choosers then has one name, as the left clicks before asked nothing.
    w->thumbnails()->CellAction(0, 2, path(QStringLiteral("a.png")));
    EXPECT_TRUE(w->fileList()->lvwFileName->ListItemChecked(1));
    EXPECT_EQ(choosersAnswered, QStringList{QStringLiteral("frmRightMenu")});
}
