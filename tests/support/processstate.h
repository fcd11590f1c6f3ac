#pragma once
// Every test starts from the state a fresh test process has: whatever an earlier test left
// in the process (windows, settings, tables, scripted answers, the current folder, the
// environment, the program folder's files, the registry store) is put back before it runs,
// so that each test passes alone, with its whole binary and in any order.

#include <functional>

namespace lmv::test {

// Puts the process back as it was when the first test started (after the global test
// environments had set up, so that the control libraries they registered stay registered).
// Runs before every test; a test may call it again.
void ResetProcessState();

// Adds one layer's part of the reset: the program's own process-wide state, in the tests
// that link the program. Parts run first to last, before the common part.
void addStateReset(std::function<void()> reset);
// Adds the test doubles' part (scripted boxes and questions, recordings): it runs after the
// layers' parts and the deletion of the windows they closed, so that what those still
// showed or recorded is forgotten too.
void addDoublesReset(std::function<void()> reset);

// Makes ResetProcessState run before every test (called once by the test entry's set-up).
void resetBeforeEveryTest();

} // namespace lmv::test
