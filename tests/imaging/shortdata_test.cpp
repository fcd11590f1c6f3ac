// Pictures whose data is shorter than their header needs are refused as damaged before a
// decoder sees them: a file of a few bytes whose header claims millions of pixels costs no
// picture's worth of memory. Whole pictures of every layout are read as before.
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/magickfallback.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/errorof.h"
#include "tests/support/testenv.h"

#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// While it lives, Qt's readers may hold no picture of more than a mebibyte: a read that
// starts on a picture claiming millions of pixels fails with "too large" (7).
class SmallQtReaders {
public:
    // The limit belongs to the whole process and is counted in mebibytes, so the old value is kept
    // here and put back by the destructor, also when a test leaves early.
    SmallQtReaders() : limit_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(1);
    }
    ~SmallQtReaders() { QImageReader::setAllocationLimit(limit_); }
    // A copy would put the limit back when it died, while the first object still relied on the
    // small one.
    SmallQtReaders(const SmallQtReaders&) = delete;
    SmallQtReaders& operator=(const SmallQtReaders&) = delete;

private:
    int limit_;
};

void appendBe16(QByteArray& b, quint16 v) {
    b.append(char(v >> 8)).append(char(v & 0xFF));
}

// The high half goes first: 0x59A66A95 is written as 59 A6 6A 95.
void appendBe32(QByteArray& b, quint32 v) {
    appendBe16(b, quint16(v >> 16));
    appendBe16(b, quint16(v & 0xFFFF));
}

// A few bytes of picture data after a header.
QByteArray someData(int count) {
    QByteArray d;
    // The bytes run from 0x00 to 0x66 in steps of 0x11 and start again after seven, so the data is
    // the same in every run.
    for (int i = 0; i < count; ++i)
        d.append(char(0x11 * (i % 7)));
    return d;
}

// Builds the 18-byte TGA header alone; the caller adds the data. A map length above zero also sets
// the map flag and 24-bit entries, so 256 entries claim 768 bytes before the first pixel.
QByteArray tga(quint8 type, quint8 bits, quint16 width, quint16 height, quint16 mapLength = 0) {
    QByteArray h;
    h.append('\0').append(char(mapLength ? 1 : 0)).append(char(type));
    appendLe16(h, 0); // first map entry
    appendLe16(h, mapLength);
    h.append(char(mapLength ? 24 : 0));
    appendLe32(h, 0); // origin
    appendLe16(h, width);
    appendLe16(h, height);
    h.append(char(bits)).append('\0');
    return h;
}

QByteArray pcx(quint8 encoding, quint8 bits, quint8 planes, quint16 width, quint16 height) {
    QByteArray h(128, '\0');
    h[0] = 0x0A;
    h[1] = 5;
    h[2] = char(encoding);
    h[3] = char(bits);
    // PCX stores the last column and row, not the size, and the first ones stay 0 from the fill: a
    // width of 5000 is written as 4999.
    qToLittleEndian<quint16>(width - 1, h.data() + 8);
    qToLittleEndian<quint16>(height - 1, h.data() + 10);
    h[65] = char(planes);
    // Bytes in a row of one plane, rounded up to an even number: 5000 pixels of 8 bits give 5000,
    // and a single one-bit pixel gives 2.
    qToLittleEndian<quint16>(quint16((width * bits + 15) / 16 * 2), h.data() + 66);
    return h;
}

QByteArray sgi(quint8 storage, quint16 width, quint16 height, quint16 channels) {
    QByteArray h;
    appendBe16(h, 0x01DA);
    h.append(char(storage)).append('\x01');
    for (const quint16 v : {quint16(3), width, height, channels})
        appendBe16(h, v);
    // The fields above take 12 bytes; an SGI header is 512 bytes long, so zeros fill the rest and
    // the caller's data starts where pixels or row tables belong.
    return h + QByteArray(512 - h.size(), '\0');
}

