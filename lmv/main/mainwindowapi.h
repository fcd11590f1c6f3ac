#pragma once
// What the other windows of the program reach of the main window: its entry points by the
// names the system gives them. The windows include this header, never the window class.

#include "lmv/core/browsesession.h"

#include <QString>
#include <QStringList>

class QProgressBar;
class QWidget;

namespace lmv {

class FileListModel;

class MainWindowApi {
public:
    // The main window, the owner of other windows and of message boxes.
    virtual QWidget* mainWindow() = 0;

    // --- folders ---
    // Makes folder (ending in "/") the shown folder: the one sequence the folder tree and the
    // quick list go through (record the folder left, enter the folder, refresh, close the
    // full-size view). The tree's way records the folder left when it differs from the new
    // one and shows a warning box for an error; the quick list's way always records it, tells
    // the tree only, and offers Abort, Retry and Ignore at each step.
    virtual void EnterFolder(const QString& folder, FolderEntry how) = 0;

    // --- the file list ---
    // Lists the files of DirName that the filter admits; InitFlg empties the list first,
    // PathMode non-zero makes each entry's text its full path.
    virtual void FileNameLoad(const QString& DirName, bool InitFlg, int PathMode) = 0;
    // The general refresh: the current folder listed again (or the question whether to
    // search again) and a shown thumbnail page redrawn.
    virtual void mnuViewRefresh_Click() = 0;
    // The current folder listed again after bulk moves and deletes.
    virtual void FileListRefresh() = 0;
    // True when the list shows check boxes and at least one entry is checked.
    virtual bool ExistCheck() const = 0;
    virtual void CheckAll() = 0;
    // The file count and total size of the whole list into the status bar.
    virtual void FileListSummary() = 0;
    // The listed entries in display order, with their check marks and full paths.
    virtual const FileListModel& FileEntries() const = 0;

    // --- selection and preview ---
    virtual void FileCommandEnable() = 0;
    virtual void FileCommandDisable() = 0;
    // Previews the entry with this text as a click on it does.
    virtual void FileSelect(const QString& text) = 0;
    // Stops the player and hides the single view's preview.
    virtual void PlayStop() = 0;
    // The single view's player alone stops and closes its medium (its picture stays).
    virtual void PlayerStopClose() = 0;

    // --- the file commands ---
    // A mouse button released on thumbnail cell Index showing Filename (Button 1 left,
    // 2 right): the left click's action as SingleClickMode says, or the action menu.
    virtual void mdrThumbnail_MouseUp(int Index, qint16 Button, const QString& Filename) = 0;
    // Files dropped from another program: copied into the current folder after the question.
    virtual void FileDropCopy(const QStringList& files) = 0;

    // --- thumbnails and catalog ---
    virtual void ThumbnailDisp(int StartIndex) = 0;
    virtual void MakeCacheDir() = 0;
    virtual void CacheTableLoad() = 0;
    virtual void CacheTableSave() = 0;

    // --- the full-size view ---
    // Closes the full-size view (the folder, the filter or the history position changed).
    virtual void UnloadFullDisp() = 0;

    // --- the stack window ---
    virtual void StackAdd(const QString& path) = 0;

    // --- the window ---
    // Repaints the window: the view settings are applied again.
    virtual void Refresh() = 0;
    // The progress bar of the common toolbar.
    virtual QProgressBar* progressBar() = 0;

protected:
    ~MainWindowApi() = default;
};

} // namespace lmv
