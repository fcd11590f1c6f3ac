// The main window's controls: what the window holds and where each control lives. The
// layout (frmMain_frame.cpp) gives them their places.
#include "common/rterror.h"
#include "lmv/main/drawnicons.h"
#include "lmv/main/filelistview.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/tabstrip.h"
#include "lmv/main/updown.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <functional>

namespace lmv {

namespace {

// The title picture: the program's banner over the folder pane.
class TitleBanner : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The picture is requested at the widget's current width and height on each paint, so nothing
    // has to be stored or refreshed when the layout resizes the banner.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, TitlePicture(width(), height()));
    }
};

// Returns the pointer with its own type, so a control can be created, named and assigned in one
// expression. The object names are working keys, not decoration: stbPanel finds its labels by them
// and the toolbar handlers receive them, so a renamed control changes behaviour.
template <typename W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A container (a picture box of the original): a plain widget the layout sizes.
QWidget* panel(QWidget* parent, const QString& name) {
    return named(new QWidget(parent), name);
}

// The surface that stands where a hosted control goes until the control is built.
QWidget* controlSite(QWidget* parent, const QString& name) {
    auto* f = named(new QFrame(parent), name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    // The Base role shows only together with the automatic fill in the next line; without the fill
    // a child widget lets its parent's background through.
    f->setBackgroundRole(QPalette::Base);
    f->setAutoFillBackground(true);
    return f;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QString& toolTip = {}) {
    auto* b = named(new QPushButton(caption, parent), name);
    b->setToolTip(toolTip);
    // No layout manager places these buttons, so each takes its preferred size here. buildDirPane
    // relies on it when it reads the height of cmdQuickListAdd.
    b->resize(b->sizeHint());
    return b;
}

QToolBar* toolbar(QWidget* parent, const QString& name) {
    auto* t = named(new QToolBar(parent), name);
    t->setIconSize(QSize(20, 20));
    t->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Fixed in place: the bar can be neither torn off nor dragged. The bars made for the view
    // pages are not docked in the main window at all; the code positions them itself.
    t->setFloatable(false);
    t->setMovable(false);
    return t;
}

// A button with its key, tool tip and picture.
QAction* keyed(QToolBar* t, const QString& key, const QString& toolTip, bool twoState = false) {
    QAction* a = ui::addKeyedButton(t, key, toolTip);
    a->setIcon(ToolIcon(key));
    // Buttons meant for an exclusive group come through with the default false, and exclusive()
    // makes them checkable afterwards.
    a->setCheckable(twoState);
    return a;
}

// A placeholder button: room on the toolbar over which another control is laid.
QAction* placeholder(QToolBar* t, const QString& key, int widthPixels) {
    // The toolbar's own layout positions only what was added as an action. The empty widget
    // reserves the width, and the real control is a separate child of the toolbar laid over it.
    auto* room = new QWidget(t);
    room->setFixedWidth(widthPixels);
    QAction* a = t->addWidget(room);
    // The key names the action that addWidget returned, not the empty widget, so a search for the
    // key has to go through the toolbar's actions.
    a->setObjectName(key);
    return a;
}

// Checkable menu items of which one is checked at a time, named name0, name1, ...; a click
// runs the handler with the item's index.
template <size_t N>
void indexedItems(QMenu* menu, const char* name, const char* const (&captions)[N],
                  std::array<QAction*, N>& items, const std::function<void(int)>& handler) {
    // An action group is exclusive by default, so checking one item unchecks the others. The menu
    // owns the group and both go together.
    auto* group = new QActionGroup(menu);
    // N is deduced from the captions and from the array of items alike, so a caption added without
    // enlarging the member array does not compile.
    for (size_t i = 0; i < N; ++i) {
        QAction* a = named(menu->addAction(QString::fromUtf8(captions[i])),
                           QString::fromLatin1(name) + QString::number(i));
        a->setCheckable(true);
        group->addAction(a);
        // The handler is captured by value because the reference parameter refers to a temporary
        // that is gone once indexedItems returns. The signal is triggered and not toggled, so
        // setChecked from code moves the mark without running the handler.
        QObject::connect(a, &QAction::triggered, menu,
                         [handler, i] { handler(static_cast<int>(i)); });
        items[i] = a;
    }
}

// Checkable buttons of which one is pressed at a time.
void exclusive(QToolBar* t, std::initializer_list<QAction*> actions) {
    // Callers create the buttons inside the braced list. Its elements are evaluated from left to
    // right, so the buttons stand on the toolbar in the order written. Nothing is checked here;
    // the group only keeps a second button from staying pressed.
    auto* group = new QActionGroup(t);
    for (QAction* a : actions) {
        a->setCheckable(true);
        group->addAction(a);
    }
}

} // namespace

