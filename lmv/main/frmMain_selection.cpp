// The main window's selection and file commands: the single view's procedures (carried out by
// Selection), the File menu's commands on the files and on the current folder, the files
// dropped on the list, the single view and the grid's page, the thumbnail cells' clicks, and
// the full-size view closed when the folder, the filter or the history changes.
#include "lmv/core/browsesession.h"
#include "lmv/main/commandhost.h"
#include "lmv/main/filedroptarget.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/frmRightMenu.h"
#include "lmv/main/selection.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/windows/fulldispwindow.h"

#include <QListView>
#include <QTreeView>

namespace lmv {

void frmMain::buildSelection() {
    dialogs_ = std::make_unique<MainCommandDialogs>();
    commandHost_ = std::make_unique<MainCommandHost>(*this);
    fileCommands_ = std::make_unique<FileCommands>(*commandHost_, *dialogs_);
    selection_ = new Selection(*this, *singleView(), *commands_, *fileCommands_);
    fullDispHost_ = std::make_unique<MainFullDispHost>(*this);

    // Files dropped from other programs on the list, on the single view and on the grid's
    // page; the preview panel takes its drops itself and reports them.
    const FileDropTarget::Handler drop = [this](const QStringList& files) { FileDropCopy(files); };
    const FileListView* list = fileList()->lvwFileName;
    for (QWidget* w :
         std::initializer_list<QWidget*>{list->reportView()->viewport(),
                                         list->iconView()->viewport(), singleView(), thumbnails()})
        new FileDropTarget(w, drop);
    const MedioraProxy* panel = singleView()->mdrSingleView;
    connect(panel, &MedioraProxy::OLEDragOver, this,
            [](QObject*& Data, qint32& Effect, qint16&, qint16&, float&, float&, qint16&) {
                PanelDragOver(Data, Effect);
            });
    connect(panel, &MedioraProxy::OLEDragDrop, this,
            [this, drop](QObject*& Data, qint32& Effect, qint16&, qint16&, float&, float&) {
                PanelDragDrop(this, Data, Effect, drop);
            });
}

void frmMain::wireFileCommands() {
    CommandTable& c = *commands_;
    FileCommands& f = *fileCommands_;
    c.onTriggered(Cmd::FileCopy, [&f] { f.mnuFileCopy_Click(); });
    c.onTriggered(Cmd::FileMove, [&f] { f.mnuFileMove_Click(); });
    c.onTriggered(Cmd::FileDelete, [&f] { f.mnuFileDelete_Click(); });
    c.onTriggered(Cmd::FileRename, [&f] { f.mnuFileRename_Click(); });
    c.onTriggered(Cmd::FileFolderCreate, [&f] { f.mnuFileFolderCreate_Click(); });
    c.onTriggered(Cmd::FileFolderCopy, [&f] { f.mnuFileFolderCopy_Click(); });
    c.onTriggered(Cmd::FileFolderMove, [&f] { f.mnuFileFolderMove_Click(); });
    c.onTriggered(Cmd::FileFolderDelete, [&f] { f.mnuFileFolderDelete_Click(); });
    c.onTriggered(Cmd::FileFolderRename, [&f] { f.mnuFileFolderRename_Click(); });
    c.onTriggered(Cmd::RunFulldisp, [&f] { f.mnuRunFulldisp_Click(); });
    c.onTriggered(Cmd::RunCopy, [this] { selection_->ClipCopy(); });
}

FullDispHost& frmMain::fullDispHost() const {
    return *fullDispHost_;
}

void frmMain::useCommandDialogs(CommandDialogs* dialogs) {
    dialogs_->replace(dialogs);
}

// --- the procedures of the selection ---

void frmMain::FileCommandEnable() {
    selection_->FileCommandEnable();
}

void frmMain::FileCommandDisable() {
    selection_->FileCommandDisable();
}

void frmMain::FileSelect(const QString& text) {
    selection_->FileSelect(text);
}

void frmMain::PlayStop() {
    selection_->PlayStop();
}

void frmMain::PlayerStopClose() {
    selection_->PlayerStopClose();
}

// --- the thumbnail cells and the drops ---

void frmMain::mdrThumbnail_MouseUp(int Index, qint16 Button, const QString& Filename) {
    if (Button == 1) {
        fileCommands_->ThumbnailClickAction(Filename, Index);
    } else if (Button == 2) {
        frmRightMenu::Show();
        fileCommands_->RightMenuClick(Filename, 1, Index);
    }
}

void frmMain::FileDropCopy(const QStringList& files) {
    if (Session().walkRunning())
        return; // the folder and the list stay as they are while a walk runs
    fileCommands_->FileDropCopy(files);
}

// --- the full-size view ---

void frmMain::UnloadFullDisp() {
    FullDispUnload();
}

} // namespace lmv
