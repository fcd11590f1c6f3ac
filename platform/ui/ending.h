#pragma once
// What ending the program does: the event loop stops. Tests replace it, so that a test
// process goes on after the program under test has ended.

#include <functional>

namespace lmv::ui {

using EndAction = std::function<void()>;

// Runs the installed action.
void runEndAction();
// Installs an action (empty restores the stop of the event loop) and returns the previous.
EndAction setEndAction(EndAction action);

} // namespace lmv::ui
