// Entry points of the main window whose subjects are not built yet. Each moves to its own
// place when its subject is built; until then it does nothing.
#include "lmv/main/frmMain.h"

namespace lmv {

// selection and single-view preview
void frmMain::FileCommandEnable() {}
void frmMain::FileCommandDisable() {}
void frmMain::FileSelect(const QString&) {}
void frmMain::PlayStop() {}

// the full-size view and the stack window
void frmMain::UnloadFullDisp() {}
void frmMain::StackAdd(const QString&) {}

} // namespace lmv
