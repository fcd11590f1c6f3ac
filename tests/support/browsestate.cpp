/*
 * Holds the browsing session owned by the test process and replaces it, with default settings, on
 * request.
 */
#include "tests/support/browsestate.h"

#include "lmv/core/browsesession.h"

#include <memory>

namespace lmv::test {

namespace {
std::unique_ptr<BrowseSession> g_session;
} // namespace

void FreshBrowseSession() {
    // The old session must end before the new one is built; assignment alone would let both exist
    // together.
    g_session.reset();
    g_session = std::make_unique<BrowseSession>();
    iniDataInit(DefaultTextFont());
}

} // namespace lmv::test
