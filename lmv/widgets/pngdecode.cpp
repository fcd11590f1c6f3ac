/*
 * Turns PNG data into a QImage in two steps: libpng decodes it into packed pixels, which are then
 * copied into an image.
 */
#include "lmv/widgets/pngdecode.h"

#include <QFile>
#include <cstring>

namespace lmv {

QImage imageOf(const PngPixels& pixels) {
    QImage image(pixels.width, pixels.height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const std::size_t row = std::size_t(pixels.width) * 4;
    // Source rows have no padding, so row y starts at byte width * 4 * y: row 3 of a picture 10
    // wide at 120.
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(image.scanLine(y), pixels.bytes.data() + row * std::size_t(y), row);
    return image;
}

QImage decodePng(const QByteArray& data) {
    const std::optional<PngPixels> pixels = decodePngPixels(
        reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()));
    return pixels ? imageOf(*pixels) : QImage();
}

QImage readPng(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodePng(file.readAll());
}

} // namespace lmv
