/*
 * Builds a QAction for each command from one constant table and gives the same objects to the
 * menus and the toolbars, so that text, check state and shortcut agree wherever a command is
 * offered. The action array and the handler flags are indexed by the command enum, and a
 * compile-time check ties the table to that enum. A chosen command goes from its action through
 * the gate, if one is set, to its handler. Menus are recorded as they are made, so that they can
 * be found by name afterwards.
 */
#include "lmv/main/commandtable.h"

#include "lmv/widgets/drawnicons.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolBar>

namespace lmv {

namespace {

// The constructor turns the kind into Qt's terms: Plain is not checkable, Toggle is checkable on
// its own, and Choice is checkable inside an action group.
enum class Kind {
    Plain,  // a command
    Toggle, // a two-state button or a checked menu item
    Choice, // one of a group of which one is chosen
};

// A row needs a menu name with a caption, a key with a tool tip, or both pairs. The key wins as
// the action's object name; the menu name is used for that only where there is no key.
struct CommandDef {
    Cmd cmd;
    const char* menuName; // the menu item's name; nullptr: no menu item
    const char* caption;  // the menu item's caption
    const char* key;      // the button's key; nullptr: no button
    const char* toolTip;  // the button's tool tip
    Kind kind = Kind::Plain;
    const char* shortcut = nullptr;
};

// In the order of Cmd.
constexpr CommandDef kCommands[] = {
    {Cmd::FileCopy, "mnuFileCopy", "コピー(&C)", "btnCopy", "選択中のファイルをコピー"},
    {Cmd::FileMove, "mnuFileMove", "移動(&M)", "btnMove", "選択中のファイルを移動"},
    {Cmd::FileDelete, "mnuFileDelete", "削除(&D)", "btnDelete", "選択中のファイルを削除",
     Kind::Plain, "Del"},
    {Cmd::FileRename, "mnuFileRename", "リネーム(&R)", "btnRename", "選択中のファイルをリネーム"},
    {Cmd::FileFolderCreate, "mnuFileFolderCreate", "新規フォルダ作成(&N)", "btnFolderCreate",
     "新規フォルダの作成"},
    {Cmd::FileFolderCopy, "mnuFileFolderCopy", "フォルダコピー(&P)", "btnFolderCopy",
     "フォルダのコピー"},
    {Cmd::FileFolderMove, "mnuFileFolderMove", "フォルダ移動(&V)", "btnFolderMove",
     "フォルダの移動"},
    {Cmd::FileFolderDelete, "mnuFileFolderDelete", "フォルダ削除(&L)", "btnFolderDelete",
     "フォルダの削除"},
    {Cmd::FileFolderRename, "mnuFileFolderRename", "フォルダリネーム(&E)", nullptr, nullptr},
    {Cmd::FileExit, "mnuFileExit", "終了(&X)", "btnExit", "Lumivueを終了"},
    {Cmd::RunCopy, "mnuRunCopy", "クリップボードへコピー(&C)", "btnClipCopy",
     "選択中のファイルをクリップボードにコピー"},
    {Cmd::RunFulldisp, "mnuRunFulldisp", "フルサイズ画面表示(&F)", "btnFulldisp",
     "選択中のファイルのフルサイズ画面を表示"},
    {Cmd::RunExec, "mnuRunExec", "外部コマンド起動(&X)", "btnExec",
     "選択中のファイルで外部ソフトを起動"},
    {Cmd::RunStack, "mnuRunStack", "スタックへ追加(&S)", "btnStack",
     "選択中のファイルをスタックに追加"},
    {Cmd::RunClickFulldisp, "mnuRunClickMode0", "フルサイズ画面表示(&F)", "btnFulldisp",
     "クリックしたファイルのフルサイズ画面を表示", Kind::Choice},
    {Cmd::RunClickExec, "mnuRunClickMode1", "外部コマンド起動(&X)", "btnExec",
     "クリックしたファイルで外部ソフトを起動", Kind::Choice},
    {Cmd::RunClickStack, "mnuRunClickMode2", "スタックへ追加(&S)", "btnStack",
     "クリックしたファイルをスタックに追加", Kind::Choice},
    {Cmd::RunWallPaperChange, "mnuRunWallPaperChange", "壁紙変更(&W)", "btnWallpaperChange",
     "選択中の画像ファイルを壁紙にする"},
    {Cmd::RunIetoolbarChange, "mnuRunIetoolbarChange", "IE Toolbar背景変更(&I)", nullptr, nullptr},
    {Cmd::RunIetoolbarDelete, "mnuRunIetoolbarDelete", "IE Toolbar背景削除(&D)", nullptr, nullptr},
    {Cmd::ToolFiler, "mnuToolFiler", "ファイル管理ソフト起動(&F)", "btnFile",
     "ファイル管理ソフトを起動"},
    {Cmd::ToolGraphic, "mnuToolGraphic", "画像ファイル加工(&G)", "btnToolGraphic",
     "画像ファイルの加工"},
    {Cmd::ToolOption, "mnuToolOption", "オプション(&O)...", nullptr, nullptr},
    {Cmd::ViewArrange, "mnuViewArrange", "スタック画面と並べて表示(&S)", "btnArrange",
     "ウィンドウを整列"},
    {Cmd::ViewToolbar, "mnuViewToolbar", "ツールバー(&T)", nullptr, nullptr, Kind::Toggle},
    {Cmd::ViewStatusbar, "mnuViewStatusbar", "ステータスバー(&B)", nullptr, nullptr, Kind::Toggle},
    {Cmd::ViewTitle, "mnuViewTitle", "タイトルピクチャー(&P)", nullptr, nullptr, Kind::Toggle},
    {Cmd::ViewLargeIcon, "mnuViewListviewMode0", "大きいアイコン(&G)", "btnLargeIcon",
     "大きいアイコン表示", Kind::Choice},
    {Cmd::ViewSmallIcon, "mnuViewListviewMode1", "小さいアイコン(&M)", "btnSmallIcon",
     "小さいアイコン表示", Kind::Choice},
    {Cmd::ViewList, "mnuViewListviewMode2", "一覧(&L)", "btnList", "一覧表示", Kind::Choice},
    {Cmd::ViewDetail, "mnuViewListviewMode3", "詳細(&D)", "btnDetail", "詳細表示", Kind::Choice},
    {Cmd::ViewRefresh, "mnuViewRefresh", "最新の情報に更新(&R)", "btnRefresh",
     "表示内容を最新の状態に更新", Kind::Plain, "F5"},
    {Cmd::HelpDoc, "mnuHelpDoc", "ユーザーズガイドの表示(&G)", nullptr, nullptr},
    {Cmd::HelpHomepage, "mnuHelpHomepage", "作者ホームページの表示(&H)", nullptr, nullptr},
    {Cmd::HelpDonation, "mnuHelpDonation", "寄付について(&D)", nullptr, nullptr},
    {Cmd::HelpAbout, "mnuHelpAbout", "バージョン情報(&A)", nullptr, nullptr},
    {Cmd::Back, nullptr, nullptr, "btnBack", "戻る"},
    {Cmd::Next, nullptr, nullptr, "btnNext", "進む"},
    {Cmd::CheckBox, nullptr, nullptr, "btnCheckBox", "ファイルリストにチェックボックスを表示",
     Kind::Toggle},
    {Cmd::CacheAutoMode, nullptr, nullptr, "btnCacheAutoMode", "サムネイル画像を自動的にカタログ化",
     Kind::Toggle},
    {Cmd::Stretch, nullptr, nullptr, "btnStretch", "画像表示の自動変更／実寸表示を切替",
     Kind::Toggle},
    {Cmd::CheckAll, nullptr, nullptr, "btnCheckAll", "チェックボックスの全選択／解除"},
    {Cmd::ThumbnailMode, nullptr, nullptr, "btnThumbnailMode", "サイズ固定／個数固定の切替",
     Kind::Toggle},
    {Cmd::CacheMode, nullptr, nullptr, "btnCacheMode", "画像をカタログより表示", Kind::Toggle},
    {Cmd::ForceCache, nullptr, nullptr, "btnForceCache", "カタログ情報を強制的に更新"},
    {Cmd::ToolCatMake, "mnuToolCatMake", "カタログ一括作成(&C)", nullptr, nullptr},
    {Cmd::ToolCatStop, "mnuToolCatStop", "カタログ一括作成中断(&S)", nullptr, nullptr},
};

// Runs at compile time. Since row i must hold command i and the lengths must match, each command
// has exactly one row, which is why action() can return its slot without a null check.
constexpr bool inEnumOrder() {
    for (size_t i = 0; i < std::size(kCommands); ++i)
        if (kCommands[i].cmd != static_cast<Cmd>(i))
            return false;
    // The loop alone would accept a table that stops early; comparing the length with Count
    // catches a command added at the end of the enum without a row.
    return std::size(kCommands) == static_cast<size_t>(Cmd::Count);
}
static_assert(inEnumOrder(), "one row per command, in the order of Cmd");

} // namespace

Cmd clickModeCommand(int index) {
    // Relies on the click modes standing side by side in the enum. The index must be 0 to 2: 0
    // gives RunClickFulldisp and 2 gives RunClickStack, while 3 would already be
    // RunWallPaperChange.
    return static_cast<Cmd>(static_cast<int>(Cmd::RunClickFulldisp) + index);
}

Cmd listViewModeCommand(int index) {
    // The same arithmetic for the list view modes, with an index of 0 to 3: 3 gives ViewDetail,
    // and 4 would run on into ViewRefresh.
    return static_cast<Cmd>(static_cast<int>(Cmd::ViewLargeIcon) + index);
}

CommandTable::CommandTable(QWidget* window) {
    // An action group is exclusive by default, so checking one mode unchecks the others of its
    // group. Two groups keep the click mode and the list view mode independent.
    auto* clickModes = new QActionGroup(this);
    auto* viewModes = new QActionGroup(this);
    for (const CommandDef& d : kCommands) {
        auto* a = new QAction(window);
        if (d.key) {
            // A button's key names it; its picture and tool tip show on the toolbar.
            a->setObjectName(QString::fromLatin1(d.key));
            // The picture is looked up by the object name, so the name has to be set first.
            a->setIcon(ToolIcon(a->objectName()));
            a->setToolTip(QString::fromUtf8(d.toolTip));
            // The same action also stands in a menu for many commands; there it shows its text
            // without the picture.
            a->setIconVisibleInMenu(false);
        } else {
            a->setObjectName(QString::fromLatin1(d.menuName));
        }
        // Commands that exist only as buttons have no caption, so their tool tip serves as the
        // text.
        a->setText(QString::fromUtf8(d.caption ? d.caption : d.toolTip));
        if (d.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
        a->setCheckable(d.kind != Kind::Plain);
        // The enum order decides the group: the click modes come before ViewLargeIcon and the list
        // view modes start there. A new Choice command has to be placed on the right side of that
        // border or be given a group of its own.
        if (d.kind == Kind::Choice)
            (d.cmd >= Cmd::ViewLargeIcon ? viewModes : clickModes)->addAction(a);
        actions_[static_cast<size_t>(d.cmd)] = a;
    }
}

// Each call adds a connection, so a second handler for the same command would run as well as the
// first, not in its place.
void CommandTable::onTriggered(Cmd c, std::function<void()> handler) {
    wired_[static_cast<size_t>(c)] = true;
    connect(action(c), &QAction::triggered, this,
            [this, c, handler = std::move(handler)](bool checked) {
                // The gate is read when the command is triggered, so it can be set or exchanged
                // after the handlers are connected. Without a gate each command runs.
                if (!gate_ || gate_(c)) {
                    handler();
                    return;
                }
                // A refused two-state button keeps the state it had.
                QAction* a = action(c);
                // Qt has already flipped a checkable action when triggered arrives, and checked is
                // the new state. A button that was off arrives with true and is set back to false.
                // The group test limits this to Toggle commands.
                if (a->isCheckable() && !a->actionGroup()) {
                    // Keeps setChecked from emitting toggled for a change that was refused.
                    const QSignalBlocker block(a);
                    a->setChecked(!checked);
                }
            });
}

bool CommandTable::isWired(const QAction* a) const {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i] == a)
            return wired_[i];
    // An action from outside the table, such as the one that opens a submenu, ends here.
    return false;
}

