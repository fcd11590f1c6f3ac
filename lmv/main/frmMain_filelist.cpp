// The file list: the filter, the listing of a folder, column sizes, sorting, check boxes and
// the file count in the status bar.
#include "common/pathutil.h"
#include "lmv/core/filelistformat.h"
#include "lmv/core/filelisting.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/startup.h"
#include "lmv/services/inidata.h"
#include "lmv/widgets/filelistview.h"
#include "platform/ui/busy.h"
#include "platform/ui/steprunner.h"

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>

namespace lmv {

void frmMain::FilterComboInit() {
    // Adding the entries chooses none of them: no Click.
    const QSignalBlocker block(cboFileType);
    for (int i = 0; i < flist::FilterCount; ++i)
        cboFileType->addItem(flist::FilterText(i));
}

void frmMain::cboFileType_Click(int index) {
    FileCommandDisable();
    IniData.CurrentMode = static_cast<qint16>(index);
    mnuViewRefresh_Click();
    UnloadFullDisp();
}

void frmMain::FileNameLoad(const QString& DirName, bool InitFlg, int PathMode) {
    if (StartUpFlg)
        return;
    // An empty or relative folder lists nothing; a folder without its "/" gets one.
    const QString folder = DirName.startsWith(u'/') ? PathSepAdd(DirName) : QString();
    FolderListing listing;
    // Every way out, Abort included, lowers the scroll lock and restores the pointer.
    const auto restore = qScopeGuard([this] {
        ScrollLockFlg = false;
        ui::setBusyPointer(false);
    });
    FileListModel& entries = lvwFileName->entries();
    const std::vector<ui::Step> steps = {
        [&] { ui::setBusyPointer(true); },
        [&] {
            if (InitFlg)
                lvwFileName->ListClear();
        },
        [&] { listing = ListFolder(folder, PathMode != 0, IniData.CurrentMode); },
        [&] { entries.append(std::move(listing.entries)); },
        [&] {
            if (entries.count() > 0)
                lvwFileName->setSelectedPosition(1);
        },
        [&] { ColumnWidthAdjust(); },
        [&] { FileCommandDisable(); },
        [&] {
            ScrollLockFlg = true;
            vsbMultiView->setValue(0);
            ScrollLockFlg = false;
            vsbMultiView->setMaximum(entries.count());
        },
        [&] { writeFileStatus(entries.count(), listing.total); },
        [&] { ui::setBusyPointer(false); },
    };
    // Each error first restores the pointer; an invalid call skips its step silently.
    ui::runSteps(steps, this, [](const RtError& e) {
        ui::setBusyPointer(false);
        return e.number == err::InvalidCall ? ui::ErrorAction::SkipSilently : ui::ErrorAction::Ask;
    });
}

void frmMain::StartFileSelect() {
    if (StartFileName.isEmpty())
        return;
    const QString wanted = StartFileName.toUpper();
    for (int n = 1; n <= lvwFileName->ListCount(); ++n) {
        const QString text = lvwFileName->ListItemText(n);
        if (text.toUpper() == wanted) {
            lvwFileName->setSelectedPosition(n);
            FileSelect(text);
            return;
        }
    }
}

void frmMain::ColumnWidthAdjust() {
    if (lvwFileName->View() == FileListView::Report) {
        for (int c : {FileListModel::ColFileName, FileListModel::ColSize, FileListModel::ColDate,
                      FileListModel::ColExt})
            lvwFileName->fitColumn(c);
        lvwFileName->setColumnWidth(FileListModel::ColSizeDmy, 0);
    }
    lvwFileName->update();
}

void frmMain::lvwFileName_ColumnClick(int column) {
    int key = column - 1;
    if (key == FileListModel::ColSize)
        key = FileListModel::ColSizeDmy;
    // One order for all columns, reversed at every click.
    FileListModel& entries = lvwFileName->entries();
    const Qt::SortOrder order =
        entries.sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    entries.setSorting(key, true, order);
}

void frmMain::lvwFileName_ItemCheck(int) {
    if (ExistCheck())
        FileCommandEnable();
    else
        FileCommandDisable();
}

bool frmMain::ExistCheck() const {
    if (!lvwFileName->CheckBoxes())
        return false;
    const FileListModel& entries = lvwFileName->entries();
    for (int r = 0; r < entries.count(); ++r)
        if (entries.at(r).checked)
            return true;
    return false;
}

void frmMain::CheckAll() {
    if (!IniData.FlistCheckMode)
        return;
    FileListModel& entries = lvwFileName->entries();
    // Checked when any entry is unchecked; unchecked when all are (or the list is empty).
    bool state = false;
    for (int r = 0; r < entries.count() && !state; ++r)
        state = !entries.at(r).checked;
    entries.setAllChecked(state);
    if (state)
        FileCommandEnable();
    else
        FileCommandDisable();
}

void frmMain::FileListSummary() {
    const FileListModel& entries = lvwFileName->entries();
    quint64 total = 0;
    for (int r = 0; r < entries.count(); ++r)
        total += entries.at(r).size;
    writeFileStatus(entries.count(), total);
}

void frmMain::writeFileStatus(qint64 count, quint64 total) {
    stbPanel(QStringLiteral("files"))->setText(flist::StatusText(count, total));
}

} // namespace lmv
