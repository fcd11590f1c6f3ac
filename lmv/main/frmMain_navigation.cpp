// Changing the shown folder, the browse history's recording, and the refresh of the view.
#include "lmv/main/frmMain.h"

#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/services/globals.h"
#include "lmv/services/inidata.h"
#include "lmv/widgets/filelistview.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

#include <QAction>

namespace lmv {

void frmMain::EnterFolder(const QString& folder, FolderChange how) {
    if (walkActive())
        return;
    const bool jump = how == FolderChange::Jump;
    std::vector<ui::Step> steps;
    steps.push_back([&] {
        // A jump records the folder left even when it is the folder chosen.
        if (jump || folder != IniData.CurrentDirectory)
            HistoryPush(IniData.CurrentDirectory);
    });
    if (jump) {
        steps.push_back([&] { folderPane_->FoldraSetDirectory(folder); });
        steps.push_back([&] { folderPane_->DirJumpFlg = true; });
    }
    steps.push_back([&] { IniData.CurrentDirectory = folder; });
    steps.push_back([&] { mnuViewRefresh_Click(); });
    steps.push_back([&] { UnloadFullDisp(); });
    if (jump) {
        ui::runSteps(steps, this);
        return;
    }
    try {
        for (const ui::Step& step : steps)
            step();
    } catch (const RtError& e) {
        ui::WarningBox(e.description, this);
    }
}

void frmMain::HistoryTableInit() {
    history_.clear();
}

void frmMain::HistoryPush(const QString& folder) {
    ui::runSteps({
                     [&] { action(Cmd::Back)->setEnabled(true); },
                     [&] { history_.backAdd(folder); },
                     [&] { action(Cmd::Next)->setEnabled(false); },
                     [&] { history_.clearNext(); },
                 },
                 this);
}

void frmMain::mnuViewRefresh_Click() {
    if (walkActive())
        return;
    if (FullPathListMode) {
        // The list shows search results: search again, or leave the list as it is.
        if (ui::MsgBox(QStringLiteral("再検索を実行しますか？"), ui::vbOKCancel | ui::vbQuestion,
                       {}, this) == ui::vbOK)
            cmdSearchStart_Click();
    } else {
        FileNameLoad(IniData.CurrentDirectory, true, 0);
    }
    refreshThumbnailPage();
}

void frmMain::FileListRefresh() {
    if (walkActive())
        return;
    FileNameLoad(IniData.CurrentDirectory, true, 0);
    refreshThumbnailPage();
}

void frmMain::refreshThumbnailPage() {
    ThumbnailPage* page = thumbnails();
    if (page->isVisible()) {
        page->ThumbnailSizeCheck();
        page->ThumbnailArrange();
        page->ThumbnailDisp(0);
    }
}

// --- the file list, for the other windows ---

void frmMain::FileNameLoad(const QString& DirName, bool InitFlg, int PathMode) {
    fileList()->FileNameLoad(DirName, InitFlg, PathMode);
}

bool frmMain::ExistCheck() const {
    return fileList()->ExistCheck();
}

void frmMain::CheckAll() {
    fileList()->CheckAll();
}

void frmMain::FileListSummary() {
    fileList()->FileListSummary();
}

const FileListModel& frmMain::FileEntries() const {
    return fileList()->lvwFileName->entries();
}

void frmMain::ThumbnailDisp(int StartIndex) {
    thumbnails()->ThumbnailDisp(StartIndex);
}

} // namespace lmv
