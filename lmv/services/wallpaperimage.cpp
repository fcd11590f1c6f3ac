#include "lmv/services/wallpaperimage.h"

#include "common/rterror.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/resample.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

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
    const QFileInfo info(path);
    if (info.isDir())
        throw RtError(err::PathFileAccess);
    if (!QFileInfo(info.absolutePath()).isDir())
        throw RtError(err::PathNotFound);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw RtError(err::PermissionDenied);
    // 32-bit pixels without alpha are written by the bitmap writer as 24-bit pixels.
    // The last buffered bytes go out before the commit: a failure there must not pass for
    // a written file.
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)) || !file.flush()) {
        file.cancelWriting();
        throw RtError(err::DiskFull);
    }
    if (!file.commit())
        throw RtError(err::DiskFull);
}

} // namespace lmv
