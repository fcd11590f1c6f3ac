#pragma once
// Path routines. Folder paths end with "/"; a path is never split on anything but "/".

#include <QString>

namespace lmv {

// The path with "/" appended unless it already ends with one; an empty text gives "/".
QString PathSepAdd(const QString& path);
// The path without one trailing "/".
QString PathSepCut(const QString& path);
// The part after the last "/"; the whole text without one; empty after a trailing "/".
QString FileNameGet(const QString& path);
// The folder part with its trailing "/" (what FileNameGet leaves); empty without a "/".
QString DirNameGet(const QString& path);

} // namespace lmv
