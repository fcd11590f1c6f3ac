#pragma once
// A picture's orientation: how the rows of a file are turned or mirrored against the picture
// as it is meant to be seen. Cameras and phones store a photo as the sensor read it and say in
// a tag (EXIF in JPEG files, the Orientation field of TIFF files) which way to show it; every
// picture the imaging layer hands out, and every size it reports, is the picture as shown.

#include <QImage>
#include <QImageIOHandler>
#include <QSize>

namespace lmv::imaging {

using Orientation = QImageIOHandler::Transformations;

// The orientation of a tag value, 1 to 8; any other value shows the picture as stored.
Orientation orientationOfTag(int value);

// Whether the picture's width and height swap when it is shown (tag values 5 to 8).
bool turnsSideways(Orientation o);
// The size as shown of a picture stored at stored; and back.
QSize shownSize(const QSize& stored, Orientation o);
QSize storedSize(const QSize& shown, Orientation o);
// The stored pixels as shown: mirrored first, then turned a quarter clockwise where the
// orientation says so. A null picture when the turned copy cannot be held.
QImage shownImage(QImage stored, Orientation o);

} // namespace lmv::imaging
