#include "lmv/main/singleviewpage.h"

#include "lmv/main/commandtable.h"
#include "lmv/main/drawnicons.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/framelayout.h"
#include "lmv/main/splitterdrag.h"
#include "lmv/services/inidata.h"
#include "lmv/widgets/formparts.h"
#include "lmv/widgets/twplace.h"
#include "platform/ui/toolbarkeys.h"

#include <QAction>
#include <QEvent>
#include <QToolBar>

namespace lmv {

SingleViewPage::SingleViewPage(MainWindowApi& main, const CommandTable& commands,
                               bool& splitterMoveFlg, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("picPanelView0"));
    stretchIcons_ = {ToolIcon(QStringLiteral("btnStretch"), 1),
                     ToolIcon(QStringLiteral("btnStretch"), 2)};
    tlbSingleView = toolbar(this, QStringLiteral("tlbSingleView"));
    using Sep = CommandTable::Separator;
    // positions 9 to 12: the list view modes
    commands.fillToolbar(tlbSingleView,
                         {Cmd::Stretch, Cmd::CheckAll, Sep{}, Cmd::FileCopy, Cmd::FileMove,
                          Cmd::FileDelete, Cmd::FileRename, Sep{}, Cmd::ViewLargeIcon,
                          Cmd::ViewSmallIcon, Cmd::ViewList, Cmd::ViewDetail, Sep{},
                          Cmd::RunFulldisp, Cmd::RunExec, Cmd::RunStack});
    commands.action(Cmd::Stretch)->setIcon(stretchIcons_[0]);
    tlbSingleView->resize(tlbSingleView->sizeHint());

    fileList = new FileListPane(main, this);
    for (size_t i = 0; i < picPanelSingleViewData.size(); ++i) {
        QWidget* pane = panel(this, QStringLiteral("picPanelSingleViewData%1").arg(i));
        pane->installEventFilter(this);
        pane->setVisible(false); // nothing is previewed yet
        picPanelSingleViewData[i] = pane;
    }
    mdrSingleView = controlSite(picPanelSingleViewData[0], QStringLiteral("mdrSingleView"));
    SntSingleView = controlSite(picPanelSingleViewData[1], QStringLiteral("SntSingleView"));

    splitter = new SplitterDrag(this, QStringLiteral("imgSplitterSingleView"),
                                QStringLiteral("picSplitterSingleView"), frame::MinSinglePane,
                                splitterMoveFlg);
    splitter->setPosition(2100);
    splitter->frameWidth = [this] { return twX(width()); };
    splitter->onRelease = [this] { picPanelView_Resize(); };
}

void SingleViewPage::showStretchMode() {
    const bool realSize = IniData.MainGraphMode != 0;
    QAction* stretch = ui::buttonByKey(tlbSingleView, QStringLiteral("btnStretch"));
    stretch->setChecked(realSize);
    stretch->setIcon(stretchIcons_[realSize ? 1 : 0]);
}

void SingleViewPage::btnStretch_Click() {
    IniData.MainGraphMode = static_cast<qint16>(~IniData.MainGraphMode & 1);
    mdrSingleView_DataSize(IniData.MainGraphMode);
    showStretchMode();
}

// The preview panel is hosted with its issue.
void SingleViewPage::mdrSingleView_DataSize(int) {}

void SingleViewPage::resizeEvent(QResizeEvent*) {
    picPanelView_Resize();
}

bool SingleViewPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        // A data pane's control fills it.
        if (watched == picPanelSingleViewData[0])
            place(mdrSingleView, {0, 0, twX(picPanelSingleViewData[0]->width()),
                                  twY(picPanelSingleViewData[0]->height())});
        else if (watched == picPanelSingleViewData[1])
            place(SntSingleView, {0, 0, twX(picPanelSingleViewData[1]->width()),
                                  twY(picPanelSingleViewData[1]->height())});
    }
    return QWidget::eventFilter(watched, event);
}

void SingleViewPage::picPanelView_Resize() {
    frame::SingleViewIn in;
    in.width = twX(width());
    in.height = twY(height());
    in.toolbarHeight = twY(tlbSingleView->height());
    in.splitterPos = splitter->position();
    in.barWidth = twX(splitter->bar->width());
    in.grabWidth = twX(splitter->grab->width());
    const frame::SingleViewOut out = frame::arrangeSingleView(in);
    splitter->setPosition(out.splitterPos);
    place(tlbSingleView, out.toolbar);
    place(fileList, out.listPane);
    for (size_t t = 0; t < picPanelSingleViewData.size(); ++t)
        place(picPanelSingleViewData[t], out.dataPanes[t]);
    place(splitter->grab, out.grab);
    place(splitter->bar, {out.splitterPos, out.bar.top, in.barWidth, out.bar.height});
}

} // namespace lmv
