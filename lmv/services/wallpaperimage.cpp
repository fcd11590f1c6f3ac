#include "lmv/services/wallpaperimage.h"

#include "common/rterror.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace lmv {

namespace {
// The language's error for a file that holds no picture it can read.
constexpr int kInvalidPicture = 481;
} // namespace

QImage WallPaperImageLoad(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        throw RtError(err::PathFileAccess);
    if (!info.exists())
        throw RtError(err::FileNotFound);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        if (reader.error() == QImageReader::DeviceError)
            throw RtError(err::DeviceIo);
        throw RtError(kInvalidPicture, QStringLiteral("ピクチャが不正です。"));
    }
    return image;
}

QImage WallPaperImageResize(const QImage& image, QSize size) {
    QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