QMenu* CommandTable::addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    // Only a pointer for the lookup in menu() is kept; the menu bar owns the menu.
    menus_.push_back(m);
    return m;
}

void CommandTable::addItems(QMenu* menu, std::initializer_list<Cmd> items) const {
    for (Cmd c : items)
        menu->addAction(action(c));
}

// Meant to be called once per table: a second call would append a further set of menus, and menu()
// would go on returning the first ones.
void CommandTable::fillMenuBar(QMenuBar* bar) {
    QMenu* file = addMenu(bar, "mnuFile", QStringLiteral("ファイル(&F)"));
    addItems(file, {Cmd::FileCopy, Cmd::FileMove, Cmd::FileDelete, Cmd::FileRename});
    file->addSeparator();
    addItems(file, {Cmd::FileFolderCreate, Cmd::FileFolderCopy, Cmd::FileFolderMove,
                    Cmd::FileFolderDelete, Cmd::FileFolderRename});
    file->addSeparator();
    addItems(file, {Cmd::FileExit});

    QMenu* view = addMenu(bar, "mnuView", QStringLiteral("表示(&V)"));
    addItems(view, {Cmd::ViewArrange});
    view->addSeparator();
    addItems(view, {Cmd::ViewToolbar, Cmd::ViewStatusbar, Cmd::ViewTitle});
    view->addSeparator();
    addItems(view, {Cmd::ViewLargeIcon, Cmd::ViewSmallIcon, Cmd::ViewList, Cmd::ViewDetail});
    view->addSeparator();
    addItems(view, {Cmd::ViewRefresh});

    QMenu* run = addMenu(bar, "mnuRun", QStringLiteral("実行(&R)"));
    addItems(run, {Cmd::RunWallPaperChange, Cmd::RunIetoolbarChange, Cmd::RunIetoolbarDelete});
    run->addSeparator();
    addItems(run, {Cmd::RunCopy});
    run->addSeparator();
    addItems(run, {Cmd::RunFulldisp, Cmd::RunExec, Cmd::RunStack});
    // This submenu hangs on the Run menu, not on the bar, so addMenu cannot make it. Its name and
    // its entry in menus_ are set by hand; without them menu("mnuRunClick") would return null.
    QMenu* click = run->addMenu(QStringLiteral("クリック時動作設定(&M)"));
    click->setObjectName(QStringLiteral("mnuRunClick"));
    menus_.push_back(click);
    addItems(click, {Cmd::RunClickFulldisp, Cmd::RunClickExec, Cmd::RunClickStack});

    QMenu* tool = addMenu(bar, "mnuTool", QStringLiteral("ツール(&T)"));
    addItems(tool, {Cmd::ToolFiler, Cmd::ToolGraphic});
    tool->addSeparator();
    addItems(tool, {Cmd::ToolCatMake, Cmd::ToolCatStop});
    tool->addSeparator();
    addItems(tool, {Cmd::ToolOption});

    QMenu* help = addMenu(bar, "mnuHelp", QStringLiteral("ヘルプ(&H)"));
    addItems(help, {Cmd::HelpDoc, Cmd::HelpHomepage, Cmd::HelpDonation, Cmd::HelpAbout});
}

// The name must match exactly. The result is null for an unknown name, and for any name before
// fillMenuBar has run.
QMenu* CommandTable::menu(const QString& name) const {
    for (QMenu* m : menus_)
        if (m->objectName() == name)
            return m;
    return nullptr;
}

void CommandTable::fillToolbar(QToolBar* toolbar, std::initializer_list<ToolbarItem> items) const {
    for (const ToolbarItem& item : items) {
        if (const Cmd* c = std::get_if<Cmd>(&item)) {
            toolbar->addAction(action(*c));
        } else if (const auto* room = std::get_if<Placeholder>(&item)) {
            // An empty widget of fixed width holds the room free. The action that addWidget
            // returns gets the key as its name, so the window can find the place and lay its
            // control over it.
            auto* w = new QWidget(toolbar);
            w->setFixedWidth(room->width);
            toolbar->addWidget(w)->setObjectName(QString::fromLatin1(room->key));
        } else {
            // Whatever is neither a command nor a placeholder becomes a separator; a new
            // alternative in ToolbarItem needs its own branch above.
            toolbar->addSeparator();
        }
    }
}

} // namespace lmv
