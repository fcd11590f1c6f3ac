#pragma once
// The trash that the desktop's file managers share (the freedesktop layout): the home trash
// ($XDG_DATA_HOME/Trash) for items on its file system, else the trash at the top of the
// item's own file system ($top/.Trash/$uid, or $top/.Trash-$uid). Each trashed item lies in
// the trash's files/ folder, and an info file of the same name in info/ tells where it came
// from and when it was deleted.
//
// Our own rather than the toolkit's, which writes the info file after the item has moved
// (an empty one on a full disk), writes the original path unencoded, searches for a free
// name without end when the name is long, follows a trash folder that is a link, and puts
// the trash in the current folder when the data folder is not set.

#include <QString>
#include <string>

namespace lmv::shell {

// Moves the item `name` of the folder dirFd (the folder's path: folder) into the trash.
// The info file is written and on the disk first, under a name reserved for it; then the
// item is renamed into the trash. False with the reason when it cannot go: nothing was
// changed then.
bool moveToTrash(int dirFd, const std::string& folder, const std::string& name, QString& reason);

} // namespace lmv::shell
