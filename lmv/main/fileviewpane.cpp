#include "lmv/main/fileviewpane.h"

#include "lmv/main/framelayout.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/services/inidata.h"
#include "lmv/widgets/formparts.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/widgets/twplace.h"

#include <QScrollBar>

namespace lmv {

FileViewPane::FileViewPane(MainWindowApi& main, const CommandTable& commands, bool& splitterMoveFlg,
                           QWidget* parent)
    : QWidget(parent) {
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
    picPanelView = {singleView, thumbnails};
}

// The view tabs are built with their issue.
void FileViewPane::tabViewType_Click() {}

void FileViewPane::resizeEvent(QResizeEvent*) {
    picPanelFileView_Resize();
}

void FileViewPane::picPanelFileView_Resize() {
    frame::FilePaneIn in;
    in.width = twX(width());
    in.height = twY(height());
    in.stripInsets = frame::twipsInsets(tabViewType->clientInsets());
    in.prevStripHeight = twY(tabViewType->height());
    for (size_t i = 0; i < picPanelView.size(); ++i)
        in.prevPageHeights[i] = twY(picPanelView[i]->height());
    const frame::FilePaneOut out = frame::arrangeFilePane(in);
    place(tabViewType, out.strip);
    for (size_t i = 0; i < picPanelView.size(); ++i)
        place(picPanelView[i], out.pages[i]);
    if (IniData.AutoPanelMove && tabViewType->selectedIndex() == 2) {
        thumbnails->ThumbnailArrange();
        thumbnails->ThumbnailDisp(thumbnails->vsbMultiView->value());
    }
}

} // namespace lmv
