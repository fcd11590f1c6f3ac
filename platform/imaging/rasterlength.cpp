#include "platform/imaging/rasterlength.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace lmv::imaging {

namespace {

constexpr quint64 kBeyond = std::numeric_limits<quint64>::max(); // more than any file holds

quint64 plus(quint64 a, quint64 b) {
    quint64 r = 0;
    return __builtin_add_overflow(a, b, &r) ? kBeyond : r;
}

quint64 times(quint64 a, quint64 b) {
    quint64 r = 0;
    return __builtin_mul_overflow(a, b, &r) ? kBeyond : r;
}

template <class... More> quint64 times(quint64 a, quint64 b, More... more) {
    return times(times(a, b), more...);
}

// How a format stores its pixels.
enum class Layout { Raw, Runs, Unknown };

// The least pixel data of count units (pixels or bytes) of unitBytes each: all of them raw,
// or in runs of at most perRun units that cost cost bytes each. Nothing for another layout.
std::optional<quint64> pixelData(Layout layout, quint64 count, quint64 unitBytes, quint64 perRun,
                                 quint64 cost) {
    switch (layout) {
    case Layout::Raw:
        return times(count, unitBytes);
    case Layout::Runs:
        return times(count / perRun + (count % perRun != 0), cost);
    default:
        return std::nullopt;
    }
}

// The header's bytes, read only where they are.
class Header {
public:
    Header(const uchar* data, qint64 size)
        : data_(data), size_(quint64(std::max<qint64>(size, 0))) {}
    bool holds(quint64 end) const { return end <= size_; }
    quint64 size() const { return size_; }
    quint64 at(quint64 i) const { return i < size_ ? data_[i] : 0; }
    quint64 le16(quint64 i) const { return at(i) | at(i + 1) << 8; }
    quint64 le32(quint64 i) const { return le16(i) | le16(i + 2) << 16; }
    quint64 be16(quint64 i) const { return at(i) << 8 | at(i + 1); }
    quint64 be32(quint64 i) const { return be16(i) << 16 | be16(i + 2); }

private:
    const uchar* data_;
    quint64 size_;
};

// Targa: a header of 18 bytes, an identifier, the colour map of a mapped picture and the
// pixels, raw or in packets of at most 128 pixels that take a byte and a pixel at least.
std::optional<quint64> tgaLength(const Header& h) {
    constexpr quint64 kHeader = 18;
    const quint64 type = h.at(2);
    const quint64 pixel = (h.at(16) + 7) / 8;
    quint64 map = 0;
    if ((type == 1 || type == 9) && h.at(1) == 1) {
        const quint64 first = h.le16(3), entries = h.le16(5);
        map = (entries - std::min(first, entries)) * ((h.at(7) + 7) / 8);
    }
    const Layout layout = type >= 1 && type <= 3    ? Layout::Raw
                          : type >= 9 && type <= 11 ? Layout::Runs
                                                    : Layout::Unknown;
    const auto pixels = pixelData(layout, times(h.le16(12), h.le16(14)), pixel, 128, 1 + pixel);
    if (!pixels)
        return std::nullopt;
    return plus(kHeader + h.at(0) + map, *pixels);
}

// A PCX picture at offset at: a header of 128 bytes and its scan lines, in runs of at most 63
// bytes of two bytes each (the least the data needs, whatever the header says of its
// encoding). A line takes no more than the header's bytes per line, nor than its pixels.
std::optional<quint64> pcxLengthAt(const Header& h, quint64 at) {
    constexpr quint64 kHeader = 128;
    if (!h.holds(at + kHeader))
        return at + kHeader;
    const quint64 xMin = h.le16(at + 4), yMin = h.le16(at + 6);
    const quint64 xMax = h.le16(at + 8), yMax = h.le16(at + 10);
    if (xMax < xMin || yMax < yMin)
        return std::nullopt;
    const quint64 bits = h.at(at + 3), planes = h.at(at + 65);
    const quint64 line = std::min(h.le16(at + 66), ((xMax - xMin + 1) * bits + 7) / 8);
    return plus(at + kHeader,
                *pixelData(Layout::Runs, times(yMax - yMin + 1, planes, line), 1, 63, 2));
}

std::optional<quint64> pcxLength(const Header& h) {
    return pcxLengthAt(h, 0);
}

// A PCX container: its first page, where the table of pages after the signature puts it.
std::optional<quint64> dcxLength(const Header& h) {
    const quint64 first = h.le32(4);
    if (first < 8)
        return std::nullopt;
    return pcxLengthAt(h, first);
}

// SGI: a header of 512 bytes, then raw channel planes, or a table of row starts and one of
// row lengths before rows in runs (rows may share their data, so only the tables count).
std::optional<quint64> sgiLength(const Header& h) {
    constexpr quint64 kHeader = 512;
    const quint64 storage = h.at(2), sample = h.at(3), dimension = h.be16(4);
    if (dimension < 1 || dimension > 3)
        return std::nullopt;
    const quint64 width = h.be16(6);
    const quint64 height = dimension >= 2 ? h.be16(8) : 1;
    const quint64 channels = dimension == 3 ? h.be16(10) : 1;
    if (storage == 0)
        return plus(kHeader, times(width, height, channels, sample));
    if (storage == 1)
        return plus(kHeader, times(height, channels, 2 * 4));
    return std::nullopt;
}

// Sun raster: a header of 32 bytes and its colour map, then rows padded to 16 bits, raw or
// in runs of at most 256 bytes of three bytes each.
std::optional<quint64> sunLength(const Header& h) {
    constexpr quint64 kHeader = 32;
    const quint64 width = h.be32(4), height = h.be32(8), depth = h.be32(12);
    const quint64 type = h.be32(20), map = h.be32(28);
    const quint64 row = times(plus(times(width, depth), 15) / 16, 2);
    const Layout layout = type == 0 || type == 1 || type == 3 ? Layout::Raw
                          : type == 2                         ? Layout::Runs
                                                              : Layout::Unknown;
    const auto pixels = pixelData(layout, times(row, height), 1, 256, 3);
    if (!pixels)
        return std::nullopt;
    return plus(kHeader + map, *pixels);
}

// X window dump: its header (of the length it gives), its colours of 12 bytes each, then
// the rows of one picture (Z pixmap) or of one plane per bit of depth.
std::optional<quint64> xwdLength(const Header& h) {
    const quint64 format = h.be32(8), depth = h.be32(12), height = h.be32(20);
    const quint64 line = h.be32(48), colours = h.be32(76);
    if (format > 2)
        return std::nullopt;
    const quint64 planes = format == 2 ? 1 : depth;
    return plus(plus(h.be32(0), times(colours, 12)), times(line, height, planes));
}

bool isBlank(quint64 c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(quint64 c) {
    return c >= '0' && c <= '9';
}

// Portable any-map, P1 to P6: its numbers in text (between blanks and comments), one blank,
// then the samples: binary, or plain text with a blank between two numbers (P1 needs none).
std::optional<quint64> pnmLength(const Header& h) {
    const quint64 kind = h.at(1) - '0';
    if (h.at(0) != 'P' || kind < 1 || kind > 6)
        return std::nullopt;
    const int count = kind == 1 || kind == 4 ? 2 : 3;
    quint64 numbers[3] = {0, 0, 0};
    quint64 pos = 2;
    for (int n = 0; n < count; ++n) {
        for (;;) {
            if (!h.holds(pos + 1))
                return h.size() + 1; // the header is cut short
            if (h.at(pos) == '#')
                while (h.holds(pos + 1) && h.at(pos) != '\n' && h.at(pos) != '\r')
                    ++pos;
            else if (isBlank(h.at(pos)))
                ++pos;
            else
                break;
        }
        if (!isDigit(h.at(pos)))
            return std::nullopt;
        for (; h.holds(pos + 1) && isDigit(h.at(pos)); ++pos)
            numbers[n] = plus(times(numbers[n], 10), h.at(pos) - '0');
    }
    const quint64 width = numbers[0], height = numbers[1];
    const quint64 sampleBytes = numbers[2] > 255 ? 2 : 1;
    const quint64 samples = times(width, height, kind == 3 || kind == 6 ? 3 : 1);
    quint64 pixelData = 0;
    switch (kind) {
    case 1:
        pixelData = samples;
        break;
    case 2:
    case 3: { // a number of one digit each, and a blank between two
        const quint64 twice = times(samples, 2);
        pixelData = samples == 0 ? 0 : twice == kBeyond ? kBeyond : twice - 1;
        break;
    }
    case 4:
        pixelData = times(height, (width + 7) / 8);
        break;
    default:
        pixelData = times(samples, sampleBytes);
    }
    return plus(pos + 1, pixelData);
}

// The pixel rows of a bitmap, each padded to four bytes.
quint64 bitmapRows(quint64 width, quint64 height, quint64 bits) {
    return times(plus(times(width, bits), 31) / 32, 4, height);
}

quint64 absolute32(quint64 v) {
    return quint64(std::llabs(qint64(qint32(quint32(v)))));
}

// A bitmap file: its rows after the pixel offset of its file header, when they are raw (or
// raw behind colour masks) and its info header is not the old core one.
std::optional<quint64> bmpLength(const Header& h) {
    const quint64 compression = h.le32(30);
    if (h.le32(14) < 40 || (compression != 0 && compression != 3))
        return std::nullopt;
    return plus(h.le32(10), bitmapRows(absolute32(h.le32(18)), absolute32(h.le32(22)), h.le16(28)));
}

// A bitmap without its file header: the info header, then (past its colours, not counted
// here) raw rows.
std::optional<quint64> dibLength(const Header& h) {
    const quint64 header = h.le32(0);
    if (header == 12)
        return plus(header, bitmapRows(h.le16(4), h.le16(6), h.le16(10)));
    if (header < 40)
        return std::nullopt;
    if (!h.holds(40))
        return 40;
    const quint64 compression = h.le32(16);
    if (compression != 0 && compression != 3)
        return std::nullopt;
    return plus(header, bitmapRows(absolute32(h.le32(4)), absolute32(h.le32(8)), h.le16(14)));
}

// Each format's measure, and the length of the header that it reads: a file shorter than
// that is cut short in its header.
struct Measure {
    const char* format;
    quint64 header;
    std::optional<quint64> (*length)(const Header& h);
};

constexpr Measure kMeasures[] = {
    {"tga", 18, tgaLength},  {"pcx", 128, pcxLength}, {"dcx", 8, dcxLength},
    {"sgi", 512, sgiLength}, {"sun", 32, sunLength},  {"xwd", 100, xwdLength},
    {"pnm", 2, pnmLength},   {"pbm", 2, pnmLength},   {"pgm", 2, pnmLength},
    {"ppm", 2, pnmLength},   {"bmp", 54, bmpLength},  {"dib", 12, dibLength},
};

const Measure* measureOf(const QByteArray& format) {
    for (const Measure& m : kMeasures)
        if (format == m.format)
            return &m;
    return nullptr;
}

} // namespace

bool hasLeastFileLength(const QByteArray& format) {
    return measureOf(format) != nullptr;
}

std::optional<quint64> leastFileLength(const QByteArray& format, const uchar* data, qint64 size) {
    const Measure* measure = measureOf(format);
    if (!measure)
        return std::nullopt;
    const Header h(data, size);
    if (!h.holds(measure->header))
        return measure->header;
    return measure->length(h);
}

} // namespace lmv::imaging
