#pragma once
// The end of the work a user waits for: every event that the work posted (the views' delayed
// layout, the repaints they ask for) processed, until none is left; and the window's picture
// on the screen.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

namespace lmv::bench {

inline void settle() {
    // Handling one event may post the next (a layout posts its repaint): a few passes.
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Waits until the display server has carried out every drawing request sent so far: a read
// of one pixel of the window is answered after them. Before a user's action, what the user
// acts on is on the screen; after it, the clock stops when the new picture is.
inline void onScreen(QWidget* window) {
    if (QScreen* screen = window->screen())
        screen->grabWindow(window->winId(), 0, 0, 1, 1);
}

} // namespace lmv::bench
