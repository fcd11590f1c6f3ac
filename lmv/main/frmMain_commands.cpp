// The commands of the menus and toolbars, wired to what carries them out. A command whose
// Part is not built yet does nothing, and no button or menu item changes its own pressed
// or checked state: that follows the setting its command changes.
#include "lmv/main/frmMain.h"

#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/historynavigator.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/main/windowlinks.h"
#include "lmv/widgets/filelistview.h"

#include <QAction>
#include <QStatusBar>
#include <QToolBar>

namespace lmv {

void frmMain::wireCommands() {
    CommandTable& c = *commands_;
    c.onTriggered(Cmd::FileExit, [this] { mnuFileExit_Click(); });
    c.onTriggered(Cmd::ViewRefresh, [this] { mnuViewRefresh_Click(); });
    // The View menu's toggles: the setting flips, the check follows it, the part shows it.
    c.onTriggered(Cmd::ViewToolbar, [this] {
        IniData().TBDispMode = !IniData().TBDispMode;
        action(Cmd::ViewToolbar)->setChecked(IniData().TBDispMode);
        tlbCommon->setVisible(IniData().TBDispMode);
        FormArrange();
    });
    c.onTriggered(Cmd::ViewStatusbar, [this] {
        IniData().SBDispMode = !IniData().SBDispMode;
        action(Cmd::ViewStatusbar)->setChecked(IniData().SBDispMode);
        stbMain->setVisible(IniData().SBDispMode);
    });
    c.onTriggered(Cmd::ViewTitle, [this] {
        IniData().TitleDispMode = !IniData().TitleDispMode;
        action(Cmd::ViewTitle)->setChecked(IniData().TitleDispMode);
        folderPane_->picPanelDirSelect_Resize();
    });
    for (int i = 0; i < ListViewModeCount; ++i)
        c.onTriggered(listViewModeCommand(i), [this, i] { mnuViewListviewMode_Click(i); });
    for (int i = 0; i < ClickModeCount; ++i)
        c.onTriggered(clickModeCommand(i), [this, i] { mnuRunClickMode_Click(i); });
    c.onTriggered(Cmd::CheckBox, [this] {
        IniData().FlistCheckMode = action(Cmd::CheckBox)->isChecked();
        Refresh();
        mnuViewRefresh_Click();
    });
    c.onTriggered(Cmd::CacheAutoMode,
                  [this] { IniData().CacheAutoMode = action(Cmd::CacheAutoMode)->isChecked(); });
    c.onTriggered(Cmd::CheckAll, [this] { fileList()->CheckAll(); });
    c.onTriggered(Cmd::Stretch, [this] { fileView_->singleView->btnStretch_Click(); });
    c.onTriggered(Cmd::ThumbnailMode, [this] { thumbnails()->btnThumbnailMode_Click(); });
    c.onTriggered(Cmd::CacheMode, [this] { thumbnails()->btnCacheMode_Click(); });
    c.onTriggered(Cmd::Back, [this] { historyNav_->HistoryGoBack(1); });
    c.onTriggered(Cmd::Next, [this] { historyNav_->HistoryGoNext(1); });
    links_->commands().wire(c);
    wireFileCommands();
    // Not built yet: the catalog update.

    // Checked at design time; the paint step makes them follow the settings.
    for (Cmd toggle : {Cmd::ViewToolbar, Cmd::ViewStatusbar, Cmd::ViewTitle})
        action(toggle)->setChecked(true);
}

void frmMain::mnuViewListviewMode_Click(int Index) {
    // A value edited by hand outside the four views gives the default view.
    if (Index < 0 || Index >= ListViewModeCount)
        Index = DefaultListViewMode;
    fileList()->lvwFileName->setView(Index);
    action(listViewModeCommand(Index))->setChecked(true);
    IniData().ListViewMode = static_cast<qint16>(Index);
    fileList()->ColumnWidthAdjust();
}

void frmMain::mnuRunClickMode_Click(int Index) {
    // A value edited by hand outside the three modes gives the default mode.
    if (Index < 0 || Index >= ClickModeCount)
        Index = DefaultSingleClickMode;
    IniData().SingleClickMode = static_cast<qint16>(Index);
    action(clickModeCommand(Index))->setChecked(true);
}

} // namespace lmv
