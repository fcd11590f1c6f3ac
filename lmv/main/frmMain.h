#pragma once
// The main window: folder pane, file list, previews, menus and toolbars. Its procedures are
// spread over the frmMain_*.cpp files by subject.

#include <QMainWindow>

class QAction;
class QComboBox;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolBar;

namespace lmv {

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

    // --- file list (frmMain_pending.cpp until built) ---
    void FilterComboInit();
    void FileNameLoad(const QString& DirName, bool InitFlg, int PathMode);

    // --- folder pane and quick list ---
    void QuickListLoad();
    void QuickListSave();

    // --- catalog ---
    void CacheTableLoad();
    void CacheTableSave();
    void MakeCacheDir();

    // --- history ---
    void HistoryTableInit();

    // The splitter positions in twips (the Left of the two splitter bars).
    double splitterMainPos() const { return splitterMainPos_; }
    double splitterSinglePos() const { return splitterSinglePos_; }

    // Controls (named as the system names them).
    QMenu* mnuFile = nullptr;
    QAction* mnuFileExit = nullptr;
    QToolBar* tlbCommon = nullptr;
    QProgressBar* pbGeneral = nullptr;
    QStatusBar* stbMain = nullptr;
    QWidget* picPanelDirSelect = nullptr;
    QWidget* picPanelFileView = nullptr;
    QComboBox* cboFileType = nullptr;

    bool DirJumpFlg = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void iniDataRead();
    void ControlInit();
    void StartFileSelect();
    void cboFileType_Click(int index);

    QString commandLine_;
    double splitterMainPos_ = 3000;
    double splitterSinglePos_ = 2100;
    bool exitRunning_ = false;
};

} // namespace lmv
