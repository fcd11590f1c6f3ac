#pragma once
// The moment a start-up probe stops the clock: its window mapped and painted. A probe prints
// the real-time clock of that moment in nanoseconds and its peak resident memory in
// kilobytes; bench/startup.sh took the clock before it started the probe.

#include "bench/procstatus.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <ctime>

namespace lmv::bench {

// The process's peak resident memory so far (VmHWM), in kilobytes.
inline long peakResidentKb() {
    return statusKb("VmHWM:");
}

// Waits until the window is mapped (exposed) and has painted what its exposure asked for.
inline void waitMappedAndPainted(QWidget& window) {
    for (;;) {
        const QWindow* handle = window.windowHandle();
        if (handle && handle->isExposed())
            break;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QCoreApplication::processEvents(); // the paint, and the flush to the display
}

inline long long realTimeNs() {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

} // namespace lmv::bench
