// The main window's frame: the common toolbar and the status bar, the two panes side by side
// with the main splitter between them, and the view settings applied at every paint.
#include "lmv/main/frmMain.h"

#include "lmv/windows/formplace.h"

#include "common/vbnum.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/framelayout.h"
#include "lmv/main/progressbar.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/splitterdrag.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/widgets/formparts.h"
#include "lmv/widgets/twplace.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace lmv {

void frmMain::buildCommonToolbar() {
    tlbCommon = toolbar(this, QStringLiteral("tlbCommon"));
    addToolBar(tlbCommon);
    tlbCommon->toggleViewAction()->setVisible(false); // shown and hidden by the View menu only
    const QSize progressSize(ui::twipsToPixelsX(2400), ui::twipsToPixelsY(240));
    using Sep = CommandTable::Separator;
    commands_->fillToolbar(tlbCommon,
                           {Cmd::FileExit,
                            Sep{},
                            Cmd::Back,
                            Cmd::Next,
                            Cmd::ViewRefresh,
                            Sep{},
                            Cmd::FileFolderCreate,
                            Cmd::FileFolderCopy,
                            Cmd::FileFolderMove,
                            Cmd::FileFolderDelete,
                            Sep{},
                            Cmd::RunWallPaperChange,
                            Cmd::RunCopy,
                            Cmd::ToolGraphic,
                            Cmd::ToolFiler,
                            Cmd::ViewArrange,
                            Sep{},
                            Cmd::CheckBox,
                            Cmd::CacheAutoMode,
                            Sep{},
                            CommandTable::Placeholder{"phPbGeneral", progressSize.width()}});
    // Over its placeholder's room (made after it, so that it stands in front).
    pbGeneral = named(new ProgressBar(tlbCommon), QStringLiteral("pbGeneral"));
    pbGeneral->setTextVisible(false);
    pbGeneral->resize(progressSize);
    pbGeneral->setVisible(false);
}

void frmMain::buildStatusBar() {
    stbMain = named(new QStatusBar(this), QStringLiteral("stbMain"));
    setStatusBar(stbMain);
    // Panels by key, with their widths in twips (0: takes the room that is left).
    const struct {
        const char* key;
        int width;
    } panels[] = {{"files", 4200},    {"pbgeneral", 0},   {"fontname", 2400},
                  {"fontsize", 1000}, {"thumbtate", 900}, {"thumbyoko", 900}};
    for (const auto& p : panels) {
        auto* label = named(new QLabel(stbMain), QString::fromLatin1(p.key));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        if (p.width > 0)
            label->setMinimumWidth(ui::twipsToPixelsX(p.width));
        stbMain->addPermanentWidget(label, p.width > 0 ? 0 : 1);
    }
}

ProgressDisplay& frmMain::progress() const {
    return *pbGeneral;
}

QLabel* frmMain::stbPanel(const QString& key) const {
    if (auto* label = stbMain->findChild<QLabel*>(key, Qt::FindDirectChildrenOnly))
        return label;
    throw RtError(err::ElementNotFound);
}

void frmMain::buildPanes() {
    auto* central = panel(this, QStringLiteral("frmMainClient"));
    setCentralWidget(central);
    central->installEventFilter(this);
    folderPane_ = new FolderPane(*this, central);
    fileView_ = new FileViewPane(*this, *commands_, SplitterMoveFlg, central);
    // The filter list belongs to the file list and stands in the folder pane.
    folderPane_->setFilterBox(fileList()->cboFileType);
    fileList()->setStatusPanel(stbPanel(QStringLiteral("files")));
    fileList()->setThumbnails(thumbnails());

    // The main splitter: the grab area lies under the panes, so only the gap between them
    // takes the mouse; the bar shows over everything while it is dragged.
    mainSplitter_ =
        new SplitterDrag(central, QStringLiteral("imgSplitterMain"),
                         QStringLiteral("picSplitterMain"), frame::MinFilePane, SplitterMoveFlg);
    mainSplitter_->setPosition(3000);
    mainSplitter_->frameWidth = [central] { return twX(central->width()); };
    mainSplitter_->onRelease = [this] { FormArrange(); };
}

