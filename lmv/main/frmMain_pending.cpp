// Procedures of the main window whose subjects are not built yet. Each moves to its own
// file when its subject is built; until then it does nothing.
#include "lmv/main/frmMain.h"

namespace lmv {

// catalog and thumbnails
void frmMain::CacheTableLoad() {}
void frmMain::CacheTableSave() {}
void frmMain::MakeCacheDir() {}
void frmMain::ThumbnailSizeCheck() {}
void frmMain::ThumbnailArrange() {}
void frmMain::ThumbnailDisp(int) {}
void frmMain::vsbMultiView_Change() {}

// selection and single-view preview
void frmMain::FileCommandEnable() {}
void frmMain::FileCommandDisable() {}
void frmMain::FileSelect(const QString&) {}
void frmMain::mdrSingleView_DataSize(int) {}

// view tabs and toolbar dispatch
void frmMain::tabViewType_Click() {}

// the full-size view
void frmMain::UnloadFullDisp() {}

// search
void frmMain::cmdSearchStart_Click() {}

} // namespace lmv
