#pragma once
// Process-wide values of the program that more than one window reads or writes.

#include <QString>

namespace lmv {

// The file list shows search results: an entry's text is then a full path.
extern bool FullPathListMode;
// The highest index of the thumbnail cell set created so far.
extern qint16 ThumbnailLoadMaxIndex;
// The index of the last cell position of a thumbnail page (rows x columns - 1).
extern qint16 ThumbnailPageMaxIndex;

// The main window's selection: a file of the list counts as selected for the file commands
// (set by FileCommandEnable, cleared by FileCommandDisable), and the file last previewed is
// a still image or a GIF image.
extern bool FileSelected;
extern bool ImageSelected;

// The hand-over values of the command dialogs: the caller sets a dialog's input before it
// shows the dialog modally and reads the results after the dialog has closed.
//
// The destination chooser: the chosen folder, ending with "/" ("" when none was chosen),
// and whether the chooser ended with OK and a folder.
extern QString DestDirResult;
extern bool DestDirSelected;
// The new-folder dialog: the folder in which the new folder is made.
extern QString MkDirParent;
// The rename dialog: the text offered (a list entry's text, or CurrentDirectory when the
// current folder itself is renamed), the new text exactly as typed ("" unless the rename
// succeeded), and whether it succeeded.
extern QString RenameSource;
extern QString RenameResult;
extern bool RenameDone;
// The file-type chooser: the code chosen, or 99.
extern qint16 SelTypeResult;
// The action chooser: the action chosen, or 99.
extern qint16 RightMenuResult;

} // namespace lmv
