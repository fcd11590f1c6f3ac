#pragma once
// The hand-over values of the secondary windows: set by the caller before the window is
// shown, read by the window.

#include <QString>

namespace lmv {

// The list entry's text of the command launcher's target file, as the file list shows it
// (a name in CurrentDirectory, or a full path while search results are listed).
extern QString ExecFileName;

} // namespace lmv
