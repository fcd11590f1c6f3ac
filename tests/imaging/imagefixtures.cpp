/*
 * Draws test pictures in memory and turns them into files through Qt, Magick++ or a convert
 * process; the write functions return the path, so a call can serve as an argument. Icon and
 * cursor files are built byte by byte, each picture encoded on its own and placed behind a table
 * of offsets. Such finished files can in turn become the frames of an animated cursor.
 */
#include "tests/imaging/imagefixtures.h"

#include "tests/support/testenv.h"

#include <Magick++.h>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QtEndian>
#include <stdexcept>

namespace lmv::test {

namespace {

// The picture data of a one-entry icon file that Qt writes.
QByteArray entryData(const QImage& image, bool png) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (png) {
        image.save(&buffer, "PNG");
        return bytes;
    }
    if (!QImageWriter(&buffer, "ico").write(image))
        throw std::runtime_error("cannot write an icon");
    // The 6-byte header and the single 16-byte entry make 22 bytes; directory() writes its own for
    // all the pictures together, so only the payload is kept.
    return bytes.mid(22);
}

QByteArray directory(const QList<QImage>& images, bool png, quint16 type, QPoint hotspot) {
    QByteArray head, data;
    appendLe16(head, 0);
    appendLe16(head, type);
    appendLe16(head, quint16(images.size()));
    // Payloads follow the whole table, so offsets are known before the two parts are joined. With
    // two pictures the first payload starts at 6 + 16 * 2 = 38, the second at 38 plus the first
    // one's size.
    qsizetype offset = 6 + 16 * images.size();
    for (const QImage& image : images) {
        const QByteArray entry = entryData(image, png);
        // A side has one byte: 256 is stored as 0, which the icon format reads as 256.
        head.append(char(image.width() & 0xFF)).append(char(image.height() & 0xFF));
        head.append('\0').append('\0');
        // In a cursor these two words hold the hot spot, the same for each picture; in an icon,
        // the planes and the bits per pixel.
        appendLe16(head, type == 2 ? quint16(hotspot.x()) : 1);
        appendLe16(head, type == 2 ? quint16(hotspot.y()) : 32);
        appendLe32(head, quint32(entry.size()));
        appendLe32(head, quint32(offset));
        offset += entry.size();
        data += entry;
    }
    return head + data;
}

QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray c(id, 4);
    // The size leaves out the id, the size field and the padding byte: a 5-byte body stores 5, but
    // the chunk takes 4 + 4 + 5 + 1 = 14 bytes, so the next one starts on an even offset.
    appendLe32(c, quint32(body.size()));
    c += body;
    if (body.size() & 1)
        c.append('\0');
    return c;
}

} // namespace

void appendLe16(QByteArray& bytes, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 2);
}

void appendLe32(QByteArray& bytes, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
}

QImage photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(0.6, QColor(230, 200, 120));
    sky.setColorAt(1, QColor(60, 140, 50));
    p.fillRect(image.rect(), sky);
    p.setPen(QPen(QColor(250, 250, 250), std::max(1, width / 400)));
    for (int i = 0; i < 40; ++i)
        p.drawLine(i * width / 40, 0, width - i * width / 40, height);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRectF(width * 0.3, height * 0.3, width * 0.4, height * 0.4));
    return image;
}

QImage plain(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QImage halves(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // An odd width gives blue the extra column: 5 becomes 2 red and 3 blue.
    QPainter(&image).fillRect(0, 0, width / 2, height, Qt::red);
    return image;
}

bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QString writeQt(const QString& path, const QImage& image, const char* format, int quality) {
    writeFile(path, {});
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("cannot write a fixture picture");
    return path;
}

QString writeMagick(const QString& path, const QImage& image, const char* coder,
                    const QList<QByteArray>& settings) {
    // The static makes the first call start the library, before any Magick object exists, and
    // later calls skip it.
    static const bool started = [] {
        Magick::InitializeMagick(nullptr);
        return true;
    }();
    (void)started;
    // An ARGB32 pixel is one 32-bit number, which a little-endian machine stores as blue, green,
    // red, alpha: the BGRA order named below.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray pixels;
    for (int y = 0; y < argb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4);
    Magick::Image m(size_t(argb.width()), size_t(argb.height()), "BGRA", Magick::CharPixel,
                    pixels.constData());
    // The converted copy has an alpha channel in any case, so the picture passed in is asked
    // whether the file should have one.
    if (!image.hasAlphaChannel())
        m.matte(false);
    m.magick(coder);
    for (const QByteArray& setting : settings) {
        // For "png:bit-depth=4" the colon is at 3 and the equals sign at 13, which gives "png",
        // the 9 characters "bit-depth", and "4".
        const qsizetype colon = setting.indexOf(':'), equals = setting.indexOf('=');
        m.defineValue(setting.left(colon).toStdString(),
                      setting.mid(colon + 1, equals - colon - 1).toStdString(),
                      setting.mid(equals + 1).toStdString());
    }
    Magick::Blob blob;
    m.write(&blob);
    writeFile(path, QByteArray(static_cast<const char*>(blob.data()), qsizetype(blob.length())));
    return path;
}

QString writeConverted(const QString& path, const QImage& image, const char* coder,
                       const QStringList& options) {
    const QString source = path + QStringLiteral(".source.png");
    writeQt(source, image, "png");
    QProcess convert;
    // The coder prefix on the output name sets the format, so the path may have any extension.
    convert.start(QStringLiteral("convert"),
                  QStringList{source} + options + QStringList{QLatin1String(coder) + u':' + path});
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0)
        throw std::runtime_error("convert did not write a fixture picture: " +
                                 convert.readAllStandardError().toStdString());
    QFile::remove(source);
    return path;
}

QByteArray iconBytes(const QList<QImage>& images, bool png) {
    return directory(images, png, 1, {});
}

QByteArray cursorBytes(const QList<QImage>& images, QPoint hotspot) {
    return directory(images, false, 2, hotspot);
}

QByteArray animatedCursorBytes(const QList<QByteArray>& frames, const QList<quint32>& sequence) {
    QByteArray header;
    appendLe32(header, 36);
    appendLe32(header, quint32(frames.size()));
    appendLe32(header, quint32(sequence.isEmpty() ? frames.size() : sequence.size()));
    for (int i = 0; i < 4; ++i)
        appendLe32(header, 0); // width, height, bits, planes: taken from the frames
    appendLe32(header, 10);    // display rate in jiffies
    appendLe32(header, 1);     // the frames are icon or cursor files
    QByteArray list("fram");
    for (const QByteArray& f : frames)
        list += chunk("icon", f);
    QByteArray body("ACON");
    body += chunk("anih", header);
    // Both lists have one entry per step, not per frame: the sequence 0, 1, 0 over two frames
    // needs three rates, and the header above counts three steps.
    if (!sequence.isEmpty()) {
        QByteArray seq, rate;
        for (quint32 s : sequence) {
            appendLe32(seq, s);
            appendLe32(rate, 10);
        }
        body += chunk("rate", rate) + chunk("seq ", seq);
    }
    body += chunk("LIST", list);
    return chunk("RIFF", body);
}

} // namespace lmv::test
