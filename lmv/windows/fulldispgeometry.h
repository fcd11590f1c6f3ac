#pragma once
// The full-size view's arithmetic, windowless: the zoom and pan of the mouse, where the image
// goes in the image control, the window's size for an image, its place on the screen, the
// caption and the slide-show interval. Lengths are twips unless a name says pixels.

#include <QRect>
#include <QRectF>
#include <QString>
#include <Qt>

namespace lmv::fulldisp {

// One click zooms by this factor.
constexpr double kZoomStep = 1.1;
// The zoom stays between 1 % and 10,000 %: a click that would leave that range changes
// nothing, so the image's place always fits the numbers of the painting.
constexpr double kMinZoom = 0.01;
constexpr double kMaxZoom = 100.0;

struct ZoomPan {
    double ZoomRate = 1;
    qint32 PanX = 0;
    qint32 PanY = 0;
    bool operator==(const ZoomPan&) const = default;
};

// A click (a mouse-up without a drag): the left button zooms in and the right button out,
// the pan scaled with the image; any other button changes nothing.
ZoomPan zoomClick(const ZoomPan& z, Qt::MouseButton button);

// One step of a drag: the pan follows the mouse's move, rounded halves to even.
ZoomPan panStep(const ZoomPan& z, double dx, double dy);

// Where the image goes in the image control: its size ZoomRate times the image's, centred in
// the control's inner area and moved by the pan, each number rounded halves to even.
QRectF imagePlace(const ZoomPan& z, const QSizeF& image, const QSizeF& inner);

// The window's outer width for an image: 3000 twips when the zoomed image and 90 twips of
// frame come to less, else the zoomed width and the 90 twips.
double imageWindowWidth(double zoom, double imageWidth);
// The window's outer height for an image: the zoomed image, the frame and the toolbar.
double imageWindowHeight(double zoom, double imageHeight, double borderHeight,
                         double toolbarHeight);

// The window's outer rectangle (pixels) kept on the available part of the screen: no larger
// than it, no smaller than least, and moved inside it.
QRect keepOnScreen(const QRect& outer, const QRect& available, const QSize& least);

// "Full Display -", the entry's text, "- ", the whole percent of the zoom with a blank in
// the sign's place, and "%".
QString caption(const QString& entryText, double zoom);

// The slide show's interval in milliseconds: CinemaTimer seconds, kept within 1 to 1000.
int cinemaInterval(int cinemaTimer);

} // namespace lmv::fulldisp
