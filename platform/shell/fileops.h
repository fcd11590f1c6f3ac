#pragma once
// The file operations of the program: copy and move into a folder, delete (to the trash or
// for good) and rename, each on one item (a file, a folder with its contents, a link, a
// special file). Questions, progress and errors go through the shell UI; the result is a
// ShellResult (0 when everything asked for was done).
//
// Safety: a path text that does not stand for exactly one byte path is refused before
// anything is touched; nothing is replaced without the replace question; a copy is written
// under a temporary name in the destination and renamed when complete, and a copy that
// stops part-way removes what it made; an item is never copied onto itself and a folder
// never into its own subtree; a move across file systems deletes each source only after
// the whole copy was verified, and only while it is still the item that was copied;
// deletion takes the exact path, never follows a symbolic link and refuses the root, the
// home folder (and the folders holding it) and mount points; a folder holding a mount point
// is neither moved across file systems nor deleted nor trashed; an item that cannot go to
// the trash is deleted for good only when the user says so.

#include "platform/shell/hooks.h"
#include "platform/shell/shellresult.h"
#include "platform/shell/shellui.h"

#include <QString>

class QWidget;

namespace lmv::shell {

struct Context {
    QWidget* owner = nullptr;           // parent of the questions and the progress window
    ShellUi* ui = nullptr;              // nullptr: the installed UI
    const EngineHooks* hooks = nullptr; // nullptr: the installed hooks
};

// Copies the item into the folder destFolder (asked about when it does not exist).
int copyItem(const Context& ctx, const QString& source, const QString& destFolder);
// Moves the item into destFolder: a rename on one file system, else copy, verify, delete.
int moveItem(const Context& ctx, const QString& source, const QString& destFolder);
// Deletes the item, after the confirmation question when confirm is true.
int deleteItem(const Context& ctx, const QString& path, bool toTrash, bool confirm);
// Gives the item the new path; never replaces an existing name.
int renameItem(const Context& ctx, const QString& from, const QString& to);

} // namespace lmv::shell
