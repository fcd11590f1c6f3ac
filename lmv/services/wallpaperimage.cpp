#include "lmv/services/wallpaperimage.h"

#include "common/rterror.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/imagewriter.h"
#include "platform/imaging/resample.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace lmv {

QImage WallPaperImageLoad(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        throw RtError(err::PathFileAccess);
    if (!info.exists())
        throw RtError(err::FileNotFound);
    // The picture as the preview and the full-size view read it, whatever its format.
    try {
        return imaging::decodeImageFile(path).pixels;
    } catch (const RtError& e) {
        if (e.number == imaging::kInvalidPicture)
            throw RtError(imaging::kInvalidPicture, QStringLiteral("ピクチャが不正です。"));
        throw;
    }
}

QImage WallPaperImageResize(const QImage& image, QSize size) {
    QImage scaled = imaging::resampled(image, size);
    if (scaled.isNull())
        throw RtError(err::OutOfMemory);
    return scaled;
}

void WallPaperBitmapSave(const QImage& image, const QString& path) {
    // 32-bit pixels without alpha are written by the bitmap writer as 24-bit pixels. The
    // bitmap is made whole in memory, then written in one step.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "bmp").write(image.convertToFormat(QImage::Format_RGB32)))
        throw RtError(err::OutOfMemory);
    imaging::writeImageFile(path, bytes);
}

} // namespace lmv
