/*
 * Runs a list of steps and turns what they throw into an RtError, which the filter judges first
 * and the user second. The index moves on after success, a silent skip or Ignore; Retry leaves it
 * in place, and both kinds of abort return at once without undoing earlier steps.
 */
#include "platform/ui/steprunner.h"

#include "platform/ui/msgbox.h"

#include <exception>

namespace lmv::ui {

int errorBox(const RtError& error, QWidget* parent) {
    return MsgBox(error.description, vbAbortRetryIgnore | vbExclamation, AppTitle(), parent);
}

StepsOutcome runSteps(const std::vector<Step>& steps, QWidget* parent, const ErrorFilter& filter) {
    for (size_t i = 0; i < steps.size();) {
        RtError error;
        try {
            steps[i]();
            ++i;
            continue;
        } catch (const RtError& e) {
            error = e;
        } catch (const std::bad_alloc&) {
            // std::bad_alloc is itself a std::exception, so its handler has to stand before the
            // general one to keep its own error code. Exceptions of other types pass through to
            // the caller.
            error = RtError(err::OutOfMemory);
        } catch (const std::exception& e) {
            error = RtError(err::InvalidCall, QString::fromLocal8Bit(e.what()));
        }
        // The filter is asked again after each failed retry, not once per step.
        const ErrorAction action = filter ? filter(error) : ErrorAction::Ask;
        if (action == ErrorAction::SkipSilently) {
            ++i;
            continue;
        }
        if (action == ErrorAction::AbortSilently)
            return StepsOutcome::Aborted;
        switch (errorBox(error, parent)) {
        case vbAbort:
            return StepsOutcome::Aborted;
        case vbRetry:
            break; // the same step again
        default:
            ++i;
            break;
        }
    }
    return StepsOutcome::Completed;
}

} // namespace lmv::ui
