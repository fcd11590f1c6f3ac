#pragma once
// What the panes reach of the main window: the window itself, the sequences that run over
// several panes (the move to a folder, the general and the list refresh, the repaint), the
// selection and the file commands, and the common progress bar. Everything else a pane asks
// of the browsing state's owner or of the pane that carries it out.

#include "lmv/core/browsesession.h"

#include <QString>

class QWidget;

namespace lmv {

class FileCommands;
class ProgressDisplay;
class Selection;

class MainWindowApi {
public:
    // The main window, the owner of other windows and of message boxes.
    virtual QWidget* mainWindow() = 0;

    // The user's move to a folder (ending in "/"), as the folder tree and the quick list
    // report it: refused while a walk runs; otherwise the folder left is recorded in the
    // Back history, the owner's EnterFolder makes the folder the shown one, the view is
    // refreshed and the full-size view closed. The tree's way records the folder left when it
    // differs from the new one and shows a warning box for an error; the quick list's way
    // always records it and offers Abort, Retry and Ignore at each step.
    // Which to call: a pane that hears the user choose a folder calls this; a sequence that
    // already does its own part of it (a history step, a walk, a rename of the shown folder,
    // the command line at start-up) calls the owner's EnterFolder, which only sets the shown
    // folder and announces it.
    virtual void NavigateTo(const QString& folder, FolderEntry how) = 0;
    // The general refresh: the current folder listed again (or the question whether to
    // search again) and a shown thumbnail page redrawn.
    virtual void mnuViewRefresh_Click() = 0;
    // The same refresh as the last step of a walk, which still counts as running then (the
    // general refresh itself is refused while a walk runs).
    virtual void RefreshAfterWalk() = 0;
    // The current folder listed again after bulk moves and deletes.
    virtual void FileListRefresh() = 0;
    // Repaints the window: the view settings are applied again.
    virtual void Refresh() = 0;

    // The single view's selection and the file commands (made after the panes).
    virtual Selection& selection() const = 0;
    virtual FileCommands& fileCommands() const = 0;
    // The progress bar of the common toolbar.
    virtual ProgressDisplay& progress() const = 0;

protected:
    ~MainWindowApi() = default;
};

} // namespace lmv
