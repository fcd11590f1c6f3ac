// Changing the shown folder, the browse history, and the refresh of the view.
#include "lmv/main/frmMain.h"

#include "lmv/core/browsesession.h"
#include "lmv/core/commandtargets.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/historynavigator.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/main/viewrefresh.h"
#include "lmv/main/windowlinks.h"
#include "lmv/services/globals.h"
#include "lmv/widgets/filelistview.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

#include <QAction>
#include <QPushButton>

namespace lmv {

void frmMain::EnterFolder(const QString& folder, FolderEntry how) {
    if (Session().walkRunning())
        return;
    const bool jump = how == FolderEntry::QuickList;
    std::vector<ui::Step> steps;
    steps.push_back([&] {
        // A jump records the folder left even when it is the folder chosen.
        if (jump || folder != IniData().CurrentDirectory)
            historyNav_->HistoryPush(IniData().CurrentDirectory);
    });
    if (jump) {
        steps.push_back([&] { folderPane_->FoldraSetDirectory(folder); });
        steps.push_back([&] { folderPane_->DirJumpFlg = true; });
    }
    steps.push_back([&] { Session().EnterFolder(folder, how); });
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

// --- the refresh ---

namespace {

// The refresh's view of the main window.
class MainRefresh : public ViewRefreshPorts, public EntryList {
public:
    explicit MainRefresh(frmMain& w) : w_(w) {}

    QWidget* window() override { return &w_; }
    bool walkRunning() const override { return Session().walkRunning(); }
    void searchAgain() override { w_.folderPane()->cmdSearchStart->click(); }
    void listCurrentFolder() override { w_.FileNameLoad(IniData().CurrentDirectory, true, 0); }
    void dropVanishedEntries() override {
        for (int position : VanishedEntries(*this))
            w_.fileList()->lvwFileName->ListItemRemove(position);
        w_.FileListSummary();
        w_.thumbnails()->scrollToTop(ListCount());
    }
    bool thumbnailPaneShown() const override { return w_.thumbnails()->isVisible(); }
    void ThumbnailSizeCheck() override { w_.thumbnails()->ThumbnailSizeCheck(); }
    void ThumbnailArrange() override { w_.thumbnails()->ThumbnailArrange(); }
    void ThumbnailDisp(int StartIndex) override { w_.ThumbnailDisp(StartIndex); }

    int ListCount() const override { return w_.fileList()->lvwFileName->ListCount(); }
    QString ListItemText(int position) const override {
        return w_.fileList()->lvwFileName->ListItemText(position);
    }

private:
    frmMain& w_;
};

} // namespace

void frmMain::mnuViewRefresh_Click() {
    if (Session().walkRunning())
        return;
    MainRefresh ports(*this);
    ViewRefresh(ports, Session().FullPathListMode());
}

void frmMain::FileListRefresh() {
    if (Session().walkRunning())
        return;
    MainRefresh ports(*this);
    ListRefresh(ports, Session().FullPathListMode());
}

// --- the stack window ---

void frmMain::StackAdd(const QString& path) {
    links_->StackAdd(path);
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
