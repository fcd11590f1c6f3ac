#include "platform/imaging/magickfallback.h"

#include "platform/imaging/imageerror.h"

#include <Magick++.h>
#include <mutex>

namespace lmv::imaging {

namespace {

quint32 bigEndian32(const QByteArray& b, int at) {
    if (b.size() < at + 4)
        return 0;
    const auto u = [&](int i) { return quint32(uchar(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

bool startsWith(const QByteArray& head, std::initializer_list<uchar> bytes) {
    if (head.size() < qsizetype(bytes.size()))
        return false;
    int i = 0;
    for (uchar b : bytes)
        if (uchar(head[i++]) != b)
            return false;
    return true;
}

bool isPcx(const QByteArray& h) {
    if (h.size() < 128 || uchar(h[0]) != 0x0A)
        return false;
    const uchar version = uchar(h[1]), encoding = uchar(h[2]), bits = uchar(h[3]);
    return (version <= 5 && version != 1) && encoding <= 1 &&
           (bits == 1 || bits == 2 || bits == 4 || bits == 8);
}

bool isXwd(const QByteArray& h) {
    const quint32 headerSize = bigEndian32(h, 0);
    return bigEndian32(h, 4) == 7 && headerSize >= 100 && headerSize < 4096;
}

// TGA has no signature: its header's fields must all hold values that the format allows.
bool isTga(const QByteArray& h) {
    if (h.size() < 18)
        return false;
    const uchar mapType = uchar(h[1]), type = uchar(h[2]), mapBits = uchar(h[7]);
    const uchar bits = uchar(h[16]), descriptor = uchar(h[17]);
    const int width = uchar(h[12]) | uchar(h[13]) << 8, height = uchar(h[14]) | uchar(h[15]) << 8;
    const bool mapped = type == 1 || type == 9;
    const bool typeOk =
        type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
    const bool bitsOk = bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32;
    const bool mapOk = mapType == 1
                           ? (mapBits == 15 || mapBits == 16 || mapBits == 24 || mapBits == 32)
                           : (mapType == 0 && !mapped);
    return typeOk && bitsOk && mapOk && width > 0 && height > 0 && (descriptor & 0xC0) == 0;
}

void startMagick() {
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::thread(1); // one user-interface thread, no helpers
    });
}

Magick::Blob blobOf(const QByteArray& bytes) {
    return Magick::Blob(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Runs a reading step, turning ImageMagick's exceptions into the layer's errors. A warning
// leaves a usable picture behind and is not a failure, unless it says that the picture is
// damaged (a file cut short is read as far as it goes and reported with one).
template <class F> void guarded(F&& step) {
    try {
        step();
    } catch (const Magick::WarningCorruptImage&) {
        throw corruptImage();
    } catch (const Magick::Warning&) {
    } catch (const Magick::ErrorResourceLimit&) {
        throw imageTooLarge();
    } catch (const std::exception&) {
        throw corruptImage();
    }
}

} // namespace

std::optional<QByteArray> fallbackCoder(const QByteArray& head) {
    if (startsWith(head, {'8', 'B', 'P', 'S', 0x00, 0x01}))
        return QByteArray("PSD");
    if (startsWith(head, {'8', 'B', 'P', 'S', 0x00, 0x02}))
        return QByteArray("PSB");
    if (isPcx(head))
        return QByteArray("PCX");
    if (startsWith(head, {0xB1, 0x68, 0xDE, 0x3A}))
        return QByteArray("DCX");
    if (startsWith(head, {0x01, 0xDA}))
        return QByteArray("SGI");
    if (startsWith(head, {0x59, 0xA6, 0x6A, 0x95}))
        return QByteArray("SUN");
    if (startsWith(head, {0x52, 0xCC}))
        return QByteArray("RLE");
    if (startsWith(head, {0xFF, 'W', 'P', 'C'}))
        return QByteArray("WPG");
    if (isXwd(head))
        return QByteArray("XWD");
    if (isTga(head))
        return QByteArray("TGA");
    return std::nullopt;
}

QSize magickImageSize(const QByteArray& bytes, const QByteArray& coder) {
    startMagick();
    Magick::Image image;
    guarded([&] {
        image.magick(coder.toStdString());
        image.ping(blobOf(bytes));
    });
    const QSize size(int(image.columns()), int(image.rows()));
    if (size.isEmpty())
        throw corruptImage();
    return size;
}

QImage magickDecode(const QByteArray& bytes, const QByteArray& coder) {
    startMagick();
    Magick::Image image;
    guarded([&] {
        image.magick(coder.toStdString());
        image.read(blobOf(bytes));
    });
    const int w = int(image.columns()), h = int(image.rows());
    if (w <= 0 || h <= 0)
        throw corruptImage();
    QImage out(w, h, QImage::Format_ARGB32);
    if (out.isNull())
        throw imageTooLarge();
    guarded([&] {
        for (int y = 0; y < h; ++y) // one row at a time: Qt's rows may be padded
            image.write(0, y, size_t(w), 1, "BGRA", Magick::CharPixel, out.scanLine(y));
    });
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace lmv::imaging
