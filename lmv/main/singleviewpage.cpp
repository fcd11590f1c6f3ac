/*
 * Builds the page with the toolbar, the file list and two preview panes, pane 0 hosting the panel
 * and pane 1 the player. Geometry follows one path: a resize of the page or the splitter's release
 * callback runs picPanelView_Resize, which gets its rectangles from frame::arrangeSingleView.
 * Resizing a pane then reaches eventFilter, which fits the hosted control to it and also turns
 * mouse releases on the panes into a signal. The stretch mode lives in IniData().MainGraphMode,
 * and the button's look is derived from it.
 */
#include "lmv/main/singleviewpage.h"

#include "lmv/core/browsesession.h"
#include "lmv/main/commandtable.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/formcontrols.h"
#include "lmv/main/framelayout.h"
#include "lmv/main/splitterdrag.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/services/sonitraproxy.h"
#include "lmv/widgets/drawnicons.h"
#include "lmv/widgets/formparts.h"
#include "lmv/widgets/twplace.h"
#include "platform/olex/container.h"
#include "platform/ui/toolbarkeys.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QToolBar>

namespace lmv {

SingleViewPage::SingleViewPage(MainWindowApi& main, const CommandTable& commands,
                               bool& splitterMoveFlg, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("picPanelView0"));
    // The order matters: showStretchMode takes the first icon for mode 0 and the second for any
    // other value.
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
        // The filter works on mdrSite and sntSite, which are made further down, so the panes must
        // not be resized before both exist.
        pane->installEventFilter(this);
        pane->setVisible(false); // nothing is previewed yet
        picPanelSingleViewData[i] = pane;
    }
    mdrSite = hostControl(picPanelSingleViewData[0], QStringLiteral("mdrSingleView"));
    mdrSingleView = new MedioraProxy(mdrSite, this);
    sntSite = hostControl(picPanelSingleViewData[1], QStringLiteral("SntSingleView"));
    SntSingleView = new SonitraProxy(sntSite, this);

    splitter = new SplitterDrag(this, QStringLiteral("imgSplitterSingleView"),
                                QStringLiteral("picSplitterSingleView"), frame::MinSinglePane,
                                splitterMoveFlg);
    // Only a starting value: each layout passes the position to arrangeSingleView and stores the
    // one it returns.
    splitter->setPosition(2100);
    // A callable rather than a number, so the splitter gets the page's width as it is when it
    // asks.
    splitter->frameWidth = [this] { return twX(width()); };
    splitter->onRelease = [this] { picPanelView_Resize(); };
}

SingleViewPage::~SingleViewPage() = default;

olex::ControlContainer* SingleViewPage::hostControl(QWidget* pane, const QString& name) {
    auto* container = new olex::ControlContainer(pane, name);
    container->setObjectName(name);
    try {
        LoadFormControl(*container, QStringLiteral("frmMain"), name);
    } catch (const RtError& e) {
        // The load reports the first one; the window works on without that control.
        if (!controlError_)
            controlError_ = e;
    }
    // Returned even after a failed load, so the proxy and the pane layout still have a container
    // to work with.
    return container;
}

void SingleViewPage::showStretchMode() {
    const bool realSize = IniData().MainGraphMode != 0;
    QAction* stretch = ui::buttonByKey(tlbSingleView, QStringLiteral("btnStretch"));
    // Set from the stored mode, not from the button's own state, so the two agree even if the
    // click already toggled it.
    stretch->setChecked(realSize);
    stretch->setIcon(stretchIcons_[realSize ? 1 : 0]);
}

void SingleViewPage::btnStretch_Click() {
    // Flips the lowest bit and drops the rest, so the result is 0 or 1: 0 gives -1 & 1 = 1, 1
    // gives -2 & 1 = 0, and a stored 2 gives -3 & 1 = 1.
    IniData().MainGraphMode = static_cast<qint16>(~IniData().MainGraphMode & 1);
    // An RtError from the panel is swallowed in there, so the setting and the button change even
    // without a working panel.
    mdrSingleView_DataSize(IniData().MainGraphMode);
    showStretchMode();
}

void SingleViewPage::mdrSingleView_DataSize(int mode) {
    try {
        mdrSingleView->setDataSize(static_cast<qint16>(mode));
    } catch (const RtError&) {
        // a panel that could not be created has been reported by the load
    }
}

void SingleViewPage::resizeEvent(QResizeEvent*) {
    picPanelView_Resize();
}

bool SingleViewPage::eventFilter(QObject* watched, QEvent* event) {
    // Must keep the order of picPanelSingleViewData, since one index picks both the pane and its
    // site.
    const std::array<QWidget*, 2> sites{mdrSite, sntSite};
    for (size_t i = 0; i < picPanelSingleViewData.size(); ++i) {
        QWidget* pane = picPanelSingleViewData[i];
        if (watched != pane)
            continue;
        if (event->type() == QEvent::Resize) // a data pane's control fills it
            place(sites[i], {0, 0, twX(pane->width()), twY(pane->height())});
        else if (event->type() == QEvent::MouseButtonRelease)
            emit picPanelSingleViewData_MouseUp(static_cast<int>(i),
                                                static_cast<QMouseEvent*>(event)->button());
    }
    // The events are only observed: the base returns false, so the pane still handles them itself.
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
    // The arrangement may move the splitter from where it was; storing its answer lets the next
    // layout start from what is shown.
    splitter->setPosition(out.splitterPos);
    place(tlbSingleView, out.toolbar);
    place(fileList, out.listPane);
    for (size_t t = 0; t < picPanelSingleViewData.size(); ++t)
        place(picPanelSingleViewData[t], out.dataPanes[t]);
    place(splitter->grab, out.grab);
    // Left comes from the splitter position and the width is the bar's own; only top and height
    // are taken from the arrangement's bar.
    place(splitter->bar, {out.splitterPos, out.bar.top, in.barWidth, out.bar.height});
}

} // namespace lmv
