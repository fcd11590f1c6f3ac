#pragma once
// PNG pictures of the resources decoded by libpng alone. The toolkit's image reader looks
// through every image format plug-in (opening each plug-in file) on its first use, even when
// told the format; the pictures needed while the program starts are read here instead.

#include "lmv/widgets/pngpixels.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lmv {

// The picture of decoded PNG pixels, as a non-premultiplied ARGB32 image of its own (a null
// image when there is no memory for it).
QImage imageOf(const PngPixels& pixels);

// The picture of PNG data; a null image when the data is not a PNG libpng can read.
QImage decodePng(const QByteArray& data);

// The same for a file (a resource path too); a null image when it cannot be read.
QImage readPng(const QString& path);

} // namespace lmv
