#pragma once
// The hand-over values of the secondary windows: set by the caller before the window is
// shown, read by the window.

#include <QString>

namespace lmv {

// The list entry's text of the command launcher's target file, as the file list shows it
// (a name in CurrentDirectory, or a full path while search results are listed).
extern QString ExecFileName;

// The conversion tool's target: 2 the checked entries of the file list, 1 its selected
// entry, 0 none (only files dropped on the tool are converted).
extern qint16 GraphicTargetMode;

} // namespace lmv
