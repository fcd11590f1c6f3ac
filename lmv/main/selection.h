#pragma once
// The main window's answer to a click on a file: the selected entry of the file list shown
// in the single view (the preview panel mdrSingleView, or the player SntSingleView for
// MIDI, audio and video), the file commands switched on and off with the selection, the stop
// of everything the single view shows, the rename of a file by editing its name in the
// list, the mouse handling of the list and the single view (the action menu, the full-size
// view, the cursor preview) and the files dropped on the list and the single view.

#include <QObject>
#include <QString>
#include <QStringList>

namespace lmv {

class CommandTable;
class FileCommands;
class FileListView;
class MainWindowApi;
class SingleViewPage;

class Selection : public QObject {
public:
    // The page with its list and its two controls; the commands whose states follow the
    // selection; the file commands that carry out the action menu and the drops.
    Selection(MainWindowApi& main, SingleViewPage& page, const CommandTable& commands,
              FileCommands& fileCommands);

    // --- the public procedures ---
    // Stops everything the single view shows or plays: the panel is given type 99 and no
    // file, the player stops and closes its medium. The panes stay as they are.
    void PlayStop();
    // Enables the four file commands, and the image-only ones exactly when ImageSelected;
    // FileSelected becomes True.
    void FileCommandEnable();
    // Disables the file and image-only commands, hides both panes, clears FileSelected and
    // ImageSelected and stops the single view.
    void FileCommandDisable();
    // Previews the entry with this text as a click does, leaving the keyboard focus alone.
    void FileSelect(const QString& text);
    // The single view's player stops and closes its medium; the picture stays.
    void PlayerStopClose();
    // The player's pane shown and the file played (a MIDI, audio or video code).
    void PlayerPlay(int code, const QString& path);
    // The image shown by the panel to the clipboard (the result is not looked at).
    void ClipCopy();

    // --- handlers ---
    void lvwFileName_ItemClick(int position);
    void lvwFileName_AfterLabelEdit(qint16& Cancel, QString& NewString);
    void lvwFileName_MouseUp(Qt::MouseButton button);
    void SntSingleView_MouseUp(qint16 Button);
    void mdrSingleView_MouseDown(qint16 Button);
    void mdrSingleView_MouseUp(qint16 Button);
    void picPanelSingleViewData_MouseUp(int Index, Qt::MouseButton button);

private:
    // The preview of the entry with this text; a click also gives the list the focus back.
    void preview(const QString& text, bool click);
    // The panel or the player shows the file by its code.
    void show(int code, const QString& path);
    void showPane(int index);
    // The action menu for the list's selected entry, then its action.
    void actionMenu();
    // The full path of the list's selected entry; empty when none is selected.
    QString selectedPath() const;
    void setFileCommands(bool files, bool images);
    void connectEvents();

    MainWindowApi& main_;
    SingleViewPage& page_;
    FileListView& list_;
    const CommandTable& commands_;
    FileCommands& fileCommands_;
};

} // namespace lmv
