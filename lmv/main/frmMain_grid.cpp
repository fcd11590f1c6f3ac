// The thumbnail grid's commands, the catalog index at start-up and exit, the catalog folder,
// and the folder walks with what they refuse while they run.
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderwalks.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/thumbnailpage.h"
#include "platform/ui/msgbox.h"

#include <algorithm>

namespace lmv {

namespace {

// What may still be chosen while a walk runs: what changes neither the folder nor the list.
constexpr Cmd kDuringWalk[] = {
    Cmd::FileExit,         Cmd::ViewToolbar,   Cmd::ViewStatusbar, Cmd::ViewTitle,
    Cmd::ViewLargeIcon,    Cmd::ViewSmallIcon, Cmd::ViewList,      Cmd::ViewDetail,
    Cmd::RunClickFulldisp, Cmd::RunClickExec,  Cmd::RunClickStack, Cmd::CacheMode,
    Cmd::CacheAutoMode,    Cmd::Stretch,       Cmd::ToolCatStop,
};

} // namespace

void frmMain::wireGridAndWalks() {
    walks_ = std::make_unique<FolderWalks>(
        *this, FolderWalks::Parts{*folderPane_,
                                  *fileView_,
                                  *fileList(),
                                  *thumbnails(),
                                  stbPanel(QStringLiteral("pbgeneral")),
                                  {action(Cmd::Back), action(Cmd::Next)}});
    CommandTable& c = *commands_;
    c.onTriggered(Cmd::ForceCache, [this] { thumbnails()->btnForceCache_Click(); });
    c.onTriggered(Cmd::ToolCatMake, [this] { walks_->mnuToolCatMake_Click(); });
    c.onTriggered(Cmd::ToolCatStop, [this] { walks_->mnuToolCatStop_Click(); });
    c.setGate([this](Cmd cmd) {
        return !Session().walkRunning() || std::find(std::begin(kDuringWalk), std::end(kDuringWalk),
                                                     cmd) != std::end(kDuringWalk);
    });
}

} // namespace lmv