QByteArray sun(quint32 type, quint32 depth, quint32 width, quint32 height) {
    QByteArray h;
    // The field after the depth is the data length. It stays 0, so the size of the picture has to
    // be worked out from width, height and depth.
    for (const quint32 v : {0x59A66A95u, width, height, depth, 0u, type, 0u, 0u})
        appendBe32(h, v);
    return h;
}

QByteArray xwd(quint32 format, quint32 depth, quint32 width, quint32 height, quint32 line) {
    QByteArray h;
    // Twenty-five fields of four bytes make the 100 that the first field states, which leaves no
    // room for a window name. The line length is passed in: 20000 bytes by 5000 rows claim 100
    // million.
    const quint32 fields[25] = {100, 7,  format, depth,  width, height,   0,      1,    32,
                                1,   32, depth,  line,   4,     0xFF0000, 0xFF00, 0xFF, 8,
                                0,   0,  width,  height, 0,     0,        0};
    for (const quint32 v : fields)
        appendBe32(h, v);
    return h;
}

QByteArray psdRunLength(quint32 width, quint32 height) {
    // The length is given because the text holds zero bytes. Height comes before width in this
    // format, unlike the other headers here.
    QByteArray p("8BPS\0\x01\0\0\0\0\0\0\0\x03", 14);
    appendBe32(p, height);
    appendBe32(p, width);
    p.append('\0').append('\x08').append('\0').append('\x03');
    // The three sections between header and picture are present but empty, each only a length of
    // zero.
    for (int section = 0; section < 3; ++section)
        appendBe32(p, 0);
    p.append('\0').append('\x01'); // run-length rows
    return p;
}

// A bitmap header of 40 bytes with no file header before it. The last six fields are zero, among
// them the compression (none) and the picture's data size.
QByteArray dib(qint32 width, qint32 height, quint16 bits) {
    QByteArray h;
    for (const quint32 v : {40u, quint32(width), quint32(height)})
        appendLe32(h, v);
    appendLe16(h, 1);
    appendLe16(h, bits);
    for (int i = 0; i < 6; ++i)
        appendLe32(h, 0);
    return h;
}

} // namespace

TEST(ShortData, HeadersClaimingMoreThanTheDataHoldsAreRefusedBeforeDecoding) {
    const QString dir = makeDir(QStringLiteral("short-data"));
    // Each header claims 25 million pixels, and the data falls far short even where it is packed.
    // In the TGA case a packet starting with 0xFF repeats one pixel 128 times, so 29 packets give
    // 3712 pixels. The DCX case lists one page at offset 12, right after its own 12 bytes.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"tga-colour", tga(2, 24, 5000, 5000)},
        {"tga-colour-some", tga(2, 32, 5000, 5000) + someData(117)},
        {"tga-grey", tga(3, 8, 5000, 5000) + someData(40)},
        {"tga-palette", tga(1, 8, 5000, 5000, 256) + someData(100)},
        {"tga-run-length",
         tga(10, 24, 5000, 5000) + QByteArray("\xFF\x01\x02\x03", 4).repeated(29)},
        {"pcx-run-length", pcx(1, 8, 3, 5000, 5000) + QByteArray("\xFF\x00", 2)},
        {"pcx-raw", pcx(0, 8, 1, 5000, 5000) + someData(7)},
        {"dcx", QByteArray("\xB1\x68\xDE\x3A\x0C\0\0\0\0\0\0\0", 12) + pcx(1, 8, 3, 5000, 5000)},
        {"sgi-raw", sgi(0, 5000, 5000, 3) + someData(20)},
        {"sgi-run-length", sgi(1, 5000, 5000, 3) + someData(20)},
        {"sun-raw", sun(1, 24, 5000, 5000) + someData(20)},
        {"sun-run-length", sun(2, 24, 5000, 5000) + QByteArray("\x80\xFF\x07", 3).repeated(10)},
        {"xwd", xwd(2, 24, 5000, 5000, 20000) + someData(35)},
        {"ppm", QByteArray("P6\n5000 5000\n255\n") + someData(100)},
        {"pgm", QByteArray("P5 5000 5000 65535 ") + someData(100)},
        {"pbm", QByteArray("P4\n# a comment\n5000 5000\n") + someData(100)},
        {"ppm-plain", QByteArray("P3\n5000 5000\n255\n1 2 3 4 5 6\n")},
        {"pbm-plain", QByteArray("P1\n5000 5000\n0101010101\n")},
        {"psd-run-length", psdRunLength(5000, 5000) + someData(60)},
        {"dib", dib(5000, 5000, 24) + someData(60)},
    };
    // Refused as damaged, with no read begun: Qt's would fail as too large, and the fallback
    // counts its decodes.
    const SmallQtReaders small;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The files share one ending, so it cannot tell the layouts apart.
        const QString path = dir + u'/' + QLatin1String(c.name) + QStringLiteral(".cch");
        writeFile(path, c.bytes);
        // The counter may already have moved in earlier decodes, so it is compared with its value
        // just before these two calls.
        const quint64 decodes = imaging::magickDecodesStarted();
        EXPECT_EQ(errorOf([&] { imaging::decodeImageFile(path); }), imaging::kInvalidPicture);
        // Asking for a small result must not get round the check: the claim is measured against
        // the data, not against the 96 x 96 wanted.
        EXPECT_EQ(errorOf([&] {
                      imaging::decodeImageFile(path, [](const QSize&) { return QSize(96, 96); });
                  }),
                  imaging::kInvalidPicture);
        EXPECT_EQ(imaging::magickDecodesStarted(), decodes);
    }
}

