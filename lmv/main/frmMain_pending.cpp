// Procedures of the main window whose subjects are not built yet. Each moves to its own
// file when its subject is built; until then it does nothing.
#include "lmv/main/frmMain.h"

namespace lmv {

void frmMain::FilterComboInit() {}
void frmMain::FileNameLoad(const QString&, bool, int) {}
void frmMain::cboFileType_Click(int) {}
void frmMain::QuickListLoad() {}
void frmMain::QuickListSave() {}
void frmMain::CacheTableLoad() {}
void frmMain::CacheTableSave() {}
void frmMain::MakeCacheDir() {}
void frmMain::HistoryTableInit() {}
void frmMain::ControlInit() {}
void frmMain::StartFileSelect() {}

} // namespace lmv
