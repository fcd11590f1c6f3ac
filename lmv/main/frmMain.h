#pragma once
// The main window: folder pane, file list, previews, menus and toolbars. Its procedures are
// spread over the frmMain_*.cpp files by subject.

#include "common/rterror.h"
#include <QByteArrayList>
#include <QIcon>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QToolBar;

namespace lmv {

class FileListView;
class FoldraProxy;
class TabStrip;
class UpDown;

class frmMain : public QMainWindow {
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

    // --- file list (frmMain_filelist.cpp) ---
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

    // --- frame (frmMain_frame.cpp) ---
    // Lays out the two main panes, the main splitter and the progress bar.
    void FormArrange();
    // Applies the view settings to menus, toolbars, fields, the file list and the status bar
    // (the window's paint handling). Runs when the window is shown, activated (after a modal
    // dialog) or restored, and on Refresh.
    void applyViewSettings();
    // Repaints the window: the view settings are applied again.
    void Refresh();
    // The pressed state and picture of "btnStretch" and "btnThumbnailMode" (with the grid
    // fields they enable) from MainGraphMode and ThumbnailMode.
    void showStretchMode();
    void showThumbnailMode();
    // The layout of the folder pane and of one view page, also run by the commands that
    // change what they show.
    void picPanelDirSelect_Resize();
    void picPanelView_Resize(int Index);

    // The splitter positions in twips (the Left of the two splitter bars).
    double splitterMainPos() const { return splitterMainPos_; }
    double splitterSinglePos() const { return splitterSinglePos_; }
    void setSplitterMainPos(double twips);
    void setSplitterSinglePos(double twips);

    // --- selection and preview (frmMain_pending.cpp until built) ---
    void FileCommandEnable();
    void FileCommandDisable();
    // Previews the entry with this text as a click on it does.
    void FileSelect(const QString& text);

    // --- folder pane and quick list (frmMain_folderpane.cpp, frmMain_quicklist.cpp) ---
    void QuickListLoad();
    void QuickListSave();
    // The folder tree's folder set without moving the tree (a later ApInit moves it).
    void FoldraSetDirectory(const QString& folder);
    // The hosted folder tree of the folder pane.
    FoldraProxy* folderTree() const;

    // --- catalog and thumbnails ---
    void CacheTableLoad();
    void CacheTableSave();
    void MakeCacheDir();
    void ThumbnailSizeCheck();
    void ThumbnailArrange();
    void ThumbnailDisp(int StartIndex);

    // --- menus and tabs ---
    // The general refresh: the current folder listed again (or, while search results are
    // listed, the question whether to search again) and a shown thumbnail page redrawn.
    void mnuViewRefresh_Click();
    // The current folder listed again after bulk moves and deletes.
    void FileListRefresh();
    void mnuViewListviewMode_Click(int Index);
    void mnuRunClickMode_Click(int Index);

    // --- history (frmMain_history.cpp) ---
    // Empties both histories.
    void HistoryTableInit();
    // Inserts a folder as the newest entry of the Back or Next history (at most 10 kept).
    void HistoryBackAdd(const QString& PathName);
    void HistoryNextAdd(const QString& PathName);
    // Records an ordinary change of folder: the folder left goes onto the Back history and
    // the Next history is emptied.
    void HistoryPush(const QString& folder);
    // Slots 1 to the count are in use, newest first.
    std::array<QString, 12> BackTable;
    std::array<QString, 12> NextTable;
    qint16 BackCount = 0;
    qint16 NextCount = 0;

    // --- search ---
    void cmdSearchStart_Click();

    // Controls (named as the system names them).
    QMenu* mnuFile = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewToolbar = nullptr;
    QAction* mnuViewStatusbar = nullptr;
    QAction* mnuViewTitle = nullptr;
    std::array<QAction*, 4> mnuViewListviewMode{}; // index = ListViewMode
    QAction* mnuViewRefresh = nullptr;
    QMenu* mnuRun = nullptr;
    QMenu* mnuRunClick = nullptr;
    std::array<QAction*, 3> mnuRunClickMode{}; // index = SingleClickMode
    QToolBar* tlbCommon = nullptr;
    QProgressBar* pbGeneral = nullptr;
    QStatusBar* stbMain = nullptr;

    // folder pane
    QWidget* picPanelDirSelect = nullptr;
    QWidget* picTitle = nullptr;
    QComboBox* cboFileType = nullptr;
    TabStrip* tabDirSelect = nullptr;
    std::array<QWidget*, 3> picPanelTabDirSelect{};
    QWidget* Foldra = nullptr;
    QPushButton* cmdQuickListAdd = nullptr;
    QPushButton* cmdImageMode = nullptr;
    QListWidget* lstQuickList = nullptr;
    QPushButton* cmdQuickListDel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblCurDir = nullptr;
    QPushButton* cmdSearchStart = nullptr;
    QPushButton* cmdSearchStop = nullptr;

    // main splitter
    QWidget* picSplitterMain = nullptr;
    QWidget* imgSplitterMain = nullptr;