// Builds every control once, without placing the panes. The order matters: the icon pairs come
// first because the view builders read them, the central widget precedes the panes that live in
// it, the splitters follow the panes for their stacking order, and built_ is raised at the end.
void frmMain::buildWindow() {
    // Index 0 holds picture 1 and index 1 holds picture 2. buildSingleView puts index 0 on the
    // button, so the pair must be filled before that call.
    stretchIcons_ = {ToolIcon(QStringLiteral("btnStretch"), 1),
                     ToolIcon(QStringLiteral("btnStretch"), 2)};
    thumbnailModeIcons_ = {ToolIcon(QStringLiteral("btnThumbnailMode"), 1),
                           ToolIcon(QStringLiteral("btnThumbnailMode"), 2)};
    // A first size only; iniDataRead replaces it with the placement from the settings. With 1440
    // twips to the inch, 12000 by 8000 twips at 96 dots per inch is 800 by about 533 pixels.
    resize(ui::twipsToPixelsX(12000), ui::twipsToPixelsY(8000));
    buildCommonToolbar();
    buildStatusBar();

    auto* central = panel(this, QStringLiteral("frmMainClient"));
    // The main window keeps this widget filling the room between the toolbar and the status bar.
    // The widget has no layout of its own, so the panes inside it keep whatever geometry the code
    // gives them.
    setCentralWidget(central);
    // From here on eventFilter runs during construction too, since adding a child already sends an
    // event to the watched parent. At that time many control pointers are still null and built_ is
    // still false.
    central->installEventFilter(this);
    buildDirPane(central);
    buildFileView(central);

    // The main splitter: the grab area lies under the panes, so only the gap between them
    // takes the mouse; the bar shows over everything while it is dragged.
    imgSplitterMain = splitterGrab(central, QStringLiteral("imgSplitterMain"));
    // Siblings created later lie on top, so making the bar after both panes is what puts it over
    // them. A pane added after this line would cover it.
    picSplitterMain = splitterBar(central, QStringLiteral("picSplitterMain"));
    // Must stay the last step: it tells the layout that all the controls exist.
    built_ = true;
}

// Fills two menus, View and then Run, in the order they stand on the menu bar. The plain items are
// on/off switches, while the view modes and the click modes are one-of-many items made by
// indexedItems.
void frmMain::buildViewMenu() {
    mnuView = named(menuBar()->addMenu(QStringLiteral("表示(&V)")), QStringLiteral("mnuView"));
    const auto item = [this](const char* name, const QString& caption) {
        QAction* a = named(mnuView->addAction(caption), QString::fromLatin1(name));
        a->setCheckable(true);
        // The item starts ticked. This happens before the handlers are connected, and setChecked
        // does not emit triggered in any case, so no handler runs while the menu is built.
        a->setChecked(true);
        return a;
    };
    mnuViewToolbar = item("mnuViewToolbar", QStringLiteral("ツールバー(&T)"));
    mnuViewStatusbar = item("mnuViewStatusbar", QStringLiteral("ステータスバー(&B)"));
    mnuViewTitle = item("mnuViewTitle", QStringLiteral("タイトルピクチャー(&P)"));
    // Qt flips the tick before it emits triggered, so a handler that reads the action sees the new
    // state.
    connect(mnuViewToolbar, &QAction::triggered, this, &frmMain::mnuViewToolbar_Click);
    connect(mnuViewStatusbar, &QAction::triggered, this, &frmMain::mnuViewStatusbar_Click);
    connect(mnuViewTitle, &QAction::triggered, this, &frmMain::mnuViewTitle_Click);
    mnuView->addSeparator();
    // The position of a caption is the index its handler gets: the fourth one, the detail view,
    // becomes mnuViewListviewMode3 and calls mnuViewListviewMode_Click(3). The buttons of
    // tlbSingleView keep the same order. These are narrow literals read with fromUtf8, so they
    // must be compiled as UTF-8.
    const char* const modes[] = {"大きいアイコン(&G)", "小さいアイコン(&M)", "一覧(&L)",
                                 "詳細(&D)"};
    indexedItems(mnuView, "mnuViewListviewMode", modes, mnuViewListviewMode,
                 [this](int i) { mnuViewListviewMode_Click(i); });
    mnuView->addSeparator();
    mnuViewRefresh = named(mnuView->addAction(QStringLiteral("最新の情報に更新(&R)")),
                           QStringLiteral("mnuViewRefresh"));
    mnuViewRefresh->setShortcut(Qt::Key_F5);
    connect(mnuViewRefresh, &QAction::triggered, this, &frmMain::mnuViewRefresh_Click);

    mnuRun = named(menuBar()->addMenu(QStringLiteral("実行(&R)")), QStringLiteral("mnuRun"));
    mnuRunClick = named(mnuRun->addMenu(QStringLiteral("クリック時動作設定(&M)")),
                        QStringLiteral("mnuRunClick"));
    // Index 0 shows the full-size picture, 1 starts the external command and 2 adds to the stack.
    // The three click buttons at the end of tlbMultiView follow the same order.
    const char* const clicks[] = {"フルサイズ画面表示(&F)", "外部コマンド起動(&X)",
                                  "スタックへ追加(&S)"};
    indexedItems(mnuRunClick, "mnuRunClickMode", clicks, mnuRunClickMode,
                 [this](int i) { mnuRunClickMode_Click(i); });
}

