#include "lmv/main/thumbnailpage.h"

#include "lmv/core/browsesession.h"
#include "lmv/core/catalogwalk.h"
#include "lmv/core/filelistmodel.h"
#include "lmv/core/thumbnailfill.h"
#include "lmv/core/thumbnaillayout.h"
#include "lmv/main/commandtable.h"
#include "lmv/main/filecommands.h"
#include "lmv/main/filedroptarget.h"
#include "lmv/main/framelayout.h"
#include "lmv/main/frmRightMenu.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/main/thumbnailcells.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/widgets/drawnicons.h"
#include "lmv/widgets/formparts.h"
#include "lmv/widgets/twplace.h"
#include "lmv/widgets/updown.h"
#include "platform/imaging/decodeahead.h"
#include "platform/olex/container.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <chrono>
#include <cmath>

namespace lmv {

namespace {

// The layout of the cells yields to the events at most once in this many milliseconds: what
// the user did is answered within a frame, and the cells made meanwhile are painted together.
constexpr qint64 kArrangeFrameMs = 16;

} // namespace

// The owner's list of entries as the page fill reads them (1-based).
class ThumbnailPage::ListEntries : public EntryList {
public:
    int ListCount() const override { return Session().FileList().count(); }
    QString ListItemText(int position) const override {
        return Session().FileList().text(position - 1);
    }
};

ThumbnailPage::ThumbnailPage(MainWindowApi& main, const CommandTable& commands, QWidget* parent)
    : QWidget(parent), main_(main), entries_(std::make_unique<ListEntries>()),
      decodeAhead_(std::make_unique<imaging::DecodeAheadPool>(imaging::decodeWorkerCount())),
      frameClock_([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }) {
    setObjectName(QStringLiteral("picPanelView1"));
    modeIcons_ = {ToolIcon(QStringLiteral("btnThumbnailMode"), 1),
                  ToolIcon(QStringLiteral("btnThumbnailMode"), 2)};
    tlbMultiView = toolbar(this, QStringLiteral("tlbMultiView"));
    const int count = ui::twipsToPixelsX(1000);
    const int size = ui::twipsToPixelsX(900);
    using Sep = CommandTable::Separator;
    using Room = CommandTable::Placeholder;
    // positions 15 to 17: what a click on a thumbnail does
    commands.fillToolbar(tlbMultiView,
                         {Cmd::ThumbnailMode, Sep{}, Room{"phTate", count}, Sep{},
                          Room{"phYoko", count}, Sep{}, Room{"phSizeTate", size}, Sep{},
                          Room{"phSizeYoko", size}, Sep{}, Cmd::CacheMode, Sep{}, Cmd::ForceCache,
                          Sep{}, Cmd::RunClickFulldisp, Cmd::RunClickExec, Cmd::RunClickStack});
    commands.action(Cmd::ThumbnailMode)->setIcon(modeIcons_[0]);
    tlbMultiView->resize(tlbMultiView->sizeHint());

    const auto field = [this](const char* name, const QString& toolTip) {
        auto* e = named(new QLineEdit(tlbMultiView), QString::fromLatin1(name));
        e->setToolTip(toolTip);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    txtTate = field("txtTate", QStringLiteral("縦表示個数設定"));
    txtYoko = field("txtYoko", QStringLiteral("横表示個数設定"));
    txtSizeTate = field("txtSizeTate", QStringLiteral("サムネイル縦サイズ"));
    txtSizeYoko = field("txtSizeYoko", QStringLiteral("サムネイル横サイズ"));
    udTate = named(new UpDown(tlbMultiView), QStringLiteral("udTate"));
    udTate->setBuddy(txtTate, 1, 15);
    udYoko = named(new UpDown(tlbMultiView), QStringLiteral("udYoko"));
    udYoko->setBuddy(txtYoko, 1, 15);

    vsbMultiView = named(new QScrollBar(Qt::Vertical, this), QStringLiteral("vsbMultiView"));
    vsbMultiView->resize(vsbMultiView->sizeHint().width(), vsbMultiView->height());
    vsbMultiView->setMaximum(0);
    // The scroll bar shows the owner's page: a move of the bar moves the page, a new page
    // moves the bar.
    Session().setGridPage(vsbMultiView->value());
    connect(vsbMultiView, &QScrollBar::valueChanged, this, [this](int first) {
        Session().setGridPage(first);
        vsbMultiView_Change();
    });
    connect(&Session(), &BrowseSession::gridPageChanged, vsbMultiView, &QScrollBar::setValue);

    ThumbnailCellSet::Events events;
    events.mouseUp = [this](int Index, int Button) { mdrThumbnail_MouseUp(Index, Button); };
    events.dragOver = [this](QObject* Data, qint32& Effect) {
        mdrThumbnail_OLEDragOver(Data, Effect);
    };
    events.dragDrop = [this](QObject* Data, qint32& Effect) {
        mdrThumbnail_OLEDragDrop(Data, Effect);
    };
    cells_ = std::make_unique<ThumbnailCellSet>(this, main_.progress(), std::move(events));
    mdrThumbnail.push_back(cells_->site(0));
}

ThumbnailPage::~ThumbnailPage() = default;

bool ThumbnailPage::busy() {
    return Session().walkRunning();
}

ThumbnailGrid& ThumbnailPage::grid() {
    return *cells_;
}

const EntryList& ThumbnailPage::entries() const {
    return *entries_;
}

MedioraProxy* ThumbnailPage::panel(int Index) const {
    return cells_->panel(Index);
}

int ThumbnailPage::decodeThreads() const {
    return decodeAhead_->threads() + 1; // the workers and the thread of the user interface
}

std::optional<RtError> ThumbnailPage::takeControlError() {
    return cells_->takeControlError();
}

void ThumbnailPage::scrollToTop(int entries) {
    ScrollLockFlg = true;
    Session().setGridPage(0);
    ScrollLockFlg = false;
    vsbMultiView->setMaximum(entries);
}

void ThumbnailPage::showThumbnailMode() {
    const bool fixedSize = IniData().ThumbnailMode != 0;
    QAction* mode = ui::buttonByKey(tlbMultiView, QStringLiteral("btnThumbnailMode"));
    mode->setChecked(fixedSize);
    mode->setIcon(modeIcons_[fixedSize ? 1 : 0]);
    txtTate->setEnabled(!fixedSize);
    txtYoko->setEnabled(!fixedSize);
    txtSizeTate->setEnabled(fixedSize);
    txtSizeYoko->setEnabled(fixedSize);
}

void ThumbnailPage::applySettings() {
    const IniDataRecord& s = IniData();
    showThumbnailMode();
    txtTate->setText(QString::number(s.ThumbnailFixCountTate));
    txtYoko->setText(QString::number(s.ThumbnailFixCountYoko));
    txtSizeTate->setText(QString::number(s.ThumbnailHeight));
    txtSizeYoko->setText(QString::number(s.ThumbnailWidth));
    ui::buttonByKey(tlbMultiView, QStringLiteral("btnCacheMode"))->setChecked(s.CacheMode);
}

void ThumbnailPage::btnThumbnailMode_Click() {
    IniData().ThumbnailMode = static_cast<qint16>(~IniData().ThumbnailMode & 1);
    showThumbnailMode();
    ThumbnailSizeCheck();
    main_.mnuViewRefresh_Click();
    main_.Refresh();
}

void ThumbnailPage::btnCacheMode_Click() {
    IniData().CacheMode =
        ui::buttonByKey(tlbMultiView, QStringLiteral("btnCacheMode"))->isChecked();
}

void ThumbnailPage::btnForceCache_Click() {
    CachePageSave(Session().gridPage());
}

// --- the grid ---

void ThumbnailPage::ThumbnailSizeCheck() {
    ThumbnailBoxTexts boxes{txtTate->text(), txtYoko->text(), txtSizeTate->text(),
                            txtSizeYoko->text()};
    lmv::ThumbnailSizeCheck(boxes, IniData());
    txtTate->setText(boxes.Tate);
    txtYoko->setText(boxes.Yoko);
    txtSizeTate->setText(boxes.SizeTate);
    txtSizeYoko->setText(boxes.SizeYoko);
}

void ThumbnailPage::ThumbnailArrange(std::optional<int> nextPage) {
    if (arranging_)
        return;
    arranging_ = true;
    // Every way out lowers the flag and restores the pointer.
    const auto end = qScopeGuard([this] {
        arranging_ = false;
        ui::setBusyPointer(false);
    });
    // The grid area: left of the scroll bar, as high as it.
    const ThumbnailArea area{static_cast<int>(std::lround(twY(vsbMultiView->y()))),
                             static_cast<int>(std::lround(twY(vsbMultiView->height()))),
                             static_cast<int>(std::lround(twX(vsbMultiView->x())))};
    const ThumbnailLayout plan = ThumbnailArrangePlan(area, IniData(), cells_->LoadMaxIndex(),
                                                      ui::twipsPerPixelX(), ui::twipsPerPixelY());
    qint64 lastYield = frameClock_();
    std::vector<ui::Step> steps;
    steps.push_back([&] {
        vsbMultiView->setPageStep(plan.largeChange);
        vsbMultiView->setSingleStep(plan.smallChange);
        Session().ThumbnailPageMaxIndex = plan.pageMaxIndex;
    });
    steps.push_back([] { ui::setBusyPointer(true); });
    // The cells of the page, each made when it does not exist yet; the plan ends where no
    // more cells may be made.
    for (size_t n = 0; n < plan.cells.size(); ++n) {
        steps.push_back([&, n] {
            const int i = static_cast<int>(n);
            if (i > cells_->LoadMaxIndex()) {
                cells_->add();
                mdrThumbnail.push_back(cells_->site(i));
            }
            const ThumbnailPlace& p = plan.cells[n];
            olex::ControlContainer* site = cells_->site(i);
            // Placed before it is shown: a cell is laid out once, at its place in the grid.
            site->Move(p.left, p.top, p.width, p.height);
            site->setVisible(true);
            if (n == 0 && nextPage)
                decodePageAhead(*nextPage, plan);
            if (frameClock_() - lastYield >= kArrangeFrameMs) {
                ui::yieldOnce();
                lastYield = frameClock_();
            }
        });
    }
    steps.push_back([] { ui::setBusyPointer(false); });
    ui::runSteps(steps, main_.mainWindow(), [](const RtError&) {
        ui::setBusyPointer(false);
        return ui::ErrorAction::Ask;
    });
}

void ThumbnailPage::decodePageAhead(int StartIndex, const ThumbnailLayout& plan) {
    // Every cell of the page is as large as the first one, laid out now: the pictures that the
    // page will show are decoded within its box while the other cells are made. The fill
    // expects the same files and finds them started.
    const int lastCell =
        std::max<int>(cells_->LoadMaxIndex(), static_cast<int>(plan.cells.size()) - 1);
    decodeAhead_->expect(ThumbnailPageLoads(*entries_, StartIndex, false, lastCell));
    decodeAhead_->startWithin(cells_->pictureBox(0));
}

void ThumbnailPage::ThumbnailDisp(int StartIndex) {
    fillWithDecodeAhead(StartIndex, false,
                        [&] { lmv::ThumbnailDisp(*cells_, *entries_, StartIndex); });
    emit pageFilled(StartIndex);
}

void ThumbnailPage::ThumbnailClear() {
    lmv::ThumbnailClear(*cells_);
}

void ThumbnailPage::CachePageSave(int StartIndex) {
    fillWithDecodeAhead(StartIndex, true, [&] {
        if (const auto refusal = lmv::CachePageSave(*cells_, *entries_, StartIndex))
            ui::MsgBox(*refusal, ui::vbOKOnly);
    });
}

void ThumbnailPage::fillWithDecodeAhead(int StartIndex, bool allFromFiles,
                                        const std::function<void()>& fill) {
    // The pictures and catalog images the cells will show are decoded on every core, and
    // each cell takes its own when its turn comes: the cells are filled in page order as
    // always.
    decodeAhead_->expect(
        ThumbnailPageLoads(*entries_, StartIndex, allFromFiles, cells_->LoadMaxIndex()));
    const auto done = qScopeGuard([this] {
        decodeAhead_->clear();
        cells_->paintFilled();
    });
    fill();
}

void ThumbnailPage::expectCatalogPictures() {
    decodeAhead_->expect(CatalogMakePictures(*entries_));
}

void ThumbnailPage::forgetDecodeAhead() {
    decodeAhead_->clear();
}

void ThumbnailPage::vsbMultiView_Change() {
    if (ScrollLockFlg || !isVisible())
        return;
    ThumbnailDisp(Session().gridPage());
}

void ThumbnailPage::CellClipCopy(int Index) {
    if (Index < 0 || Index >= cells_->count())
        return;
    try {
        cells_->panel(Index)->ClipCopy();
    } catch (const RtError&) {
        // the result of the copy is not looked at
    }
}

// --- the cells' events ---

void ThumbnailPage::mdrThumbnail_MouseUp(int Index, int Button) {
    QString path;
    try {
        path = cells_->panel(Index)->Filename();
    } catch (const RtError&) {
        return;
    }
    // Carried out once the cell's own event has returned: the action may fill the cell
    // again, or open a modal window. The action menu is refused while a walk runs.
    QTimer::singleShot(0, this, [this, Index, Button, path] {
        if (Button == 2 && busy())
            return;
        CellAction(Index, static_cast<qint16>(Button), path);
    });
}

void ThumbnailPage::CellAction(int Index, qint16 Button, const QString& Filename) {
    if (Button == 1) {
        main_.fileCommands().ThumbnailClickAction(Filename, Index);
    } else if (Button == 2) {
        main_.fileCommands().RightMenuClick(frmRightMenu::Choose(), Filename, 1, Index);
    }
}

void ThumbnailPage::mdrThumbnail_OLEDragOver(QObject* Data, qint32& Effect) const {
    if (busy())
        Effect = 0;
    else
        PanelDragOver(Data, Effect);
}

void ThumbnailPage::mdrThumbnail_OLEDragDrop(QObject* Data, qint32& Effect) {
    if (busy()) {
        Effect = 0;
        return;
    }
    // The files are copied once the drop has ended, so that the question never keeps the
    // other program waiting; a walk started meanwhile refuses them.
    PanelDragDrop(this, Data, Effect, [this](const QStringList& files) {
        if (!busy())
            main_.fileCommands().FileDropCopy(files);
    });
}

// --- layout ---

void ThumbnailPage::resizeEvent(QResizeEvent*) {
    picPanelView_Resize();
}

void ThumbnailPage::picPanelView_Resize() {
    if (isHidden())
        return;
    frame::MultiViewIn in;
    in.width = twX(width());
    in.height = twY(height());
    in.toolbarHeight = twY(tlbMultiView->height());
    in.placeholders = {buttonRect(tlbMultiView, QStringLiteral("phTate")),
                       buttonRect(tlbMultiView, QStringLiteral("phYoko")),
                       buttonRect(tlbMultiView, QStringLiteral("phSizeTate")),
                       buttonRect(tlbMultiView, QStringLiteral("phSizeYoko"))};
    in.upDownWidth = frame::UpDownWidth;
    in.scrollWidth = twX(vsbMultiView->width());
    const frame::MultiViewOut out = frame::arrangeMultiView(in);
    place(tlbMultiView, out.toolbar);
    place(txtTate, out.txtTate);
    place(udTate, out.udTate);
    place(txtYoko, out.txtYoko);
    place(udYoko, out.udYoko);
    place(txtSizeTate, out.txtSizeTate);
    place(txtSizeYoko, out.txtSizeYoko);
    place(vsbMultiView, out.scroll);
}

} // namespace lmv
