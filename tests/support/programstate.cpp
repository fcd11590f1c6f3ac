// Linked into the tests of the program: its process-wide state (windows, settings, tables
// and flags) is part of the reset that runs before every test.
#include "common/filetype.h"
#include "lmv/main/program.h"
#include "lmv/main/startup.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/ui/msgbox.h"
#include "tests/support/browsestate.h"
#include "tests/support/processstate.h"

namespace {

void resetProgramState() {
    // The full-size view first: it holds on to the main window that showed it.
    lmv::FullDispUnload();
    lmv::FullDispIndex = 0;
    lmv::DestroyWindows();
    // A fresh owner of the browsing state, with the default settings.
    lmv::test::FreshBrowseSession();
    lmv::StartUpFlg = false;
    lmv::StartFileName.clear();
    lmv::ui::setUnattended(false); // a session ended by a test shows boxes again
}

[[maybe_unused]] const bool kRegistered = (lmv::test::addStateReset(resetProgramState), true);

} // namespace
