#pragma once
// The two walks over the tree of the current folder: the search of the folder pane's search
// page (cmdSearchStart, cmdSearchStop), which lists every file of the tree that the filter
// admits under its full path, and the batch catalog of the Tool menu (mnuToolCatMake,
// mnuToolCatStop), which writes the missing and stale catalog images of every picture of
// the tree. A walk runs inside the handler that starts it and yields once per folder (the
// batch catalog also before each file); meanwhile a second walk, a change of folder and the
// commands that change the list are refused, and Stop keeps working. However a walk ends,
// the starting folder, the buttons and the status panel are put back.

#include "lmv/core/folderwalk.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QWidget;

namespace lmv {

class FileListPane;
class FileViewPane;
class FolderPane;
class MainWindowApi;
class ThumbnailPage;

class FolderWalks {
public:
    struct Parts {
        FolderPane& folders;
        FileViewPane& view;
        FileListPane& list;
        ThumbnailPage& thumbnails;
        QLabel* status; // the status-bar panel "pbgeneral"
        // Back and Next: their buttons and drop-down lists move through the history.
        std::vector<QAction*> history = {};
    };
    FolderWalks(MainWindowApi& main, Parts parts);
    ~FolderWalks();

    void cmdSearchStart_Click();
    void cmdSearchStop_Click();
    void mnuToolCatMake_Click();
    void mnuToolCatStop_Click();

    // Runs one walk from CurrentDirectory: SearchMode 1 search, 0 batch catalog.
    void DirSearchStart(int SearchMode);

    // The running flag of the walk (lowered by Stop and at the end of the walk).
    bool SearchRunFlg() const { return walk_.SearchRunFlg(); }

    // The clock the search's frames are counted on, in milliseconds (a steady clock unless
    // replaced).
    void setFrameClock(std::function<qint64()> clock) { frameClock_ = std::move(clock); }

private:
    class ListingAhead;
    // A walk has been asked for and has not ended, or one runs.
    bool walking() const;
    // The controls that would change the folder or the list, disabled while a walk runs.
    void refuseChanges(bool refuse);
    void searchStep(const QString& folder);
    void catalogStep(const QString& folder);
    // A folder's step under its trap: a failure shows the Abort, Retry and Ignore box after
    // beforeBox; Retry does the step again, Abort and Ignore end it and the walk goes on.
    void trapped(const std::function<void()>& step, const std::function<void()>& beforeBox);

    MainWindowApi& main_;
    Parts parts_;
    FolderWalk walk_;
    std::unique_ptr<ListingAhead> listingAhead_;
    std::function<qint64()> frameClock_;
    bool started_ = false; // from the start of DirSearchStart to its return
    std::vector<std::pair<QWidget*, bool>> refused_; // the controls disabled, with their state
    std::vector<std::pair<QAction*, bool>> refusedActions_;
};

} // namespace lmv
