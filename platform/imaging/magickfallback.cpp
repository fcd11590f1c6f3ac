#include "platform/imaging/magickfallback.h"

#include "common/programmodule.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/magickreader.h"

#include <QBuffer>
#include <QImageReader>
#include <atomic>

namespace lmv::imaging {

namespace {

std::atomic<quint64> g_decodesStarted{0};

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

quint32 littleEndian(const QByteArray& b, int at, int bytes) {
    if (b.size() < at + bytes)
        return 0;
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | uchar(b[at + i]);
    return v;
}

bool startsWithText(const QByteArray& head, int at, const char* text) {
    return head.mid(at).startsWith(text);
}

// A bitmap without its file header (a packed device-independent bitmap): the info header
// first, whose fields must all hold values that the format allows.
bool isDib(const QByteArray& h) {
    const quint32 header = littleEndian(h, 0, 4);
    if (header == 12) // the old core header: 16-bit sizes
        return littleEndian(h, 4, 2) > 0 && littleEndian(h, 6, 2) > 0 &&
               littleEndian(h, 8, 2) == 1 &&
               QList<quint32>{1, 4, 8, 24}.contains(littleEndian(h, 10, 2));
    if (header != 40 && header != 52 && header != 56 && header != 64 && header != 108 &&
        header != 124)
        return false;
    const qint32 width = qint32(littleEndian(h, 4, 4)), height = qint32(littleEndian(h, 8, 4));
    return width > 0 && height != 0 && littleEndian(h, 12, 2) == 1 &&
           QList<quint32>{1, 2, 4, 8, 16, 24, 32}.contains(littleEndian(h, 14, 2)) &&
           littleEndian(h, 16, 4) <= 6;
}

// Portable any-map: "P1" to "P7" and white space.
bool isPnm(const QByteArray& h) {
    return h.size() >= 3 && h[0] == 'P' && h[1] >= '1' && h[1] <= '7' &&
           QByteArrayView(" \t\r\n").contains(h[2]);
}

// A QuickDraw picture: its version opcode after the size and frame, with or without the
// 512 bytes that lead a picture file.
bool isPict(const QByteArray& h) {
    for (const int at : {522, 10}) {
        const QByteArray v = h.mid(at, 4);
        if (v == QByteArray("\x00\x11\x02\xFF", 4) || v.startsWith(QByteArray("\x11\x01", 2)))
            return true;
    }
    return false;
}

// The reader module, loaded on first use: beside the program, else where the build put it.
struct MagickModule {
    LmvMagickPingFn ping = nullptr;
    LmvMagickReadFn read = nullptr;
};

const MagickModule& magickModule() {
    static const MagickModule module = [] {
        MagickModule m;
        void* lib = OpenProgramModule(QStringLiteral("liblmvmagickreader.so"), LMV_MAGICK_READER,
                                      {"lmvMagickPing", "lmvMagickRead"});
        m.ping = reinterpret_cast<LmvMagickPingFn>(ProgramModuleSymbol(lib, "lmvMagickPing"));
        m.read = reinterpret_cast<LmvMagickReadFn>(ProgramModuleSymbol(lib, "lmvMagickRead"));
        return m;
    }();
    return module;
}

// The module's answer as the layer's error; a missing module reads no such format.
void check(int result) {
    switch (static_cast<MagickResult>(result)) {
    case MagickResult::Read:
        return;
    case MagickResult::TooLarge:
        throw imageTooLarge();
    default:
        throw corruptImage();
    }
}

// A bitmap without its file header, given one: the bitmap readers then take it (ImageMagick's
// reader of bare bitmaps misreads them).
QByteArray withFileHeader(const QByteArray& dib) {
    const quint32 header = littleEndian(dib, 0, 4);
    qint64 table = 0;
    if (header == 12) {
        const quint32 bits = littleEndian(dib, 10, 2);
        table = bits <= 8 ? 3 * (qint64(1) << bits) : 0;
    } else {
        const quint32 bits = littleEndian(dib, 14, 2), compression = littleEndian(dib, 16, 4);
        const quint32 used = littleEndian(dib, 32, 4);
        table = 4 * (used ? qint64(used) : bits <= 8 ? qint64(1) << bits : 0);
        if (header == 40 && compression == 3)
            table += 12; // the colour masks
        if (header == 40 && compression == 6)
            table += 16; // the colour and alpha masks
    }
    constexpr int kFileHeader = 14;
    const qint64 offset = kFileHeader + qint64(header) + table;
    if (offset > kFileHeader + dib.size())
        return {}; // its colours would lie past its end: damaged
    QByteArray file("BM");
    for (const quint32 v : {quint32(kFileHeader + dib.size()), 0u, quint32(offset)})
        for (int i = 0; i < 4; ++i)
            file.append(char(v >> (8 * i) & 0xFF));
    return file + dib;
}

// The bare bitmap as a bitmap file, for Qt's bitmap reader first and ImageMagick's after it.
QByteArray bitmapFileOf(const QByteArray& dib) {
    QByteArray file = withFileHeader(dib);
    if (file.isEmpty())
        throw corruptImage();
    return file;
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
    // Formats that Qt reads too, for the pictures that its readers refuse: deep or planar
    // TIFF, bitmaps with newer headers, plain bitmaps without spaces...
    if (startsWith(head, {'I', 'I', '*', 0}) || startsWith(head, {'M', 'M', 0, '*'}) ||
        startsWith(head, {'I', 'I', '+', 0}) || startsWith(head, {'M', 'M', 0, '+'}))
        return QByteArray("TIFF");
    if (startsWithText(head, 0, "BM"))
        return QByteArray("BMP");
    if (isDib(head))
        return QByteArray("DIB");
    if (isPnm(head))
        return QByteArray("PNM");
    if (startsWithText(head, 0, "/* XPM */"))
        return QByteArray("XPM");
    if (startsWithText(head, 0, "#define "))
        return QByteArray("XBM");
    if (isPict(head))
        return QByteArray("PICT");
    if (startsWithText(head, 2048, "PCD_"))
        return QByteArray("PCD");
    if (startsWithText(head, 0, "srcdocid:") || startsWithText(head, 0, "rorient:") ||
        startsWithText(head, 0, "version: MIL-STD-1840"))
        return QByteArray("CALS");
    return std::nullopt;
}

QSize magickImageSize(const QByteArray& bytes, const QByteArray& coder) {
    if (coder == "DIB") {
        const QByteArray file = bitmapFileOf(bytes);
        QBuffer buffer(const_cast<QByteArray*>(&file));
        buffer.open(QIODevice::ReadOnly);
        if (const QSize size = QImageReader(&buffer, "bmp").size(); size.isValid())
            return size;
        return magickImageSize(file, "BMP");
    }
    const MagickModule& module = magickModule();
    if (!module.ping)
        throw unknownFormat();
    int width = 0, height = 0;
    check(module.ping(bytes.constData(), static_cast<std::size_t>(bytes.size()), coder.constData(),
                      &width, &height));
    return {width, height};
}

QImage magickDecode(const QByteArray& bytes, const QByteArray& coder) {
    g_decodesStarted.fetch_add(1, std::memory_order_relaxed);
    if (coder == "DIB") {
        const QByteArray file = bitmapFileOf(bytes);
        if (QImage image = QImage::fromData(file, "BMP"); !image.isNull())
            return image;
        return magickDecode(file, "BMP");
    }
    const MagickModule& module = magickModule();
    if (!module.read)
        throw unknownFormat();
    QImage out;
    check(module.read(bytes.constData(), static_cast<std::size_t>(bytes.size()), coder.constData(),
                      &out));
    return out;
}

quint64 magickDecodesStarted() {
    return g_decodesStarted.load(std::memory_order_relaxed);
}

} // namespace lmv::imaging
