#include "lmv/main/windowlinks.h"

#include "lmv/core/browsesession.h"

#include "common/filetype.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmDestDirSelect.h"
#include "lmv/main/frmMain.h"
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

WindowLinks::WindowLinks(frmMain& main) : main_(main), stack_(*this), commands_(*this) {}

WindowLinks::~WindowLinks() = default;

// --- the file list ---

QWidget* WindowLinks::window() {
    return &main_;
}

int WindowLinks::ListCount() const {
    return main_.fileList()->lvwFileName->ListCount();
}

QString WindowLinks::ListItemText(int position) const {
    return main_.fileList()->lvwFileName->ListItemText(position);
}

bool WindowLinks::FileSelected() const {
    return Session().FileSelected();
}

bool WindowLinks::ImageSelected() const {
    return Session().ImageSelected();
}

int WindowLinks::SelectedPosition() const {
    return main_.fileList()->lvwFileName->SelectedPosition();
}

bool WindowLinks::ListItemChecked(int position) const {
    return main_.fileList()->lvwFileName->ListItemChecked(position);
}

bool WindowLinks::ExistCheck() const {
    return main_.ExistCheck();
}

// --- the windows ---

void WindowLinks::StackAdd(const QString& path) {
    stack_.StackAdd(path);
}

void WindowLinks::StackArrange() {
    frmStack& stack = stack_.Load();
    // Right under the main window, as wide as it; its height stays.
    const QRect outer = main_.frameGeometry();
    stack.setTop(ui::pixelsToTwipsY(outer.top() + outer.height()));
    stack.setLeft(ui::pixelsToTwipsX(outer.left()));
    stack.setWidth(ui::pixelsToTwipsX(main_.width()));
    stack.show();
}

void WindowLinks::ExecShow(const QString& entryText) {
    frmExec launcher(entryText, &main_);
    launcher.exec();
}

void WindowLinks::GraphicFormatShow(GraphicTarget target) {
    frmGraphicFormat tool(*this, target, ChooseDestDir, &main_);
    tool.exec();
}

void WindowLinks::OptionShow() {
    frmOption options([this] { main_.mnuViewRefresh_Click(); }, &main_);
    options.exec();
}

void WindowLinks::AboutShow() {
    frmAbout about(&main_);
    about.exec();
}

void WindowLinks::Repaint() {
    main_.Refresh();
}

// --- what the stack window needs ---

void WindowLinks::progressShow(int maximum) {
    main_.pbGeneral->setRange(0, std::max(maximum, 0));
    main_.pbGeneral->setValue(0);
    main_.pbGeneral->show();
}

void WindowLinks::progressValue(int value) {
    main_.pbGeneral->setValue(value);
}

void WindowLinks::progressHide() {
    main_.pbGeneral->hide();
}

void WindowLinks::PlayStop() {
    main_.PlayStop();
}

void WindowLinks::FolderTreeApInit() {
    main_.folderPane()->folderTree()->ApInit();
}

std::optional<QString> WindowLinks::DestDirSelect(QWidget* owner) {
    return ChooseDestDir(owner);
}

// --- the file list for the conversion tool ---

int WindowLinks::count() const {
    return ListCount();
}

QString WindowLinks::entryText(int index) const {
    return ListItemText(index + 1);
}

bool WindowLinks::entryChecked(int index) const {
    return ListItemChecked(index + 1);
}

int WindowLinks::selectedIndex() const {
    return SelectedPosition() - 1;
}

} // namespace lmv
