#pragma once
// The main window shell: it owns the panes (folder pane, file pane with the single view,
// the file list and the thumbnail page), the commands with their menus and the common
// toolbar, the status bar and the main splitter; it runs the load and the exit, carries
// window state to and from the settings, and wires the panes together. Other windows reach
// it through MainWindowApi only.

#include "common/rterror.h"
#include "lmv/main/commandtable.h"
#include "lmv/main/mainwindowapi.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QLabel;
class QStatusBar;
class QToolBar;

namespace lmv {

class CommandDialogs;
class FileCommands;
class FileListPane;
class FileViewPane;
struct MainFileCommands;
class ProgressBar;
class Selection;
class FolderPane;
class FolderWalks;
class HistoryNavigator;
class SingleViewPage;
class SplitterDrag;
class ThumbnailPage;
class WindowLinks;

class frmMain : public QMainWindow, public MainWindowApi {
    Q_OBJECT
public:
    // commandLine: the whole command-line text (a file or folder to open), may be empty.
    explicit frmMain(const QString& commandLine, QWidget* parent = nullptr);
    ~frmMain() override;

    // --- start-up and shut-down (frmMain.cpp) ---
    // The start-up: settings, data files, command line, folder tree, first listing.
    // Returns false when the user aborted it (the program then ends unsaved).
    bool Form_Load();
    // The one exit path: writes the data files and ends the program. Runs once.
    void mnuFileExit_Click();
    // Window position, size and splitters back into the settings (unless minimised).
    void iniDataWrite();

    // --- the panes, the commands and the history ---
    FolderPane* folderPane() const { return folderPane_; }
    FileViewPane* fileView() const { return fileView_; }
    FileListPane* fileList() const;
    ThumbnailPage* thumbnails() const;
    QAction* action(Cmd c) const { return commands_->action(c); }
    const CommandTable& commands() const { return *commands_; }
    // Back and Next with their drop-down lists.
    HistoryNavigator& historyNavigator() const { return *historyNav_; }
    // The stack window, the modal windows of the menus and their commands.
    WindowLinks& links() const { return *links_; }
    SplitterDrag& mainSplitter() const { return *mainSplitter_; }
    // The search and the batch catalog.
    FolderWalks& walks() const { return *walks_; }

    // --- frame (frmMain_layout.cpp) ---
    // Lays out the two main panes, the main splitter and the progress bar.
    void FormArrange();
    // Applies the view settings to menus, toolbars, fields, the file list and the status bar
    // (the window's paint handling). Runs when the window is shown, activated (after a modal
    // dialog) or restored, and on Refresh.
    void applyViewSettings();
    // A status-bar panel by its key ("files", "pbgeneral", "fontname", "fontsize",
    // "thumbtate", "thumbyoko"); RtError 35601 for an unknown key.
    QLabel* stbPanel(const QString& key) const;

    // --- menu commands (frmMain_commands.cpp) ---
    void mnuViewListviewMode_Click(int Index);
    void mnuRunClickMode_Click(int Index);

    // --- the selection and the file commands (frmMain_selection.cpp) ---
    Selection& selection() const override { return *selection_; }
    FileCommands& fileCommands() const override;
    // The command dialogs of a test in place of the modal ones (nullptr: the modal ones).
    void useCommandDialogs(CommandDialogs* dialogs);

    // --- MainWindowApi ---
    QWidget* mainWindow() override { return this; }
    void NavigateTo(const QString& folder, FolderEntry how) override;
    void mnuViewRefresh_Click() override;
    void RefreshAfterWalk() override;
    void FileListRefresh() override;
    void Refresh() override;
    ProgressDisplay& progress() const override;

    QToolBar* tlbCommon = nullptr;
    ProgressBar* pbGeneral = nullptr;
    QStatusBar* stbMain = nullptr;

    // A splitter is being dragged (one flag for both splitters).
    bool SplitterMoveFlg = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // construction (frmMain.cpp, frmMain_layout.cpp)
    void buildCommonToolbar();
    void buildStatusBar();
    void buildPanes();

    // start-up (frmMain.cpp)
    void iniDataRead();
    void ControlInit();

    // commands (frmMain_commands.cpp)
    void wireCommands();

    // the general refresh, whether a walk runs or not (frmMain_navigation.cpp)
    void viewRefresh();

    // the selection, the file commands and the drops (frmMain_selection.cpp)
    void buildSelection();
    void wireFileCommands();

    // the thumbnail grid's commands and the folder walks (frmMain_grid.cpp)
    void wireGridAndWalks();

    std::unique_ptr<CommandTable> commands_;
    FolderPane* folderPane_ = nullptr;
    FileViewPane* fileView_ = nullptr;
    SplitterDrag* mainSplitter_ = nullptr; // imgSplitterMain, picSplitterMain
    std::unique_ptr<FolderWalks> walks_;
    std::unique_ptr<HistoryNavigator> historyNav_;
    std::unique_ptr<WindowLinks> links_;
    Selection* selection_ = nullptr; // belongs to the single-view page
    std::unique_ptr<MainFileCommands> fileCommands_;

    QString commandLine_;
    bool exitRunning_ = false;
    bool built_ = false;       // every control exists: the layout may run
    bool framePlaced_ = false; // the frame has been kept on the screen once
};

} // namespace lmv
