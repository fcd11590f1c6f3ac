// The main window's selection and file commands: the single view's procedures (carried out by
// Selection), the File menu's commands on the files and on the current folder, the files
// dropped on the list, the single view and the grid's page, the thumbnail cells' clicks, and
// the full-size view closed when the folder, the filter or the history changes.
#include "lmv/core/browsesession.h"
#include "lmv/main/commandhost.h"
#include "lmv/main/filedroptarget.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/frmMain.h"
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
    fileCommands_ = std::make_unique<MainFileCommands>(*this);
    selection_ = new Selection(*this, *fileView_->singleView, *commands_, fileCommands_->commands);

    // Files dropped from other programs on the list, on the single view and on the grid's
    // page; the preview panel takes its drops itself and reports them.
    // While a walk runs the folder and the list stay as they are: drops are refused.
    const FileDropTarget::Handler drop = [this](const QStringList& files) {
        if (!Session().walkRunning())
            fileCommands_->commands.FileDropCopy(files);
    };
    const FileListView* list = fileList()->lvwFileName;
    for (QWidget* w : std::initializer_list<QWidget*>{list->reportView()->viewport(),
                                                      list->iconView()->viewport(),
                                                      fileView_->singleView, thumbnails()})
        new FileDropTarget(w, drop);
    const MedioraProxy* panel = fileView_->singleView->mdrSingleView;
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
    FileCommands& f = fileCommands_->commands;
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

FileCommands& frmMain::fileCommands() const {
    return fileCommands_->commands;
}

void frmMain::useCommandDialogs(CommandDialogs* dialogs) {
    fileCommands_->dialogs.replace(dialogs);
}

} // namespace lmv
