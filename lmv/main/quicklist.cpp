/*
 * Keeps a list of folders on screen and in LMV.QLT, with the entries model standing between the
 * two. QuickListLoad has to run before QuickListSave, because it settles what the save depends on:
 * whether the file may be rewritten, and which of its lines are not text. Adding and removing
 * change only the model and reach the file with the next save. Choosing an item hands its folder
 * to the main window.
 */
#include "lmv/main/quicklist.h"

#include "common/datafile.h"
#include "common/filereplace.h"
#include "common/fileutil.h"
#include "common/pathutil.h"
#include "common/textfile.h"
#include "lmv/core/quicklistentries.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/services/inidata.h"
#include "lmv/widgets/formparts.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>

namespace lmv {

namespace {

QString quickListPath() {
    return DataFilePath(QStringLiteral("LMV.QLT"));
}

} // namespace

QuickList::QuickList(MainWindowApi& main, QWidget* page) : QObject(page), main_(main) {
    lstQuickList = named(new QListView(page), QStringLiteral("lstQuickList"));
    entries_ = new QuickListEntries(lstQuickList);
    lstQuickList->setUniformItemSizes(true); // a list of any length lays out at once
    lstQuickList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstQuickList->setModel(entries_);
    cmdQuickListDel =
        button(page, QStringLiteral("cmdQuickListDel"), QStringLiteral("Quick Listから削除"),
               QStringLiteral("選択したフォルダをクイックリストから削除"));
    connect(cmdQuickListDel, &QPushButton::clicked, this, [this] { cmdQuickListDel_Click(); });
    // A click on an item, or a move to another item with the keyboard, chooses it.
    connect(lstQuickList, &QListView::clicked, this, [this] { lstQuickList_Click(); });
    connect(lstQuickList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& row) {
                // A mouse press also moves the current row, but a button is down then and the
                // clicked signal opens the folder, so it is not opened twice. A row change while
                // the list lacks the focus does not navigate.
                if (row.isValid() && lstQuickList->hasFocus() &&
                    QApplication::mouseButtons() == Qt::NoButton)
                    lstQuickList_Click();
            });
}

void QuickList::QuickListLoad() {
    ui::runSteps({
                     [&] {
                         // A missing file is first written with no lines, so that the read in the
                         // next step finds one.
                         if (!FileExist(quickListPath()))
                             if (auto e = writeTextLines(quickListPath(), {}))
                                 throw RtError(e->number,
                                               DataFileNotCreatedText(quickListPath(), *e));
                     },
                     [&] {
                         QByteArray file;
                         // The file is there but cannot be read: it is kept as it is.
                         if (const auto e = readFileBytes(quickListPath(), &file)) {
                             // Stays false for a failure other than an existing, unreadable file;
                             // that case shows no box and leaves a later save free to write.
                             kept_ = existsButUnreadable(e);
                             if (kept_)
                                 ui::WarningBox(DataFileUnreadableText(quickListPath(), *e),
                                                main_.mainWindow());
                             return;
                         }
                         kept_ = false;
                         // Emptied first, so that no line from an earlier load is written back by
                         // the save.
                         notText_.clear();
                         entries_->load(file, &notText_);
                     },
                 },
                 main_.mainWindow());
}

void QuickList::QuickListSave() {
    // The list in memory never received this file's folders, so writing it would lose them.
    if (kept_)
        return;
    const QString path = quickListPath();
    if (const auto e = replaceFile(path, entries_->fileBytes(notText_)))
        ui::WarningBox(NotSavedText(*e, path), main_.mainWindow());
}

int QuickList::count() const {
    return entries_->count();
}

QString QuickList::itemText(int row) const {
    return entries_->text(row);
}

void QuickList::cmdQuickListAdd_Click(const QString& folder) {
    // LMV.QLT holds one folder a line: such a folder would come back as two.
    if (HoldsLineBreak(folder)) {
        ui::WarningBox(QStringLiteral("改行を含むフォルダ名はクイックリストに登録できません。") +
                           u'\r' + folder,
                       main_.mainWindow());
        return;
    }
    entries_->append(folder);
}

void QuickList::cmdQuickListDel_Click() {
    // The view tracks the current item and the selected one separately; requiring both keeps an
    // item that is not highlighted from being removed.
    const QModelIndex current = lstQuickList->currentIndex();
    if (current.isValid() && lstQuickList->selectionModel()->isSelected(current))
        entries_->removeAt(current.row());
}

void QuickList::lstQuickList_Click() {
    const QModelIndex current = lstQuickList->currentIndex();
    if (current.isValid() && lstQuickList->selectionModel()->isSelected(current))
        main_.NavigateTo(entries_->text(current.row()), FolderEntry::QuickList);
}

} // namespace lmv
