#pragma once
// The browsing state of a test: each test starts with an owner of its own.

namespace lmv::test {

// Ends the test process's owner of the browsing state and makes a fresh one, with the
// default settings, the process's current owner.
void FreshBrowseSession();

} // namespace lmv::test
