/*
 * Paints a picture whose four quarters differ in colour and stores it as a JPEG or TIFF file with
 * a chosen orientation tag. The pixels are stored as given, so the tag alone says how to turn them
 * for showing. For JPEG, the finished file is read back and an EXIF segment built here byte by
 * byte is spliced in. For TIFF, the value of a field already in the file is overwritten in place.
 * Both paths rest on the read and append helpers, which take the byte order as an argument.
 */
#include "tests/imaging/orientedfixtures.h"

#include "tests/imaging/imagefixtures.h"
#include "tests/support/testenv.h"

#include <QPainter>
#include <QtEndian>
#include <stdexcept>

namespace lmv::test {

namespace {

void append16(QByteArray& b, quint16 v, bool little) {
    const quint16 x = little ? qToLittleEndian(v) : qToBigEndian(v);
    b.append(reinterpret_cast<const char*>(&x), 2);
}

void append32(QByteArray& b, quint32 v, bool little) {
    const quint32 x = little ? qToLittleEndian(v) : qToBigEndian(v);
    b.append(reinterpret_cast<const char*>(&x), 4);
}

quint16 read16(const QByteArray& b, qsizetype at, bool little) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
}

quint32 read32(const QByteArray& b, qsizetype at, bool little) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
}

// An APP1 segment holding an EXIF block with one field: the Orientation.
QByteArray exifSegment(int tag, bool little) {
    // Offsets inside the block count from this first byte, not from the start of the segment or
    // the file.
    QByteArray tiff(little ? "II" : "MM");
    append16(tiff, 42, little);
    append32(tiff, 8, little); // the first directory follows the header
    append16(tiff, 1, little); // one field
    append16(tiff, 274, little);
    append16(tiff, 3, little); // SHORT
    append32(tiff, 1, little);
    // The value slot is four bytes wide and a SHORT fills its first two in either byte order, so
    // the padding zeros come after it.
    append16(tiff, quint16(tag), little);
    append16(tiff, 0, little);
    append32(tiff, 0, little); // no further directory
    // The explicit length keeps the two zero bytes, at which a plain string would end.
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // JPEG lengths are big-endian whatever order the block inside uses, and count their own two
    // bytes: 6 + 26 bytes of body give 34.
    append16(segment, quint16(body.size() + 2), false);
    return segment + body;
}

} // namespace

QImage quarteredPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    // With an odd size the right and bottom quarters take the extra pixel: a width of 5 splits
    // into 2 and 3.
    const int w = width / 2, h = height / 2;
    p.fillRect(0, 0, w, h, Qt::red);
    p.fillRect(w, 0, width - w, h, Qt::blue);
    p.fillRect(0, h, w, height - h, Qt::green);
    p.fillRect(w, h, width - w, height - h, Qt::yellow);
    return image;
}

Quarters quartersOf(const QImage& image) {
    const int l = image.width() / 4, r = image.width() * 3 / 4;
    const int t = image.height() / 4, b = image.height() * 3 / 4;
    return {image.pixelColor(l, t), image.pixelColor(r, t), image.pixelColor(l, b),
            image.pixelColor(r, b)};
}

bool nearQuarters(const Quarters& a, const Quarters& b) {
    return near(a.topLeft, b.topLeft) && near(a.topRight, b.topRight) &&
           near(a.bottomLeft, b.bottomLeft) && near(a.bottomRight, b.bottomRight);
}

QString writeTaggedJpeg(const QString& path, const QImage& image, int tag, bool littleEndian) {
    writeQt(path, image, "jpeg", 95);
    const QByteArray jpeg = readFile(path);
    // After the start of the picture and the JFIF segment that Qt's writer puts first.
    qsizetype at = 2;
    // The length at byte 4 counts itself but not the marker, so a segment of length 16 ends at
    // byte 20.
    if (jpeg.mid(2, 2) == QByteArray("\xFF\xE0", 2))
        at = 4 + read16(jpeg, 4, false);
    writeFile(path, jpeg.left(at) + exifSegment(tag, littleEndian) + jpeg.mid(at));
    return path;
}

QString writeTaggedTiff(const QString& path, const QImage& image, int tag) {
    writeQt(path, image, "tiff");
    QByteArray tiff = readFile(path);
    const bool little = tiff.startsWith("II");
    const quint32 first = read32(tiff, 4, little);
    const quint16 count = read16(tiff, first, little);
    for (quint16 i = 0; i < count; ++i) {
        // A two-byte count precedes the twelve-byte entries, so the second entry starts 14 bytes
        // after the directory does.
        const qsizetype entry = first + 2 + qsizetype(i) * 12;
        if (read16(tiff, entry, little) != 274)
            continue;
        QByteArray value;
        append16(value, quint16(tag), little);
        // Two bytes replace two, so no offset in the file shifts.
        tiff.replace(entry + 8, 2, value);
        writeFile(path, tiff);
        return path;
    }
    throw std::runtime_error("the TIFF writer wrote no Orientation field to change");
}

} // namespace lmv::test
