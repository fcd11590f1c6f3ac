// The toolbars' buttons by key and the menu commands built so far. A button or menu item
// whose command is not built yet does nothing, and none of them changes its own pressed or
// checked state: that follows the setting its command changes.
#include "lmv/main/frmMain.h"

#include "lmv/main/filelistview.h"
#include "lmv/services/inidata.h"
#include "platform/ui/toolbarkeys.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

namespace lmv {

namespace {

// The list toolbar's view-mode buttons and the thumbnail toolbar's click-mode buttons, by
// the index of their menu items.
const char* const kViewModeKeys[] = {"btnLargeIcon", "btnSmallIcon", "btnList", "btnDetail"};
const char* const kClickModeKeys[] = {"btnFulldisp", "btnExec", "btnStack"};

bool pressed(QToolBar* toolbar, const QString& key) {
    return ui::buttonByKey(toolbar, key)->isChecked();
}

} // namespace

void frmMain::tlbCommon_ButtonClick(const QString& key) {
    if (key == QLatin1String("btnExit")) {
        mnuFileExit_Click();
    } else if (key == QLatin1String("btnCheckBox")) {
        IniData.FlistCheckMode = pressed(tlbCommon, key);
        Refresh();
        mnuViewRefresh_Click();
    } else if (key == QLatin1String("btnCacheAutoMode")) {
        IniData.CacheAutoMode = pressed(tlbCommon, key);
    } else if (key == QLatin1String("btnRefresh")) {
        mnuViewRefresh_Click();
    }
}

void frmMain::tlbSingleView_ButtonClick(const QString& key) {
    if (key == QLatin1String("btnStretch")) {
        IniData.MainGraphMode = static_cast<qint16>(~IniData.MainGraphMode & 1);
        mdrSingleView_DataSize(IniData.MainGraphMode);
        showStretchMode();
    } else if (key == QLatin1String("btnCheckAll")) {
        CheckAll();
    } else {
        for (int i = 0; i < static_cast<int>(std::size(kViewModeKeys)); ++i)
            if (key == QLatin1String(kViewModeKeys[i]))
                mnuViewListviewMode_Click(i);
    }
}

void frmMain::tlbMultiView_ButtonClick(const QString& key) {
    if (key == QLatin1String("btnThumbnailMode")) {
        IniData.ThumbnailMode = static_cast<qint16>(~IniData.ThumbnailMode & 1);
        showThumbnailMode();
        ThumbnailSizeCheck();
        mnuViewRefresh_Click();
        applyViewSettings();
    } else if (key == QLatin1String("btnCacheMode")) {
        IniData.CacheMode = pressed(tlbMultiView, key);
    } else {
        for (int i = 0; i < static_cast<int>(std::size(kClickModeKeys)); ++i)
            if (key == QLatin1String(kClickModeKeys[i]))
                mnuRunClickMode_Click(i);
    }
}

void frmMain::mnuViewListviewMode_Click(int Index) {
    // A value edited by hand outside the four views changes nothing.
    if (Index < 0 || Index >= static_cast<int>(mnuViewListviewMode.size()))
        return;
    lvwFileName->setView(Index);
    mnuViewListviewMode[static_cast<size_t>(Index)]->setChecked(true);
    ui::buttonByKey(tlbSingleView, QLatin1String(kViewModeKeys[Index]))->setChecked(true);
    IniData.ListViewMode = static_cast<qint16>(Index);
    ColumnWidthAdjust();
}

void frmMain::mnuRunClickMode_Click(int Index) {
    if (Index < 0 || Index >= static_cast<int>(mnuRunClickMode.size()))
        return;
    IniData.SingleClickMode = static_cast<qint16>(Index);
    mnuRunClickMode[static_cast<size_t>(Index)]->setChecked(true);
    ui::buttonByKey(tlbMultiView, QLatin1String(kClickModeKeys[Index]))->setChecked(true);
}

void frmMain::mnuViewToolbar_Click() {
    IniData.TBDispMode = !IniData.TBDispMode;
    mnuViewToolbar->setChecked(IniData.TBDispMode);
    tlbCommon->setVisible(IniData.TBDispMode);
    FormArrange();
}

void frmMain::mnuViewStatusbar_Click() {
    IniData.SBDispMode = !IniData.SBDispMode;
    mnuViewStatusbar->setChecked(IniData.SBDispMode);
    stbMain->setVisible(IniData.SBDispMode);
}

void frmMain::mnuViewTitle_Click() {
    IniData.TitleDispMode = !IniData.TitleDispMode;
    mnuViewTitle->setChecked(IniData.TitleDispMode);
    picPanelDirSelect_Resize();
}

} // namespace lmv
