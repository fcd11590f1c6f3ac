#pragma once
// Process-wide values of the start-up.

#include <QString>

namespace lmv {

// The main window is being loaded: listings do nothing meanwhile.
extern bool StartUpFlg;
// The file named on the command line (name only), selected once at the end of start-up.
extern QString StartFileName;

} // namespace lmv
