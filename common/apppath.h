#pragma once
// The program folder: where the settings and data files live.

#include <QString>

namespace lmv {

// LMV_HOME when set; else the executable's folder when it is writable; else
// $XDG_DATA_HOME/lumivue. LMV_HOME and the last are created when missing. Without a
// trailing "/".
QString AppPath();

} // namespace lmv
