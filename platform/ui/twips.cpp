/*
 * Converts between pixels and twips by way of a whole number of twips per pixel, worked out anew
 * from the primary screen at each call, separately for each axis. Without a GUI application or a
 * screen, 96 DPI is assumed.
 */
#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace lmv::ui {

namespace {
int perPixel(bool horizontal) {
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    const double dpi =
        screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY())
               : 96.0;
    if (dpi <= 0)
        return 15;
    // 120 DPI gives 12, and 110 DPI gives 13.09, rounded to 13. The lower bound of 1 keeps the
    // conversions to pixels from dividing by zero at extreme densities.
    return std::max(1, static_cast<int>(std::lround(1440.0 / dpi)));
}
} // namespace

int twipsPerPixelX() {
    return perPixel(true);
}
int twipsPerPixelY() {
    return perPixel(false);
}
int twipsToPixelsX(double twips) {
    // Rounds to the nearest pixel, halves away from zero: at 15 twips per pixel, 22 twips give 1
    // pixel and 23 give 2.
    return static_cast<int>(std::lround(twips / twipsPerPixelX()));
}
int twipsToPixelsY(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixelY()));
}
int pixelsToTwipsX(int pixels) {
    return pixels * twipsPerPixelX();
}
int pixelsToTwipsY(int pixels) {
    return pixels * twipsPerPixelY();
}

} // namespace lmv::ui
