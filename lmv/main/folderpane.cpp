/*
 * Builds the folder pane and keeps its layout and its three tab pages in step. Layout runs in two
 * stages: a resize of the pane places the title, the filter box, the strip and the pages, and the
 * resize event each page then gets is caught by the event filter, which places the controls inside
 * that page. Neither stage runs before built_ is set, and the first also waits for setFilterBox. A
 * tab click runs as a list of steps that swap the pages and bring the tree or the file listing
 * back to the current folder.
 */
#include "lmv/main/folderpane.h"

#include "lmv/core/browsesession.h"
#include "lmv/main/framelayout.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/main/quicklist.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/widgets/drawnicons.h"
#include "lmv/widgets/formparts.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/widgets/twplace.h"
#include "lmv/windows/frmAbout.h"
#include "platform/ui/steprunner.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace lmv {

namespace {

// The title picture: the program's banner over the folder pane, drawn again only when its
// size changes; a click on it is reported.
class TitleBanner : public QWidget {
public:
    TitleBanner(QWidget* parent, std::function<void()> click)
        : QWidget(parent), click_(std::move(click)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // A fresh QSize is invalid and equals no real size, so the first paint draws the picture.
        // Later paints reuse it until the size changes; a picture that came out null is tried
        // again at each paint.
        if (drawnFor_ != size() || picture_.isNull()) {
            picture_ = TitlePicture(width(), height());
            drawnFor_ = size();
        }
        QPainter p(this);
        p.drawPixmap(0, 0, picture_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The click counts on release and only inside the banner, so dragging off it before
        // letting go cancels the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            click_();
    }

private:
    std::function<void()> click_;
    QPixmap picture_;
    QSize drawnFor_;
};

} // namespace

FolderPane::FolderPane(MainWindowApi& main, QWidget* parent) : QWidget(parent), main_(main) {
    setObjectName(QStringLiteral("picPanelDirSelect"));
    picTitle =
        named(new TitleBanner(this, [this] { picTitle_Click(); }), QStringLiteral("picTitle"));
    picTitle->resize(ui::twipsToPixelsX(3000), ui::twipsToPixelsY(540));
    picTitle->setCursor(Qt::PointingHandCursor);

    tabDirSelect = named(new TabStrip(this), QStringLiteral("tabDirSelect"));
    tabDirSelect->addTab(QStringLiteral("Folder"), QStringLiteral("Folder"),
                         QStringLiteral("ディスク上のフォルダを選択"));
    tabDirSelect->addTab(QStringLiteral("QuickList"), QStringLiteral("QuickList"),
                         QStringLiteral("フォルダをリストより選択"));
    tabDirSelect->addTab(QStringLiteral("Search"), QStringLiteral("Search"),
                         QStringLiteral("ファイルの検索を行います"));
    connect(tabDirSelect, &TabStrip::Click, this, &FolderPane::tabDirSelect_Click);
    // All pages must exist before the controls are built, since each build call takes its page as
    // the parent. The filter is installed this early because built_ is still false and holds back
    // layout of controls not yet made. Only the first page starts visible.
    for (size_t i = 0; i < picPanelTabDirSelect.size(); ++i) {
        QWidget* page = panel(this, QStringLiteral("picPanelTabDirSelect%1").arg(i));
        page->installEventFilter(this);
        page->setVisible(i == 0);
        picPanelTabDirSelect[i] = page;
    }
    buildTreePage(picPanelTabDirSelect[0]);
    quickList_ = std::make_unique<QuickList>(main_, picPanelTabDirSelect[1]);
    lstQuickList = quickList_->lstQuickList;
    cmdQuickListDel = quickList_->cmdQuickListDel;
    buildSearchPage(picPanelTabDirSelect[2]);
    built_ = true;
}

// Defined here, where FoldraProxy and QuickList are complete types; the header only declares them,
// and their unique_ptr members need the full types to delete them.
FolderPane::~FolderPane() = default;

void FolderPane::buildTreePage(QWidget* page) {
    Foldra = createFoldra(page);
    cmdQuickListAdd =
        button(page, QStringLiteral("cmdQuickListAdd"), QStringLiteral("Quick Listへ追加"),
               QStringLiteral("選択したフォルダをクイックリストへ追加"));
    cmdImageMode = button(page, QStringLiteral("cmdImageMode"), QString(),
                          QStringLiteral("フォルダツリーのイメージを切り換え"));
    cmdImageMode->setIcon(ToolIcon(QStringLiteral("cmdImageMode")));
    // A square button whose side is the height of the add button, which therefore has to be
    // created first.
    cmdImageMode->resize(cmdQuickListAdd->height(), cmdQuickListAdd->height());
    connect(cmdImageMode, &QPushButton::clicked, this, &FolderPane::cmdImageMode_Click);
    // quickList_ is still null when this is connected. The lambda reads the member at the click,
    // by which time the constructor has filled it.
    connect(cmdQuickListAdd, &QPushButton::clicked, this,
            [this] { quickList_->cmdQuickListAdd_Click(foldra_->CurrentDirectory()); });
}

void FolderPane::buildSearchPage(QWidget* page) {
    Label1 =
        named(new QLabel(QStringLiteral("カレントフォルダ："), page), QStringLiteral("Label1"));
    // The sizes given to the label and the folder box here matter later: arrangeSearchPage starts
    // from the controls' present rectangles.
    Label1->resize(Label1->sizeHint());
    lblCurDir = named(new QLabel(page), QStringLiteral("lblCurDir"));
    lblCurDir->setFrameShape(QFrame::StyledPanel);
    lblCurDir->setFrameShadow(QFrame::Sunken);
    lblCurDir->setWordWrap(true);
    lblCurDir->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCurDir->resize(ui::twipsToPixelsX(3000), ui::twipsToPixelsY(720));
    cmdSearchStart = button(page, QStringLiteral("cmdSearchStart"), QStringLiteral("検索開始"));
    cmdSearchStop = button(page, QStringLiteral("cmdSearchStop"), QStringLiteral("検索中断"));
    cmdSearchStop->setEnabled(false);
}

void FolderPane::setFilterBox(QWidget* box) {
    filterBox_ = box;
    box->setParent(this);
    // setParent hides a widget, so it has to be shown again explicitly.
    box->show();
    // Under the title picture, before the tabs, in the keyboard's order too.
    QWidget::setTabOrder(picTitle, box);
}

// --- layout ---

void FolderPane::resizeEvent(QResizeEvent*) {
    // The layout reads the filter box's height, so a resize that arrives before setFilterBox must
    // be passed over.
    if (built_ && filterBox_)
        picPanelDirSelect_Resize();
}

bool FolderPane::eventFilter(QObject* watched, QEvent* event) {
    if (built_ && event->type() == QEvent::Resize)
        for (size_t i = 0; i < picPanelTabDirSelect.size(); ++i)
            if (watched == picPanelTabDirSelect[i])
                picPanelTabDirSelect_Resize(static_cast<int>(i));
    // The event goes on to the base class in every case, so the page still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void FolderPane::picPanelDirSelect_Resize() {
    frame::DirPaneIn in;
    in.width = twX(width());
    in.height = twY(height());
    in.titleShown = IniData().TitleDispMode;
    in.titleHeight = twY(picTitle->height());
    in.comboHeight = twY(filterBox_->height());
    in.stripInsets = frame::twipsInsets(tabDirSelect->clientInsets());
    // The old strip and page heights are collected before the first place() call below, which
    // would overwrite them.
    in.prevStripHeight = twY(tabDirSelect->height());
    for (size_t i = 0; i < picPanelTabDirSelect.size(); ++i)
        in.prevPageHeights[i] = twY(picPanelTabDirSelect[i]->height());
    const frame::DirPaneOut out = frame::arrangeDirPane(in);
    picTitle->setVisible(out.titleVisible);
    place(picTitle, out.title);
    place(filterBox_, out.combo);
    place(tabDirSelect, out.strip);
    for (size_t i = 0; i < picPanelTabDirSelect.size(); ++i)
        place(picPanelTabDirSelect[i], out.pages[i]);
}

void FolderPane::picPanelTabDirSelect_Resize(int Index) {
    const QWidget* page = picPanelTabDirSelect[static_cast<size_t>(Index)];
    const double w = twX(page->width());
    const double h = twY(page->height());
    if (Index == 0) {
        const frame::TreePageOut out =
            frame::arrangeTreePage(w, h, twRect(cmdQuickListAdd), twRect(cmdImageMode));
        place(Foldra, out.tree);
        place(cmdQuickListAdd, out.addButton);
        place(cmdImageMode, out.modeButton);
    } else if (Index == 1) {
        // The quick list's layout also depends on the tree's present height, not just on its own
        // page.
        const frame::QuickPageOut out =
            frame::arrangeQuickPage(w, h, twRect(cmdQuickListDel), twY(Foldra->height()));
        place(lstQuickList, out.list);
        place(cmdQuickListDel, out.delButton);
    } else {
        // Only the width is passed: the search page's layout does not depend on the page's height.
        const frame::SearchPageOut out = frame::arrangeSearchPage(
            w, twRect(Label1), twRect(lblCurDir), twRect(cmdSearchStart), twRect(cmdSearchStop));
        place(Label1, out.label);
        place(lblCurDir, out.folder);
        place(cmdSearchStart, out.startButton);
        place(cmdSearchStop, out.stopButton);
    }
}

void FolderPane::picTitle_Click() {
    frmAbout box(main_.mainWindow());
    box.exec();
}

// --- the tabs ---

void FolderPane::tabDirSelect_Click() {
    const int selected = tabDirSelect->selectedIndex();
    std::vector<ui::Step> steps;
    for (size_t i = 0; i < picPanelTabDirSelect.size(); ++i) {
        QWidget* page = picPanelTabDirSelect[i];
        // Tabs count from 1 and pages from 0. With tab 2 selected, page 0 is hidden, page 1 is
        // shown and gets its own step, and page 2 is hidden.
        if (selected != static_cast<int>(i) + 1) {
            steps.push_back([page] { page->hide(); });
            continue;
        }
        steps.push_back([page] { page->show(); });
        switch (i) {
        case 0: // Folder: after a jump the tree is moved to the shown folder
            steps.push_back([this] {
                // A jump comes first: ApInit moves the tree and makes it report its folder, which
                // leads to NavigateTo, so no separate refresh is asked for. Without a jump, a
                // refresh is needed only when the list was in full-path mode.
                if (DirJumpFlg) {
                    Session().setFullPathListMode(false);
                    foldra_->ApInit();
                } else if (Session().FullPathListMode()) {
                    Session().setFullPathListMode(false);
                    main_.mnuViewRefresh_Click();
                }
            });
            break;
        case 1: // QuickList
            steps.push_back([this] {
                // The mode is cleared before the refresh, so the refresh already runs with it off.
                // When it was off anyway, the listing is left alone.
                if (Session().FullPathListMode()) {
                    Session().setFullPathListMode(false);
                    main_.mnuViewRefresh_Click();
                }
            });
            break;
        default: // Search
            // The text is copied when the tab is chosen. Full-path mode is left as it is here,
            // unlike on the other two tabs.
            steps.push_back([this] { lblCurDir->setText(IniData().CurrentDirectory); });
            break;
        }
    }
    ui::runSteps(steps, main_.mainWindow());
}

} // namespace lmv
