/*
 * Carries the calls of the file commands and of the full-size view on to the main window's panes,
 * so that those callers need not know the widgets. Both hosts keep a reference to the window and
 * fetch a pane from it when a call needs one, so the window must outlive them. List positions pass
 * through unchanged. The grid's page is read from the shared session, and the full-size view gets
 * its position through a shared index instead of a parameter.
 */
#include "lmv/main/commandhost.h"
#include "lmv/core/browsesession.h"

#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/selection.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/main/windowlinks.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/windows/frmExec.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/fulldispwindow.h"

#include <QProgressBar>
#include <QScrollBar>

namespace lmv {

namespace {

// The list is looked up anew on each call and must exist by then: both the pane and its list
// widget are dereferenced without a null check.
FileListView& listOf(const frmMain& window) {
    return *window.fileList()->lvwFileName;
}

} // namespace

MainCommandHost::MainCommandHost(frmMain& window, FullDispHost& fullDisp)
    : window_(window), fullDisp_(fullDisp) {}

QWidget* MainCommandHost::window() {
    return &window_;
}

// --- the file list ---

int MainCommandHost::ListCount() const {
    return listOf(window_).ListCount();
}

QString MainCommandHost::ListItemText(int position) const {
    return listOf(window_).ListItemText(position);
}

bool MainCommandHost::ListItemChecked(int position) const {
    return listOf(window_).ListItemChecked(position);
}

void MainCommandHost::setListItemChecked(int position, bool checked) {
    listOf(window_).setListItemChecked(position, checked);
}

void MainCommandHost::setListItemText(int position, const QString& text) {
    listOf(window_).setListItemText(position, text);
}

void MainCommandHost::ListItemRemove(int position) {
    listOf(window_).ListItemRemove(position);
}

int MainCommandHost::SelectedPosition() const {
    return listOf(window_).SelectedPosition();
}

bool MainCommandHost::ExistCheck() const {
    return window_.fileList()->ExistCheck();
}

void MainCommandHost::FileListSummary() {
    window_.fileList()->FileListSummary();
}

void MainCommandHost::FileListRefresh() {
    window_.FileListRefresh();
}

void MainCommandHost::mnuViewRefresh_Click() {
    window_.mnuViewRefresh_Click();
}

// --- the selection and the single view ---

bool MainCommandHost::FileSelected() const {
    return lmv::Session().FileSelected();
}

void MainCommandHost::FileCommandEnable() {
    window_.selection().FileCommandEnable();
}

void MainCommandHost::FileCommandDisable() {
    window_.selection().FileCommandDisable();
}

bool MainCommandHost::SingleViewTabSelected() const {
    // The tab is recognised by its key, not by its index, so the tabs can change places without
    // touching this test.
    const TabStrip& tabs = *window_.fileView()->tabViewType;
    return tabs.keyOf(tabs.selectedIndex()) == QStringLiteral("SingleView");
}

void MainCommandHost::PlayerStopClose() {
    window_.selection().PlayerStopClose();
}

void MainCommandHost::PlayerPlay(int code, const QString& path) {
    window_.selection().PlayerPlay(code, path);
}

void MainCommandHost::ClipCopy(int FromMode, int Index) {
    // FromMode 1 means the thumbnail grid, where Index names the cell; with other values Index is
    // ignored and the single view's selection is copied.
    if (FromMode == 1)
        window_.thumbnails()->CellClipCopy(Index);
    else
        window_.selection().ClipCopy();
}

// --- the thumbnail grid ---

int MainCommandHost::ThumbnailScrollValue() const {
    // This is the same page that ThumbnailRebuild shows, so a cell index combined with it refers
    // to the entries now on the grid.
    return Session().gridPage();
}

void MainCommandHost::ThumbnailRebuild() {
    ThumbnailPage& page = *window_.thumbnails();
    // The boxes are checked before the cells are arranged, and the cells are arranged before the
    // page is filled; the session's page is kept across the rebuild.
    page.ThumbnailSizeCheck();
    page.ThumbnailArrange();
    page.ThumbnailDisp(Session().gridPage());
}

// --- the other windows ---

void MainCommandHost::FullDispShow(int position) {
    // The position must be stored before the view is opened, because the function below receives
    // only the host.
    FullDispIndex = static_cast<qint16>(position);
    // The qualifier is needed: without it the name would find this class's own member, which takes
    // a position.
    lmv::FullDispShow(fullDisp_);
}

void MainCommandHost::ExecShow(const QString& entryText) {
    // The dialog lives on the stack: exec returns once it is closed, and it is destroyed here
    // before its parent window could delete it.
    frmExec launcher(entryText, &window_);
    launcher.exec();
}

void MainCommandHost::StackAdd(const QString& path) {
    window_.links().StackAdd(path);
}

// --- the folder tree ---

void MainCommandHost::FolderTreeApInit() {
    window_.folderPane()->folderTree()->ApInit();
}

// --- the progress bar ---

void MainCommandHost::progressShow(int maximum) {
    window_.progress().progressShow(maximum);
}

void MainCommandHost::progressValue(int value) {
    window_.progress().progressValue(value);
}

void MainCommandHost::progressHide() {
    window_.progress().progressHide();
}

// --- the full-size view's link ---

MainFullDispHost::MainFullDispHost(frmMain& window) : window_(window) {}

MainFullDispHost::~MainFullDispHost() {
    // In MainFileCommands the command host and the commands are declared after this link, so they
    // are already destroyed when this runs; unloading must not reach them.
    FullDispUnload();
}

int MainFullDispHost::ListCount() const {
    return listOf(window_).ListCount();
}

QString MainFullDispHost::ListItemText(int position) const {
    return listOf(window_).ListItemText(position);
}

FileTypeCode MainFullDispHost::FileTypeOf(const QString& path) const {
    return FileTypeGet(path);
}

void MainFullDispHost::SingleViewStop() {
    window_.selection().PlayerStopClose();
}

} // namespace lmv