    // file pane
    QWidget* picPanelFileView = nullptr;
    TabStrip* tabViewType = nullptr;
    std::array<QWidget*, 2> picPanelView{};
    QToolBar* tlbSingleView = nullptr;
    QWidget* picPanelSingleViewList = nullptr;
    FileListView* lvwFileName = nullptr;
    QWidget* picSplitterSingleView = nullptr;
    QWidget* imgSplitterSingleView = nullptr;
    std::array<QWidget*, 2> picPanelSingleViewData{};
    QWidget* mdrSingleView = nullptr;
    QWidget* SntSingleView = nullptr;
    QToolBar* tlbMultiView = nullptr;
    QLineEdit* txtTate = nullptr;
    QLineEdit* txtYoko = nullptr;
    QLineEdit* txtSizeTate = nullptr;
    QLineEdit* txtSizeYoko = nullptr;
    UpDown* udTate = nullptr;
    UpDown* udYoko = nullptr;
    QScrollBar* vsbMultiView = nullptr;
    std::vector<QWidget*> mdrThumbnail; // cell 0 is part of the window

    // A status-bar panel by its key ("files", "pbgeneral", "fontname", "fontsize",
    // "thumbtate", "thumbyoko"); RtError 35601 for an unknown key.
    QLabel* stbPanel(const QString& key) const;

    bool DirJumpFlg = false;
    // A programmatic change of vsbMultiView fills no thumbnail page.
    bool ScrollLockFlg = false;
    // A splitter is being dragged (one flag for both splitters).
    bool SplitterMoveFlg = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // window construction (frmMain_build.cpp)
    void buildWindow();
    void buildMenus();
    void buildViewMenu();
    void buildCommonToolbar();
    void buildStatusBar();
    void buildDirPane(QWidget* central);
    void buildFileView(QWidget* central);
    void buildSingleView(QWidget* page);
    void buildMultiView(QWidget* page);
    QWidget* splitterBar(QWidget* parent, const QString& name);
    QWidget* splitterGrab(QWidget* parent, const QString& name);
    // the hosted controls: each made in one place, so the real control replaces it there
    QWidget* createFoldra(QWidget* page);
    QWidget* createSingleViewPanel(QWidget* pane);
    QWidget* createSingleViewPlayer(QWidget* pane);
    QWidget* createThumbnailCell(QWidget* page);

    // folder pane and quick list (frmMain_folderpane.cpp, frmMain_quicklist.cpp)
    void Foldra_ChangeDirectory();
    void Foldra_BeforeLabelEdit(qint16& Cancel);
    void Foldra_AfterLabelEdit(qint16& Cancel, QString& NewString);
    void cmdImageMode_Click();
    void cmdQuickListAdd_Click();
    void cmdQuickListDel_Click();
    void lstQuickList_Click();
    void connectQuickList();

    // start-up (frmMain.cpp)
    void iniDataRead();
    void ControlInit();
    void StartFileSelect();

    // frame (frmMain_frame.cpp)
    void Form_Resize();
    void picPanelTabDirSelect_Resize(int Index);
    void picPanelFileView_Resize();
    void picPanelSingleViewList_Resize();
    void picPanelSingleViewData_Resize(int Index);
    void imgSplitterMain_MouseDown();
    void imgSplitterMain_MouseMove(double X);
    void imgSplitterMain_MouseUp();
    void imgSplitterSingleView_MouseDown();
    void imgSplitterSingleView_MouseMove(double X);
    void imgSplitterSingleView_MouseUp();
    double splitterDragStart(QWidget* grab, QWidget* bar);
    double splitterDragPos(const QWidget* grab, double X, double frameWidth, double minPane) const;
    bool splitterMouse(QObject* watched, QEvent* event);
    bool containerResized(QObject* watched);

    // file list (frmMain_filelist.cpp)
    void cboFileType_Click(int index);
    void lvwFileName_ColumnClick(int column);
    void lvwFileName_ItemCheck(int position);
    void writeFileStatus(qint64 count, quint64 total);

    // tabs (frmMain_tabs.cpp), toolbar dispatch and menu commands (frmMain_commands.cpp)
    void tabDirSelect_Click();
    void tabViewType_Click();
    void tlbCommon_ButtonClick(const QString& key);
    void tlbSingleView_ButtonClick(const QString& key);
    void tlbMultiView_ButtonClick(const QString& key);
    void mnuViewToolbar_Click();
    void mnuViewStatusbar_Click();
    void mnuViewTitle_Click();

    // handlers whose subjects are not built yet (frmMain_pending.cpp)
    void vsbMultiView_Change();
    void UnloadFullDisp();
    void mdrSingleView_DataSize(int mode);

    // refresh (frmMain_refresh.cpp)
    void refreshThumbnailPage();

    std::unique_ptr<FoldraProxy> foldra_;
    std::optional<RtError> controlError_; // a hosted control that could not be created
    bool changeDirFallback_ = false;      // the folder-change handling is falling back
    bool quickListKept_ = false;          // LMV.QLT could not be read: it is not rewritten
    QByteArrayList quickListBytes_;       // its lines that are not text, kept as they were

    QString commandLine_;
    double splitterMainPos_ = 3000;
    double splitterSinglePos_ = 2100;
    bool exitRunning_ = false;
    bool built_ = false; // every control exists: the layout may run
    std::array<QIcon, 2> stretchIcons_;
    std::array<QIcon, 2> thumbnailModeIcons_;
};

} // namespace lmv