void frmMain::buildCommonToolbar() {
    tlbCommon = toolbar(this, QStringLiteral("tlbCommon"));
    addToolBar(tlbCommon);
    // Qt's context menu of the main window lists this action for a toolbar. Left visible, it could
    // hide the bar behind the back of the View menu's tick.
    tlbCommon->toggleViewAction()->setVisible(false); // shown and hidden by the View menu only
    QToolBar* t = tlbCommon;
    keyed(t, QStringLiteral("btnExit"), QStringLiteral("Lumivueを終了"));
    t->addSeparator();
    keyed(t, QStringLiteral("btnBack"), QStringLiteral("戻る"));
    keyed(t, QStringLiteral("btnNext"), QStringLiteral("進む"));
    keyed(t, QStringLiteral("btnRefresh"), QStringLiteral("表示内容を最新の状態に更新"));
    t->addSeparator();
    keyed(t, QStringLiteral("btnFolderCreate"), QStringLiteral("新規フォルダの作成"));
    keyed(t, QStringLiteral("btnFolderCopy"), QStringLiteral("フォルダのコピー"));
    keyed(t, QStringLiteral("btnFolderMove"), QStringLiteral("フォルダの移動"));
    keyed(t, QStringLiteral("btnFolderDelete"), QStringLiteral("フォルダの削除"));
    t->addSeparator();
    keyed(t, QStringLiteral("btnWallpaperChange"),
          QStringLiteral("選択中の画像ファイルを壁紙にする"));
    keyed(t, QStringLiteral("btnClipCopy"),
          QStringLiteral("選択中のファイルをクリップボードにコピー"));
    keyed(t, QStringLiteral("btnToolGraphic"), QStringLiteral("画像ファイルの加工"));
    keyed(t, QStringLiteral("btnFile"), QStringLiteral("ファイル管理ソフトを起動"));
    keyed(t, QStringLiteral("btnArrange"), QStringLiteral("ウィンドウを整列"));
    t->addSeparator();
    // The last argument makes this a two-state button that stays pressed; the buttons above it are
    // plain push buttons.
    keyed(t, QStringLiteral("btnCheckBox"),
          QStringLiteral("ファイルリストにチェックボックスを表示"), true);
    keyed(t, QStringLiteral("btnCacheAutoMode"),
          QStringLiteral("サムネイル画像を自動的にカタログ化"), true);
    t->addSeparator();
    // A child of the toolbar but not one of its actions, so the toolbar's layout leaves it alone.
    // The placeholder below keeps the room for it.
    pbGeneral = named(new QProgressBar(t), QStringLiteral("pbGeneral"));
    pbGeneral->setTextVisible(false);
    // Has to come before the placeholder, which copies the width: 2400 twips are 160 pixels at 96
    // dots per inch. Because the room belongs to the placeholder, the buttons do not move when the
    // bar is shown or hidden.
    pbGeneral->resize(ui::twipsToPixelsX(2400), ui::twipsToPixelsY(240));
    pbGeneral->setVisible(false);
    placeholder(t, QStringLiteral("phPbGeneral"), pbGeneral->width());
    // One connection serves the whole bar. The handler tells the buttons apart by object name
    // alone, so a key changed above must be changed in tlbCommon_ButtonClick as well.
    connect(t, &QToolBar::actionTriggered, this,
            [this](QAction* a) { tlbCommon_ButtonClick(a->objectName()); });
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
        // The key becomes the object name, and the label is a direct child of the status bar;
        // stbPanel depends on both.
        auto* label = named(new QLabel(stbMain), QString::fromLatin1(p.key));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        if (p.width > 0)
            label->setMinimumWidth(ui::twipsToPixelsX(p.width));
        // Permanent widgets are not covered by temporary status messages. A panel with a width
        // gets stretch 0 and keeps at least that width; "pbgeneral" with width 0 gets stretch 1
        // and so takes the room the others leave.
        stbMain->addPermanentWidget(label, p.width > 0 ? 0 : 1);
    }
}

