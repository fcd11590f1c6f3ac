#include "lmv/main/filelistpane.h"

#include "common/pathutil.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/filelistformat.h"
#include "lmv/core/filelisting.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/main/selection.h"
#include "lmv/main/startup.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/widgets/drawnicons.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/formparts.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/ui/busy.h"
#include "platform/ui/steprunner.h"

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace lmv {

FileListPane::FileListPane(MainWindowApi& main, QWidget* parent) : QWidget(parent), main_(main) {
    setObjectName(QStringLiteral("picPanelSingleViewList"));
    cboFileType = named(new QComboBox(this), QStringLiteral("cboFileType"));
    cboFileType->resize(cboFileType->sizeHint());
    connect(cboFileType, &QComboBox::currentIndexChanged, this, &FileListPane::cboFileType_Click);
    lvwFileName =
        named(new FileListView(Session().FileList(), this), QStringLiteral("lvwFileName"));
    lvwFileName->entries().setIcons(ListIcons());
    connect(lvwFileName, &FileListView::ColumnClick, this, &FileListPane::lvwFileName_ColumnClick);
    connect(lvwFileName, &FileListView::ItemCheck, this, &FileListPane::lvwFileName_ItemCheck);
}

void FileListPane::resizeEvent(QResizeEvent*) {
    lvwFileName->setGeometry(0, 0, width(), height());
}

void FileListPane::FilterComboInit() {
    // Adding the entries chooses none of them: no Click.
    const QSignalBlocker block(cboFileType);
    for (int i = 0; i < flist::FilterCount; ++i)
        cboFileType->addItem(flist::FilterText(i));
}

void FileListPane::cboFileType_Click(int index) {
    main_.selection().FileCommandDisable();
    IniData().CurrentMode = static_cast<qint16>(index);
    main_.mnuViewRefresh_Click();
    FullDispUnload();
}

void FileListPane::FileNameLoad(const QString& DirName, bool InitFlg, int PathMode) {
    if (StartUpFlg)
        return;
    // An empty or relative folder lists nothing; a folder without its "/" gets one.
    const QString folder = DirName.startsWith(u'/') ? PathSepAdd(DirName) : QString();
    FolderListing listing;
    // A caller that shows the hourglass over more than this listing (a search, folder after
    // folder) keeps it: the pointer is restored only when this listing raised it.
    const bool heldByCaller = ui::busyPointerShown();
    const auto restorePointer = [heldByCaller] {
        if (!heldByCaller)
            ui::setBusyPointer(false);
    };
    // Every way out, Abort included, lowers the scroll lock and restores the pointer.
    const auto restore = qScopeGuard([this, &restorePointer] {
        if (thumbnails_)
            thumbnails_->ScrollLockFlg = false;
        restorePointer();
    });
    FileListModel& entries = lvwFileName->entries();
    const std::vector<ui::Step> steps = {
        [&] { ui::setBusyPointer(true); },
        [&] {
            if (!InitFlg)
                return;
            lvwFileName->ListClear();
            // In path mode each entry's text is its full path.
            entries.setBaseFolder(PathMode != 0 ? QString() : folder);
        },
        [&] {
            listing = lister_ ? lister_(folder, PathMode != 0, IniData().CurrentMode)
                              : ListFolder(folder, PathMode != 0, IniData().CurrentMode);
        },
        [&] { entries.append(std::move(listing.entries), listing.folder); },
        [&] {
            if (entries.count() > 0)
                lvwFileName->setSelectedPosition(1);
        },
        [&] {
            // Rows held from the views (a search's) change no column: the one who shows them
            // fits the columns then.
            if (!entries.holdsAppended())
                ColumnWidthAdjust();
        },
        [&] { main_.selection().FileCommandDisable(); },
        [&] {
            if (thumbnails_)
                thumbnails_->scrollToTop(entries.count());
        },
        [&] { writeFileStatus(entries.count(), listing.total); },
        [&] { restorePointer(); },
    };
    // Each error first restores the pointer; an invalid call skips its step silently.
    ui::runSteps(steps, main_.mainWindow(), [](const RtError& e) {
        ui::setBusyPointer(false);
        return e.number == err::InvalidCall ? ui::ErrorAction::SkipSilently : ui::ErrorAction::Ask;
    });
}

void FileListPane::StartFileSelect(const QString& name) {
    if (name.isEmpty())
        return;
    const QString wanted = name.toUpper();
    for (int n = 1; n <= lvwFileName->ListCount(); ++n) {
        const QString text = lvwFileName->ListItemText(n);
        if (text.toUpper() == wanted) {
            lvwFileName->setSelectedPosition(n);
            main_.selection().FileSelect(text);
            return;
        }
    }
}

void FileListPane::ColumnWidthAdjust() {
    if (lvwFileName->View() == FileListView::Report) {
        for (int c : {FileListModel::ColFileName, FileListModel::ColSize, FileListModel::ColDate,
                      FileListModel::ColExt})
            lvwFileName->fitColumn(c);
        lvwFileName->setColumnWidth(FileListModel::ColSizeDmy, 0);
    }
    lvwFileName->update();
}

void FileListPane::applyCheckBoxes(bool shown) {
    if (lvwFileName->CheckBoxes() == shown)
        return;
    lvwFileName->setCheckBoxes(shown);
    ColumnWidthAdjust(); // the boxes take room in the first column
}

void FileListPane::lvwFileName_ColumnClick(int column) {
    int key = column - 1;
    if (key == FileListModel::ColSize)
        key = FileListModel::ColSizeDmy;
    // One order for all columns, reversed at every click.
    FileListModel& entries = lvwFileName->entries();
    const Qt::SortOrder order =
        entries.sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    entries.setSorting(key, true, order);
}

void FileListPane::lvwFileName_ItemCheck(int) {
    if (ExistCheck())
        main_.selection().FileCommandEnable();
    else
        main_.selection().FileCommandDisable();
}

bool FileListPane::ExistCheck() const {
    if (!lvwFileName->CheckBoxes())
        return false;
    const FileListModel& entries = lvwFileName->entries();
    for (int r = 0; r < entries.count(); ++r)
        if (entries.at(r).checked)
            return true;
    return false;
}

void FileListPane::CheckAll() {
    if (!IniData().FlistCheckMode)
        return;
    FileListModel& entries = lvwFileName->entries();
    // Checked when any entry is unchecked; unchecked when all are (or the list is empty).
    bool state = false;
    for (int r = 0; r < entries.count() && !state; ++r)
        state = !entries.at(r).checked;
    entries.setAllChecked(state);
    if (state)
        main_.selection().FileCommandEnable();
    else
        main_.selection().FileCommandDisable();
}

void FileListPane::FileListSummary() {
    const FileListModel& entries = lvwFileName->entries();
    quint64 total = 0;
    for (int r = 0; r < entries.count(); ++r)
        total += entries.at(r).size;
    writeFileStatus(entries.count(), total);
}

void FileListPane::writeFileStatus(qint64 count, quint64 total) {
    if (files_)
        files_->setText(flist::StatusText(count, total));
}

} // namespace lmv
