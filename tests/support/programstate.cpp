// Linked into the tests of the program: its process-wide state (windows, settings, tables
// and flags) is part of the reset that runs before every test.
#include "common/filetype.h"
#include "lmv/core/cachetable.h"
#include "lmv/main/program.h"
#include "lmv/main/startup.h"
#include "lmv/services/globals.h"
#include "lmv/services/inidata.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/ui/msgbox.h"
#include "tests/support/processstate.h"

namespace {

void resetProgramState() {
    // The full-size view first: it holds on to the main window that showed it.
    lmv::FullDispUnload();
    lmv::FullDispIndex = 0;
    lmv::DestroyWindows();
    lmv::iniDataInit(lmv::DefaultTextFont()); // also FullPathListMode, ThumbnailLoadMaxIndex
    lmv::ThumbnailPageMaxIndex = 0;
    lmv::FileSelected = false;
    lmv::ImageSelected = false;
    lmv::StartUpFlg = false;
    lmv::StartFileName.clear();
    lmv::CacheTable.assign(lmv::CacheTableRows, lmv::CacheEntry{});
    lmv::ui::setUnattended(false); // a session ended by a test shows boxes again
}

[[maybe_unused]] const bool kRegistered = (lmv::test::addStateReset(resetProgramState), true);

} // namespace