// Looks the label up by object name among the direct children of stbMain, so buildStatusBar must
// have run. The match is case-sensitive: "pbgeneral" is the panel, while "pbGeneral" is the
// progress bar on the toolbar and is not found here.
QLabel* frmMain::stbPanel(const QString& key) const {
    if (auto* label = stbMain->findChild<QLabel*>(key, Qt::FindDirectChildrenOnly))
        return label;
    // Throws instead of returning null, so callers need no test. Form_Load skips a step silently
    // when this error number escapes from it.
    throw RtError(err::ElementNotFound);
}

// Builds the left pane: the banner and the file type filter on top, then a tab strip with one page
// per tab. The pages are created first and then serve as parents for the controls of the folder
// tree, the quick list and the search.
void frmMain::buildDirPane(QWidget* central) {
    picPanelDirSelect = panel(central, QStringLiteral("picPanelDirSelect"));
    picPanelDirSelect->installEventFilter(this);
    QWidget* pane = picPanelDirSelect;
    picTitle = named(new TitleBanner(pane), QStringLiteral("picTitle"));
    picTitle->resize(ui::twipsToPixelsX(3000), ui::twipsToPixelsY(540));
    picTitle->setCursor(Qt::PointingHandCursor);
    cboFileType = named(new QComboBox(pane), QStringLiteral("cboFileType"));
    cboFileType->resize(cboFileType->sizeHint());
    // The signal also reports changes made by code. Connected while the combo is empty, it fires
    // as soon as the first entry is added, because the index then moves from -1 to 0.
    connect(cboFileType, &QComboBox::currentIndexChanged, this, &frmMain::cboFileType_Click);

    tabDirSelect = named(new TabStrip(pane), QStringLiteral("tabDirSelect"));
    tabDirSelect->addTab(QStringLiteral("Folder"), QStringLiteral("Folder"),
                         QStringLiteral("ディスク上のフォルダを選択"));
    tabDirSelect->addTab(QStringLiteral("QuickList"), QStringLiteral("QuickList"),
                         QStringLiteral("フォルダをリストより選択"));
    tabDirSelect->addTab(QStringLiteral("Search"), QStringLiteral("Search"),
                         QStringLiteral("ファイルの検索を行います"));
    // Connected after the tabs are added, so nothing the strip raises while it is filled can reach
    // the handler before the pages below exist.
    connect(tabDirSelect, &TabStrip::Click, this, &frmMain::tabDirSelect_Click);
    // Page i belongs to the tab added at position i: 0 the folder tree, 1 the quick list, 2 the
    // search. A new tab needs a page here and a larger array.
    for (int i = 0; i < 3; ++i) {
        QWidget* page = panel(pane, QStringLiteral("picPanelTabDirSelect%1").arg(i));
        page->installEventFilter(this);
        // Page 0 starts visible, to go with the first tab. The others are hidden explicitly, so
        // showing the window does not bring them up.
        page->setVisible(i == 0);
        picPanelTabDirSelect[static_cast<size_t>(i)] = page;
    }

    QWidget* tree = picPanelTabDirSelect[0];
    Foldra = createFoldra(tree);
    cmdQuickListAdd =
        button(tree, QStringLiteral("cmdQuickListAdd"), QStringLiteral("Quick Listへ追加"),
               QStringLiteral("選択したフォルダをクイックリストへ追加"));
    cmdImageMode = button(tree, QStringLiteral("cmdImageMode"), QString(),
                          QStringLiteral("フォルダツリーのイメージを切り換え"));
    cmdImageMode->setIcon(ToolIcon(QStringLiteral("cmdImageMode")));
    // A square button as high as its neighbour. cmdQuickListAdd must already exist and have its
    // final size.
    cmdImageMode->resize(cmdQuickListAdd->height(), cmdQuickListAdd->height());

    QWidget* quick = picPanelTabDirSelect[1];
    lstQuickList = named(new QListWidget(quick), QStringLiteral("lstQuickList"));
    cmdQuickListDel =
        button(quick, QStringLiteral("cmdQuickListDel"), QStringLiteral("Quick Listから削除"),
               QStringLiteral("選択したフォルダをクイックリストから削除"));

    QWidget* search = picPanelTabDirSelect[2];
    Label1 =
        named(new QLabel(QStringLiteral("カレントフォルダ："), search), QStringLiteral("Label1"));
    Label1->resize(Label1->sizeHint());
    lblCurDir = named(new QLabel(search), QStringLiteral("lblCurDir"));
    lblCurDir->setFrameShape(QFrame::StyledPanel);
    lblCurDir->setFrameShadow(QFrame::Sunken);
    lblCurDir->setWordWrap(true);
    lblCurDir->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A set size rather than the size hint, since the label is still empty and its text comes
    // later.
    lblCurDir->resize(ui::twipsToPixelsX(3000), ui::twipsToPixelsY(720));
    cmdSearchStart = button(search, QStringLiteral("cmdSearchStart"), QStringLiteral("検索開始"));
    cmdSearchStop = button(search, QStringLiteral("cmdSearchStop"), QStringLiteral("検索中断"));
    // There is no search to stop yet.
    cmdSearchStop->setEnabled(false);

    connect(cmdImageMode, &QPushButton::clicked, this, &frmMain::cmdImageMode_Click);
    // Called last, when the list and its buttons exist; a connection to a null control would not
    // be made.
    connectQuickList();
}

