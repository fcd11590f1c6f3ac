#pragma once
// The error trap of a procedure made of steps: a run-time error in a step shows the error
// box with Abort, Retry and Ignore; Abort leaves, Retry runs the same step again, Ignore
// goes on with the next step.

#include "common/rterror.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace lmv::ui {

using Step = std::function<void()>;

// What the trap does with one error before any box is shown.
enum class ErrorAction {
    Ask,          // the Abort/Retry/Ignore box
    SkipSilently, // go on with the next step, no box
    AbortSilently // leave, no box
};
using ErrorFilter = std::function<ErrorAction(const RtError&)>;

enum class StepsOutcome { Completed, Aborted };

// Runs the steps in order under the trap. A standard exception from a step is trapped
// like a run-time error and reported with its own message.
StepsOutcome runSteps(const std::vector<Step>& steps, QWidget* parent = nullptr,
                      const ErrorFilter& filter = {});

// The box of the trap for one error; returns vbAbort, vbRetry or vbIgnore.
int errorBox(const RtError& error, QWidget* parent = nullptr);

} // namespace lmv::ui
