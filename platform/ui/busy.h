#pragma once
// The hourglass pointer and the yield to the event loop.

namespace lmv::ui {

// Shows the hourglass (busy) pointer application-wide, or the normal pointer again.
// Idempotent: showing it twice needs one call to restore it.
void setBusyPointer(bool busy);
bool busyPointerShown();

// Shows the hourglass pointer for a scope and restores the normal pointer on every way out.
class BusyPointer {
public:
    BusyPointer() { setBusyPointer(true); }
    ~BusyPointer() { setBusyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Processes the pending events once and returns (the original's yield to the event loop).
void yieldOnce();

} // namespace lmv::ui