// Same pattern as buildDirPane: tab strip, connection, then one page per tab with only the first
// visible. The two page builders come last because they need their page as parent.
void frmMain::buildFileView(QWidget* central) {
    picPanelFileView = panel(central, QStringLiteral("picPanelFileView"));
    picPanelFileView->installEventFilter(this);
    tabViewType = named(new TabStrip(picPanelFileView), QStringLiteral("tabViewType"));
    tabViewType->addTab(QStringLiteral("Single View"), QStringLiteral("SingleView"),
                        QStringLiteral("選択したファイルのみを表示します"));
    tabViewType->addTab(QStringLiteral("Multi View"), QStringLiteral("MultiView"),
                        QStringLiteral("サムネイル形式で表示します"));
    connect(tabViewType, &TabStrip::Click, this, &frmMain::tabViewType_Click);
    for (int i = 0; i < 2; ++i) {
        QWidget* page = panel(picPanelFileView, QStringLiteral("picPanelView%1").arg(i));
        page->installEventFilter(this);
        page->setVisible(i == 0);
        picPanelView[static_cast<size_t>(i)] = page;
    }
    buildSingleView(picPanelView[0]);
    buildMultiView(picPanelView[1]);
}

void frmMain::buildSingleView(QWidget* page) {
    tlbSingleView = toolbar(page, QStringLiteral("tlbSingleView"));
    QToolBar* t = tlbSingleView;
    QAction* stretch = keyed(t, QStringLiteral("btnStretch"),
                             QStringLiteral("画像表示の自動変更／実寸表示を切替"), true);
    // Replaces the picture that keyed() set from the key with the first of the two state pictures.
    stretch->setIcon(stretchIcons_[0]);
    keyed(t, QStringLiteral("btnCheckAll"), QStringLiteral("チェックボックスの全選択／解除"));
    t->addSeparator();
    keyed(t, QStringLiteral("btnCopy"), QStringLiteral("選択中のファイルをコピー"));
    keyed(t, QStringLiteral("btnMove"), QStringLiteral("選択中のファイルを移動"));
    keyed(t, QStringLiteral("btnDelete"), QStringLiteral("選択中のファイルを削除"));
    keyed(t, QStringLiteral("btnRename"), QStringLiteral("選択中のファイルをリネーム"));
    t->addSeparator();
    // positions 9 to 12: the list view modes
    exclusive(t, {keyed(t, QStringLiteral("btnLargeIcon"), QStringLiteral("大きいアイコン表示")),
                  keyed(t, QStringLiteral("btnSmallIcon"), QStringLiteral("小さいアイコン表示")),
                  keyed(t, QStringLiteral("btnList"), QStringLiteral("一覧表示")),
                  keyed(t, QStringLiteral("btnDetail"), QStringLiteral("詳細表示"))});
    t->addSeparator();
    keyed(t, QStringLiteral("btnFulldisp"),
          QStringLiteral("選択中のファイルのフルサイズ画面を表示"));
    keyed(t, QStringLiteral("btnExec"), QStringLiteral("選択中のファイルで外部ソフトを起動"));
    keyed(t, QStringLiteral("btnStack"), QStringLiteral("選択中のファイルをスタックに追加"));
    // This bar sits on a plain page and not in the main window's toolbar area, so nothing sizes
    // it. The size hint covers only the actions present, hence the call after the last button.
    t->resize(t->sizeHint());
    connect(t, &QToolBar::actionTriggered, this,
            [this](QAction* a) { tlbSingleView_ButtonClick(a->objectName()); });

    picPanelSingleViewList = panel(page, QStringLiteral("picPanelSingleViewList"));
    picPanelSingleViewList->installEventFilter(this);
    lvwFileName = named(new FileListView(picPanelSingleViewList), QStringLiteral("lvwFileName"));
    connect(lvwFileName, &FileListView::ColumnClick, this, &frmMain::lvwFileName_ColumnClick);
    connect(lvwFileName, &FileListView::ItemCheck, this, &frmMain::lvwFileName_ItemCheck);

    for (int i = 0; i < 2; ++i) {
        QWidget* pane = panel(page, QStringLiteral("picPanelSingleViewData%1").arg(i));
        pane->installEventFilter(this);
        pane->setVisible(false); // nothing is previewed yet
        picPanelSingleViewData[static_cast<size_t>(i)] = pane;
    }
    // Pane 0 holds mdrSingleView and pane 1 holds SntSingleView; both panes start hidden.
    mdrSingleView = createSingleViewPanel(picPanelSingleViewData[0]);
    SntSingleView = createSingleViewPlayer(picPanelSingleViewData[1]);

    // Made after the list panel and both data panes. The grab area sinks below them, and the bar,
    // created last, lies on top of them.
    imgSplitterSingleView = splitterGrab(page, QStringLiteral("imgSplitterSingleView"));
    picSplitterSingleView = splitterBar(page, QStringLiteral("picSplitterSingleView"));
}

