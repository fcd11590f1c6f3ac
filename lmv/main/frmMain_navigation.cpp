// Changing the shown folder, the browse history, and the refresh of the view.
#include "lmv/main/frmMain.h"

#include "lmv/core/browsesession.h"
#include "lmv/core/commandtargets.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/historynavigator.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/main/viewrefresh.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

#include <QAction>
#include <QPushButton>

namespace lmv {

void frmMain::NavigateTo(const QString& folder, FolderEntry how) {
    if (Session().walkRunning())
        return;
    // A quick-list jump differs in two ways: it is recorded even when the folder is already the
    // current one, and its steps go through runSteps instead of the try block below.
    const bool jump = how == FolderEntry::QuickList;
    std::vector<ui::Step> steps;
    steps.push_back([&] {
        // A jump records the folder left even when it is the folder chosen.
        if (jump || folder != IniData().CurrentDirectory)
            historyNav_->HistoryPush(IniData().CurrentDirectory);
    });
    // The history step above must run first, because it reads CurrentDirectory as the folder being
    // left. The refresh follows, because it lists whatever CurrentDirectory then holds.
    steps.push_back([&] { Session().EnterFolder(folder, how); });
    steps.push_back([&] { mnuViewRefresh_Click(); });
    steps.push_back([&] { FullDispUnload(); });
    if (jump) {
        ui::runSteps(steps, this);
        return;
    }
    // The first RtError ends the sequence: the steps after it are skipped and one warning is
    // shown.
    try {
        for (const ui::Step& step : steps)
            step();
    } catch (const RtError& e) {
        ui::WarningBox(e.description, this);
    }
}

// --- the refresh ---

namespace {

// The refresh's view of the panes: the search's Start button, the file list and the grid.
class MainRefresh : public ViewRefreshPorts, public EntryList {
public:
    // Holds references only and is built on the stack for a single refresh, so it must not be kept
    // beyond that call.
    MainRefresh(QWidget* window, FolderPane& folders, FileListPane& list, ThumbnailPage& grid)
        : window_(window), folders_(folders), list_(list), grid_(grid) {}

    QWidget* window() override { return window_; }
    bool walkRunning() const override { return Session().walkRunning(); }
    // Goes through the button, so a disabled Start button makes this do nothing.
    void searchAgain() override { folders_.cmdSearchStart->click(); }
    void listCurrentFolder() override { list_.FileNameLoad(IniData().CurrentDirectory, true, 0); }
    // The positions are worked out once, before the first removal, and then used in the order
    // given, so a removal must not shift a position still to come. The summary and the grid's
    // scrolling come last because they need the count that remains.
    void dropVanishedEntries() override {
        for (int position : VanishedEntries(*this))
            list_.lvwFileName->ListItemRemove(position);
        list_.FileListSummary();
        grid_.scrollToTop(ListCount());
    }
    bool thumbnailPaneShown() const override { return grid_.isVisible(); }
    void ThumbnailSizeCheck() override { grid_.ThumbnailSizeCheck(); }
    void ThumbnailArrange() override { grid_.ThumbnailArrange(); }
    void ThumbnailDisp(int StartIndex) override { grid_.ThumbnailDisp(StartIndex); }

    int ListCount() const override { return list_.lvwFileName->ListCount(); }
    QString ListItemText(int position) const override {
        return list_.lvwFileName->ListItemText(position);
    }

private:
    QWidget* window_;
    FolderPane& folders_;
    FileListPane& list_;
    ThumbnailPage& grid_;
};

} // namespace

void frmMain::mnuViewRefresh_Click() {
    if (Session().walkRunning())
        return;
    viewRefresh();
}

// Unlike mnuViewRefresh_Click, this does not ask whether a walk is running, so it also refreshes
// while the session still reports one.
void frmMain::RefreshAfterWalk() {
    viewRefresh();
}

void frmMain::viewRefresh() {
    MainRefresh ports(this, *folderPane_, *fileList(), *thumbnails());
    ViewRefresh(ports, Session().FullPathListMode());
}

// Refused during a walk like the menu's refresh, but carried out by ListRefresh instead of
// ViewRefresh.
void frmMain::FileListRefresh() {
    if (Session().walkRunning())
        return;
    MainRefresh ports(this, *folderPane_, *fileList(), *thumbnails());
    ListRefresh(ports, Session().FullPathListMode());
}

} // namespace lmv
