// The folder pane's tab strip: the folder tree, the quick list and the search page.
#include "lmv/main/frmMain.h"

#include "lmv/main/tabstrip.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/services/globals.h"
#include "lmv/services/inidata.h"
#include "platform/ui/steprunner.h"

#include <QLabel>

namespace lmv {

void frmMain::tabDirSelect_Click() {
    const int selected = tabDirSelect->selectedIndex();
    std::vector<ui::Step> steps;
    for (size_t i = 0; i < picPanelTabDirSelect.size(); ++i) {
        QWidget* page = picPanelTabDirSelect[i];
        if (selected != static_cast<int>(i) + 1) {
            steps.push_back([page] { page->hide(); });
            continue;
        }
        steps.push_back([page] { page->show(); });
        switch (i) {
        case 0: // Folder: after a jump the tree is moved to the shown folder
            steps.push_back([this] {
                if (DirJumpFlg) {
                    FullPathListMode = false;
                    foldra_->ApInit();
                } else if (FullPathListMode) {
                    FullPathListMode = false;
                    mnuViewRefresh_Click();
                }
            });
            break;
        case 1: // QuickList
            steps.push_back([this] {
                if (FullPathListMode) {
                    FullPathListMode = false;
                    mnuViewRefresh_Click();
                }
            });
            break;
        default: // Search
            steps.push_back([this] { lblCurDir->setText(IniData.CurrentDirectory); });
            break;
        }
    }
    ui::runSteps(steps, this);
}

} // namespace lmv
