/*
 * Answers the menu commands, the stack window and the conversion tool from the main window and its
 * panes, so that they need to know only their host interfaces. Most calls are passed straight on,
 * to the file list, the session, the folder tree or the main window. The stack window is kept and
 * loaded when it is arranged, while the modal windows are built on the call stack and end with the
 * call that opened them. List positions count from 1 for the menu commands and from 0 for the
 * conversion tool; the last section converts between the two.
 */
#include "lmv/main/windowlinks.h"

#include "lmv/core/browsesession.h"

#include "common/filetype.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmDestDirSelect.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/main/selection.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/windows/frmAbout.h"
#include "lmv/windows/frmExec.h"
#include "lmv/windows/frmGraphicFormat.h"
#include "lmv/windows/frmOption.h"
#include "lmv/windows/frmStack.h"
#include "platform/ui/twips.h"

#include <QProgressBar>

namespace lmv {

std::optional<QString> ChooseDestDir(QWidget* owner) {
    return frmDestDirSelect::Choose(owner);
}

// stack_ and commands_ receive this object while it is still being built, so they are declared
// after the references that their calls back would use.
WindowLinks::WindowLinks(MainWindowApi& main, FileListPane& list, FolderPane& folders)
    : main_(main), list_(list), folders_(folders), stack_(*this), commands_(*this) {}

WindowLinks::~WindowLinks() = default;

// --- the file list ---

QWidget* WindowLinks::window() {
    return main_.mainWindow();
}

int WindowLinks::ListCount() const {
    return list_.lvwFileName->ListCount();
}

QString WindowLinks::ListItemText(int position) const {
    return list_.lvwFileName->ListItemText(position);
}

bool WindowLinks::FileSelected() const {
    return Session().FileSelected();
}

bool WindowLinks::ImageSelected() const {
    return Session().ImageSelected();
}

int WindowLinks::SelectedPosition() const {
    return list_.lvwFileName->SelectedPosition();
}

bool WindowLinks::ListItemChecked(int position) const {
    return list_.lvwFileName->ListItemChecked(position);
}

bool WindowLinks::ExistCheck() const {
    return list_.ExistCheck();
}

// --- the windows ---

void WindowLinks::StackAdd(const QString& path) {
    stack_.StackAdd(path);
}

void WindowLinks::StackArrange() {
    frmStack& stack = stack_.Load();
    // Right under the main window, as wide as it; its height stays.
    const QWidget* main = main_.mainWindow();
    const QRect outer = main->frameGeometry();
    // Top plus height is the first row below the frame: a top of 100 and a height of 600 give 700,
    // where QRect::bottom() would give 699.
    stack.setTop(ui::pixelsToTwipsY(outer.top() + outer.height()));
    stack.setLeft(ui::pixelsToTwipsX(outer.left()));
    stack.setWidth(ui::pixelsToTwipsX(main->width()));
    stack.show();
}

void WindowLinks::ExecShow(const QString& entryText) {
    frmExec launcher(entryText, main_.mainWindow());
    launcher.exec();
}

void WindowLinks::GraphicFormatShow(GraphicTarget target) {
    // The tool reads the file list through this object's 0-based functions and gets the
    // destination chooser as a function to call.
    frmGraphicFormat tool(*this, target, ChooseDestDir, main_.mainWindow());
    tool.exec();
}

void WindowLinks::OptionShow() {
    frmOption options([this] { main_.mnuViewRefresh_Click(); }, main_.mainWindow());
    options.exec();
}

void WindowLinks::AboutShow() {
    frmAbout about(main_.mainWindow());
    about.exec();
}

void WindowLinks::Repaint() {
    main_.Refresh();
}

// --- what the stack window needs ---

void WindowLinks::progressShow(int maximum) {
    main_.progress().progressShow(maximum);
}

void WindowLinks::progressValue(int value) {
    main_.progress().progressValue(value);
}

void WindowLinks::progressHide() {
    main_.progress().progressHide();
}

void WindowLinks::PlayStop() {
    main_.selection().PlayStop();
}

void WindowLinks::FolderTreeApInit() {
    folders_.folderTree()->ApInit();
}

std::optional<QString> WindowLinks::DestDirSelect(QWidget* owner) {
    return ChooseDestDir(owner);
}

// --- the file list for the conversion tool ---

int WindowLinks::count() const {
    return ListCount();
}

QString WindowLinks::entryText(int index) const {
    // Index 0 reads list position 1.
    return ListItemText(index + 1);
}

bool WindowLinks::entryChecked(int index) const {
    return ListItemChecked(index + 1);
}

int WindowLinks::selectedIndex() const {
    // Position 1 becomes index 0, and a position of 0 becomes -1.
    return SelectedPosition() - 1;
}

} // namespace lmv
