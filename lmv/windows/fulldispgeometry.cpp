/*
 * Computes the view's numbers from its arguments alone and keeps no state between calls. A click
 * or a drag step returns a new ZoomPan, which the caller has to keep and pass on, as imagePlace
 * derives the picture's rectangle from it. The window functions size the outer frame for an image
 * and fit it to the screen.
 */
#include "lmv/windows/fulldispgeometry.h"

#include "common/vbnum.h"

#include <algorithm>
#include <cmath>

namespace lmv::fulldisp {

namespace {

// The narrowest window that an image display gives.
constexpr double kLeastImageWindowWidth = 3000;
// The left and right frame that an image display adds to the image's width.
constexpr double kImageFrameWidth = 90;

constexpr int kLeastInterval = 1;
constexpr int kMostInterval = 1000;

// Zooming in and out again leaves the rate a hair below the whole percent it stands for
// (1.1 / 1.1 x 100 gives 99.99999999999997): the percent is taken with that much room.
constexpr double kPercentRoom = 1e-7;

qint32 roundedLong(double value) {
    return qint32(vb::roundHalfEven(value));
}

} // namespace

ZoomPan zoomClick(const ZoomPan& z, Qt::MouseButton button) {
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return z;
    const bool in = button == Qt::LeftButton;
    const double rate = in ? z.ZoomRate * kZoomStep : z.ZoomRate / kZoomStep;
    // Tested before the pan is scaled, so a refused click leaves rate and pan together as they
    // were.
    if (rate > kMaxZoom || rate < kMinZoom)
        return z;
    // The pan takes the same factor as the rate: from rate 1 and PanX 100, a left click gives 1.1
    // and 110.
    const auto scaled = [in](qint32 pan) {
        return roundedLong(in ? pan * kZoomStep : pan / kZoomStep);
    };
    return {rate, scaled(z.PanX), scaled(z.PanY)};
}

ZoomPan panStep(const ZoomPan& z, double dx, double dy) {
    return {z.ZoomRate, roundedLong(z.PanX + dx), roundedLong(z.PanY + dy)};
}

QRectF imagePlace(const ZoomPan& z, const QSizeF& image, const QSizeF& inner) {
    const double w = vb::roundHalfEven(z.ZoomRate * image.width());
    const double h = vb::roundHalfEven(z.ZoomRate * image.height());
    // Centring uses the already rounded size: 1000 x 500 at rate 1.1 in 3000 x 2000 without pan
    // gives 1100 x 550 at left 950, top 725. An image larger than the inner area gets a negative
    // corner.
    const double top = vb::roundHalfEven((inner.height() - h) / 2 + z.PanY);
    const double left = vb::roundHalfEven((inner.width() - w) / 2 + z.PanX);
    return {left, top, w, h};
}

double imageWindowWidth(double zoom, double imageWidth) {
    const double width = zoom * imageWidth + kImageFrameWidth;
    return width < kLeastImageWindowWidth ? kLeastImageWindowWidth : width;
}

double imageWindowHeight(double zoom, double imageHeight, double borderHeight,
                         double toolbarHeight) {
    return zoom * imageHeight + borderHeight + toolbarHeight;
}

QRect keepOnScreen(const QRect& outer, const QRect& available, const QSize& least) {
    if (available.isEmpty())
        return outer;
    // The screen's limit is applied last, so it wins where least is larger than the available
    // area. It also keeps the upper bounds of the clamps below from falling under their lower
    // ones.
    const int w = std::min(std::max(outer.width(), least.width()), available.width());
    const int h = std::min(std::max(outer.height(), least.height()), available.height());
    // QRect::right() is left + width - 1, hence the + 1: on a screen 1920 wide from 0, a window
    // 800 wide may start at 1120 at most.
    const int x = std::clamp(outer.x(), available.left(), available.right() + 1 - w);
    const int y = std::clamp(outer.y(), available.top(), available.bottom() + 1 - h);
    return {x, y, w, h};
}

QString caption(const QString& entryText, double zoom) {
    const double percent = std::floor(zoom * 100 + kPercentRoom);
    return QStringLiteral("Full Display -") + entryText + QStringLiteral("- ") +
           vb::strNumber(qint64(percent)) + u'%';
}

int cinemaInterval(int cinemaTimer) {
    // Clamping before the multiplication keeps the product within 1,000,000, so it can't overflow
    // an int.
    return std::clamp(cinemaTimer, kLeastInterval, kMostInterval) * 1000;
}

} // namespace lmv::fulldisp