// Builds the thumbnail page: a toolbar with reserved gaps, the number fields that go over these
// gaps, the scroll bar and the first cell. The fields are children of the toolbar but not actions,
// so its layout does not place them.
void frmMain::buildMultiView(QWidget* page) {
    tlbMultiView = toolbar(page, QStringLiteral("tlbMultiView"));
    QToolBar* t = tlbMultiView;
    QAction* mode = keyed(t, QStringLiteral("btnThumbnailMode"),
                          QStringLiteral("サイズ固定／個数固定の切替"), true);
    mode->setIcon(thumbnailModeIcons_[0]);
    t->addSeparator();
    const int count = ui::twipsToPixelsX(1000);
    const int size = ui::twipsToPixelsX(900);
    placeholder(t, QStringLiteral("phTate"), count);
    t->addSeparator();
    placeholder(t, QStringLiteral("phYoko"), count);
    t->addSeparator();
    placeholder(t, QStringLiteral("phSizeTate"), size);
    t->addSeparator();
    placeholder(t, QStringLiteral("phSizeYoko"), size);
    t->addSeparator();
    keyed(t, QStringLiteral("btnCacheMode"), QStringLiteral("画像をカタログより表示"), true);
    t->addSeparator();
    keyed(t, QStringLiteral("btnForceCache"), QStringLiteral("カタログ情報を強制的に更新"));
    t->addSeparator();
    // positions 15 to 17: what a click on a thumbnail does
    exclusive(t, {keyed(t, QStringLiteral("btnFulldisp"),
                        QStringLiteral("クリックしたファイルのフルサイズ画面を表示")),
                  keyed(t, QStringLiteral("btnExec"),
                        QStringLiteral("クリックしたファイルで外部ソフトを起動")),
                  keyed(t, QStringLiteral("btnStack"),
                        QStringLiteral("クリックしたファイルをスタックに追加"))});
    // The hint already includes the four placeholders, so the bar has room for the fields although
    // they are created only below.
    t->resize(t->sizeHint());
    connect(t, &QToolBar::actionTriggered, this,
            [this](QAction* a) { tlbMultiView_ButtonClick(a->objectName()); });

    const auto field = [t](const char* name, const QString& toolTip) {
        auto* e = named(new QLineEdit(t), QString::fromLatin1(name));
        e->setToolTip(toolTip);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    txtTate = field("txtTate", QStringLiteral("縦表示個数設定"));
    txtYoko = field("txtYoko", QStringLiteral("横表示個数設定"));
    txtSizeTate = field("txtSizeTate", QStringLiteral("サムネイル縦サイズ"));
    txtSizeYoko = field("txtSizeYoko", QStringLiteral("サムネイル横サイズ"));
    udTate = named(new UpDown(t), QStringLiteral("udTate"));
    udTate->setBuddy(txtTate, 1, 15);
    udYoko = named(new UpDown(t), QStringLiteral("udYoko"));
    udYoko->setBuddy(txtYoko, 1, 15);

    vsbMultiView = named(new QScrollBar(Qt::Vertical, page), QStringLiteral("vsbMultiView"));
    // Only the width is fixed here, to the style's usual one; the height is left as it is for the
    // layout to set.
    vsbMultiView->resize(vsbMultiView->sizeHint().width(), vsbMultiView->height());
    // With the minimum at its default of 0 the range is empty and there is nothing to scroll. Set
    // before the connection, so it cannot run vsbMultiView_Change.
    vsbMultiView->setMaximum(0);
    connect(vsbMultiView, &QScrollBar::valueChanged, this, &frmMain::vsbMultiView_Change);
    // Gives mdrThumbnail its element 0, still hidden, so the list is not empty after construction.
    mdrThumbnail.push_back(createThumbnailCell(page));
}

QWidget* frmMain::splitterBar(QWidget* parent, const QString& name) {
    QWidget* bar = panel(parent, name);
    // A plain child widget does not paint its own background, so without this the grey set in the
    // palette below would not show.
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    bar->setPalette(pal);
    // Sets the width only; the height is left for the layout, as in splitterGrab.
    bar->resize(ui::twipsToPixelsX(72), bar->height());
    bar->setVisible(false);
    return bar;
}

QWidget* frmMain::splitterGrab(QWidget* parent, const QString& name) {
    QWidget* grab = panel(parent, name);
    grab->resize(ui::twipsToPixelsX(150), grab->height());
    grab->setCursor(Qt::SplitHCursor);
    // The grab area is a plain widget with no mouse handling of its own, so its mouse events are
    // picked up in eventFilter.
    grab->installEventFilter(this);
    // Puts it beneath the siblings that exist now, and those created later go above it anyway.
    // Where a pane covers it, the pane gets the mouse.
    grab->lower();
    return grab;
}

QWidget* frmMain::createSingleViewPanel(QWidget* pane) {
    // Makes only the framed surface under the control's name.
    return controlSite(pane, QStringLiteral("mdrSingleView"));
}

QWidget* frmMain::createSingleViewPlayer(QWidget* pane) {
    return controlSite(pane, QStringLiteral("SntSingleView"));
}

QWidget* frmMain::createThumbnailCell(QWidget* page) {
    // The name carries index 0, matching the place buildMultiView gives this cell in mdrThumbnail.
    QWidget* cell = controlSite(page, QStringLiteral("mdrThumbnail0"));
    cell->resize(ui::twipsToPixelsX(2000), ui::twipsToPixelsY(1500));
    cell->setVisible(false);
    return cell;
}

} // namespace lmv
