#include "lmv/windows/frmStack.h"

#include "common/fileutil.h"
#include "lmv/core/browsesession.h"
#include "lmv/windows/stackhost.h"
#include "lmv/windows/stackicons.h"
#include "lmv/windows/stacklist.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

namespace lmv {

namespace {

// The smallest size of the window, in twips.
constexpr int kMinWidth = 5000;
constexpr int kMinHeight = 3000;

// Twips to whole pixels, rounded up: a smallest size is never undercut.
int pixelsAtLeast(int twips, int twipsPerPixel) {
    return (twips + twipsPerPixel - 1) / twipsPerPixel;
}

template <typename W> W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

} // namespace

frmStack::frmStack(StackHost& host, QWidget* parent) : QWidget(parent, Qt::Window), host_(host) {
    setObjectName(QStringLiteral("frmStack"));
    setWindowTitle(QStringLiteral("File Stack"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildToolbar();
    layout->addWidget(Toolbar1);

    // The list fills the room between the toolbar and the status bar.
    pnlStackList = named(new QWidget(this), QStringLiteral("pnlStackList"));
    auto* inner = new QVBoxLayout(pnlStackList);
    inner->setContentsMargins(0, 0, 0, 0);
    lstFile = named(new QListWidget(pnlStackList), QStringLiteral("lstFile"));
    lstFile->setSelectionMode(QAbstractItemView::SingleSelection);
    inner->addWidget(lstFile);
    layout->addWidget(pnlStackList, 1);

    stbStack = named(new QStatusBar(this), QStringLiteral("stbStack"));
    filecount = named(new QLabel(stbStack), QStringLiteral("filecount"));
    stbStack->addWidget(filecount, 1);
    layout->addWidget(stbStack);

    dlgDunmereSave.DialogTitle = QStringLiteral("Dunmere用リストファイル出力先の指定");
    dlgDunmereSave.Filter = QStringLiteral("リストファイル(*.lst)|*.lst");
    dlgDunmereSave.DefaultExt = QStringLiteral("lst");

    // The count panel follows every change of the list, whoever makes it.
    const QAbstractItemModel* model = lstFile->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &frmStack::CountShow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &frmStack::CountShow);
    connect(model, &QAbstractItemModel::modelReset, this, &frmStack::CountShow);
    CountShow();

    setMinimumSize(pixelsAtLeast(kMinWidth, ui::twipsPerPixelX()),
                   pixelsAtLeast(kMinHeight, ui::twipsPerPixelY()));
    setTop(IniData().StackTop);
    setLeft(IniData().StackLeft);
    setHeight(IniData().StackHeight);
    setWidth(IniData().StackWidth);
}

frmStack::~frmStack() {
    // The list's model announces that it empties when the window's children go, after this
    // window has ended: the count panel must not hear it.
    disconnect(lstFile->model(), nullptr, this, nullptr);
}

void frmStack::buildToolbar() {
    Toolbar1 = named(new QToolBar(this), QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(20, 20));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setFloatable(false);
    Toolbar1->setMovable(false);
    const struct {
        const char* key;
        const char* toolTip;
    } buttons[] = {
        {"btnExit", "スタックウィンドウを消去"},
        {"btnCopy", "スタックされたファイルを一括してコピー"},
        {"btnMove", "スタックされたファイルを一括して移動"},
        {"btnDelete", "スタックされたファイルを一括して削除"},
        {"btnOut", "選択したファイルをスタックリストから除外"},
        {"btnClear", "スタックリストをクリア"},
        {"btnDunmere", "Corvaneシリーズ用リストファイルに出力します"},
    };
    for (const auto& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* a = ui::addKeyedButton(Toolbar1, key, QString::fromUtf8(b.toolTip));
        a->setIcon(StackToolIcon(key));
        if (key == u"btnExit" || key == u"btnDelete")
            Toolbar1->addSeparator();
    }
    connect(Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction* a) { Toolbar1_ButtonClick(a->objectName()); });
}

void frmStack::Form_Unload() {
    IniData().StackTop = Top();
    IniData().StackLeft = Left();
    IniData().StackHeight = Height();
    IniData().StackWidth = Width();
}

void frmStack::closeEvent(QCloseEvent* event) {
    // The close box unloads the window; while a bulk action runs it waits for its end.
    if (actionRunning_) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    if (auto onClosed = std::exchange(onClosed_, nullptr))
        onClosed();
}

void frmStack::Toolbar1_ButtonClick(const QString& key) {
    if (actionRunning_)
        return;
    setCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([this] { unsetCursor(); });
    if (key == u"btnExit")
        hide();
    else if (key == u"btnCopy")
        StackFileCopyMove(1);
    else if (key == u"btnMove")
        StackFileCopyMove(2);
    else if (key == u"btnDelete")
        StackFileDelete();
    else if (key == u"btnOut")
        StackListOut();
    else if (key == u"btnClear")
        lstFile->clear();
    else if (key == u"btnDunmere")
        StackListFileSave();
}

void frmStack::actionEnd() {
    actionRunning_ = false;
    if (deleteWhenIdle_)
        deleteLater();
}

void frmStack::StackFileCopyMove(qint16 mode) {
    if (lstFile->count() == 0 || (mode != 1 && mode != 2))
        return;
    actionRunning_ = true;
    const auto end = qScopeGuard([this] { actionEnd(); });
    const std::optional<QString> dest = host_.DestDirSelect(this);
    if (!dest)
        return;
    StackBulkRun(mode == 1 ? StackOp::Copy : StackOp::Move, *dest);
}

void frmStack::StackFileDelete() {
    if (lstFile->count() == 0)
        return;
    actionRunning_ = true;
    const auto end = qScopeGuard([this] { actionEnd(); });
    if (ui::MsgBox(QStringLiteral("スタックされたファイルを一括して削除します。"), ui::vbOKCancel,
                   QStringLiteral("一括削除"), this) != ui::vbOK)
        return;
    StackBulkRun(IniData().DustBoxMode ? StackOp::Trash : StackOp::ForGood, {});
}

void frmStack::StackBulkRun(StackOp op, const QString& destFolder) {
    const QStringList entries = Entries();
    host_.PlayStop();
    ui::setBusyPointer(true);
    host_.progressShow(static_cast<int>(entries.size()) - 1);
    ui::yieldOnce(); // the progress bar and the pointers are painted
    const StackRun run = StackRunEntries(op, entries, destFolder, this, host_);
    ui::setBusyPointer(false);
    host_.progressHide();

    // The entries done leave the list. Those that failed, were refused or were cancelled
    // stay, so that the action can be run again on them, and so do entries added while it
    // ran.
    if (!run.handled.isEmpty()) {
        const QStringList left = WithoutHandled(Entries(), run.handled);
        lstFile->clear();
        lstFile->addItems(left);
    }
    if (run.stop)
        ui::MsgBox(run.stop->error.description + u'\r' + run.stop->path,
                   ui::vbOKOnly | ui::vbExclamation, {}, this);
    // After moves and deletes the main window lists its folder again, also when a
    // deletion stopped part-way but had deleted files.
    if (op != StackOp::Copy && (!run.stop || !run.handled.isEmpty()))
        host_.FolderTreeApInit();
}

void frmStack::StackListOut() {
    const QList<QListWidgetItem*> selected = lstFile->selectedItems();
    if (selected.isEmpty())
        return;
    delete lstFile->takeItem(lstFile->row(selected.first()));
}

void frmStack::StackListFileSave() {
    const QString path = dlgDunmereSave.ShowSave(this);
    if (path.isEmpty())
        return;
    const QStringList entries = Entries();
    // A path holding a line end would be read back as two paths: nothing is written.
    if (const std::optional<QString> refused = ListFileRefusal(entries)) {
        ui::WarningBox(QStringLiteral("改行を含むパス名はリストファイルに出力できません。") +
                           u'\r' + *refused,
                       this);
        return;
    }
    // The file is replaced in one step: a failed write shows the warning box and keeps
    // the old file.
    ListFileSave(path, entries);
}

QStringList frmStack::Entries() const {
    QStringList entries;
    entries.reserve(lstFile->count());
    for (int i = 0; i < lstFile->count(); ++i)
        entries.append(lstFile->item(i)->text());
    return entries;
}

void frmStack::AddEntry(const QString& path) {
    lstFile->addItem(path);
}

void frmStack::Refresh() {
    CountShow();
    update();
}

void frmStack::CountShow() {
    filecount->setText(StackCountText(lstFile->count()));
}

int frmStack::Top() const {
    return ui::pixelsToTwipsY(frameGeometry().y());
}
int frmStack::Left() const {
    return ui::pixelsToTwipsX(frameGeometry().x());
}
int frmStack::Height() const {
    return ui::pixelsToTwipsY(height());
}
int frmStack::Width() const {
    return ui::pixelsToTwipsX(width());
}
void frmStack::setTop(int twips) {
    move(frameGeometry().x(), ui::twipsToPixelsY(twips));
}
void frmStack::setLeft(int twips) {
    move(ui::twipsToPixelsX(twips), frameGeometry().y());
}
void frmStack::setHeight(int twips) {
    resize(width(), ui::twipsToPixelsY(twips)); // held at the smallest size
}
void frmStack::setWidth(int twips) {
    resize(ui::twipsToPixelsX(twips), height());
}

} // namespace lmv
