#include "platform/imaging/magickfallback.h"

#include "common/programmodule.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/magickreader.h"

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
    const MagickModule& module = magickModule();
    if (!module.ping)
        throw unknownFormat();
    int width = 0, height = 0;
    check(module.ping(bytes.constData(), static_cast<std::size_t>(bytes.size()), coder.constData(),
                      &width, &height));
    return {width, height};
}

QImage magickDecode(const QByteArray& bytes, const QByteArray& coder) {
    const MagickModule& module = magickModule();
    if (!module.read)
        throw unknownFormat();
    QImage out;
    check(module.read(bytes.constData(), static_cast<std::size_t>(bytes.size()), coder.constData(),
                      &out));
    return out;
}

} // namespace lmv::imaging
