#pragma once
// Pixel operations on a picture: turning it on a fill colour, and its saturation and
// contrast. Levels run from -1000 to 1000; level 0 leaves the picture as it is.

#include <QImage>

namespace lmv::imaging {

// Turns the picture clockwise by hundredths of a degree. With growCanvas the canvas grows
// to hold the whole turned picture, else it keeps its size; the uncovered parts take fill.
// Quarter turns move the pixels exactly.
QImage rotated(const QImage& image, int hundredths, bool growCanvas, QRgb fill);

// -1000 takes all colour out (grey), 1000 doubles each colour's distance from its grey.
QImage withSaturation(const QImage& image, int level);
// -1000 flattens the picture to middle grey, 1000 doubles each channel's distance from it.
QImage withContrast(const QImage& image, int level);

} // namespace lmv::imaging