TEST(ShortData, WholePicturesOfEveryLayoutAreRead) {
    const QString dir = makeDir(QStringLiteral("whole-data"));
    const QImage picture = halves(95, 63); // odd sizes: rows padded where the format pads them
    // The options go to the converter along with the format's name; an empty list leaves the
    // choice of layout to the format's writer.
    const struct {
        const char* name;
        const char* coder;
        QStringList options;
    } cases[] = {
        {"tga-raw", "TGA", {"-compress", "none"}},
        {"tga-run-length", "TGA", {"-compress", "RLE"}},
        {"tga-palette", "TGA", {"-type", "Palette", "-compress", "none"}},
        {"tga-palette-run-length", "TGA", {"-type", "Palette", "-compress", "RLE"}},
        {"tga-grey", "TGA", {"-type", "Grayscale"}},
        {"pcx", "PCX", {}},
        {"pcx-palette", "PCX", {"-type", "Palette"}},
        {"dcx", "DCX", {}},
        {"sgi-raw", "SGI", {"-compress", "none"}},
        {"sgi-run-length", "SGI", {"-compress", "RLE"}},
        {"sgi-16-bit", "SGI", {"-depth", "16"}},
        {"sun-raw", "SUN", {"-compress", "none"}},
        {"sun-run-length", "SUN", {"-compress", "RLE"}},
        {"sun-palette", "SUN", {"-type", "Palette"}},
        {"sun-bilevel", "SUN", {"-type", "Bilevel"}},
        {"xwd", "XWD", {}},
        {"xwd-palette", "XWD", {"-type", "Palette"}},
        {"ppm", "PPM", {}},
        {"ppm-16-bit", "PPM", {"-depth", "16"}},
        {"pgm", "PGM", {}},
        {"pbm", "PBM", {}},
        {"ppm-plain", "PPM", {"-compress", "none"}},
        {"pbm-plain", "PBM", {"-compress", "none"}},
        {"psd-run-length", "PSD", {"-compress", "RLE"}},
        {"dib", "DIB", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeConverted(dir + u'/' + QLatin1String(c.name) + ".cch", picture,
                                            c.coder, c.options);
        QImage read;
        // A throw is recorded and the loop goes on; the image then stays null, so the size check
        // below fails as well.
        EXPECT_NO_THROW(read = imaging::decodeImageFile(path).pixels);
        // Only the size is compared, because options such as Bilevel and Grayscale change the
        // colours on purpose.
        EXPECT_EQ(read.size(), picture.size());
    }
}
