/*
 * Switches the file pane between the single view and the thumbnail grid, and lays both out under
 * the tab strip. A tab click is turned into a list of small steps handed to ui::runSteps: pages
 * shown or hidden, the chosen page resized, one yield, then what that page needs. The grid's first
 * entry comes from the file list's selection and goes into Session(), from where a later resize
 * takes it to draw the grid again.
 */
#include "lmv/main/fileviewpane.h"

#include "lmv/core/browsesession.h"
#include "lmv/main/commandtable.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/framelayout.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/main/selection.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/formparts.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/widgets/twplace.h"
#include "platform/ui/busy.h"
#include "platform/ui/steprunner.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <optional>

namespace lmv {

FileViewPane::FileViewPane(MainWindowApi& main, const CommandTable& commands, bool& splitterMoveFlg,
                           QWidget* parent)
    : QWidget(parent), main_(main), commands_(commands) {
    setObjectName(QStringLiteral("picPanelFileView"));
    tabViewType = named(new TabStrip(this), QStringLiteral("tabViewType"));
    tabViewType->addTab(QStringLiteral("Single View"), QStringLiteral("SingleView"),
                        QStringLiteral("選択したファイルのみを表示します"));
    tabViewType->addTab(QStringLiteral("Multi View"), QStringLiteral("MultiView"),
                        QStringLiteral("サムネイル形式で表示します"));
    connect(tabViewType, &TabStrip::Click, this, &FileViewPane::tabViewType_Click);
    singleView = new SingleViewPage(main, commands, splitterMoveFlg, this);
    thumbnails = new ThumbnailPage(main, commands, this);
    thumbnails->setVisible(false);
    // The order is that of the tabs. selectedIndex counts from 1, so page i belongs to tab i + 1,
    // and the 2 tested further down means the thumbnails.
    picPanelView = {singleView, thumbnails};
}

void FileViewPane::tabViewType_Click() {
    const int selected = tabViewType->selectedIndex();
    const bool multi = selected == 2;
    const auto runMenu = [this](bool multiView) {
        if (QMenu* click = commands_.menu(QStringLiteral("mnuRunClick")))
            click->menuAction()->setEnabled(multiView);
        for (Cmd c : {Cmd::RunFulldisp, Cmd::RunExec, Cmd::RunStack})
            commands_.action(c)->setEnabled(!multiView);
    };
    std::vector<ui::Step> steps;
    for (size_t i = 0; i < picPanelView.size(); ++i) {
        QWidget* page = picPanelView[i];
        steps.push_back([page, selected, i] { page->setVisible(selected == int(i) + 1); });
    }
    steps.push_back([this, multi] {
        if (multi)
            thumbnails->picPanelView_Resize();
        else
            singleView->picPanelView_Resize();
    });
    steps.push_back([] { ui::yieldOnce(); });
    if (multi) {
        // The page starts with the selected entry; an empty list shows an empty grid.
        const auto firstEntry = [this]() -> std::optional<int> {
            const FileListView& list = *singleView->fileList->lvwFileName;
            if (list.ListCount() < 1)
                return std::nullopt;
            // The list's position counts from 1 and the grid's entry from 0: position 5 gives 4,
            // and position 0 gives 0 rather than -1.
            return std::max(list.SelectedPosition() - 1, 0);
        };
        steps.push_back([this] { main_.selection().FileCommandDisable(); });
        // firstEntry is called when the step runs, so it reads the list as it stands after the
        // yield, not as it was at the click.
        steps.push_back([this, firstEntry] { thumbnails->ThumbnailArrange(firstEntry()); });
        steps.push_back([runMenu] { runMenu(true); });
        steps.push_back([this, firstEntry] {
            const std::optional<int> first = firstEntry();
            if (!first) {
                thumbnails->ThumbnailClear();
                return;
            }
            // The flag is up only while the session's grid page changes. The page to draw is then
            // read back from the session instead of being taken from first.
            thumbnails->ScrollLockFlg = true;
            Session().setGridPage(*first);
            thumbnails->ScrollLockFlg = false;
            thumbnails->ThumbnailDisp(Session().gridPage());
        });
    } else {
        steps.push_back([runMenu] { runMenu(false); });
    }
    steps.push_back([this] { main_.Refresh(); });
    ui::runSteps(steps, main_.mainWindow());
}

void FileViewPane::resizeEvent(QResizeEvent*) {
    picPanelFileView_Resize();
}

void FileViewPane::picPanelFileView_Resize() {
    frame::FilePaneIn in;
    in.width = twX(width());
    in.height = twY(height());
    in.stripInsets = frame::twipsInsets(tabViewType->clientInsets());
    // The strip and page heights from before this layout are inputs too, so they must be read
    // before place() changes them.
    in.prevStripHeight = twY(tabViewType->height());
    for (size_t i = 0; i < picPanelView.size(); ++i)
        in.prevPageHeights[i] = twY(picPanelView[i]->height());
    const frame::FilePaneOut out = frame::arrangeFilePane(in);
    place(tabViewType, out.strip);
    for (size_t i = 0; i < picPanelView.size(); ++i)
        place(picPanelView[i], out.pages[i]);
    // This must follow place(), which gives the thumbnail page its new size. The session's grid
    // page is drawn again, so a resize does not go back to the selected entry.
    if (IniData().AutoPanelMove && tabViewType->selectedIndex() == 2) {
        thumbnails->ThumbnailArrange();
        thumbnails->ThumbnailDisp(Session().gridPage());
    }
}

} // namespace lmv
