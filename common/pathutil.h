#pragma once
// Path routines. Folder paths end with "/"; a path is never split on anything but "/".

#include <QString>
#include <optional>

namespace lmv {

// The path with "/" appended unless it already ends with one; an empty text gives "/".
QString PathSepAdd(const QString& path);
// The path without one trailing "/".
QString PathSepCut(const QString& path);
// The part after the last "/"; the whole text without one; empty after a trailing "/".
QString FileNameGet(const QString& path);
// The folder part with its trailing "/" (what FileNameGet leaves); empty without a "/".
QString DirNameGet(const QString& path);

// A folder typed as a full path: the text with its "/" (PathSepAdd); nothing when the
// text is empty, relative (it would depend on the process's current folder) or holds NUL.
std::optional<QString> FullFolderPath(const QString& text);

// A name typed for a new or renamed file or folder: not empty nor made only of blanks, not
// "." or "..", and without "/" or NUL (any of these would put the item somewhere else, or
// nowhere, or under a name that shows nothing).
bool ValidItemName(const QString& name);
// A full path typed for a new or renamed file or folder: absolute, without NUL, and its
// last name (a trailing "/" aside) a valid name.
bool ValidItemPath(const QString& path);

// A name read from a folder, as text; empty when its bytes are not valid UTF-8 (the program
// could not name such an item again).
QString NameFromBytes(const char* bytes);

// True when the path text names exactly one byte path: its file-system bytes (UTF-8)
// decode back to the same text, and it holds no U+FFFD, the mark left where bytes that
// were not UTF-8 were replaced when the text was made. Such a text would name another
// file, or none, and must not reach a file-system call.
bool PathRoundTrips(const QString& path);

} // namespace lmv
