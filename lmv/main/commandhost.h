#pragma once
// What the file commands and the full-size view need of the main window, made of its panes:
// the file list, the single view, the view tabs, the thumbnail grid, the folder tree and
// the progress bar; and the dialogs the commands open (the modal ones, or those a test
// puts in their place).

#include "lmv/main/commanddialogs.h"
#include "lmv/main/filecommands.h"
#include "lmv/windows/fulldisphost.h"

namespace lmv {

class frmMain;

class MainCommandHost : public FileCommandHost {
public:
    // fullDisp: the full-size view's link the view is opened with.
    MainCommandHost(frmMain& window, FullDispHost& fullDisp);

    QWidget* window() override;

    int ListCount() const override;
    QString ListItemText(int position) const override;
    bool ListItemChecked(int position) const override;
    void setListItemChecked(int position, bool checked) override;
    void setListItemText(int position, const QString& text) override;
    void ListItemRemove(int position) override;
    int SelectedPosition() const override;
    bool ExistCheck() const override;
    void FileListSummary() override;
    void FileListRefresh() override;
    void mnuViewRefresh_Click() override;

    bool FileSelected() const override;
    void FileCommandEnable() override;
    void FileCommandDisable() override;
    bool SingleViewTabSelected() const override;
    void PlayerStopClose() override;
    void PlayerPlay(int code, const QString& path) override;
    void ClipCopy(int FromMode, int Index) override;

    int ThumbnailScrollValue() const override;
    void ThumbnailRebuild() override;

    void FullDispShow(int position) override;
    void ExecShow(const QString& entryText) override;
    void StackAdd(const QString& path) override;

    void FolderTreeApInit() override;

    void progressShow(int maximum) override;
    void progressValue(int value) override;
    void progressHide() override;

private:
    frmMain& window_;
    FullDispHost& fullDisp_;
};

// The full-size view's link to the main window: the file list's entries, the file-type
// table, and the stop of the single view's player alone.
class MainFullDispHost : public FullDispHost {
public:
    explicit MainFullDispHost(frmMain& window);
    // A view still loaded goes with its link.
    ~MainFullDispHost() override;

    int ListCount() const override;
    QString ListItemText(int position) const override;
    FileTypeCode FileTypeOf(const QString& path) const override;
    void SingleViewStop() override;

private:
    frmMain& window_;
};

// The dialogs of the file commands: modal windows, unless a test has put its own in.
class MainCommandDialogs : public CommandDialogs {
public:
    std::optional<QString> DestDirSelect(QWidget* owner) override {
        return to().DestDirSelect(owner);
    }
    void MkDir(QWidget* owner, const QString& parent) override { to().MkDir(owner, parent); }
    std::optional<QString> Rename(QWidget* owner, const QString& source) override {
        return to().Rename(owner, source);
    }
    // Dialogs in place of the modal ones (nullptr: the modal ones again).
    void replace(CommandDialogs* dialogs) { replaced_ = dialogs; }

private:
    CommandDialogs& to() { return replaced_ ? *replaced_ : modal_; }

    ModalCommandDialogs modal_;
    CommandDialogs* replaced_ = nullptr;
};

// The file commands of the main window with their host over its panes, their dialogs and
// the full-size view's link.
struct MainFileCommands {
    explicit MainFileCommands(frmMain& window)
        : fullDisp(window), host(window, fullDisp), commands(host, dialogs) {}

    MainCommandDialogs dialogs;
    MainFullDispHost fullDisp;
    MainCommandHost host;
    FileCommands commands;
};

} // namespace lmv
