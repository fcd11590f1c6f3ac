#include "lmv/main/quicklist.h"

#include "common/fileutil.h"
#include "common/pathutil.h"
#include "common/textfile.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/services/inidata.h"
#include "lmv/widgets/formparts.h"
#include "platform/ui/msgbox.h"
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

QuickList::QuickList(MainWindowApi& main, QWidget* page) : QObject(page), main_(main) {
    lstQuickList = named(new QListWidget(page), QStringLiteral("lstQuickList"));
    cmdQuickListDel =
        button(page, QStringLiteral("cmdQuickListDel"), QStringLiteral("Quick Listから削除"),
               QStringLiteral("選択したフォルダをクイックリストから削除"));
    connect(cmdQuickListDel, &QPushButton::clicked, this, [this] { cmdQuickListDel_Click(); });
    // A click on an item, or a move to another item with the keyboard, chooses it.
    connect(lstQuickList, &QListWidget::itemClicked, this, [this] { lstQuickList_Click(); });
    connect(lstQuickList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && lstQuickList->hasFocus() && QApplication::mouseButtons() == Qt::NoButton)
            lstQuickList_Click();
    });
}

void QuickList::QuickListLoad() {
    ui::runSteps({
                     [&] {
                         if (!FileExist(quickListPath()))
                             if (auto e = writeTextLines(quickListPath(), {}))
                                 throw *e;
                     },
                     [&] {
                         QStringList items;
                         // The file is there (made above) but cannot be read: it is kept as it is.
                         kept_ = ListFileLoad(quickListPath(), items, &notText_) != 0;
                         if (kept_)
                             return;
                         lstQuickList->clear();
                         for (const QString& item : items) {
                             // An empty line is not a folder; a folder without its separator gets
                             // one.
                             if (!item.isEmpty())
                                 lstQuickList->addItem(PathSepAdd(item));
                         }
                     },
                 },
                 main_.mainWindow());
}

void QuickList::QuickListSave() {
    if (kept_)
        return;
    QStringList items;
    items.reserve(lstQuickList->count());
    for (int i = 0; i < lstQuickList->count(); ++i)
        if (!HoldsLineBreak(lstQuickList->item(i)->text()))
            items.append(lstQuickList->item(i)->text());
    ListFileSave(quickListPath(), items, notText_);
}

void QuickList::cmdQuickListAdd_Click(const QString& folder) {
    // LMV.QLT holds one folder a line: such a folder would come back as two.
    if (HoldsLineBreak(folder)) {
        ui::WarningBox(QStringLiteral("改行を含むフォルダ名はクイックリストに登録できません。") +
                           u'\r' + folder,
                       main_.mainWindow());
        return;
    }
    lstQuickList->addItem(folder);
}

void QuickList::cmdQuickListDel_Click() {
    const int row = lstQuickList->currentRow();
    if (row >= 0 && lstQuickList->item(row)->isSelected())
        std::unique_ptr<QListWidgetItem>(lstQuickList->takeItem(row));
}

void QuickList::lstQuickList_Click() {
    const QListWidgetItem* item = lstQuickList->currentItem();
    if (item && item->isSelected())
        main_.EnterFolder(item->text(), FolderChange::Jump);
}

} // namespace lmv
