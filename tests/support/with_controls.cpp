// Linked into the tests that host controls: the control libraries of the build are
// registered into the test's private registry store before the first test, as the
// program's start-up does for a new user.
#include "lmv/services/controlsetup.h"
#include "platform/olex/server.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

class ControlsRegistered : public ::testing::Environment {
public:
    void SetUp() override {
        lmv::olex::repairRegistrations(lmv::test::binDir(), lmv::ControlLibraryNames());
    }
};

// Google Test owns the environment.
[[maybe_unused]] auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ControlsRegistered);

} // namespace
