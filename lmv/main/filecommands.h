#pragma once
// The file and folder commands of the main window: the per-file actions of the action menu
// and of a thumbnail click, the File menu's Copy, Move, Delete and Rename on the checked
// or selected entries, its folder commands on the current folder, and the copy of files
// dropped from other programs. What they need of the main window reaches them through
// FileCommandHost, the dialogs they open through CommandDialogs.

#include "common/rterror.h"
#include "lmv/core/thumbnailports.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace lmv {

// The note of a command that acts on the selected entry alone while entries are checked:
// "<command>は選択中のファイル(<entry text>)に対してのみ有効です。" and that the check marks
// are ignored, under "ご注意".
void SelectedOnlyNote(const QString& command, const QString& entryText, QWidget* owner);

// What the commands need of the main window.
class FileCommandHost : public EntryList, public ProgressDisplay {
public:
    // The owner of the file operations' windows, the dialogs and the message boxes.
    virtual QWidget* window() = 0;

    // The file list: entries by 1-based position (EntryList), their check marks, the
    // selected entry (0 for none), and the changes the commands make.
    virtual bool ListItemChecked(int position) const = 0;
    virtual void setListItemChecked(int position, bool checked) = 0;
    virtual void setListItemText(int position, const QString& text) = 0;
    virtual void ListItemRemove(int position) = 0;
    virtual int SelectedPosition() const = 0;
    // True when the list shows check boxes and at least one entry is checked.
    virtual bool ExistCheck() const = 0;
    virtual void FileListSummary() = 0;
    // The current folder listed again.
    virtual void FileListRefresh() = 0;
    // The general refresh (asks whether to search again while search results are listed).
    virtual void mnuViewRefresh_Click() = 0;

    // The selection, the single view and the view tabs.
    virtual bool FileSelected() const = 0;
    virtual void FileCommandEnable() = 0;
    virtual void FileCommandDisable() = 0;
    // The view-type tab "SingleView" is selected.
    virtual bool SingleViewTabSelected() const = 0;
    // The single view's player stops and closes its medium.
    virtual void PlayerStopClose() = 0;
    // The player's pane is shown and plays the file (a MIDI, audio or video code).
    virtual void PlayerPlay(int code, const QString& path) = 0;
    // The image shown by the single view (FromMode 0) or by thumbnail cell Index (FromMode
    // 1) to the clipboard.
    virtual void ClipCopy(int FromMode, int Index) = 0;

    // The thumbnail grid: its scroll position, and its current page built again after the
    // list changed.
    virtual int ThumbnailScrollValue() const = 0;
    virtual void ThumbnailRebuild() = 0;

    // The other windows: the full-size view at a list position, the command launcher on an
    // entry's text, and the stack window.
    virtual void FullDispShow(int position) = 0;
    virtual void ExecShow(const QString& entryText) = 0;
    virtual void StackAdd(const QString& path) = 0;

    // The folder tree built again at its folder, which is the shown folder (the tree follows
    // it): that folder is listed again through the folder-change handling.
    virtual void FolderTreeApInit() = 0;
};

// The dialogs the commands open, each shown modally over owner.
class CommandDialogs {
public:
    virtual ~CommandDialogs() = default;
    // The destination chooser: the folder chosen (ending with "/"; the newest entry of the
    // history from then on), or nothing when none was.
    virtual std::optional<QString> DestDirSelect(QWidget* owner) = 0;
    // The new-folder dialog: a new folder in parent.
    virtual void MkDir(QWidget* owner, const QString& parent) = 0;
    // The rename dialog offering source (a list entry's text, or CurrentDirectory for the
    // current folder itself): the new text exactly as typed when the rename succeeded, or
    // nothing.
    virtual std::optional<QString> Rename(QWidget* owner, const QString& source) = 0;
};

class FileCommands {
public:
    FileCommands(FileCommandHost& host, CommandDialogs& dialogs);

    // --- per-file actions (fileactions.cpp) ---
    // Carries out the action menu's choice (an action, or 99 for none) on Filename: from
    // the list or the single view (FromMode 0, Index the selected entry's position) or from
    // thumbnail cell Index (FromMode 1). The player is stopped first, also when the menu
    // was cancelled.
    void RightMenuClick(int action, const QString& Filename, int FromMode, int Index);
    // The left click on the previewed entry: its image full size (or in the external
    // viewer); other types open nothing this way.
    void FullDispOpen();
    // Run > Full size and the list's full-size button: the selected entry full size (or in
    // the external viewer), whatever its type.
    void mnuRunFulldisp_Click();
    // The left click on thumbnail cell Index showing path, as SingleClickMode says.
    void ThumbnailClickAction(const QString& path, int Index);

    // --- file commands (filecommands.cpp) ---
    void mnuFileCopy_Click();
    void mnuFileMove_Click();
    void mnuFileDelete_Click();
    void mnuFileRename_Click();

    // --- folder commands (foldercommands.cpp) ---
    void mnuFileFolderCreate_Click();
    void mnuFileFolderCopy_Click();
    void mnuFileFolderMove_Click();
    void mnuFileFolderDelete_Click();
    void mnuFileFolderRename_Click();

    // --- drops (filedrop.cpp) ---
    // Copies the files into the current folder after the question, then refreshes.
    void FileDropCopy(const QStringList& files);

private:
    enum class Command { Copy, Move, Delete };
    // What stopped a batch: the error, the file, and whether entries were handled before.
    struct BatchStop {
        RtError error;
        QString path;
        bool partial = false;
    };
    // Copy, Move and Delete of the File menu.
    void fileCommand(Command command);
    void fileCommandRun(Command command);
    // Runs body unless a command that yields to the event loop is running already.
    void exclusive(const std::function<void()>& body);
    // The checked entries or the selected one, copied or moved into destination or deleted;
    // false when the command ends there as on an error. A batch that stops on an error
    // leaves what stopped it in stopped.
    bool runTargets(Command command, const QString& destination, std::optional<BatchStop>& stopped);
    // Copy or move of one entry's file into destination, or its delete; a batch deletes each
    // file by the bulk rules.
    void entryAction(Command command, const QString& path, const QString& destination, bool batch);
    // The selected entry alone: its entry goes when its file went.
    void singleAction(Command command, int position, const QString& path,
                      const QString& destination);
    // The list after a batch: the folder listed again, or the vanished search results gone.
    void afterBatch(Command command);
    // The entry removed after its file went; from a thumbnail the page is built again.
    void removeGoneEntry(int position, int FromMode);
    void externalView(const QString& path);
    // The selected entry full size or in the external viewer; with imagesOnly, only a still
    // image or a GIF. Nothing while no file is selected; an error ends it silently.
    void fullSizeOpen(bool imagesOnly);
    // Folder copy or move of the current folder into the chosen destination.
    void folderTransfer(bool move);

    FileCommandHost& host_;
    CommandDialogs& dialogs_;
    // Raised while a command that yields to the event loop runs: no second one starts.
    bool running_ = false;
};

} // namespace lmv
