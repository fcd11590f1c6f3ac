// The main window's frame: the panes laid out in twips, the two splitters and the view
// settings applied to the window.
#include "common/vbnum.h"
#include "lmv/main/filelistview.h"
#include "lmv/main/framelayout.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/tabstrip.h"
#include "lmv/main/updown.h"
#include "lmv/services/inidata.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

namespace lmv {

namespace {

using frame::TwRect;

// Layout sums are done in twips held as doubles; pixels are met only when a widget is read here or
// placed by place().
double twX(int pixels) {
    return ui::pixelsToTwipsX(pixels);
}
double twY(int pixels) {
    return ui::pixelsToTwipsY(pixels);
}

// Left and Top are relative to the widget's parent, so a rectangle read here can go back through
// place() only for a widget with the same parent.
TwRect twRect(const QWidget* w) {
    return {twX(w->x()), twY(w->y()), twX(w->width()), twY(w->height())};
}

// Takes a rectangle in the parent's coordinates. When the size of a visible widget changes, Qt
// delivers the resize event inside setGeometry, so placing a container runs its Resize handler
// through eventFilter() before place() returns. That is how one FormArrange() reaches the nested
// panes.
void place(QWidget* w, const TwRect& r) {
    w->setGeometry(ui::twipsToPixelsX(r.left), ui::twipsToPixelsY(r.top),
                   ui::twipsToPixelsX(r.width), ui::twipsToPixelsY(r.height));
}

// The strip's margins around its client area, converted side by side to twips: left and right with
// the horizontal scale, top and bottom with the vertical one.
frame::Insets insetsOf(const TabStrip* strip) {
    const QMargins m = strip->clientInsets();
    return {twX(m.left()), twY(m.top()), twX(m.right()), twY(m.bottom())};
}

// The place of a toolbar button (a placeholder's room) on its toolbar.
TwRect buttonRect(QToolBar* toolbar, const QString& key) {
    const QWidget* w = toolbar->widgetForAction(ui::buttonByKey(toolbar, key));
    // widgetForAction gives null when the toolbar holds no widget for the action; the layout then
    // gets a rectangle of zeros.
    return w ? twRect(w) : TwRect{};
}

} // namespace

// The position in twips is the value that counts, and the bar only mirrors it in whole pixels.
// Reading it back from the bar's x would add a rounding error at each pass. The bar keeps its own
// y.
void frmMain::setSplitterMainPos(double twips) {
    splitterMainPos_ = twips;
    picSplitterMain->move(ui::twipsToPixelsX(twips), picSplitterMain->y());
}

// Same rule as for the main splitter, with the position measured inside the single view page.
void frmMain::setSplitterSinglePos(double twips) {
    splitterSinglePos_ = twips;
    picSplitterSingleView->move(ui::twipsToPixelsX(twips), picSplitterSingleView->y());
}

// --- layout ---

void frmMain::Form_Resize() {
    FormArrange();
}

// Measures the client area and the fixed-size parts, lets arrangeForm() work out the rectangles,
// then places them. It runs on a resize, at the end of a splitter drag and when the toolbar is
// toggled.
void frmMain::FormArrange() {
    if (isMinimized())
        return;
    // The sizes come from the central widget, not the window, so the panes and the splitter share
    // its coordinates.
    const QWidget* client = centralWidget();
    frame::FormIn in;
    in.innerWidth = twX(client->width());
    in.innerHeight = twY(client->height());
    in.splitterPos = splitterMainPos_;
    in.barWidth = twX(picSplitterMain->width());
    in.grabWidth = twX(imgSplitterMain->width());
    in.toolbarHeight = twY(tlbCommon->height());
    in.progressHeight = twY(pbGeneral->height());
    in.placeholderLeft = buttonRect(tlbCommon, QStringLiteral("phPbGeneral")).left;
    const frame::FormOut out = frame::arrangeForm(in);
    // arrangeForm() may answer with another position than it was given. The answer is stored, so
    // the next pass and the next drag start from what is on screen.
    setSplitterMainPos(out.splitterPos);
    place(picPanelDirSelect, out.dirPane);
    place(picPanelFileView, out.filePane);
    place(imgSplitterMain, out.grab);
    // setSplitterMainPos() has moved the bar sideways only; this also gives it the top and height
    // of the new layout and keeps its width.
    place(picSplitterMain, {out.splitterPos, out.bar.top, in.barWidth, out.bar.height});
    // Moved, not placed: the progress bar keeps its size, and its height is an input of the next
    // pass.
    pbGeneral->move(ui::twipsToPixelsX(out.progressLeft), ui::twipsToPixelsY(out.progressTop));
}

// Also called directly when the title is toggled, because that changes the room inside the pane
// without changing the pane's size, and so brings no resize event.
void frmMain::picPanelDirSelect_Resize() {
    frame::DirPaneIn in;
    in.width = twX(picPanelDirSelect->width());
    in.height = twY(picPanelDirSelect->height());
    in.titleShown = IniData.TitleDispMode;
    in.titleHeight = twY(picTitle->height());
    in.comboHeight = twY(cboFileType->height());
    in.stripInsets = insetsOf(tabDirSelect);
    // The heights of the strip and the pages are read before anything is placed, so
    // arrangeDirPane() sees those of the previous layout.
    in.prevStripHeight = twY(tabDirSelect->height());
    for (size_t i = 0; i < picPanelTabDirSelect.size(); ++i)
        in.prevPageHeights[i] = twY(picPanelTabDirSelect[i]->height());
    const frame::DirPaneOut out = frame::arrangeDirPane(in);
    picTitle->setVisible(out.titleVisible);
    place(picTitle, out.title);
    place(cboFileType, out.combo);
    place(tabDirSelect, out.strip);
    for (size_t i = 0; i < picPanelTabDirSelect.size(); ++i)
        place(picPanelTabDirSelect[i], out.pages[i]);
}

// Index 0 is the folder tree, 1 the quick list, and any other value the search page. Each page's
// controls are placed in the page's own coordinates.
void frmMain::picPanelTabDirSelect_Resize(int Index) {
    const QWidget* page = picPanelTabDirSelect[static_cast<size_t>(Index)];
    const double w = twX(page->width());
    const double h = twY(page->height());
    if (Index == 0) {
        const frame::TreePageOut out =
            frame::arrangeTreePage(w, h, twRect(cmdQuickListAdd), twRect(cmdImageMode));
        place(Foldra, out.tree);
        place(cmdQuickListAdd, out.addButton);
        place(cmdImageMode, out.modeButton);
    } else if (Index == 1) {
        // The height of the tree on page 0 is an input here, so this page's layout depends on the
        // last time page 0 was laid out.
        const frame::QuickPageOut out =
            frame::arrangeQuickPage(w, h, twRect(cmdQuickListDel), twY(Foldra->height()));
        place(lstQuickList, out.list);
        place(cmdQuickListDel, out.delButton);
    } else {
        // Only the width goes in: a change of the page's height alone leaves these controls where
        // they are.
        const frame::SearchPageOut out = frame::arrangeSearchPage(
            w, twRect(Label1), twRect(lblCurDir), twRect(cmdSearchStart), twRect(cmdSearchStop));
        place(Label1, out.label);
        place(lblCurDir, out.folder);
        place(cmdSearchStart, out.startButton);
        place(cmdSearchStop, out.stopButton);
    }
}

// Lays out the tab strip and the view pages first, then, if the settings ask for it, the
// thumbnails that depend on the new page size.
void frmMain::picPanelFileView_Resize() {
    frame::FilePaneIn in;
    in.width = twX(picPanelFileView->width());
    in.height = twY(picPanelFileView->height());
    in.stripInsets = insetsOf(tabViewType);
    in.prevStripHeight = twY(tabViewType->height());
    for (size_t i = 0; i < picPanelView.size(); ++i)
        in.prevPageHeights[i] = twY(picPanelView[i]->height());
    const frame::FilePaneOut out = frame::arrangeFilePane(in);
    place(tabViewType, out.strip);
    for (size_t i = 0; i < picPanelView.size(); ++i)
        place(picPanelView[i], out.pages[i]);
    // Redone only while this tab is selected and AutoPanelMove is on. The cells are arranged
    // before they are filled, and the scroll bar's current value keeps the list at the same place.
    if (IniData.AutoPanelMove && tabViewType->selectedIndex() == 2) {
        ThumbnailArrange();
        ThumbnailDisp(vsbMultiView->value());
    }
}

// Index 0 is the single view with its own splitter; any other index is laid out as the thumbnail
// view.
void frmMain::picPanelView_Resize(int Index) {
    QWidget* page = picPanelView[static_cast<size_t>(Index)];
    if (Index == 0) {
        frame::SingleViewIn in;
        in.width = twX(page->width());
        in.height = twY(page->height());
        in.toolbarHeight = twY(tlbSingleView->height());
        in.splitterPos = splitterSinglePos_;
        in.barWidth = twX(picSplitterSingleView->width());
        in.grabWidth = twX(imgSplitterSingleView->width());
        const frame::SingleViewOut out = frame::arrangeSingleView(in);
        // As in FormArrange(), the position that comes back replaces the stored one before the bar
        // is placed by it.
        setSplitterSinglePos(out.splitterPos);
        place(tlbSingleView, out.toolbar);
        place(picPanelSingleViewList, out.listPane);
        for (size_t t = 0; t < picPanelSingleViewData.size(); ++t)
            place(picPanelSingleViewData[t], out.dataPanes[t]);
        place(imgSplitterSingleView, out.grab);
        place(picSplitterSingleView, {out.splitterPos, out.bar.top, in.barWidth, out.bar.height});
        return;
    }
    // A hidden thumbnail page keeps its old layout. Qt holds back the resize event of a widget
    // that is not visible until it is shown, and the page is laid out then.
    if (page->isHidden())
        return;
    frame::MultiViewIn in;
    in.width = twX(page->width());
    in.height = twY(page->height());
    in.toolbarHeight = twY(tlbMultiView->height());
    // The order is part of the call: count fields first, then size fields, Tate before Yoko in
    // both pairs. Swapping two entries would put a field over the wrong room on the toolbar.
    in.placeholders = {buttonRect(tlbMultiView, QStringLiteral("phTate")),
                       buttonRect(tlbMultiView, QStringLiteral("phYoko")),
                       buttonRect(tlbMultiView, QStringLiteral("phSizeTate")),
                       buttonRect(tlbMultiView, QStringLiteral("phSizeYoko"))};
    in.upDownWidth = frame::UpDownWidth;
    in.scrollWidth = twX(vsbMultiView->width());
    const frame::MultiViewOut out = frame::arrangeMultiView(in);
    place(tlbMultiView, out.toolbar);
    place(txtTate, out.txtTate);
    place(udTate, out.udTate);
    place(txtYoko, out.txtYoko);
    place(udYoko, out.udYoko);
    place(txtSizeTate, out.txtSizeTate);
    place(txtSizeYoko, out.txtSizeYoko);
    place(vsbMultiView, out.scroll);
}

// The list fills its pane, so its rectangle starts at 0, 0 and only the pane's size matters.
void frmMain::picPanelSingleViewList_Resize() {
    place(lvwFileName,
          {0, 0, twX(picPanelSingleViewList->width()), twY(picPanelSingleViewList->height())});
}

void frmMain::picPanelSingleViewData_Resize(int Index) {
    // Pane 0 holds mdrSingleView and any other index SntSingleView; either one fills its pane.
    const QWidget* pane = picPanelSingleViewData[static_cast<size_t>(Index)];
    place(Index == 0 ? mdrSingleView : SntSingleView,
          {0, 0, twX(pane->width()), twY(pane->height())});
}

// A container's size has changed: its Resize handler lays out what it holds.
bool frmMain::containerResized(QObject* watched) {
    // Returns true when the object is one of the laid-out containers, which tells eventFilter()
    // that the resize has been dealt with. At most one handler is called directly for each event.
    if (watched == centralWidget())
        Form_Resize();
    else if (watched == picPanelDirSelect)
        picPanelDirSelect_Resize();
    else if (watched == picPanelFileView)
        picPanelFileView_Resize();
    else if (watched == picPanelSingleViewList)
        picPanelSingleViewList_Resize();
    else {
        for (size_t i = 0; i < picPanelTabDirSelect.size(); ++i)
            if (watched == picPanelTabDirSelect[i]) {
                picPanelTabDirSelect_Resize(static_cast<int>(i));
                return true;
            }
        for (size_t i = 0; i < picPanelView.size(); ++i)
            if (watched == picPanelView[i]) {
                picPanelView_Resize(static_cast<int>(i));
                return true;
            }
        for (size_t i = 0; i < picPanelSingleViewData.size(); ++i)
            if (watched == picPanelSingleViewData[i]) {
                picPanelSingleViewData_Resize(static_cast<int>(i));
                return true;
            }
        return false;
    }
    return true;
}

// --- splitters ---

// A drag starts: the bar shows over the grab area, half as wide. Returns its Left.
double frmMain::splitterDragStart(QWidget* grab, QWidget* bar) {
    const TwRect r = frame::dragBar(twRect(grab));
    place(bar, r);
    // The bar has to lie above the panes, since it moves across them while they stay still during
    // the drag.
    bar->raise();
    bar->setVisible(true);
    // Until this is set, mouse moves over the grab area change nothing.
    SplitterMoveFlg = true;
    return r.left;
}

// The splitter position for the pointer at X on the grab area, inside a frame.
double frmMain::splitterDragPos(const QWidget* grab, double X, double frameWidth,
                                double minPane) const {
    // X counts from the grab area's left edge, so that edge is added to get a position in the
    // frame. At 15 twips per pixel, a grab area at pixel 200 with the pointer 3 pixels in gives
    // 3000 + 45 = 3045, which dragPosition() then fits to the frame. The drag moves only the bar,
    // so the reference edge stays put.
    return frame::dragPosition(twX(grab->x()) + X, twX(grab->width()), frameWidth, minPane);
}

void frmMain::imgSplitterMain_MouseDown() {
    // Stored without setSplitterMainPos(), because splitterDragStart() has already put the bar
    // there.
    splitterMainPos_ = splitterDragStart(imgSplitterMain, picSplitterMain);
}

void frmMain::imgSplitterMain_MouseMove(double X) {
    // A move without a button pressed on the splitter first is ignored. During a drag only the bar
    // follows the pointer; the panes wait for the release.
    if (SplitterMoveFlg)
        setSplitterMainPos(
            splitterDragPos(imgSplitterMain, X, twX(centralWidget()->width()), frame::MinFilePane));
}

// The panes are laid out once, from the position the last move left in splitterMainPos_. The bar
// is then hidden, leaving the grab area to take the next press.
void frmMain::imgSplitterMain_MouseUp() {
    FormArrange();
    picSplitterMain->setVisible(false);
    SplitterMoveFlg = false;
}

void frmMain::imgSplitterSingleView_MouseDown() {
    splitterSinglePos_ = splitterDragStart(imgSplitterSingleView, picSplitterSingleView);
}

void frmMain::imgSplitterSingleView_MouseMove(double X) {
    if (SplitterMoveFlg)
        setSplitterSinglePos(splitterDragPos(imgSplitterSingleView, X,
                                             twX(picPanelView[0]->width()), frame::MinSinglePane));
}

void frmMain::imgSplitterSingleView_MouseUp() {
    // Page 0 is the only one with this splitter, so only it is laid out again.
    picPanelView_Resize(0);
    picSplitterSingleView->setVisible(false);
    SplitterMoveFlg = false;
}

// Returns true when the event was used up by a splitter, false for other objects and for other
// kinds of event, such as painting, which must go on to the widget.
bool frmMain::splitterMouse(QObject* watched, QEvent* event) {
    const bool main = watched == imgSplitterMain;
    if (!main && watched != imgSplitterSingleView)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        main ? imgSplitterMain_MouseDown() : imgSplitterSingleView_MouseDown();
        return true;
    case QEvent::MouseMove: {
        // position() counts from the watched widget and may hold a fraction, so it is multiplied
        // directly; twX() takes an int and would cut the fraction off.
        const double x = static_cast<QMouseEvent*>(event)->position().x() * ui::twipsPerPixelX();
        main ? imgSplitterMain_MouseMove(x) : imgSplitterSingleView_MouseMove(x);
        return true;
    }
    case QEvent::MouseButtonRelease:
        main ? imgSplitterMain_MouseUp() : imgSplitterSingleView_MouseUp();
        return true;
    default:
        return false;
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The handlers below use the panes and splitters, so events that arrive while the window is
    // still being built are passed on without touching them.
    if (!built_)
        return QMainWindow::eventFilter(watched, event);
    // False lets the container handle its own resize as well; true would swallow the event.
    if (event->type() == QEvent::Resize && containerResized(watched))
        return false;
    if (splitterMouse(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// --- view settings ---

void frmMain::applyViewSettings() {
    // A reference, not a copy: the two Click handlers below write a corrected value back to
    // IniData, and the later lines see it. This method runs at each show and activation, so
    // running it again with unchanged settings must change nothing.
    const IniDataRecord& s = IniData;
    // 1. list view mode and click mode: menu checks, the list's view, pressed buttons
    mnuViewListviewMode_Click(s.ListViewMode);
    // The handler also checks the range: a stored mode of 7 is replaced by the default mode, which
    // is saved and gets its check mark.
    mnuRunClickMode_Click(s.SingleClickMode);
    // 2 to 4. title picture, toolbar and status bar
    mnuViewTitle->setChecked(s.TitleDispMode);
    // setChecked emits no triggered signal, so showing the setting does not run the command that
    // would flip it.
    mnuViewToolbar->setChecked(s.TBDispMode);
    tlbCommon->setVisible(s.TBDispMode);
    mnuViewStatusbar->setChecked(s.SBDispMode);
    stbMain->setVisible(s.SBDispMode);
    // 5 and 6. fit or real size in the single view
    mdrSingleView_DataSize(s.MainGraphMode);
    showStretchMode();
    // 7 and 8. fixed cell size or fixed count, and the grid fields
    showThumbnailMode();
    txtTate->setText(QString::number(s.ThumbnailFixCountTate));
    txtYoko->setText(QString::number(s.ThumbnailFixCountYoko));
    // Tate fields take heights and Yoko fields widths, the same pairing as in the status-bar
    // panels below.
    txtSizeTate->setText(QString::number(s.ThumbnailHeight));
    txtSizeYoko->setText(QString::number(s.ThumbnailWidth));
    // 9. catalog buttons
    ui::buttonByKey(tlbMultiView, QStringLiteral("btnCacheMode"))->setChecked(s.CacheMode);
    ui::buttonByKey(tlbCommon, QStringLiteral("btnCacheAutoMode"))->setChecked(s.CacheAutoMode);
    // 10. check boxes of the file list
    ui::buttonByKey(tlbCommon, QStringLiteral("btnCheckBox"))->setChecked(s.FlistCheckMode);
    // CheckAll() returns at once when check boxes are off, so its button is offered only when they
    // are on.
    ui::buttonByKey(tlbSingleView, QStringLiteral("btnCheckAll"))->setEnabled(s.FlistCheckMode);
    // Changed only on a difference, so that an ordinary activation of the window does not fit the
    // columns again.
    if (lvwFileName->CheckBoxes() != s.FlistCheckMode) {
        lvwFileName->setCheckBoxes(s.FlistCheckMode);
        ColumnWidthAdjust(); // the boxes take room in the first column
    }
    // 11. status-bar panels
    stbPanel(QStringLiteral("fontname"))->setText(s.TextFontName);
    stbPanel(QStringLiteral("fontsize"))
        ->setText(vb::strSingle(s.TextFontSize) + QStringLiteral("pts."));
    // The first cell stands for all of them, so at least one must exist before the window is
    // shown.
    const QWidget* cell = mdrThumbnail.front();
    // The panel shows the cell's height in whole twips plus one pixel: at 15 twips per pixel, a
    // cell 100 pixels high gives 1500 + 15 = 1515.
    stbPanel(QStringLiteral("thumbtate"))
        ->setText(vb::strNumber(static_cast<qint64>(twY(cell->height())) + ui::twipsPerPixelY()));
    stbPanel(QStringLiteral("thumbyoko"))
        ->setText(vb::strNumber(static_cast<qint64>(twX(cell->width())) + ui::twipsPerPixelX()));
}

// Zero means fit to the window and any other value real size; the pressed state and the icon both
// follow that one test.
void frmMain::showStretchMode() {
    const bool realSize = IniData.MainGraphMode != 0;
    QAction* stretch = ui::buttonByKey(tlbSingleView, QStringLiteral("btnStretch"));
    stretch->setChecked(realSize);
    stretch->setIcon(stretchIcons_[realSize ? 1 : 0]);
}

// Any value but zero means a fixed cell size. One pair of fields is open at a time: the sizes in
// this mode, the row and column counts in the other.
void frmMain::showThumbnailMode() {
    const bool fixedSize = IniData.ThumbnailMode != 0;
    QAction* mode = ui::buttonByKey(tlbMultiView, QStringLiteral("btnThumbnailMode"));
    mode->setChecked(fixedSize);
    mode->setIcon(thumbnailModeIcons_[fixedSize ? 1 : 0]);
    txtTate->setEnabled(!fixedSize);
    txtYoko->setEnabled(!fixedSize);
    txtSizeTate->setEnabled(fixedSize);
    txtSizeYoko->setEnabled(fixedSize);
}

// The check box command calls this after changing FlistCheckMode; the list gains or loses its
// boxes here, before the folder is listed again. update() only queues the repaint.
void frmMain::Refresh() {
    applyViewSettings();
    update();
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    applyViewSettings();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The window comes back into view: after a modal dialog, or restored from an icon.
    if ((event->type() == QEvent::ActivationChange && isActiveWindow()) ||
        (event->type() == QEvent::WindowStateChange && !isMinimized() && isVisible()))
        applyViewSettings();
}

} // namespace lmv
