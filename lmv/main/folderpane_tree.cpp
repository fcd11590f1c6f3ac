// The folder tree of the folder pane: its hosting, its events (a folder chosen, a folder
// renamed by its label) and its icon-style button.
#include "lmv/main/folderpane.h"

#include "common/fileutil.h"
#include "common/pathutil.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/formcontrols.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/main/selection.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/services/shfilelib.h"
#include "platform/drives/drives.h"
#include "platform/olex/container.h"
#include "platform/ui/msgbox.h"

#include <QDir>
#include <QScopeGuard>

namespace lmv {

QWidget* FolderPane::createFoldra(QWidget* page) {
    auto* container = new olex::ControlContainer(page, QStringLiteral("Foldra"));
    container->setObjectName(QStringLiteral("Foldra"));
    try {
        LoadFormControl(*container, QStringLiteral("frmMain"), QStringLiteral("Foldra"));
    } catch (const RtError& e) {
        // The load reports it; the window works on without the tree.
        controlError_ = e;
    }
    foldra_ = std::make_unique<FoldraProxy>(container);
    connect(foldra_.get(), &FoldraProxy::ChangeDirectory, this,
            &FolderPane::Foldra_ChangeDirectory);
    connect(foldra_.get(), &FoldraProxy::BeforeLabelEdit, this,
            &FolderPane::Foldra_BeforeLabelEdit);
    connect(foldra_.get(), &FoldraProxy::AfterLabelEdit, this, &FolderPane::Foldra_AfterLabelEdit);
    connect(&Session(), &BrowseSession::folderChanged, this, &FolderPane::followFolder);
    return container;
}

void FolderPane::TreeInit() {
    foldra_->setCurrentDirectory(IniData().CurrentDirectory);
    foldra_->setImageType(static_cast<qint16>(IniData().DirImageType));
    foldra_->setQuickMode(IniData().DirQuickMode);
    foldra_->ApInit();
}

void FolderPane::followFolder(const QString& folder, FolderEntry how) {
    // The tree reported that folder itself.
    if (how == FolderEntry::Tree)
        return;
    foldra_->setCurrentDirectory(folder);
    if (how == FolderEntry::QuickList || how == FolderEntry::HistoryStep)
        DirJumpFlg = true;
}

void FolderPane::Foldra_ChangeDirectory() {
    try {
        const QString returnTo = QDir::currentPath();
        if (!DirExist(foldra_->CurrentDirectory(), returnTo)) {
            ui::MsgBox(QStringLiteral("存在しないパス名です"), ui::vbOKOnly, {},
                       main_.mainWindow());
            // Give the tree back a folder that can be entered, one level deep only: when even
            // that one cannot be entered, the tree is left where it is.
            if (!changeDirFallback_) {
                changeDirFallback_ = true;
                const QString fallback = DirExist(IniData().CurrentDirectory, returnTo)
                                             ? IniData().CurrentDirectory
                                             : PathSepAdd(WindowsDirGet());
                foldra_->setCurrentDirectory(fallback);
                const auto lower = qScopeGuard([this] { changeDirFallback_ = false; });
                foldra_->ApInit();
            }
        }
    } catch (const RtError& e) {
        ui::WarningBox(e.description, main_.mainWindow());
        return;
    }
    main_.NavigateTo(foldra_->CurrentDirectory(), FolderEntry::Tree);
}

void FolderPane::Foldra_BeforeLabelEdit(qint16& Cancel) {
    // The root of a drive (a mounted file system) keeps its name.
    const QString folder = IniData().CurrentDirectory;
    if (folder.size() <= 1 || drives::driveRootOf(folder) == PathSepAdd(folder))
        Cancel = -1;
}

void FolderPane::Foldra_AfterLabelEdit(qint16& Cancel, QString& NewString) {
    try {
        main_.selection().PlayerStopClose();
        if (!ValidItemName(NewString)) {
            ui::WarningBox(QStringLiteral("「%1」はフォルダ名に使えません。").arg(NewString),
                           main_.mainWindow());
            Cancel = -1;
            return;
        }
        const QString oldPath = PathSepCut(IniData().CurrentDirectory);
        const QString newPath = PathSepAdd(DirNameGet(oldPath)) + NewString;
        if (ShFileRename(main_.mainWindow(), oldPath, newPath) != 0)
            Cancel = -1;
        foldra_->setCurrentDirectory(newPath);
        foldra_->ApInit();
        main_.selection().FileCommandDisable();
    } catch (const RtError&) {
        Cancel = -1;
    }
}

void FolderPane::cmdImageMode_Click() {
    IniData().DirImageType = (IniData().DirImageType + 1) % 2;
    foldra_->setImageType(static_cast<qint16>(IniData().DirImageType));
    foldra_->ApInit();
}

} // namespace lmv