// --- layout ---

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (built_ && watched == centralWidget() && event->type() == QEvent::Resize)
        FormArrange(); // the window's Resize handling
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::FormArrange() {
    if (isMinimized())
        return;
    const QWidget* client = centralWidget();
    frame::FormIn in;
    in.innerWidth = twX(client->width());
    in.innerHeight = twY(client->height());
    in.splitterPos = mainSplitter_->position();
    in.barWidth = twX(mainSplitter_->bar->width());
    in.grabWidth = twX(mainSplitter_->grab->width());
    in.toolbarHeight = twY(tlbCommon->height());
    in.progressHeight = twY(pbGeneral->height());
    in.placeholderLeft = buttonRect(tlbCommon, QStringLiteral("phPbGeneral")).left;
    const frame::FormOut out = frame::arrangeForm(in);
    mainSplitter_->setPosition(out.splitterPos);
    place(folderPane_, out.dirPane);
    place(fileView_, out.filePane);
    place(mainSplitter_->grab, out.grab);
    place(mainSplitter_->bar, {out.splitterPos, out.bar.top, in.barWidth, out.bar.height});
    pbGeneral->move(ui::twipsToPixelsX(out.progressLeft), ui::twipsToPixelsY(out.progressTop));
}

// --- view settings ---

void frmMain::applyViewSettings() {
    const IniDataRecord& s = IniData();
    // 1. list view mode and click mode: menu checks, the list's view, pressed buttons
    mnuViewListviewMode_Click(s.ListViewMode);
    mnuRunClickMode_Click(s.SingleClickMode);
    // 2 to 4. title picture, toolbar and status bar
    action(Cmd::ViewTitle)->setChecked(s.TitleDispMode);
    action(Cmd::ViewToolbar)->setChecked(s.TBDispMode);
    tlbCommon->setVisible(s.TBDispMode);
    action(Cmd::ViewStatusbar)->setChecked(s.SBDispMode);
    stbMain->setVisible(s.SBDispMode);
    // 5 and 6. fit or real size in the single view
    fileView_->singleView->mdrSingleView_DataSize(s.MainGraphMode);
    fileView_->singleView->showStretchMode();
    // 7 to 9. the thumbnail page's size mode, fields and catalog button
    thumbnails()->applySettings();
    action(Cmd::CacheAutoMode)->setChecked(s.CacheAutoMode);
    // 10. check boxes of the file list
    action(Cmd::CheckBox)->setChecked(s.FlistCheckMode);
    action(Cmd::CheckAll)->setEnabled(s.FlistCheckMode);
    fileList()->applyCheckBoxes(s.FlistCheckMode);
    // 11. status-bar panels
    stbPanel(QStringLiteral("fontname"))->setText(s.TextFontName);
    stbPanel(QStringLiteral("fontsize"))
        ->setText(vb::strSingle(s.TextFontSize) + QStringLiteral("pts."));
    const QWidget* cell = thumbnails()->mdrThumbnail.front();
    stbPanel(QStringLiteral("thumbtate"))
        ->setText(vb::strNumber(static_cast<qint64>(twY(cell->height())) + ui::twipsPerPixelY()));
    stbPanel(QStringLiteral("thumbyoko"))
        ->setText(vb::strNumber(static_cast<qint64>(twX(cell->width())) + ui::twipsPerPixelX()));
}

void frmMain::Refresh() {
    applyViewSettings();
    update();
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    applyViewSettings();
}

namespace {

// Keeps the window, with the window manager's frame, within the screen's free room.
void KeepFrameOnScreen(QMainWindow& w) {
    // The frame is known once the window manager has put it around the window.
    const QRect client = w.geometry();
    const QRect outer = w.frameGeometry();
    if (outer == client || w.isMaximized() || w.isFullScreen())
        return;
    const QScreen* s = w.screen();
    if (!s)
        return;
    const QMargins frame = FrameOf(&w);
    // The window may not have taken its minimum size yet (its toolbar's width on a scaled
    // screen). The panes lay out their trees and lists only when they are taller than
    // TallPane; a window too low for that (the default share of a small or scaled screen)
    // grows to it where the room allows.
    QSize size = client.size().expandedTo(w.minimumSize());
    const int paneShort = ui::twipsToPixelsY(frame::TallPane) + 1 - w.centralWidget()->height();
    if (paneShort > 0)
        size.rheight() += paneShort;
    const QRect kept = ClientKeptInRoom(outer.topLeft(), size, frame, s->availableGeometry());
    if (kept.topLeft() != outer.topLeft())
        w.move(kept.topLeft());
    if (kept.size() != client.size())
        w.resize(kept.size());
}

} // namespace

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The first time the window comes up framed, the frame is kept on the screen too.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !framePlaced_) {
        framePlaced_ = true;
        KeepFrameOnScreen(*this);
    }
    // The window comes back into view: after a modal dialog, or restored from an icon.
    if ((event->type() == QEvent::ActivationChange && isActiveWindow()) ||
        (event->type() == QEvent::WindowStateChange && !isMinimized() && isVisible()))
        applyViewSettings();
}

} // namespace lmv
