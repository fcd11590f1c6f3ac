#pragma once
// The end of the work a user waits for: every event that the work posted (the views' delayed
// layout, the repaints they ask for) processed, until none is left.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace lmv::bench {

inline void settle() {
    // Handling one event may post the next (a layout posts its repaint): a few passes.
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace lmv::bench
