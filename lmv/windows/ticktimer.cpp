/*
 * Forwards the timeouts of a QTimer as the Timer signal; enabling it while it runs starts the
 * interval again.
 */
#include "lmv/windows/ticktimer.h"

namespace lmv {

ClockTickTimer::ClockTickTimer(QObject* parent) : TickTimer(parent) {
    connect(&timer_, &QTimer::timeout, this, &TickTimer::Timer);
}

void ClockTickTimer::setEnabled(bool on) {
    if (on)
        timer_.start();
    else
        timer_.stop();
}

} // namespace lmv
