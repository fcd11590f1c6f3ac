#include "platform/imaging/imagewriter.h"

#include "common/filereplace.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/quality.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <cstring>

namespace lmv::imaging {

namespace {

// Qt's quality of catalog images: small files that still look right at thumbnail size.
constexpr int kCatalogQuality = 80;

QImage opaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage out(image.size(), QImage::Format_RGB32); // transparent parts on white
    out.fill(Qt::white);
    QPainter(&out).drawImage(0, 0, image);
    return out;
}

// A picture of 256 palette colours: Qt writes a bitmap of fewer colours with fewer bits.
QImage eightBit(const QImage& image) {
    QImage out = opaque(image).convertToFormat(QImage::Format_Indexed8);
    if (out.colorCount() < 256)
        out.setColorCount(256);
    // The bitmap writer writes whole rows, the bytes that pad them to four included: they are
    // zeros, not what the memory held before.
    const qsizetype used = out.width();
    for (int y = 0; y < out.height(); ++y)
        std::memset(out.scanLine(y) + used, 0, size_t(out.bytesPerLine() - used));
    return out;
}

struct Encoding {
    QByteArray format;
    QImage image;
    int quality = -1;
};

Encoding encodingFor(const QImage& image, int code, int bits, int factor) {
    const bool palette = bits <= 8;
    switch (code) {
    case format::Bitmap:
        return {"bmp", palette ? eightBit(image) : opaque(image)};
    case format::Jpeg:
        return {"jpeg",
                palette ? opaque(image).convertToFormat(QImage::Format_Grayscale8) : opaque(image),
                qtQuality(factor)};
    case format::Tiff:
        return {"tiff",
                palette ? eightBit(image) : opaque(image).convertToFormat(QImage::Format_RGB888)};
    case format::Catalog:
        return {"jpeg", opaque(image), kCatalogQuality};
    default:
        throw RtError(err::InvalidProperty);
    }
}

} // namespace

void saveImage(const QImage& image, const QString& path, int formatCode, int bitsPerPixel,
               int qualityFactor) {
    if (image.isNull())
        throw noImage();
    const Encoding e = encodingFor(image, formatCode, bitsPerPixel, qualityFactor);
    // Encoded in memory first: a failed write to a file can go unreported through an image
    // writer (the TIFF writer carries on after one, and the last buffered bytes go out only
    // when the file is closed), so the file is written from the finished bytes, every write
    // of them checked.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, e.format);
    if (e.quality >= 0)
        writer.setQuality(e.quality);
    if (formatCode == format::Catalog)
        writer.setOptimizedWrite(true);
    if (!writer.write(e.image))
        throw writeError(path);
    buffer.close();
    writeImageFile(path, bytes);
}

void writeImageFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty())
        throw RtError(err::BadFileName);
    // A file made read-only is not replaced behind its owner's back.
    if (info.exists() && !info.isDir() && !info.isWritable())
        throw RtError(err::PermissionDenied);
    if (const std::optional<RtError> failed = replaceFile(path, bytes))
        throw *failed;
}

} // namespace lmv::imaging
