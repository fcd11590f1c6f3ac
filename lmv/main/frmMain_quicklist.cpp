// The quick list of favourite folders and its file LMV.QLT.
#include "lmv/main/frmMain.h"

#include "common/fileutil.h"
#include "common/pathutil.h"
#include "common/textfile.h"
#include "lmv/services/inidata.h"
#include "platform/ui/steprunner.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <memory>

namespace lmv {

namespace {

QString quickListPath() {
    return DataFilePath(QStringLiteral("LMV.QLT"));
}

} // namespace

void frmMain::connectQuickList() {
    connect(cmdQuickListAdd, &QPushButton::clicked, this, &frmMain::cmdQuickListAdd_Click);
    connect(cmdQuickListDel, &QPushButton::clicked, this, &frmMain::cmdQuickListDel_Click);
    // A click on an item, or a move to another item with the keyboard, chooses it.
    connect(lstQuickList, &QListWidget::itemClicked, this, [this] { lstQuickList_Click(); });
    // The row is -1 when the list has no current item, as after clear(). The focus test ignores
    // rows changed by code while the focus is elsewhere. The button test ignores the row change a
    // mouse press causes, since itemClicked reports that click and the folder would otherwise be
    // entered twice.
    connect(lstQuickList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && lstQuickList->hasFocus() && QApplication::mouseButtons() == Qt::NoButton)
            lstQuickList_Click();
    });
}

void frmMain::QuickListLoad() {
    ui::runSteps({
                     [&] {
                         // A missing file is first made empty, so that a failure in the next step
                         // means a file that exists but cannot be read.
                         if (!FileExist(quickListPath()))
                             if (auto e = writeTextLines(quickListPath(), {}))
                                 throw *e;
                     },
                     [&] {
                         // Any result but 0 sets quickListKept_, which makes QuickListSave leave
                         // the file alone. quickListBytes_ is filled here and handed back when
                         // saving.
                         QStringList items;
                         // The file is there (made above) but cannot be read: it is kept as it is.
                         quickListKept_ =
                             ListFileLoad(quickListPath(), items, &quickListBytes_) != 0;
                         if (quickListKept_)
                             return;
                         // Cleared only after a successful read, so a failed one leaves the shown
                         // items in place.
                         lstQuickList->clear();
                         for (const QString& item : items) {
                             // An empty line is not a folder; a folder without its separator gets
                             // one.
                             if (!item.isEmpty())
                                 lstQuickList->addItem(PathSepAdd(item));
                         }
                     },
                 },
                 this);
}

// Depends on the state QuickListLoad left behind. The file is rewritten from the shown items, so
// empty lines skipped at loading disappear from it and added separators stay.
void frmMain::QuickListSave() {
    if (quickListKept_)
        return;
    QStringList items;
    items.reserve(lstQuickList->count());
    for (int i = 0; i < lstQuickList->count(); ++i)
        items.append(lstQuickList->item(i)->text());
    ListFileSave(quickListPath(), items, quickListBytes_);
}

// The current row need not be selected, and then nothing is removed. takeItem hands over
// ownership, so the temporary unique_ptr deletes the item. The file changes only when
// QuickListSave runs.
void frmMain::cmdQuickListDel_Click() {
    const int row = lstQuickList->currentRow();
    if (row >= 0 && lstQuickList->item(row)->isSelected())
        std::unique_ptr<QListWidgetItem>(lstQuickList->takeItem(row));
}

void frmMain::lstQuickList_Click() {
    QListWidgetItem* item = lstQuickList->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString folder = item->text();
    // CurrentDirectory is pushed before it is overwritten, and overwritten before the refresh
    // reads it. DirJumpFlg tells tabDirSelect_Click to reset the tree when the folder tab is next
    // chosen.
    ui::runSteps({
                     [&] { HistoryPush(IniData.CurrentDirectory); },
                     [&] { FoldraSetDirectory(folder); },
                     [&] { DirJumpFlg = true; },
                     [&] { IniData.CurrentDirectory = folder; },
                     [&] { mnuViewRefresh_Click(); },
                     [&] { UnloadFullDisp(); },
                 },
                 this);
}

} // namespace lmv
