#pragma once
// The owner of the browsing state: the settings record IniData with the shown folder, the
// catalog index, the browse history, whether the list shows search results, the selection,
// the running walk and the thumbnail grid's page. It has the one writer of the shown folder.
//
// It announces what a pane shows without being asked: the shown folder (the folder tree keeps
// it as its own folder), the running walk (the search page's Start and Stop buttons) and the
// grid's page (the grid's scroll bar). The list and the selection are not announced: the
// sequences that change them refresh the views themselves, at the step where the user is to
// see it (between a step's question and the next), and read the owner when they run.
//
// The program has one owner; each test starts with a fresh one.

#include "common/datafile.h"
#include "lmv/core/browsehistory.h"
#include "lmv/core/cachetable.h"
#include "lmv/core/catalogstamps.h"
#include "lmv/core/filelistmodel.h"
#include "lmv/services/inidata.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <vector>

namespace lmv {

// The ways a folder becomes the shown folder.
enum class FolderEntry {
    Tree,        // the folder tree reported its folder (a click, a tab, the stack window)
    QuickList,   // the quick list chose it; the tree is only told of it
    HistoryStep, // Back or Next
    Walk,        // a search or a batch catalog started or ended there
    Rename,      // the shown folder itself was renamed
    CommandLine, // named on the command line
};

class BrowseSession : public QObject {
    Q_OBJECT
public:
    // Becomes the process's owner until it ends or a newer one is made. When it ends, the
    // newest owner still alive is the process's owner again, whatever order the owners end in.
    BrowseSession();
    ~BrowseSession() override;
    BrowseSession(const BrowseSession&) = delete;
    BrowseSession& operator=(const BrowseSession&) = delete;

    // The settings as read from LMV.INI and as changed since; CurrentDirectory is written by
    // EnterFolder and the settings reader only.
    IniDataRecord IniData;
    // What the settings file held at its last reading.
    IniFileMemo IniFile;
    // The catalog index; rows 0 to IniData.CacheMaxIndex are in use.
    std::vector<CacheEntry> CacheTable;
    // What LMV.CTB held at its last reading that its writer must know.
    DataFileMemo CacheTableFile;
    // The pictures the catalog images were made from, by prefix "/" list entry.
    QMap<QString, PictureStamp> CatalogStamps;
    // The folders left (Back) and stepped back over (Next).
    BrowseHistory History;

    // The thumbnail grid's page: the index of its last position (rows x columns - 1). The
    // cells made so far are the grid's own count (ThumbnailGrid::LoadMaxIndex).
    qint16 ThumbnailPageMaxIndex = 0;

    // --- the shown folder ---
    const QString& CurrentDirectory() const { return IniData.CurrentDirectory; }
    // Makes folder (ending in "/") the shown folder and announces it.
    void EnterFolder(const QString& folder, FolderEntry how);

    // --- the list ---
    // The listed entries, shared by the list's views and the thumbnail grid.
    FileListModel& FileList() { return fileList_; }
    const FileListModel& FileList() const { return fileList_; }
    // The list shows search results: an entry's text is then a full path.
    bool FullPathListMode() const { return fullPathListMode_; }
    void setFullPathListMode(bool on);

    // --- the selection ---
    // A file of the list counts as selected for the file commands; the file last previewed
    // is a still image or a GIF image.
    bool FileSelected() const { return fileSelected_; }
    bool ImageSelected() const { return imageSelected_; }
    void setFileSelected(bool on);
    void setImageSelected(bool on);

    // --- the thumbnail grid ---
    // The list position (0-based) of the first entry the grid's page shows.
    int gridPage() const { return gridPage_; }
    void setGridPage(int first);

    // --- the walks ---
    // A search or a batch catalog walk runs: the folder and the list stay as they are.
    bool walkRunning() const { return walkRunning_; }
    void setWalkRunning(bool on);

signals:
    void folderChanged(const QString& folder, lmv::FolderEntry how);
    void walkChanged(bool running);
    void gridPageChanged(int first);

private:
    FileListModel fileList_;
    int gridPage_ = 0;
    bool fullPathListMode_ = false;
    bool fileSelected_ = false;
    bool imageSelected_ = false;
    bool walkRunning_ = false;
};

// The process's owner of the browsing state.
BrowseSession& Session();

// The settings record and the catalog index of the owner, by the names the program gives them.
inline IniDataRecord& IniData() {
    return Session().IniData;
}
inline std::vector<CacheEntry>& CacheTable() {
    return Session().CacheTable;
}

// The settings record of the owner to its defaults, read from and written to LMV.INI.
void iniDataInit(const TextFontDefault& textFont);
// Returns the warnings to show (a line that cannot be converted, a file that cannot be read).
QStringList iniFileLoad();
bool iniFileSave();
QStringList iniFileLines();

} // namespace lmv
