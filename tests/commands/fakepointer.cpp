// Kept apart from any Qt header: the X headers define names (None, Bool, Status) that
// Qt's headers use.
#include "tests/commands/fakepointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace lmv::test {

namespace {
Display* g_display = nullptr;
} // namespace

bool fakePointerOpen() {
    if (!g_display)
        g_display = XOpenDisplay(nullptr);
    int event, error, major, minor;
    return g_display && XTestQueryExtension(g_display, &event, &error, &major, &minor);
}

void fakePointerMove(int x, int y) {
    XTestFakeMotionEvent(g_display, -1, x, y, CurrentTime);
    XFlush(g_display);
}

void fakePointerButton(bool pressed) {
    XTestFakeButtonEvent(g_display, 1, pressed ? True : False, CurrentTime);
    XFlush(g_display);
}

} // namespace lmv::test
