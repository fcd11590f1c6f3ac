// The general refresh of the main window's view.
#include "lmv/main/frmMain.h"

#include "lmv/services/globals.h"
#include "lmv/services/inidata.h"
#include "platform/ui/msgbox.h"

namespace lmv {

void frmMain::mnuViewRefresh_Click() {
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
    FileNameLoad(IniData.CurrentDirectory, true, 0);
    refreshThumbnailPage();
}

void frmMain::refreshThumbnailPage() {
    if (picPanelView[1] && picPanelView[1]->isVisible()) {
        ThumbnailSizeCheck();
        ThumbnailArrange();
        ThumbnailDisp(0);
    }
}

} // namespace lmv
