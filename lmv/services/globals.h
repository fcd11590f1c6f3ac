#pragma once
// The hand-over values of the command dialogs.

#include <QString>

namespace lmv {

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
