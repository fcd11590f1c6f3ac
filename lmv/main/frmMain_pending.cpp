// Entry points of the main window whose subjects are not built yet. Each moves to its own
// place when its subject is built; until then it does nothing.
#include "lmv/main/frmMain.h"

namespace lmv {

// catalog (the index itself is built in lmv/core; the window uses it with the thumbnails)
void frmMain::CacheTableLoad() {}
void frmMain::CacheTableSave() {}
void frmMain::MakeCacheDir() {}

// search
void frmMain::cmdSearchStart_Click() {}

} // namespace lmv
