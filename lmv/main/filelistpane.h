#pragma once
// The file-list pane (picPanelSingleViewList): the report list lvwFileName of the shown
// folder's files, the filter list cboFileType that chooses them (placed by the folder
// pane), the sorting by column, the check boxes and the file count in the status bar.

#include "lmv/core/filelisting.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;

namespace lmv {

class FileListView;
class MainWindowApi;
class ThumbnailPage;

class FileListPane : public QWidget {
    Q_OBJECT
public:
    FileListPane(MainWindowApi& main, QWidget* parent);

    // The status bar's panel "files", and the thumbnail page whose scroll bar follows each
    // listing.
    void setStatusPanel(QLabel* files) { files_ = files; }
    void setThumbnails(ThumbnailPage* thumbnails) { thumbnails_ = thumbnails; }

    // Where a listing takes a folder's files from (ListFolder when none is set): a folder
    // walk hands over the listings it made ahead.
    using Lister = std::function<FolderListing(const QString& folder, bool pathMode, int filter)>;
    void setLister(Lister lister) { lister_ = std::move(lister); }

    // The ten filter entries, in index order (choosing none).
    void FilterComboInit();
    // Lists the files of DirName (a folder path ending in "/") that the filter admits.
    // InitFlg empties the list first; PathMode non-zero makes each entry's text the full path.
    void FileNameLoad(const QString& DirName, bool InitFlg, int PathMode);
    void ColumnWidthAdjust();
    // True when the list shows check boxes and at least one entry is checked.
    bool ExistCheck() const;
    // Checks every entry, or clears every check when all are checked.
    void CheckAll();
    // The file count and total size of the whole list into the status bar.
    void FileListSummary();
    // Selects and previews the entry whose text is name, letter case ignored (the file of
    // the command line); nothing when no entry has it.
    void StartFileSelect(const QString& name);
    // The check boxes shown exactly when FlistCheckMode is set.
    void applyCheckBoxes(bool shown);

    // The filter's Click handling, also run by the start-up when the index stays the same.
    void cboFileType_Click(int index);

    QComboBox* cboFileType = nullptr;
    FileListView* lvwFileName = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lvwFileName_ColumnClick(int column);
    void lvwFileName_ItemCheck(int position);
    void writeFileStatus(qint64 count, quint64 total);

    MainWindowApi& main_;
    QLabel* files_ = nullptr;
    ThumbnailPage* thumbnails_ = nullptr;
    Lister lister_;
};

} // namespace lmv
