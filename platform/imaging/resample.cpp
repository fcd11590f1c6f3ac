#include "platform/imaging/resample.h"

#include <algorithm>

namespace lmv::imaging {

namespace {

// Beyond this many pixels a palette picture is first thinned to a few samples per pixel of
// the result before its 32-bit copy is made, so that the copy stays small.
constexpr qint64 kWideCopyPixels = qint64(16) << 20;
constexpr int kSamplesPerSide = 4;

} // namespace

bool scalesAsItStands(QImage::Format format) {
    switch (format) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Alpha8:
        return false;
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return true;
    default:
        return QImage::toPixelFormat(format).bitsPerPixel() >= 32;
    }
}

QImage resampled(const QImage& image, const QSize& size) {
    const QSize to(std::max(1, size.width()), std::max(1, size.height()));
    if (image.isNull() || scalesAsItStands(image.format()))
        return image.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage source = image;
    if (qint64(image.width()) * image.height() > kWideCopyPixels) {
        const QSize thinned(std::min(image.width(), to.width() * kSamplesPerSide),
                            std::min(image.height(), to.height() * kSamplesPerSide));
        if (thinned != image.size())
            source = image.scaled(thinned, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    const QImage wide = source.convertToFormat(
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (wide.isNull())
        return {};
    return wide.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace lmv::imaging
